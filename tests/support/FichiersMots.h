// Writers of word-file fixtures for the tests and benchmarks. Everything goes to a folder the caller
// owns (DossierTemp makes one and removes it afterwards). Texts are given in UTF-8 and written as the
// game's files are: Windows-1252 bytes, CR LF line ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varlo::test {

// A fresh, empty folder under the system's temporary folder, removed with its contents at the end of
// the object's life.
class DossierTemp {
 public:
  DossierTemp();
  ~DossierTemp();
  DossierTemp(const DossierTemp&) = delete;
  DossierTemp& operator=(const DossierTemp&) = delete;

  const std::filesystem::path& Chemin() const { return chemin_; }
  // The folder as the game's CheminAppli: ends with the path separator.
  std::string AvecSeparateur() const { return chemin_.string() + "/"; }
  std::string Fichier(std::string_view nom) const { return (chemin_ / nom).string(); }

 private:
  std::filesystem::path chemin_;
};

// One (word, definition) pair in UTF-8; the word is plain upper-case letters.
using MotDef = std::pair<std::string, std::string>;

// The contents of one of the six sections of varlodef.ret. The pairs are cycled to fill 840 records;
// an empty section gets generated words of its length ("AAAAAA", "AAAAAB", ...) with definitions
// "Définition <n> de la section <k>".
using SectionMots = std::vector<MotDef>;

// Bytes of one record: the word enciphered with the installation key, a separator, the definition in
// Windows-1252 with every "," stored as "@". No line end.
std::string RecordMot(std::string_view mot, std::string_view definitionUtf8, char separateur = ' ');

// Bytes of a whole varlodef.ret (5040 records, CR LF after each). `sections` holds up to six sections
// in file order; missing ones are generated.
std::string ContenuVarlodef(const std::vector<SectionMots>& sections);

// Writes varlodef.ret into `dossier` and returns its path.
std::string EcrireVarlodef(const std::filesystem::path& dossier, const std::vector<SectionMots>& sections);

// Six sections where every record of section k (1..6) is the word `mot` with definition `def`:
// the hidden word of a game with that length and vocabulary is then known in advance. The other
// sections are generated.
std::vector<SectionMots> SectionUnique(int k, std::string_view mot, std::string_view def);

// Section (1..6) of a word length and vocabulary, as the game chooses it (Ardu other than 1: "Moyen").
int SectionDe(int NbLet, int Ardu);

// Bytes of a varlodic.ret: each block padded to its exact size (16494 / 29725 / 44278) by cycling its
// words (a block given no word gets generated words of its length), one word per CR LF line.
std::string ContenuVarlodic(const std::vector<std::string>& mots6, const std::vector<std::string>& mots7,
                            const std::vector<std::string>& mots8);
std::string EcrireVarlodic(const std::filesystem::path& dossier, const std::vector<std::string>& mots6,
                           const std::vector<std::string>& mots7, const std::vector<std::string>& mots8);

// Writes exactly `octets` into dossier/nom (damaged files, odd contents) and returns the path.
std::string EcrireOctets(const std::filesystem::path& dossier, std::string_view nom, std::string_view octets);
// Writes exactly `octets` into the file at `chemin`, replacing it; throws when it cannot be written.
void EcrireFichier(const std::string& chemin, std::string_view octets);
// The bytes of a file ("" when it cannot be read).
std::string LireOctets(const std::string& chemin);
// The lines of a text as the game's line readers cut them, written plainly as a reference for their
// tests: CR LF, a lone CR or a lone LF ends a line; a last line without its end counts.
std::vector<std::string> DecouperLignes(std::string_view texte);

// The n-th word of `longueur` upper-case letters in counting order from "AAA...A" (base 26): distinct
// for distinct n, so generated lists never repeat.
std::string MotNumero(uint64_t n, int longueur);

// A full-size lexicon of distinct pseudo-random upper-case words (16494 / 29725 / 44278), the same for
// the same seed: the lists in file order.
struct LexiqueSynthetique {
  std::vector<std::string> mots6, mots7, mots8;
};
LexiqueSynthetique GenererLexique(uint64_t graine = 12345);

} // namespace varlo::test

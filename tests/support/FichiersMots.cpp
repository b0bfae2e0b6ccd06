/*
 * Builds the word files' bytes in memory, then writes them out. Given words, or generated ones
 * where there are none, are repeated until each section or block has its fixed size. The result
 * goes through one writer in binary mode, so that CR LF reaches the disk unchanged. A failed write
 * throws, whereas a failed read gives an empty string.
 */
#include "support/FichiersMots.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <unordered_set>

#include "words/Chiffre.h"
#include "words/Cle.h"
#include "base/Cp1252.h"

namespace varlo::test {

namespace fs = std::filesystem;

DossierTemp::DossierTemp() {
  std::random_device rd;
  const fs::path base = fs::temp_directory_path();
  for (int essai = 0; essai < 100; ++essai) {
    const fs::path p = base / ("varlo-test-" + std::to_string(rd()) + std::to_string(essai));
    std::error_code ec;
    // create_directory returns false for a folder that already exists, so a name already taken
    // leads to another try and the folder kept is one made here.
    if (fs::create_directory(p, ec)) {
      chemin_ = p;
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

DossierTemp::~DossierTemp() {
  std::error_code ec;
  // Tests may leave read-only folders behind; give write access back so everything goes.
  for (auto it = fs::recursive_directory_iterator(chemin_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    // Comes before the increment, which is the step that enters a subfolder: one closed to its
    // owner is opened in time to be walked.
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  // The walk covers only what lies under the folder, not the folder itself.
  fs::permissions(chemin_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(chemin_, ec);
}

std::string MotNumero(uint64_t n, int longueur) {
  std::string mot(static_cast<size_t>(longueur), 'A');
  // Writes base-26 digits from the last letter back; untouched places stay A. For n = 27 and six
  // letters, 27 % 26 gives B, then 1 gives B: AAAABB. From 26^longueur on, higher digits are lost
  // and words repeat.
  for (int i = longueur - 1; i >= 0 && n > 0; --i, n /= 26)
    mot[static_cast<size_t>(i)] = static_cast<char>('A' + n % 26);
  return mot;
}

std::string RecordMot(std::string_view mot, std::string_view definitionUtf8, char separateur) {
  std::string def = Utf8VersCp1252(definitionUtf8);
  for (char& c : def)
    if (c == ',') c = '@';
  std::string r = Chiffrer(mot, kCleChiffre);
  r += separateur;
  r += def;
  return r;
}

// Length 7 gives 3 with Ardu 1 and 4 otherwise; ContenuVarlodef gets the length back with 6 + (k -
// 1) / 2.
int SectionDe(int NbLet, int Ardu) { return (NbLet - 6) * 2 + (Ardu == 1 ? 1 : 2); }

std::string ContenuVarlodef(const std::vector<SectionMots>& sections) {
  std::string contenu;
  for (int k = 1; k <= 6; ++k) {
    const int longueur = 6 + (k - 1) / 2;
    const SectionMots* s = static_cast<size_t>(k) <= sections.size() ? &sections[static_cast<size_t>(k - 1)] : nullptr;
    for (int i = 0; i < 840; ++i) {
      if (s && !s->empty()) {
        const MotDef& md = (*s)[static_cast<size_t>(i) % s->size()];
        contenu += RecordMot(md.first, md.second);
      } else {
        // With i below 840, steps of 1000 keep two sections of the same length apart: section 1
        // uses 1000 to 1839, section 2 uses 2000 to 2839.
        contenu += RecordMot(MotNumero(static_cast<uint64_t>(k) * 1000 + static_cast<uint64_t>(i), longueur),
                             "Définition " + std::to_string(i + 1) + " de la section " + std::to_string(k));
      }
      contenu += "\r\n";
    }
  }
  return contenu;
}

void EcrireFichier(const std::string& chemin, std::string_view octets) {
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  // Closing flushes the buffer, so an error that appears only then, such as a full disk, is caught
  // by the test below.
  f.close();
  if (!f) throw std::runtime_error("cannot write " + chemin);
}

std::string EcrireOctets(const fs::path& dossier, std::string_view nom, std::string_view octets) {
  const std::string p = (dossier / nom).string();
  EcrireFichier(p, octets);
  return p;
}

std::string LireOctets(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<std::string> DecouperLignes(std::string_view t) {
  std::vector<std::string> lignes;
  size_t debut = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '\r' && t[i] != '\n') continue;
    lignes.emplace_back(t.substr(debut, i - debut));
    // Takes CR LF as one end: "A\r\n\nB" gives A, an empty line and B.
    if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
    debut = i + 1;
  }
  if (debut < t.size()) lignes.emplace_back(t.substr(debut));
  return lignes;
}

std::string EcrireVarlodef(const fs::path& dossier, const std::vector<SectionMots>& sections) {
  return EcrireOctets(dossier, "varlodef.ret", ContenuVarlodef(sections));
}

std::vector<SectionMots> SectionUnique(int k, std::string_view mot, std::string_view def) {
  std::vector<SectionMots> sections(6);
  // at() throws for a k outside 1 to 6; k = 0 wraps to a huge index.
  sections.at(static_cast<size_t>(k - 1)) = {MotDef{std::string(mot), std::string(def)}};
  return sections;
}

std::string ContenuVarlodic(const std::vector<std::string>& mots6, const std::vector<std::string>& mots7,
                            const std::vector<std::string>& mots8) {
  std::string contenu;
  const std::vector<std::string>* listes[3] = {&mots6, &mots7, &mots8};
  const int tailles[3] = {16494, 29725, 44278};
  for (int l = 0; l < 3; ++l) {
    contenu.reserve(contenu.size() + static_cast<size_t>(tailles[l]) * static_cast<size_t>(l + 8));
    for (int i = 0; i < tailles[l]; ++i) {
      if (listes[l]->empty()) contenu += MotNumero(static_cast<uint64_t>(i), l + 6);
      else contenu += (*listes[l])[static_cast<size_t>(i) % listes[l]->size()];
      contenu += "\r\n";
    }
  }
  return contenu;
}

std::string EcrireVarlodic(const fs::path& dossier, const std::vector<std::string>& mots6,
                           const std::vector<std::string>& mots7, const std::vector<std::string>& mots8) {
  return EcrireOctets(dossier, "varlodic.ret", ContenuVarlodic(mots6, mots7, mots8));
}

LexiqueSynthetique GenererLexique(uint64_t graine) {
  std::mt19937_64 gen(graine);
  LexiqueSynthetique lex;
  std::vector<std::string>* listes[3] = {&lex.mots6, &lex.mots7, &lex.mots8};
  const int tailles[3] = {16494, 29725, 44278};
  for (int l = 0; l < 3; ++l) {
    std::unordered_set<std::string> vus;
    listes[l]->reserve(static_cast<size_t>(tailles[l]));
    while (listes[l]->size() < static_cast<size_t>(tailles[l])) {
      std::string mot(static_cast<size_t>(l + 6), 'A');
      // The standard fixes the sequence of mt19937_64 but not the results of its distributions, so
      // a plain remainder keeps a seed's words the same with every library.
      for (char& c : mot) c = static_cast<char>('A' + gen() % 26);
      if (vus.insert(mot).second) listes[l]->push_back(std::move(mot));
    }
  }
  return lex;
}

} // namespace varlo::test

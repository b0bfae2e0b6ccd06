#include "words/Lexique.h"

#include <array>
#include <cstring>

#include "words/LecteurChamps.h"

namespace varlo {
namespace {

// An entry: where its text lies in the lexicon's byte store, and its length.
struct Ref {
  uint32_t debut = 0;
  uint32_t longueur = 0;
};

constexpr std::array<int, 3> kTailles = {kMots6, kMots7, kMots8};

int Liste(size_t longueur) { return longueur >= 6 && longueur <= 8 ? static_cast<int>(longueur) - 6 : -1; }

// A word of 6 to 8 bytes packed into 64 bits, the bytes beyond its length zero. Within one list all
// keys have the same length, so two keys are equal exactly when the words are. Each piece is loaded
// at its own width (a narrow copy into a wide variable would stall the load that follows).
uint64_t Cle64(const char* p, size_t n) {
  if (n == 8) {
    uint64_t k;
    std::memcpy(&k, p, 8);
    return k;
  }
  uint32_t a;
  uint16_t b;
  std::memcpy(&a, p, 4);
  std::memcpy(&b, p + 4, 2);
  uint64_t k = a | (uint64_t{b} << 32);
  if (n == 7) k |= uint64_t{static_cast<uint8_t>(p[6])} << 48;
  return k;
}

uint64_t Hache(uint64_t k) { return k * 0x9E3779B97F4A7C15ULL; }

// The index of one list: open addressing with linear probing. A slot holds 16 bits of the word's
// hash (a tag) and the entry's place in the list plus one (0: free slot), so the table stays small
// enough for the caches; a tag match is confirmed by comparing the entry's text. A word met again
// (the lexicon pads its blocks by repeating words) is not added twice, so probe runs stay short.
struct Index {
  std::vector<uint32_t> cases;
  int bits = 0;

  void Vider(int capacite) {
    bits = 1;
    // Load at most 0.55: linear probing gets much slower beyond (runs of full slots lengthen and the
    // probe loop mispredicts); 32768, 65536 and 131072 slots for the three lists.
    while ((size_t{1} << bits) * 11 < static_cast<size_t>(capacite) * 20) ++bits;
    cases.assign(size_t{1} << bits, 0);
  }
  uint32_t Debut(uint64_t h) const { return static_cast<uint32_t>(h >> (64 - bits)); }
  static uint32_t Etiquette(uint64_t h) { return static_cast<uint32_t>(h >> 16) & 0xFFFF0000u; }
  uint32_t Masque() const { return static_cast<uint32_t>(cases.size() - 1); }

  // Adds the entry at `place` whose key is `cle` (length n); base and dico give the texts of the
  // entries already added.
  void Ajouter(uint64_t cle, uint32_t place, const char* base, const Ref* dico, size_t n) {
    const uint64_t h = Hache(cle);
    const uint32_t etiquette = Etiquette(h);
    uint32_t i = Debut(h);
    for (uint32_t c; (c = cases[i]) != 0; i = (i + 1) & Masque())
      if ((c & 0xFFFF0000u) == etiquette && Cle64(base + dico[(c & 0xFFFFu) - 1].debut, n) == cle) return;
    cases[i] = etiquette | (place + 1);
  }
};

// Largest lexicon file read: the store addresses its bytes with 32-bit offsets.
constexpr size_t kTailleMax = size_t{1} << 28;

} // namespace

struct Lexique::Donnees {
  std::string octets;                 // the lexicon file's bytes, then texts kept from earlier loads
  size_t tailleLue = 0;              // the last file's bytes lie at the start of `octets`
  int erreurLue = 0;                  // and gave this code (0 or 62)
  bool relisible = false;             // false until a file was read whole
  std::string reserve;                // the previous store, kept empty for its memory: the next
                                      // load reads into it instead of asking the system again
  std::array<std::vector<Ref>, 3> dico; // Dico6, Dico7, Dico8 (index i at [i - 1])
  std::array<Index, 3> index;         // entries of the list's own length

  std::string_view Texte(const Ref& r) const { return std::string_view(octets.data() + r.debut, r.longueur); }
};

Lexique::Lexique() : d_(std::make_unique<Donnees>()) {
  for (int l = 0; l < 3; ++l) {
    d_->dico[l].assign(static_cast<size_t>(kTailles[l]), Ref{});
    d_->index[l].Vider(kTailles[l]);
  }
}

Lexique::~Lexique() = default;

int Lexique::Taille(int longueur) {
  const int l = Liste(static_cast<size_t>(longueur < 0 ? 0 : longueur));
  return l < 0 ? 0 : kTailles[l];
}

ResultatLexique Lexique::Charger(const std::string& chemin, Hote& hote, const Programme& prog, Erreurs& err) {
  std::string& neuf = d_->reserve;
  int erreur = 0;
  {
    LecteurChamps lecteur; // closes the file on every way out
    if (const int e = lecteur.Ouvrir(chemin); e != 0) {
      if (e == ERR_INTROUVABLE) {
        Message m;
        m.titre = prog.NomJeu;
        m.texte = "Le fichier varlodic.ret est introuvable.";
        hote.Afficher(m);
        err.Signaler(lieu::LEXIQUE_ABSENT, ERR_INTROUVABLE);
        return ResultatLexique::Absent;
      }
      err.Signaler(lieu::LEXIQUE_LECTURE, static_cast<int16_t>(e));
      return ResultatLexique::Partiel;
    }
    // The file's bytes become the store of the entries' texts: fields are cut in place.
    erreur = lecteur.LireTout(neuf, kTailleMax);
    if (erreur != 0) neuf.clear(); // a read that failed half-way gives no words
  }

  // The setup window reloads the same file each time it opens. Loading the bytes of the last load
  // again would give exactly the lists it gave (the entries it did not reach kept their text then
  // and would keep it now), so the lists stay and only the outcome is reported again.
  if (erreur == 0 && d_->relisible && neuf.size() == d_->tailleLue &&
      std::memcmp(neuf.data(), d_->octets.data(), neuf.size()) == 0) {
    neuf.clear();
    if (d_->erreurLue != 0) {
      err.Signaler(lieu::LEXIQUE_LECTURE, static_cast<int16_t>(d_->erreurLue));
      return ResultatLexique::Partiel;
    }
    return ResultatLexique::Ok;
  }
  const size_t tailleLue = neuf.size();
  const bool relisible = erreur == 0;

  // Fields by the same rules as LecteurChamps::Lire, over the bytes in memory.
  const char* const base = neuf.data();
  const char* const fin = base + neuf.size();
  const char* p = base;
  int lus = 0;
  for (int l = 0; l < 3; ++l) {
    Index& index = d_->index[l];
    index.Vider(kTailles[l]);
    Ref* dico = d_->dico[l].data();
    const size_t longueur = static_cast<size_t>(l) + 6;
    for (int i = 0; i < kTailles[l] && erreur == 0; ++i) {
      while (p < fin && (*p == ' ' || *p == '\t')) ++p;
      if (p >= fin) {
        erreur = ERR_FIN_FICHIER;
        break;
      }
      const char* f = FinDeChamp(p, fin);
      const size_t n = static_cast<size_t>(f - p);
      dico[i] = Ref{static_cast<uint32_t>(p - base), static_cast<uint32_t>(n)};
      if (n == longueur) index.Ajouter(Cle64(p, n), static_cast<uint32_t>(i), base, dico, n);
      ++lus;
      if (f == fin) {
        p = fin;
      } else {
        p = f + 1;
        if (*f == '\r' && p < fin && *p == '\n') ++p;
      }
    }
  }

  // Entries the file did not reach keep their text: it is copied after the new bytes, and the old
  // store can go.
  if (lus < kMotsLexique) {
    int f = 0;
    for (int l = 0; l < 3; ++l) {
      const size_t longueur = static_cast<size_t>(l) + 6;
      for (uint32_t i = 0; i < d_->dico[l].size(); ++i) {
        if (f++ < lus) continue;
        Ref& r = d_->dico[l][i];
        const std::string_view ancien = d_->Texte(r);
        if (neuf.size() + ancien.size() > UINT32_MAX) { // beyond what an offset can address: dropped
          r = Ref{};
          continue;
        }
        r.debut = static_cast<uint32_t>(neuf.size());
        neuf.append(ancien);
        if (r.longueur == longueur)
          d_->index[l].Ajouter(Cle64(neuf.data() + r.debut, longueur), i, neuf.data(), d_->dico[l].data(), longueur);
      }
    }
  }
  d_->octets.swap(neuf);
  d_->reserve.clear();
  d_->tailleLue = tailleLue;
  d_->erreurLue = erreur;
  d_->relisible = relisible;

  if (erreur != 0) {
    err.Signaler(lieu::LEXIQUE_LECTURE, static_cast<int16_t>(erreur));
    return ResultatLexique::Partiel;
  }
  return ResultatLexique::Ok;
}

bool Lexique::MotExist(std::string_view Rep) const {
  const int l = Liste(Rep.size());
  if (l < 0) return false;
  const Index& e = d_->index[l];
  const uint64_t h = Hache(Cle64(Rep.data(), Rep.size()));
  const uint32_t etiquette = Index::Etiquette(h);
  const uint32_t masque = e.Masque();
  for (uint32_t i = e.Debut(h);; i = (i + 1) & masque) {
    const uint32_t c = e.cases[i];
    if (c == 0) return false;
    if ((c & 0xFFFF0000u) == etiquette && d_->Texte(d_->dico[l][(c & 0xFFFFu) - 1]) == Rep) return true;
  }
}

bool Lexique::MotExistLineaire(std::string_view Rep) const {
  const int l = Liste(Rep.size());
  if (l < 0) return false;
  for (const Ref& r : d_->dico[l])
    if (d_->Texte(r) == Rep) return true;
  return false;
}

std::string_view Lexique::Entree(int longueur, int i) const {
  const int l = Liste(static_cast<size_t>(longueur < 0 ? 0 : longueur));
  if (l < 0 || i < 1 || i > kTailles[l]) return {};
  return d_->Texte(d_->dico[l][static_cast<size_t>(i - 1)]);
}

size_t Lexique::MemoireIndex() const {
  size_t total = d_->octets.capacity() + d_->reserve.capacity();
  for (int l = 0; l < 3; ++l)
    total += d_->dico[l].capacity() * sizeof(Ref) + d_->index[l].cases.capacity() * sizeof(uint32_t);
  return total;
}

} // namespace varlo

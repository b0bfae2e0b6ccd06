#include "words/Lexique.h"

#include <array>
#include <cstring>
#include <limits>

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
// keys have the same length, so two keys are equal exactly when the words are.
uint64_t Cle64(const char* p, size_t n) {
  uint64_t k = 0;
  std::memcpy(&k, p, n);
  return k;
}

uint32_t Hache(uint64_t k, int bits) {
  return static_cast<uint32_t>((k * 0x9E3779B97F4A7C15ULL) >> (64 - bits));
}

// Open addressing with linear probing over keys; 0 marks a free slot, so the key 0 (a word of NUL
// bytes) is remembered apart.
struct Ensemble {
  std::vector<uint64_t> cases;
  int bits = 0;
  bool zero = false;

  void Vider(int capacite) {
    bits = 1;
    while ((size_t{1} << bits) < static_cast<size_t>(capacite) * 3 / 2) ++bits;
    cases.assign(size_t{1} << bits, 0);
    zero = false;
  }
  void Ajouter(uint64_t k) {
    if (k == 0) {
      zero = true;
      return;
    }
    const uint32_t masque = static_cast<uint32_t>(cases.size() - 1);
    for (uint32_t i = Hache(k, bits);; i = (i + 1) & masque) {
      if (cases[i] == k) return;
      if (cases[i] == 0) {
        cases[i] = k;
        return;
      }
    }
  }
  bool Contient(uint64_t k) const {
    if (k == 0) return zero;
    const uint32_t masque = static_cast<uint32_t>(cases.size() - 1);
    for (uint32_t i = Hache(k, bits);; i = (i + 1) & masque) {
      if (cases[i] == k) return true;
      if (cases[i] == 0) return false;
    }
  }
};

} // namespace

struct Lexique::Donnees {
  std::string octets;                 // the texts of all entries, one after the other
  std::array<std::vector<Ref>, 3> dico; // Dico6, Dico7, Dico8 (index i at [i - 1])
  std::array<Ensemble, 3> index;      // entries of the list's own length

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

  // The new texts go to a fresh store; entries the file does not reach are copied over from the old
  // one afterwards, so they keep their text and the old store can go.
  std::string neuf;
  neuf.reserve(std::min<size_t>(lecteur.TailleFichier(), size_t{1} << 26));
  int erreur = 0;
  int lus = 0;
  std::string_view champ;
  for (int l = 0; l < 3 && erreur == 0; ++l) {
    std::vector<Ref>& dico = d_->dico[l];
    for (int i = 0; i < kTailles[l]; ++i) {
      if ((erreur = lecteur.Lire(champ)) != 0) break;
      if (neuf.size() + champ.size() > std::numeric_limits<uint32_t>::max()) {
        erreur = 7; // out of memory: the store addresses 4 GB at most
        break;
      }
      dico[static_cast<size_t>(i)] = Ref{static_cast<uint32_t>(neuf.size()), static_cast<uint32_t>(champ.size())};
      neuf.append(champ);
      ++lus;
    }
  }
  if (lus < kMotsLexique) {
    int f = 0;
    for (int l = 0; l < 3; ++l) {
      for (Ref& r : d_->dico[l]) {
        if (f++ < lus) continue;
        const std::string_view ancien = d_->Texte(r);
        r.debut = static_cast<uint32_t>(neuf.size());
        neuf.append(ancien);
      }
    }
  }
  d_->octets = std::move(neuf);

  for (int l = 0; l < 3; ++l) {
    Ensemble& e = d_->index[l];
    e.Vider(kTailles[l]);
    const size_t n = static_cast<size_t>(l) + 6;
    for (const Ref& r : d_->dico[l])
      if (r.longueur == n) e.Ajouter(Cle64(d_->octets.data() + r.debut, n));
  }

  if (erreur != 0) {
    err.Signaler(lieu::LEXIQUE_LECTURE, static_cast<int16_t>(erreur));
    return ResultatLexique::Partiel;
  }
  return ResultatLexique::Ok;
}

bool Lexique::MotExist(std::string_view Rep) const {
  const int l = Liste(Rep.size());
  if (l < 0) return false;
  return d_->index[l].Contient(Cle64(Rep.data(), Rep.size()));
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
  size_t total = d_->octets.capacity();
  for (int l = 0; l < 3; ++l)
    total += d_->dico[l].capacity() * sizeof(Ref) + d_->index[l].cases.capacity() * sizeof(uint64_t);
  return total;
}

} // namespace varlo

#include "words/Lexique.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "words/LecteurChamps.h"
#include "words/LignesRegulieres.h"

namespace varlo {
namespace {

// An entry: where its text lies in the lexicon's byte store, and its length.
struct Ref {
  uint32_t debut = 0;
  uint32_t longueur = 0;
};

constexpr std::array<int, 3> kTailles = {kMots6, kMots7, kMots8}; // the game's; a lexicon may be smaller
static_assert(kMots8 < 65536, "the index numbers entries on 16 bits");

int Liste(size_t longueur) { return longueur >= 6 && longueur <= 8 ? static_cast<int>(longueur) - 6 : -1; }

// The index of one list: the entries' numbers spread over buckets of kPlaces by a hash of their key
// (SeauCle), about 3 to a bucket at most. Each entry is placed as its line is read: a store into its
// bucket and a count, with no search and no branch the processor cannot foresee, so that indexing a
// whole lexicon costs little more than reading it.
// The entries of a full bucket go to a side list (a few dozen in a lexicon of random words), sorted
// by bucket once the list is indexed; a word met again when its bucket is full is dropped there, so
// a block padded with repeated words keeps its side list short.
struct Index {
  static constexpr uint32_t kPlaces = 8;
  static constexpr uint8_t kDeborde = kPlaces + 1; // count of a bucket with entries in the side list
  static constexpr uint16_t kHorsListe = 0xFFFF;   // bucket given for an entry left out of the index
  static constexpr int kMorceau = 512;             // lines checked at a time

  // 8192, 16384 and 16384 buckets for the three lists.
  static constexpr int Bits(int taille) {
    int bits = 1;
    while ((1 << bits) * 3 < taille) ++bits;
    return bits;
  }

  std::vector<uint16_t> places; // bucket s: places[s * kPlaces ...], its first nombre[s] used
  std::vector<uint8_t> nombre;
  std::vector<std::pair<uint32_t, uint16_t>> debord; // (bucket, entry)
  int decalage = 63;

  void Vider(int taille) {
    const int bits = Bits(taille);
    decalage = 64 - bits;
    places.resize((size_t{1} << bits) * kPlaces); // left as they are: the counts say what is used
    nombre.assign(size_t{1} << bits, 0);
    debord.clear();
  }

  // What places entry i in bucket s (kHorsListe: left out, when Tous is false): a store into the
  // bucket and a count, with no search and no branch the processor cannot foresee. cleDe(j) gives
  // the key of entry j. The table's fields are copied to locals first: the stores into the counts
  // (bytes) would otherwise make the compiler read them again at each entry.
  template <bool Tous, class CleDe>
  auto Placeur(const CleDe& cleDe) {
    return [this, p = places.data(), compte = nombre.data(), &cleDe](uint32_t s, uint16_t i) {
      if (!Tous && s == kHorsListe) return;
      const uint32_t c = compte[s];
      if (c < kPlaces) [[likely]] {
        p[s * kPlaces + c] = i;
        compte[s] = static_cast<uint8_t>(c + 1);
      } else {
        Deborder(s, i, cleDe);
      }
    };
  }

  template <class CleDe>
  [[gnu::noinline]] void Deborder(uint32_t s, uint16_t i, const CleDe& cleDe) {
    const uint64_t cle = cleDe(i);
    for (uint32_t j = 0; j < kPlaces; ++j)
      if (cleDe(places[s * kPlaces + j]) == cle) return;
    // Against the side list too while it is short (beyond, only a file made to collide gets there:
    // a word twice in it costs a comparison, never a wrong answer).
    if (debord.size() < 1024)
      for (const auto& [seau, j] : debord)
        if (seau == s && cleDe(j) == cle) return;
    nombre[s] = kDeborde;
    debord.emplace_back(s, i);
  }

  void Finir() { std::sort(debord.begin(), debord.end()); }

  template <class CleDe>
  bool Contient(uint64_t cle, const CleDe& cleDe) const {
    const uint32_t s = SeauCle(cle, decalage);
    const uint32_t c = nombre[s];
    const uint16_t* p = places.data() + s * kPlaces;
    for (uint32_t j = 0, n = std::min(c, kPlaces); j < n; ++j)
      if (cleDe(p[j]) == cle) return true;
    if (c != kDeborde) return false;
    auto it = std::lower_bound(debord.begin(), debord.end(), std::pair<uint32_t, uint16_t>(s, 0));
    for (; it != debord.end() && it->first == s; ++it)
      if (cleDe(it->second) == cle) return true;
    return false;
  }

  size_t Memoire() const {
    return places.capacity() * sizeof(uint16_t) + nombre.capacity() + debord.capacity() * sizeof(debord[0]);
  }
};

static_assert(Index::Bits(kMots8) <= 15, "a bucket number never reaches kHorsListe");

// Largest lexicon file read: the store addresses its bytes with 32-bit offsets.
constexpr size_t kTailleMax = size_t{1} << 28;

// The last of the lexicon's words (the 90497th in the game's), in a regular file: 8 capitals A-Z ending
// at `finDernierMot`, the end of the file or followed by a comma, CR or LF (whatever follows is never
// read).
bool DernierMotRegulier(std::string_view o, size_t finDernierMot) {
  if (o.size() < finDernierMot) return false;
  const char* dernier = o.data() + finDernierMot - 8;
  for (int j = 0; j < 8; ++j)
    if (dernier[j] < 'A' || dernier[j] > 'Z') return false;
  if (o.size() == finDernierMot) return true;
  const char apres = o[finDernierMot];
  return apres == ',' || apres == '\r' || apres == '\n';
}

// One block of a regular file, indexed straight from its lines while their layout is checked, a
// run of lines at a time (ParcourirLignes); false as soon as a run holds a line that is not regular.
// The very last line of the file may lack its line end: DernierMotRegulier checked it. Bits is the
// table's size when known at compile time (the game's lexicon), 0 otherwise: a constant shift keeps
// the loop's values in registers.
template <int N, int Bits>
bool IndexerBlocEn(Index& index, const char* bloc, int taille) {
  constexpr size_t pas = N + 2;
  const int reguliers = N == 8 ? taille - 1 : taille;
  const auto cleDe = [bloc](uint16_t j) { return CleMot(bloc + size_t{j} * pas, N); };
  index.Vider(taille);
  const int decalage = Bits != 0 ? 64 - Bits : index.decalage;
  const auto placer = index.Placeur<true>(cleDe);
  for (int debut = 0; debut < reguliers; debut += Index::kMorceau) {
    const int n = std::min(Index::kMorceau, reguliers - debut);
    const uint16_t premier = static_cast<uint16_t>(debut);
    if (!ParcourirLignes<N>(
            bloc + static_cast<size_t>(debut) * pas, static_cast<size_t>(n), decalage,
            [&placer, premier](size_t k, uint16_t s) { placer(s, static_cast<uint16_t>(premier + k)); }))
      return false;
  }
  if (reguliers < taille)
    placer(SeauCle(cleDe(static_cast<uint16_t>(reguliers)), decalage), static_cast<uint16_t>(reguliers));
  index.Finir();
  return true;
}

template <int N>
bool IndexerBloc(Index& index, const char* bloc, int taille) {
  constexpr int bits = Index::Bits(kTailles[N - 6]);
  return Index::Bits(taille) == bits ? IndexerBlocEn<N, bits>(index, bloc, taille)
                                     : IndexerBlocEn<N, 0>(index, bloc, taille);
}

// A list cut field by field: entries of the list's own length only.
template <int N>
void IndexerListe(Index& index, const Ref* liste, const char* texte, int taille) {
  const auto cleDe = [liste, texte](uint16_t j) { return CleMot(texte + liste[j].debut, N); };
  index.Vider(taille);
  const auto placer = index.Placeur<false>(cleDe);
  for (int i = 0; i < taille; ++i)
    placer(liste[i].longueur == N ? SeauCle(cleDe(static_cast<uint16_t>(i)), index.decalage) : Index::kHorsListe,
           static_cast<uint16_t>(i));
  index.Finir();
}

} // namespace

struct Lexique::Donnees {
  // The words of each block, and where the blocks start in a file laid out the usual way (see
  // LignesRegulieres) and where its very last word ends (the line end after it may be missing).
  std::array<int, 3> tailles = kTailles;
  std::array<size_t, 3> debutBloc{};
  size_t finDernierMot = 0;
  int total = 0;

  explicit Donnees(const TaillesLexique& t) {
    const std::array<int, 3> voulues = {t.mots6, t.mots7, t.mots8};
    for (size_t l = 0; l < 3; ++l) tailles[l] = std::clamp(voulues[l], 1, kTailles[l]);
    debutBloc = {0, size_t(tailles[0]) * 8, size_t(tailles[0]) * 8 + size_t(tailles[1]) * 9};
    finDernierMot = debutBloc[2] + size_t(tailles[2]) * 10 - 2;
    total = tailles[0] + tailles[1] + tailles[2];
  }

  Octets octets;          // the lexicon file's bytes, then texts kept from earlier loads
  size_t tailleLue = 0;   // the last file's bytes lie at the start of `octets`
  int erreurLue = 0;      // and gave this code (0 or 62)
  bool relisible = false; // false until a file was read whole
  Octets reserve;         // the previous store, kept empty for its memory: the next
                          // load reads into it instead of asking the system again
  // The lists: either the three blocks of a regular file at fixed steps in `octets` (no table of
  // entries needed), or one entry table per list.
  bool regulier = false;
  std::array<std::vector<Ref>, 3> dico; // Dico6, Dico7, Dico8 (index i at [i - 1]) when not regulier
  std::array<Index, 3> index;           // entries of the list's own length

  std::string_view Texte(int l, size_t i) const {
    if (regulier)
      return std::string_view(octets.data() + debutBloc[static_cast<size_t>(l)] + i * static_cast<size_t>(l + 8),
                              static_cast<size_t>(l + 6));
    const Ref& r = dico[static_cast<size_t>(l)][i];
    return std::string_view(octets.data() + r.debut, r.longueur);
  }

  bool ChargerRegulier(Octets& neuf);
  int ChargerChamps(Octets& neuf, int erreur);
};

// A regular file, one block after the other. False when the file is not laid out that way: the
// lists are then as they were (only the index was touched, and the other way rebuilds it).
bool Lexique::Donnees::ChargerRegulier(Octets& neuf) {
  const char* const p = neuf.data();
  // From the end: the file's last bytes are the ones the read left in the caches.
  if (!DernierMotRegulier(neuf.vue(), finDernierMot) || !IndexerBloc<8>(index[2], p + debutBloc[2], tailles[2]) ||
      !IndexerBloc<7>(index[1], p + debutBloc[1], tailles[1]) || !IndexerBloc<6>(index[0], p, tailles[0]))
    return false;
  octets.swap(neuf);
  regulier = true;
  for (auto& d : dico) std::vector<Ref>().swap(d); // not needed while the file is regular
  return true;
}

// Any other file: fields by the same rules as LecteurChamps::Lire, over the bytes in memory, into
// the entry tables; the entries the file does not reach keep their text, copied after the new bytes.
int Lexique::Donnees::ChargerChamps(Octets& neuf, int erreur) {
  for (size_t l = 0; l < 3; ++l)
    if (dico[l].size() != static_cast<size_t>(tailles[l])) dico[l].assign(static_cast<size_t>(tailles[l]), Ref{});

  const char* const base = neuf.data();
  const char* const fin = base + neuf.size();
  const char* p = base;
  int lus = 0;
  for (size_t l = 0; l < 3 && erreur == 0; ++l) {
    Ref* liste = dico[l].data();
    for (int i = 0; i < tailles[l]; ++i) {
      while (p < fin && (*p == ' ' || *p == '\t')) ++p;
      if (p >= fin) {
        erreur = ERR_FIN_FICHIER;
        break;
      }
      const char* f = FinDeChamp(p, fin);
      liste[i] = Ref{static_cast<uint32_t>(p - base), static_cast<uint32_t>(f - p)};
      ++lus;
      if (f == fin) {
        p = fin;
      } else {
        p = f + 1;
        if (*f == '\r' && p < fin && *p == '\n') ++p;
      }
    }
  }

  // Texte still reads the previous lists here: the slots not reached hold their old place.
  if (lus < total) {
    int f = 0;
    for (int l = 0; l < 3; ++l)
      for (size_t i = 0; i < dico[static_cast<size_t>(l)].size(); ++i) {
        if (f++ < lus) continue;
        const std::string_view ancien = Texte(l, i);
        Ref& r = dico[static_cast<size_t>(l)][i];
        if (neuf.size() + ancien.size() > UINT32_MAX) { // beyond what an offset can address: dropped
          r = Ref{};
          continue;
        }
        r = Ref{static_cast<uint32_t>(neuf.size()), static_cast<uint32_t>(ancien.size())};
        neuf.append(ancien);
      }
  }
  octets.swap(neuf);
  regulier = false;
  IndexerListe<6>(index[0], dico[0].data(), octets.data(), tailles[0]);
  IndexerListe<7>(index[1], dico[1].data(), octets.data(), tailles[1]);
  IndexerListe<8>(index[2], dico[2].data(), octets.data(), tailles[2]);
  return erreur;
}

Lexique::Lexique() : Lexique(TaillesLexique{}) {}

Lexique::Lexique(const TaillesLexique& tailles) : d_(std::make_unique<Donnees>(tailles)) {
  for (size_t l = 0; l < 3; ++l) {
    d_->dico[l].assign(static_cast<size_t>(d_->tailles[l]), Ref{});
    d_->index[l].Vider(d_->tailles[l]);
  }
}

Lexique::~Lexique() = default;

int Lexique::Taille(int longueur) {
  const int l = Liste(static_cast<size_t>(longueur < 0 ? 0 : longueur));
  return l < 0 ? 0 : kTailles[static_cast<size_t>(l)];
}

int Lexique::TailleListe(int longueur) const {
  const int l = Liste(static_cast<size_t>(longueur < 0 ? 0 : longueur));
  return l < 0 ? 0 : d_->tailles[static_cast<size_t>(l)];
}

ResultatLexique Lexique::Charger(const std::string& chemin, Erreurs& err) {
  Octets& neuf = d_->reserve;
  int erreur = 0;
  {
    LecteurChamps lecteur; // closes the file on every way out
    if (const int e = lecteur.Ouvrir(chemin); e != 0) {
      if (e == ERR_INTROUVABLE) return ResultatLexique::Absent;
      err.Signaler(lieu::LEXIQUE_LECTURE, static_cast<int16_t>(e));
      return ResultatLexique::Partiel;
    }
    // The file's bytes become the store of the entries' texts.
    erreur = lecteur.LireTout(neuf, kTailleMax);
    if (erreur != 0) neuf.clear(); // a read that failed half-way gives no words
  }

  // The setup window reloads the same file each time it opens. Loading the bytes of the last load
  // again would give exactly the lists it gave (the entries it did not reach kept their text then
  // and would keep it now), so the lists stay and only the outcome is reported again.
  if (erreur == 0 && d_->relisible && neuf.size() == d_->tailleLue &&
      (neuf.size() == 0 || std::memcmp(neuf.data(), d_->octets.data(), neuf.size()) == 0)) {
    neuf.clear();
    if (d_->erreurLue != 0) {
      err.Signaler(lieu::LEXIQUE_LECTURE, static_cast<int16_t>(d_->erreurLue));
      return ResultatLexique::Partiel;
    }
    return ResultatLexique::Ok;
  }
  const size_t tailleLue = neuf.size();
  const bool relisible = erreur == 0;
  if (erreur != 0 || !d_->ChargerRegulier(neuf)) erreur = d_->ChargerChamps(neuf, erreur);
  d_->reserve.clear(); // the previous store, its memory kept for the next load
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
  const size_t n = Rep.size();
  const uint64_t cle = CleMot(Rep.data(), n);
  const Donnees& d = *d_;
  return d.index[static_cast<size_t>(l)].Contient(
      cle, [&d, l, n](uint16_t j) { return CleMot(d.Texte(l, j).data(), n); }); // indexed entries have n bytes
}

bool Lexique::MotExistLineaire(std::string_view Rep) const {
  const int l = Liste(Rep.size());
  if (l < 0) return false;
  for (size_t i = 0; i < static_cast<size_t>(d_->tailles[static_cast<size_t>(l)]); ++i)
    if (d_->Texte(l, i) == Rep) return true;
  return false;
}

std::string_view Lexique::Entree(int longueur, int i) const {
  const int l = Liste(static_cast<size_t>(longueur < 0 ? 0 : longueur));
  if (l < 0 || i < 1 || i > d_->tailles[static_cast<size_t>(l)]) return {};
  return d_->Texte(l, static_cast<size_t>(i - 1));
}

size_t Lexique::MemoireIndex() const {
  size_t total = d_->octets.capacity() + d_->reserve.capacity();
  for (size_t l = 0; l < 3; ++l) total += d_->dico[l].capacity() * sizeof(Ref) + d_->index[l].Memoire();
  return total;
}

size_t Lexique::Debordements() const {
  size_t n = 0;
  for (const Index& i : d_->index) n += i.debord.size();
  return n;
}

bool Lexique::Regulier() const { return d_->regulier; }

} // namespace varlo

// Speed of the word subsystem against the cost of just reading the files' bytes:
//   lexicon: reading varlodic.ret in one call vs Lexique::Charger of new contents (goal: within
//   5x), of the same file again, and of a file off the usual layout (cut field by field);
//   lookup: MotExist vs the plain linear scan for an absent word (goal: at least 1000x faster);
//   word file: reading varlodef.ret in one call vs ChoixDico of the last section (goal: within 5x).
// The loaded lexicon's memory is reported as counters (goal: under 4 MB beyond the file's size).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "base/Erreurs.h"
#include "base/Reglages.h"
#include "support/FichiersMots.h"
#include "words/Lexique.h"
#include "words/MotsATrouver.h"

namespace {

using namespace varlo;

// The files, written once for the whole run: a full synthetic lexicon, and a word file whose
// definitions have the length of real ones (about 60 characters, a few commas).
struct Fichiers {
  test::DossierTemp dossier;
  std::string lexique, autreLexique, mots;
  std::string champs[2]; // the two lexicons with one lower-case letter near their end
  Fichiers() {
    const test::LexiqueSynthetique s = test::GenererLexique();
    lexique = test::EcrireVarlodic(dossier.Chemin(), s.mots6, s.mots7, s.mots8);
    const test::LexiqueSynthetique t = test::GenererLexique(777);
    autreLexique = test::EcrireOctets(dossier.Chemin(), "autre.ret", test::ContenuVarlodic(t.mots6, t.mots7, t.mots8));
    for (int k = 0; k < 2; ++k) {
      const test::LexiqueSynthetique& l = k == 0 ? s : t;
      std::string c = test::ContenuVarlodic(l.mots6, l.mots7, l.mots8);
      c[c.size() - 5] = 'e';
      champs[k] = test::EcrireOctets(dossier.Chemin(), k == 0 ? "champs1.ret" : "champs2.ret", c);
    }
    std::vector<test::SectionMots> sections(6);
    for (int k = 1; k <= 6; ++k)
      for (int i = 0; i < 840; ++i) {
        std::string def = "Se dit d'une chose, d'un lieu ou d'une personne très connue, numéro ";
        def += std::to_string(i);
        sections[static_cast<size_t>(k - 1)].emplace_back(
            test::MotNumero(static_cast<uint64_t>(k * 1000 + i), 6 + (k - 1) / 2), std::move(def));
      }
    mots = test::EcrireVarlodef(dossier.Chemin(), sections);
  }
};

Fichiers& LesFichiers() {
  static Fichiers f;
  return f;
}

// The reference: open, size, one read of the whole file, close.
size_t LireOctets(const std::string& chemin, std::string& tampon) {
  const int fd = ::open(chemin.c_str(), O_RDONLY);
  if (fd < 0) return 0;
  struct stat st {};
  ::fstat(fd, &st);
  tampon.resize(static_cast<size_t>(st.st_size));
  const ssize_t n = ::read(fd, tampon.data(), tampon.size());
  ::close(fd);
  return n > 0 ? static_cast<size_t>(n) : 0;
}

void BM_LexiqueLireOctets(benchmark::State& state) {
  const std::string& chemin = LesFichiers().lexique;
  for (auto _ : state) {
    std::string tampon;
    benchmark::DoNotOptimize(LireOctets(chemin, tampon));
    benchmark::DoNotOptimize(tampon.data());
  }
}
BENCHMARK(BM_LexiqueLireOctets)->Unit(benchmark::kMicrosecond);

// A load of new contents: two different lexicons of the same size taken in turn, so that every
// load reads, cuts and indexes the whole file.
void BM_LexiqueCharger(benchmark::State& state) {
  const std::string& chemin = LesFichiers().lexique;
  const std::string* chemins[2] = {&LesFichiers().lexique, &LesFichiers().autreLexique};
  Erreurs err;
  Lexique lex;
  size_t n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(lex.Charger(*chemins[n++ & 1], err));
  if (!lex.Regulier()) state.SkipWithError("not taken at fixed steps");
  struct stat st {};
  ::stat(chemin.c_str(), &st);
  state.counters["fichier_octets"] = static_cast<double>(st.st_size);
  state.counters["memoire_octets"] = static_cast<double>(lex.MemoireIndex());
  state.counters["debordements"] = static_cast<double>(lex.Debordements());
  state.counters["erreurs"] = err.nombre;
}
BENCHMARK(BM_LexiqueCharger)->Unit(benchmark::kMicrosecond);

// A lexicon off the usual layout (one lower-case letter near the end): cut field by field.
void BM_LexiqueChargerChamps(benchmark::State& state) {
  Erreurs err;
  Lexique lex;
  size_t n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(lex.Charger(LesFichiers().champs[n++ & 1], err));
  if (lex.Regulier()) state.SkipWithError("took the fixed-step path");
  state.counters["erreurs"] = err.nombre;
}
BENCHMARK(BM_LexiqueChargerChamps)->Unit(benchmark::kMicrosecond);

// The setup window's case: the same file loaded again.
void BM_LexiqueRecharger(benchmark::State& state) {
  const std::string& chemin = LesFichiers().lexique;
  Erreurs err;
  Lexique lex;
  for (auto _ : state) benchmark::DoNotOptimize(lex.Charger(chemin, err));
  state.counters["erreurs"] = err.nombre;
}
BENCHMARK(BM_LexiqueRecharger)->Unit(benchmark::kMicrosecond);

std::unique_ptr<Lexique> LexiqueCharge() {
  auto lex = std::make_unique<Lexique>();
  Erreurs err;
  lex->Charger(LesFichiers().lexique, err);
  return lex;
}

// "ZZZZZZZZ" cannot be in the synthetic lexicon's 8-letter list by much luck; the check makes sure.
void BM_MotExistAbsent(benchmark::State& state) {
  const auto lex = LexiqueCharge();
  std::string mot = "QXZWQXZW";
  if (lex->MotExistLineaire(mot)) state.SkipWithError("word unexpectedly present");
  for (auto _ : state) {
    benchmark::DoNotOptimize(mot.data());
    benchmark::DoNotOptimize(lex->MotExist(mot));
  }
}
BENCHMARK(BM_MotExistAbsent)->Unit(benchmark::kNanosecond);

void BM_MotExistLineaireAbsent(benchmark::State& state) {
  const auto lex = LexiqueCharge();
  std::string mot = "QXZWQXZW";
  for (auto _ : state) {
    benchmark::DoNotOptimize(mot.data());
    benchmark::DoNotOptimize(lex->MotExistLineaire(mot));
  }
}
BENCHMARK(BM_MotExistLineaireAbsent)->Unit(benchmark::kNanosecond);

void BM_MotsLireOctets(benchmark::State& state) {
  const std::string& chemin = LesFichiers().mots;
  for (auto _ : state) {
    std::string tampon;
    benchmark::DoNotOptimize(LireOctets(chemin, tampon));
    benchmark::DoNotOptimize(tampon.data());
  }
}
BENCHMARK(BM_MotsLireOctets)->Unit(benchmark::kMicrosecond);

void BM_ChoixDicoDerniereSection(benchmark::State& state) {
  const std::string& chemin = LesFichiers().mots;
  Erreurs err;
  Chiffre chiffre;
  ListeMots liste;
  for (auto _ : state) benchmark::DoNotOptimize(ChoixDico(liste, chiffre, 8, 2, chemin, err));
  state.counters["erreurs"] = err.nombre;
}
BENCHMARK(BM_ChoixDicoDerniereSection)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

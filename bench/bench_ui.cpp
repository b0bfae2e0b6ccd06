// Speed of the game window: its opening (construction, first game, first full paint), a key press
// until the screen shows it, and a redraw of the whole board from the model.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "ui/OutilsUi.h"

namespace varlo::test {
namespace {

ContexteJeu& Contexte() {
  static ContexteJeu c("MAISON", 6, 1);
  return c;
}

// Construction of the window, its opening and first game, and a first full paint: what the player
// waits for on top of the opening's half-second timer.
void BM_OuvertureFenetreJeu(benchmark::State& state) {
  ContexteJeu& c = Contexte();
  for (auto _ : state) {
    auto f = c.Ouvrir();
    benchmark::DoNotOptimize(f->grab());
  }
}
BENCHMARK(BM_OuvertureFenetreJeu)->Unit(benchmark::kMillisecond);

// A letter typed until the window's pixels show it (engine, model, widgets, paint); Backspace after it
// keeps the row from filling, so every iteration costs two keys.
void BM_ToucheJusquALEcran(benchmark::State& state) {
  ContexteJeu& c = Contexte();
  auto f = c.Ouvrir();
  for (auto _ : state) {
    QTest::keyClick(f.get(), Qt::Key_A);
    benchmark::DoNotOptimize(f->grab());
    QTest::keyClick(f.get(), Qt::Key_Backspace);
    benchmark::DoNotOptimize(f->grab());
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ToucheJusquALEcran)->Unit(benchmark::kMicrosecond);

// The model said "changed" but nothing differs: the cost of comparing the whole board.
void BM_RedessinSansChangement(benchmark::State& state) {
  ContexteJeu& c = Contexte();
  auto f = c.Ouvrir();
  for (auto _ : state) {
    f->jeu().plateau.Modifie();
    f->Redessiner();
  }
}
BENCHMARK(BM_RedessinSansChangement)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace varlo::test

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

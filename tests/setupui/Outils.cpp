/*
 * Clicks widgets, polls conditions while Qt events run, and fills game folders for tests.
 */
#include "Outils.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace varlo::test {

// Aims near the left edge because a wide check box ignores clicks beyond its label.
void Cliquer(QWidget* bouton) { QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(8, bouton->height() / 2)); }

bool Attendre(const std::function<bool()>& condition, int ms) {
  QElapsedTimer t;
  t.start();
  while (!condition()) {
    if (t.elapsed() > ms) return false;
    // Keeps Qt events running; a plain sleep would block the window change being awaited.
    QTest::qWait(5);
  }
  return true;
}

std::string PreparerJeu(const DossierTemp& d, bool avecLexique) {
  EcrireVarlodef(d.Chemin(), {});
  if (avecLexique) EcrireVarlodic(d.Chemin(), {"MAISON"}, {"FROMAGE"}, {"CHAPEAUX"});
  return d.AvecSeparateur();
}

} // namespace varlo::test

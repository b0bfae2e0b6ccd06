// Helpers of the window tests: a game folder with its files, message boxes answered automatically.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>

#include "support/FichiersMots.h"

namespace varlo::test {

// Answers the next message boxes: each one that shows up within 2 s is recorded and answered with the
// button whose text is `bouton` (its default button when empty). Lives as long as the object.
class Repondeur {
 public:
  explicit Repondeur(QString bouton = {});
  ~Repondeur();
  QStringList textes;   // texts of the boxes answered, in order (plain newlines)
  QStringList titres;
  int icones = 0;       // QMessageBox::Icon of the last box

 private:
  struct Etat;
  Etat* etat_;
};

// Clicks a button where a user would: an option button on its round indicator.
void Cliquer(QWidget* bouton);

// Rejects any message box left open more than 2 s and fails the test under way: a test that did not expect
// one never hangs, and never passes.
void InstallerGarde();

// Waits (processing events) until `condition` holds, at most ms; true when it did. The limit only bounds a
// failure: a sanitized build on a loaded machine may take seconds for what usually takes milliseconds.
bool Attendre(const std::function<bool()>& condition, int ms = 10000);

// A game folder with a small lexicon and word file (or without the lexicon).
std::string PreparerJeu(const DossierTemp& d, bool avecLexique = true);

} // namespace varlo::test

// Helpers of the window tests: a game folder with its files, clicks and bounded waits (message boxes are
// answered by tests/support/Repondeur.h).
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>

#include "support/FichiersMots.h"
#include "support/Repondeur.h"

namespace varlo::test {

// Clicks a button where a user would: an option button on its round indicator.
void Cliquer(QWidget* bouton);

// Waits (processing events) until `condition` holds, at most ms; true when it did. The limit only bounds a
// failure: a sanitized build on a loaded machine may take seconds for what usually takes milliseconds.
bool Attendre(const std::function<bool()>& condition, int ms = 10000);

// A game folder with a small lexicon and word file (or without the lexicon).
std::string PreparerJeu(const DossierTemp& d, bool avecLexique = true);

} // namespace varlo::test

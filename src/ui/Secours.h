// What the game shows itself when the desktop opens nothing (no browser, no mail program): the address
// to read, or the help page in a window of the game.
#pragma once

#include <QString>
#include <functional>

class QWidget;
class QTextBrowser;

namespace varlo {

// For OuvrirDocument: when nothing opened the document, runs `secours` on the windows' thread with the
// window, provided it still exists (the opener's answer may come after it closed).
std::function<void(bool)> SiNonOuvert(QWidget* fenetre, std::function<void(QWidget*)> secours);

// The help page (an HTML file) in a window of the game, over `parent`; one such window at a time, brought
// to the front when asked again. Returns its text view.
QTextBrowser* MontrerAide(QWidget* parent, const QString& chemin);

} // namespace varlo

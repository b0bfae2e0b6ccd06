// What the game's windows ask the window manager for beyond Qt's own hints, and what they learn from
// it: the exact decorations of each window, a title bar that may be empty, and the size of the frame
// drawn around a window. On an X11 desktop these are window properties; on any other platform
// (offscreen tests, a desktop without X11) every call does nothing and the frame is unknown.
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace varlo::bureau {

enum class Decorations {
  // A fixed single border: title bar with the system menu, minimise and close; no maximise, no resizing.
  FenetreFixe,
  // A title bar alone: no system menu, no minimise, maximise or close button, no resizing.
  TitreSeul,
};

// Asks for the decorations and functions of the native window of w (created if needed). Qt's own hints
// would always ask for resizing, and for a dialog, a close box. Call again if the window's flags change.
void DemanderDecorations(QWidget* w, Decorations d);

// An empty title bar for w (created if needed): Qt shows the application's name in place of an empty
// title.
void TitreVide(QWidget* w);

// The frame the window manager draws around w, in w's pixels: its _NET_FRAME_EXTENTS, asked for before
// the window is shown (_NET_REQUEST_FRAME_EXTENTS) and awaited at most half a second. No value without
// a window manager, or when it gives none.
std::optional<QMargins> Cadre(QWidget* w);

} // namespace varlo::bureau

// The game's pictures, drawn by our own code: the title logo (the windows' "resource 101"), the point
// lights of the schemes, the backgrounds of the grid and answer frames, the hourglass of the
// pause, the window icon and the end-of-game picture. Drawn once at the size asked and cached.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include "core/Schemas.h"

namespace varlo::images {

// Title art "MICRO VARLO".
QPixmap Logo(QSize taille);

// The light pictures of the board (each scheme of core/Schemas.h names its lit and its unlit one); the
// "Contraste" scheme's are a full lamp and an empty ring, which differ in luminance and shape and not only
// in hue.
QPixmap Lumiere(ImageVoyant l, int cote);

// Background of a grid or answer frame: a bevelled dark panel; clair, a bevelled light grey one, for a
// grid of black cells, whose gaps would read as one black slab on the dark panel.
QPixmap FondCadre(QSize taille, bool clair = false);

// An edge colour that shows on its background: arete itself when it stands out by 3:1 or more, else the
// nearest grey-ward shade of it, away from the background's luminance, that does.
QColor AreteVisible(const QColor& arete, const QColor& fond);

// The hourglass of the pause button.
QPixmap Sablier(QSize taille);

// The game's icon, a small letter grid, drawn at cote x cote pixels: the window icon and the desktop's
// icon of the installed game (rendered at build time).
QPixmap IconeJeu(int cote);
QIcon IconeFenetre();

// The picture of the quit button: an open door.
QIcon IconeQuitter(int cote);

// The end-of-game picture: a cup.
QPixmap Coupe(int cote);

} // namespace varlo::images

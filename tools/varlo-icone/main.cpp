// varlo-icone: renders the game's icon (drawn by the game's own picture code) into a hicolor icon tree,
// for the desktop entry of the installed game. Runs without a display.
//   varlo-icone FOLDER NAME SIZE...   writes FOLDER/<SIZE>x<SIZE>/apps/NAME.png for each size
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/Images.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: varlo-icone FOLDER NAME SIZE...\n");
    return 2;
  }
  // One pixel per pixel whatever the caller's screen settings: the files must have exactly their size.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  for (const char* v : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI"})
    qunsetenv(v);
  QGuiApplication app(argc, argv);
  const QString dossier = QString::fromLocal8Bit(argv[1]);
  const QString nom = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    char* fin = nullptr;
    const long cote = std::strtol(argv[i], &fin, 10);
    if (fin == argv[i] || *fin != '\0' || cote < 8 || cote > 1024) {
      std::fprintf(stderr, "varlo-icone: bad size %s\n", argv[i]);
      return 2;
    }
    const QImage image = varlo::images::IconeJeu(static_cast<int>(cote)).toImage();
    const QString sous = QStringLiteral("%1x%1/apps").arg(cote);
    const QString chemin = dossier + '/' + sous + '/' + nom + QStringLiteral(".png");
    if (image.width() != cote || image.height() != cote || !QDir(dossier).mkpath(sous) || !image.save(chemin, "PNG")) {
      std::fprintf(stderr, "varlo-icone: cannot write %s\n", qPrintable(chemin));
      return 1;
    }
  }
  return 0;
}

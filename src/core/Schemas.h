// The colour schemes of the board, the one list every window reads: each scheme's name in the setup
// window, the colours of the game window, its lights and how it shows the marks. "Couleur" goes through
// them in this order, and the setting Couleur n (1..kSchemasCouleur) is the n-th. Adding a scheme is one
// more line of kSchemas and one more in kSchemasCouleur; its lights get their pictures in ui/Images.cpp.
// Colours are 24-bit values with red in the low byte (236 is RGB(236, 0, 0)).
#pragma once

#include <array>
#include <cstdint>

#include "base/Reglages.h"

namespace varlo {

inline constexpr uint32_t kCoulBienPlace = 236;  // mark 1
inline constexpr uint32_t kCoulMalPlace = 49344; // mark 2 (&HC0C0)
inline constexpr uint32_t kCoulBlanc = 0xFFFFFFu;

// The "Contraste" palette, made for every common colour-vision deficiency: the marks, orange RGB(230, 159, 0)
// (its lit lights too) and blue RGB(0, 114, 178), of different luminance; and the grey RGB(110, 110, 110) of
// the inactive player's panel and of the unlit lights' ring.
inline constexpr uint32_t kContrasteOrange = 40934;
inline constexpr uint32_t kContrasteBleu = 11694592;
inline constexpr uint32_t kContrasteGris = 7237230;

// The light pictures; a scheme gives the lit and the unlit picture of every light. The last two are the
// "Contraste" scheme's: a full lamp with a dark rim, and an empty ring, told apart in greyscale too.
enum class ImageVoyant : uint8_t {
  ImgV1Jaune,
  ImgV1Ardoise,
  ImgV2orange,
  ImgV2gris,
  ImgV3bleu,
  ImgV3jaune,
  ImgV4plein,
  ImgV4creux
};

struct Schema {
  const char* titre; // its option in the setup window, Windows-1252 bytes
  uint32_t fond, temps, cadre, chiffres, grille, nom, inactif;
  ImageVoyant allume, eteint;
  // The marks: well placed, misplaced, the letters' colours on the grid and on each mark, and whether a
  // misplaced letter sits on a disc.
  uint32_t bienPlace, malPlace, encreGrille, encreBienPlace, encreMalPlace;
  bool disque;
  // Strong contrast: the board draws the grid's frames light behind its black cells, and every edge so
  // that it shows against what lies behind it.
  bool contrasteFort;
};

// "Contraste" is for players who do not tell red from dark yellow, or need stronger contrast: the marks
// are of different luminance and of different shapes (a well-placed letter fills its cell, a misplaced one
// sits on a disc whose corners show the black cell); every text has 4.5:1 or more against what lies behind
// it, the inactive player's grey panel included (grey text on white, white captions on grey); a lit light
// is a full orange lamp with a dark rim, an unlit one an empty ring.
inline constexpr std::array<Schema, kSchemasCouleur> kSchemas{{
    {"Turquoise", 8421376, 65280, 12632064, 12648384, 12582912, 65535, 12632256, ImageVoyant::ImgV1Jaune,
     ImageVoyant::ImgV1Ardoise, kCoulBienPlace, kCoulMalPlace, kCoulBlanc, kCoulBlanc, kCoulBlanc, false, false},
    {"Gris", 12632256, 65535, 33023, 12648447, 8421504, 65535, 14737632, ImageVoyant::ImgV2orange,
     ImageVoyant::ImgV2gris, kCoulBienPlace, kCoulMalPlace, kCoulBlanc, kCoulBlanc, kCoulBlanc, false, false},
    {"Paille", 8454143, 255, 16576, 33023, 128, 0, 14737632, ImageVoyant::ImgV3bleu, ImageVoyant::ImgV3jaune,
     kCoulBienPlace, kCoulMalPlace, kCoulBlanc, kCoulBlanc, kCoulBlanc, false, false},
    // White board; clocks RGB(150, 60, 0); frames and captions RGB(0, 90, 140); figures RGB(0, 60, 100);
    // black grid and names; black letters on the orange mark, white ones on the blue.
    {"Contraste", kCoulBlanc, 15510, 9198080, 6568960, 0, 0, kContrasteGris, ImageVoyant::ImgV4plein,
     ImageVoyant::ImgV4creux, kContrasteOrange, kContrasteBleu, kCoulBlanc, 0, kCoulBlanc, true, true},
}};

// The scheme of the setting Couleur; nullptr outside 1..kSchemasCouleur.
inline constexpr const Schema* SchemaDe(int couleur) {
  return couleur >= 1 && couleur <= kSchemasCouleur ? &kSchemas[static_cast<size_t>(couleur - 1)] : nullptr;
}

// Whether a light picture is one of a scheme's lit lights.
inline constexpr bool LumiereAllumee(ImageVoyant i) {
  for (const Schema& s : kSchemas)
    if (s.allume == i) return true;
  return false;
}

} // namespace varlo

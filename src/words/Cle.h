// Installation setting: the cipher key of the word file varlodef.ret (10 ASCII letters). The game
// deciphers with it and varlo-data enciphers with it; change it here only together with the data.
#pragma once

namespace varlo {
inline constexpr char kCleChiffre[] = "GRILLEMOTS";
} // namespace varlo

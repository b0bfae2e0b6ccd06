// The version block of the program and its reading back from a file (see VersionFichier.h).
#include "platform/VersionFichier.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#ifndef VARLO_VERSION_MAJEUR
#define VARLO_VERSION_MAJEUR 2
#define VARLO_VERSION_MINEUR 2
#define VARLO_VERSION_CORRECTIF 0
#define VARLO_VERSION_REVISION 0
#endif

namespace {

constexpr size_t kLongueurMarque = 16;
constexpr size_t kLongueurBloc = kLongueurMarque + 16;
static_assert(kLongueurBloc == sizeof varlo_bloc_version);

constexpr unsigned char Bas(unsigned v) { return static_cast<unsigned char>(v & 0xFF); }
constexpr unsigned char Haut(unsigned v) { return static_cast<unsigned char>((v >> 8) & 0xFF); }
constexpr unsigned Inv(unsigned v) { return ~v & 0xFFFF; }

#define VARLO_MOT(v) Bas(v), Haut(v)

} // namespace

// The block itself: 16 bytes of marker, the four numbers (little-endian), then each number with its
// bits inverted, which tells a real block from a chance match of the marker. "used" and the section
// of its own keep it in every program that links this file, even though nothing reads it directly
// but the scanner below.
__attribute__((used, section(".varlo_version"), aligned(16))) const unsigned char varlo_bloc_version[kLongueurBloc] = {
    '<',
    '<',
    'V',
    'a',
    'r',
    'l',
    'o',
    'V',
    'e',
    'r',
    's',
    'i',
    'o',
    'n',
    '>',
    '>',
    VARLO_MOT(VARLO_VERSION_MAJEUR),
    VARLO_MOT(VARLO_VERSION_MINEUR),
    VARLO_MOT(VARLO_VERSION_CORRECTIF),
    VARLO_MOT(VARLO_VERSION_REVISION),
    VARLO_MOT(Inv(VARLO_VERSION_MAJEUR)),
    VARLO_MOT(Inv(VARLO_VERSION_MINEUR)),
    VARLO_MOT(Inv(VARLO_VERSION_CORRECTIF)),
    VARLO_MOT(Inv(VARLO_VERSION_REVISION)),
};

namespace varlo {
namespace {

uint16_t Mot(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// The four numbers of a block starting at p (kLongueurBloc bytes), if its complements agree.
std::optional<std::array<uint16_t, 4>> Decoder(const unsigned char* p) {
  if (std::memcmp(p, varlo_bloc_version, kLongueurMarque) != 0) return std::nullopt;
  std::array<uint16_t, 4> v{};
  for (size_t i = 0; i < 4; ++i) {
    v[i] = Mot(p + kLongueurMarque + 2 * i);
    if (static_cast<uint16_t>(~Mot(p + kLongueurMarque + 8 + 2 * i)) != v[i]) return std::nullopt;
  }
  return v;
}

std::string VersionTexte(uint32_t premier, uint32_t second) {
  const auto p = static_cast<int32_t>(premier), s = static_cast<int32_t>(second);
  return std::to_string(MotFort(p)) + "." + std::to_string(MotFaible(p)) + "." + std::to_string(MotFort(s)) + "." +
         std::to_string(MotFaible(s));
}

} // namespace

int32_t MotFort(int32_t Valeur) { return static_cast<int32_t>(static_cast<uint32_t>(Valeur) >> 16); }

int32_t MotFaible(int32_t Valeur) { return static_cast<int32_t>(static_cast<uint32_t>(Valeur) & 0xFFFF); }

std::optional<std::array<uint16_t, 4>> LireBlocVersion(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return std::nullopt;
  // Read in pieces, keeping the last kLongueurBloc - 1 bytes so that a block cut by a piece
  // boundary is still found.
  constexpr size_t kPiece = 1 << 16;
  std::vector<unsigned char> tampon;
  std::vector<unsigned char> piece(kPiece);
  const unsigned char premier = varlo_bloc_version[0];
  while (f) {
    f.read(reinterpret_cast<char*>(piece.data()), static_cast<std::streamsize>(kPiece));
    const auto lus = static_cast<size_t>(f.gcount());
    if (lus == 0) break;
    tampon.insert(tampon.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(lus));
    size_t i = 0;
    while (tampon.size() >= kLongueurBloc && i + kLongueurBloc <= tampon.size()) {
      auto it = std::find(tampon.begin() + static_cast<std::ptrdiff_t>(i), tampon.end(), premier);
      if (it == tampon.end()) {
        i = tampon.size();
        break;
      }
      i = static_cast<size_t>(it - tampon.begin());
      if (i + kLongueurBloc > tampon.size()) break;
      if (auto v = Decoder(tampon.data() + i)) return v;
      ++i;
    }
    const size_t garder = std::min(tampon.size() - std::min(i, tampon.size()), kLongueurBloc - 1);
    tampon.erase(tampon.begin(), tampon.end() - static_cast<std::ptrdiff_t>(garder));
  }
  return std::nullopt;
}

std::array<uint16_t, 4> VersionDuProgramme() { return *Decoder(varlo_bloc_version); }

std::string VersionFichier(const std::string& Chemin) {
  const auto v = LireBlocVersion(Chemin);
  if (!v)
    return "Version non r\xE9"
           "cup\xE9rable";
  // The two 32-bit values of the version, most significant first, as the version resource holds them.
  const uint32_t premier = (uint32_t{(*v)[0]} << 16) | (*v)[1];
  const uint32_t second = (uint32_t{(*v)[2]} << 16) | (*v)[3];
  return VersionTexte(premier, second);
}

} // namespace varlo

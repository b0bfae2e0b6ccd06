// The review dump: for every word to find of the build and the candidates that would come next, the
// definition it has now and every sense it could take, each with the line of the editor's file that
// chooses it and the text that line would give, and the team's own text where there is one. Editors
// choose senses from it and see which words still want a text of our own.
#pragma once

#include <ostream>
#include <string>

#include "Construction.h"

namespace varlo::data {

// The blocks of one length and level ("6 Facile", "6 Moyen", "6 reserve"): the words to find of a
// section in their order, then the candidates that would enter when words are left out of it.
// `extra` is the number of candidates read past each section (the Facile words to come are the first
// Moyen ones; those of Moyen are the reserve). The text is plain UTF-8.
std::string TexteRevue(const Lecture& l, size_t extra);

// `varlo-data review --out FILE [--extra N]`: reads the sources as the build does and writes the dump.
// 0 on success; 1 with a clear message on `erreurs`.
int Revue(const Options& o, const std::string& sortie, size_t extra, std::ostream& journal, std::ostream& erreurs);

} // namespace varlo::data

// The labels a Littré sense opens with ("Fig.", "Vieux", "Terme de marine", "En botanique").
#pragma once

#include <string>

namespace varlo::data {

enum class Etiquette { Aucune, Neutre, Figuree, Vieillie, Domaine };

// The names of fields a sense may be set in, as the dictionary writes them after "En" ("En botanique,
// nom d'un genre"): sciences, arts and trades.
bool EstNomDeDomaine(const std::string& s);

// What a sentence made of labels says about the sense ("Fig. et particulièrement, au pluriel": the
// strongest of them), and for "Terme de marine" the field, "marine". Aucune when it holds a phrase.
Etiquette LireEtiquette(const std::string& phrase, std::string& domaine);

} // namespace varlo::data

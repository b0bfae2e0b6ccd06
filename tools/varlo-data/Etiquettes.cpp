#include "Etiquettes.h"

#include <algorithm>

#include "ListesDeMots.h"
#include "MotsDesDefinitions.h"
#include "Texte.h"

namespace varlo::data {

bool EstNomDeDomaine(const std::string& s) {
  static const ListeDeMots& kDomaines = Liste("etiquettes", "domaines");
  return kDomaines.Contient(s);
}

namespace {

// What a leading sentence (or a leading "Label," of one) says about the sense, and for "Terme de
// marine" the field, "marine".
Etiquette LireUneEtiquette(const std::string& s, std::string& domaine) {
  static const ListeDeMots& kFigurees = Liste("etiquettes", "figurees");
  static const ListeDeMots& kVieillies = Liste("etiquettes", "vieillies");
  static const ListeDeMots& kDebutsVieillis = Liste("etiquettes", "debuts-vieillis");
  static const ListeDeMots& kNeutres = Liste("etiquettes", "neutres");
  static const ListeDeMots& kDebutsDeDomaine = Liste("etiquettes", "debuts-de-domaine");
  if (kFigurees.Contient(s)) return Etiquette::Figuree;
  if (kVieillies.Contient(s) || kDebutsVieillis.OuvreUn(s)) return Etiquette::Vieillie;
  if (kNeutres.Contient(s)) return Etiquette::Neutre;
  // A remark on the use before the phrase: "En parlant des eaux, sortir de terre".
  if (s.starts_with("En parlant d") && s.find(", ") == std::string::npos) return Etiquette::Neutre;
  // "En botanique": the field's use, as "Terme de botanique".
  if (s.starts_with("En ") && EstNomDeDomaine(s.substr(3))) {
    domaine = s.substr(3);
    return Etiquette::Domaine;
  }
  // "Terme scientifique", "Terme de science": no field to name.
  if ((s.starts_with("Terme ") || s.starts_with("Mot ")) && std::count(s.begin(), s.end(), ' ') <= 2 &&
      s.find(" de ") == std::string::npos && s.find(" d'") == std::string::npos)
    return Etiquette::Neutre;
  for (const std::string& debut : kDebutsDeDomaine.entrees) {
    if (!s.starts_with(debut)) continue;
    domaine = s.substr(debut.size());
    // "marine et de pêche" -> "marine et pêche"; "peinture, de sculpture, d'architecture" ->
    // "peinture, sculpture, architecture".
    for (const auto& [de, par] : {std::pair<const char*, const char*>{" et de ", " et "},
                                  {" et d'", " et "},
                                  {", de la ", ", "},
                                  {", de l'", ", "},
                                  {", de ", ", "},
                                  {", d'", ", "},
                                  {", du ", ", "},
                                  {", des ", ", "}})
      for (size_t p = 0; (p = domaine.find(de, p)) != std::string::npos;)
        domaine.replace(p, std::char_traits<char>::length(de), par);
    size_t mots = 1;
    for (char c : domaine) mots += c == ' ';
    // A field of a few words ("religion des Grecs et des Romains", "graveur sur métaux ou pierres
    // fines"); a longer sentence is a phrase ("Terme de mépris qu'on inflige à une coterie").
    if ((mots > 4 && LongueurUtf8(domaine) > 40) || domaine.empty() || domaine.find(" qu") != std::string::npos)
      return Etiquette::Aucune;
    if (domaine.find("ancien") != std::string::npos) return Etiquette::Vieillie; // "ancienne chancellerie"
    return Etiquette::Domaine;
  }
  return Etiquette::Aucune;
}

} // namespace

// A sentence made of labels only, "Fig. et particulièrement, au pluriel": the strongest of them.
Etiquette LireEtiquette(const std::string& phrase, std::string& domaine) {
  const std::string s = PremiereLettre(phrase, true);
  const Etiquette e = LireUneEtiquette(s, domaine);
  if (e != Etiquette::Aucune) return e;
  std::vector<std::string> parties;
  size_t debut = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    const bool virgule = s.compare(i, 2, ", ") == 0, et = s.compare(i, 4, " et ") == 0;
    if (i < s.size() && !virgule && !et) continue;
    parties.push_back(PremiereLettre(Rogner(s.substr(debut, i - debut)), true));
    debut = i + (virgule ? 2 : 4);
    i = debut - 1;
  }
  if (parties.size() < 2) return Etiquette::Aucune;
  Etiquette pire = Etiquette::Neutre;
  for (const auto& p : parties) {
    std::string d;
    const Etiquette x = LireUneEtiquette(p, d);
    if (x == Etiquette::Aucune || x == Etiquette::Domaine) return Etiquette::Aucune;
    if (x == Etiquette::Vieillie || (x == Etiquette::Figuree && pire == Etiquette::Neutre)) pire = x;
  }
  return pire;
}

} // namespace varlo::data

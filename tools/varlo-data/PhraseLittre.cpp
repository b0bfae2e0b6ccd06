// The defining phrase of a Littré sense, cleaned step by step as an editor would.
#include <string>

#include "Coupe.h"
#include "Definitions.h"
#include "Etiquettes.h"
#include "ListesDeMots.h"
#include "MotsDesDefinitions.h"
#include "Texte.h"

namespace varlo::data {

namespace {

// An abbreviation, after which a period ends no sentence.
bool EstAbreviation(const std::string& mot) {
  static const ListeDeMots& kAbreviations = Liste("phrases", "abreviations");
  if (kAbreviations.Contient(mot)) return true;
  // A lone capital: an initial ("L." for Linnaeus, "S. m.").
  size_t i = 0;
  return !mot.empty() && EstMajuscule(LireCodePoint(mot, i)) && i == mot.size();
}

// The sentences of a line, without their final period.
std::vector<std::string> Phrases(const std::string& l) {
  std::vector<std::string> out;
  size_t debut = 0;
  for (size_t i = 0; i < l.size(); ++i) {
    if (l[i] != '.') continue;
    const bool fin = i + 1 == l.size();
    const bool suite = !fin && l[i + 1] == ' ' &&
                       (EstMajusculeUtf8(l, i + 2) || l.compare(i + 2, 1, "(") == 0 || l.compare(i + 2, 1, "[") == 0);
    if (!fin && !suite) continue;
    size_t a = i;
    while (a > debut && l[a - 1] != ' ' && l[a - 1] != '(' && l[a - 1] != '\'') --a;
    // "part" is "part. passé", but "en mauvaise part." ends a label.
    const bool finDeLocution = l.compare(a, 4, "part") == 0 && i == a + 4 &&
                               (l.substr(0, a).ends_with("mauvaise ") || l.substr(0, a).ends_with("bonne "));
    if (!fin && !finDeLocution && EstAbreviation(l.substr(a, i - a))) continue;
    out.push_back(Rogner(l.substr(debut, i - debut)));
    debut = i + 1;
  }
  if (debut < l.size()) {
    std::string reste = Rogner(l.substr(debut));
    if (!reste.empty()) out.push_back(std::move(reste));
  }
  return out;
}

// Parenthesised and bracketed asides go, with the blank before them.
std::string SansApartes(const std::string& s) {
  std::string out;
  int prof = 0;
  for (char c : s) {
    if (c == '(' || c == '[') {
      if (prof++ == 0)
        while (!out.empty() && out.back() == ' ') out.pop_back();
      continue;
    }
    if ((c == ')' || c == ']') && prof > 0) {
      --prof;
      continue;
    }
    if (prof == 0) out += c;
  }
  return out;
}

// A Latin binomial after the French name, ", populus tremula, L" or "(genre parus de Linné)": goes.
std::string SansNomLatin(std::string s) {
  if (s.ends_with(", L") || s.ends_with(" L")) {
    s.resize(s.size() - 3);
    const size_t v = s.rfind(", ");
    if (v != std::string::npos) {
      const std::string latin = s.substr(v + 2);
      bool minuscules = !latin.empty();
      for (char c : latin) minuscules &= (c >= 'a' && c <= 'z') || c == ' ' || c == '-';
      if (minuscules) s.resize(v);
    }
  }
  return s;
}

// A setting with nothing defined after it: a few words ("À la Cour de cassation", "Dans le régime
// féodal"), a setting of any length without a comma ("Dans les fonderies de plomb pour les armes à
// feu", "Chez les cordonniers", "En quelques provinces", "Dans une acception plus étendue"), or a
// field alone ("En anatomie comparée").
bool EstUnCadreSeul(const std::string& p) {
  static const ListeDeMots& kCadres = Liste("cadres", "cadres");
  static const ListeDeMots& kCourts = Liste("cadres", "cadres-courts");
  static const ListeDeMots& kSansVirgule = Liste("cadres", "cadres-sans-virgule");
  const std::vector<std::string> mots = Mots(p);
  if (mots.size() <= 5 && (kCourts.OuvreUn(p) || kCadres.OuvreUn(p))) return true;
  if (p.find(", ") != std::string::npos) return false;
  if (kCadres.OuvreUn(p) || kSansVirgule.OuvreUn(p)) return true;
  if (p.starts_with("En ") && mots.size() >= 2 && mots.size() <= 4)
    return EstNomDeDomaine(mots[1]) || (mots.size() >= 3 && EstNomDeDomaine(mots[1] + " " + mots[2]));
  return false;
}

// A word to find shaped as an infinitive (DERANGER, POCHER, ENDUIRE, RECEVOIR).
bool FormeInfinitive(const std::string& mot) {
  for (const char* fin : {"ER", "IR", "RE", "OIR"})
    if (mot.size() > 3 && mot.ends_with(fin)) return true;
  return false;
}

// True when the phrase opens with an object pronoun before a verb ("L'interrompre", "Les casser",
// "Lui faire quitter"), not with an article ("La portion", "Le repas"); `longueur` is that of the
// pronoun with its blank or apostrophe.
bool PronomEnTete(const std::string& p, size_t& longueur) {
  static const ListeDeMots& kPronoms = Liste("phrases", "pronoms-objets");
  static const ListeDeMots& kAdverbiaux = Liste("phrases", "pronoms-adverbiaux");
  static const ListeDeMots& kVerbesAPronom = Liste("phrases", "verbes-a-pronom");
  for (const std::string& pronom : kPronoms.entrees) {
    if (!p.starts_with(pronom)) continue;
    longueur = pronom.size();
    const std::vector<std::string> mots = Mots(p.substr(longueur));
    if (mots.empty()) return false;
    std::string verbe;
    for (size_t i = 0; i < mots[0].size();) AjouterUtf8(verbe, EnMinuscule(LireCodePoint(mots[0], i)));
    if (kAdverbiaux.Contient(verbe) && mots.size() > 1) verbe = mots[1]; // "les y laisser"
    // A pronoun that belongs to the locution: "L'emporter sur", "Le disputer à".
    if (kVerbesAPronom.Contient(verbe)) return false;
    for (const char* fin : {"er", "ir", "re", "oir"})
      if (verbe.size() > 3 && verbe.ends_with(fin)) return true;
    return false;
  }
  return false;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The steps of the cleaning, in the order PhraseDuSens takes them

namespace {

// Slips of the dictionary's text, read as written: "Ter me de mer" is "Terme de mer", and a label
// without its period before the phrase, "Terme familier Qui tient du paysan", gets it back.
std::string LigneReparee(std::string ligne) {
  static const ListeDeMots& kSansPoint = Liste("phrases", "etiquettes-sans-point");
  for (size_t t = 0; (t = ligne.find("Ter me ", t)) != std::string::npos;) ligne.replace(t, 7, "Terme ");
  for (const std::string& etiquette : kSansPoint.entrees)
    if (ligne.starts_with(etiquette) && EstMajusculeUtf8(ligne, etiquette.size()))
      ligne.insert(etiquette.size() - 1, ".");
  return ligne;
}

// Reads the labels the sentences open with into `r` and the first field's name into `domaine`; a
// label before a comma ("Par extension, marcher dans une boue épaisse") or "Fig. " before a sentence
// that goes on leaves the rest of its sentence in place. Returns the index of the first sentence that
// is no label (ph.size() when all are).
size_t LireLesEtiquettes(std::vector<std::string>& ph, Phrase& r, std::string& domaine) {
  size_t k = 0;
  for (; k < ph.size(); ++k) {
    std::string d;
    Etiquette e = LireEtiquette(ph[k], d);
    if (e == Etiquette::Aucune) {
      const size_t v = ph[k].find(", ");
      if (v != std::string::npos) e = LireEtiquette(ph[k].substr(0, v), d);
      if (e != Etiquette::Aucune) {
        ph[k] = PremiereLettre(ph[k].substr(v + 2), true);
      } else if (ph[k].starts_with("Fig. ")) {
        e = Etiquette::Figuree;
        ph[k] = PremiereLettre(ph[k].substr(5), true);
      } else {
        break;
      }
      --k; // read the rest of the sentence again
    }
    if (e == Etiquette::Figuree) r.figure = true;
    if (e == Etiquette::Vieillie) r.vieilli = true;
    if (e == Etiquette::Domaine && domaine.empty()) domaine = d;
  }
  return k;
}

// A sense set in a past world is an old use ("Dans l'ancienne Église"); one set in antiquity is taken
// as the use of a field, which defines only when nothing plainer does (SIBYLLE, LEGION); words such as
// "autrefois" or "inusité" anywhere mark an old use.
void MarquerLEpoque(const std::string& p, Phrase& r) {
  static const ListeDeMots& kPasses = Liste("cadres", "cadres-passes");
  static const ListeDeMots& kAntiques = Liste("cadres", "cadres-antiques");
  static const ListeDeMots& kVieillies = Liste("phrases", "marques-vieillies");
  if (kPasses.OuvreUn(p)) r.vieilli = true;
  if (kAntiques.OuvreUn(p)) r.domaine = true;
  for (const std::string& vieux : kVieillies.entrees)
    if (p.find(vieux) != std::string::npos) r.vieilli = true;
}

// A leading label without its period ("Proprement espace resserré", "Dans le langage général, qui
// excite") goes, as many as there are ("Aujourd'hui, particulièrement, musicien": both go), and so
// does the time of the sense without its comma ("Aujourd'hui soldat appartenant à un corps...").
std::string SansEtiquettesDeTete(std::string p) {
  static const ListeDeMots& kTetes = Liste("phrases", "tetes");
  for (bool encore = true; encore;) {
    encore = false;
    for (const std::string& tete : kTetes.entrees) {
      if (!p.starts_with(tete)) continue;
      std::string reste = p.substr(tete.size());
      if (tete == "En style de ") {
        const size_t v = reste.find(", ");
        if (v == std::string::npos) break;
        reste = reste.substr(v + 2);
      }
      p = PremiereLettre(reste, true);
      encore = true;
      break;
    }
  }
  if (p.starts_with("Aujourd'hui ") && !p.starts_with("Aujourd'hui et ")) p = PremiereLettre(p.substr(12), true);
  return p;
}

// A phrase opening with the word itself or a locution of it ("Pénitent, pénitente, celui, celle qui
// se repent"; "Toilette de propreté, soins que l'on prend pour se laver"): the definition follows that
// head. It is kept apart in r.locution: it may define the locution rather than the word, which the
// editor tells.
std::string SansTeteDuMot(std::string p, const std::string& mot, Phrase& r) {
  static const ListeDeMots& kArticles = Liste("phrases", "articles");
  static const ListeDeMots& kRelatifs = Liste("phrases", "relatifs-de-tete");
  size_t debut = 0;
  const std::vector<std::string> mots = Mots(p);
  const bool ouvre = !mots.empty() && (TrahitLeMot(mot, mots[0]) ||
                                       (mots.size() > 1 && kArticles.Contient(mots[0]) && TrahitLeMot(mot, mots[1])));
  // The head is made of short names ("Maison de ville, maison commune"), not of a clause that
  // defines ("maison qui appartient au roi").
  auto nom = [&](const std::string& tete) {
    const std::vector<std::string> m = Mots(tete);
    if (m.size() > 5 || !TrahitLeMot(mot, tete) || tete.find(" ; ") != std::string::npos) return false;
    for (const std::string& x : m)
      if (kRelatifs.Contient(x)) return false;
    return true;
  };
  for (size_t v; ouvre && (v = p.find(", ", debut)) != std::string::npos; debut = v + 2)
    if (!nom(p.substr(debut, v - debut))) break;
  if (debut > 0 && Mots(p.substr(debut)).size() >= 3) {
    r.locution = p.substr(0, debut - 2);
    p = PremiereLettre(p.substr(debut), true);
  }
  return p;
}

// A verb's phrase opening with an object pronoun ("L'interrompre dans ses occupations") leans on a
// referent the dictionary gave before it: the object of its locution ("Déranger quelqu'un,
// l'interrompre...") takes the pronoun's place after the verb, "Interrompre quelqu'un dans ses
// occupations"; with no locution to give it ("Lui faire quitter sa place"), the pronoun goes and the
// phrase is marked, for the rules to prefer another sense.
std::string SansPronomEnTete(std::string p, const std::string& mot, Phrase& r) {
  size_t lg = 0;
  if (!FormeInfinitive(mot) || !PronomEnTete(p, lg)) return p;
  const std::string reste = p.substr(lg);
  // The object of the locution: "Déranger quelqu'un" gives "quelqu'un"; an indirect pronoun ("Lui
  // dissiper son bien") takes it after "à".
  const size_t espace = r.locution.find(' ');
  const bool indirect = p.starts_with("Lui ") || p.starts_with("Leur ");
  std::string objet = espace == std::string::npos || r.locution.find(", ") != std::string::npos ||
                              !TrahitLeMot(mot, r.locution.substr(0, espace))
                          ? ""
                          : r.locution.substr(espace + 1);
  if (indirect && !objet.empty()) {
    if (objet.starts_with("le ")) objet = "au " + objet.substr(3);
    else if (objet.starts_with("les ")) objet = "aux " + objet.substr(4);
    else objet = "à " + objet;
  }
  if (!objet.empty()) {
    const size_t finVerbe = Mots(reste).front().size(); // "Battre, le malmener": before the comma
    return PremiereLettre(reste.substr(0, finVerbe) + " " + objet + reste.substr(finVerbe), true);
  }
  // A direct pronoun goes ("Le faire passer du beau au mauvais"); an indirect one stays, its loss
  // would turn the sense round ("Lui dissiper son bien").
  if (!indirect) p = PremiereLettre(reste, true);
  r.pronom = true;
  return p;
}

// A leading remark on the sense before a comma goes: "Par passage du sens abstrait au sens concret,
// celui qui a vu", "En général et dans le style relevé, pris, détenu"; "Par une autre extension, ..."
// marks a derived use. False when what is left still speaks of a sense, and defines nothing.
bool SansRemarqueDeTete(std::string& p, Phrase& r) {
  static const ListeDeMots& kDebuts = Liste("phrases", "remarques-debuts");
  static const ListeDeMots& kSurLeSens = Liste("phrases", "remarques-sur-le-sens");
  static const ListeDeMots& kDerivees = Liste("phrases", "remarques-derivees");
  static const ListeDeMots& kMarquesDerivees = Liste("phrases", "marques-derivees");
  const size_t v = p.find(", ");
  if (v == std::string::npos || v >= 60) return true;
  const std::string tete = p.substr(0, v);
  auto dans = [&](const ListeDeMots& l) {
    for (const std::string& m : l.entrees)
      if (tete.find(m) != std::string::npos) return true;
    return false;
  };
  if (!kDebuts.OuvreUn(tete) || !(dans(kSurLeSens) || dans(kDerivees))) return true;
  if (dans(kDerivees) || dans(kMarquesDerivees)) r.figure = true;
  p = PremiereLettre(p.substr(v + 2), true);
  return p.find("sens") == std::string::npos;
}

// The origin before the sense: "Mot anglais qui signifie gaieté d'imagination" is "Gaieté
// d'imagination".
std::string SansOrigine(std::string p) {
  static const ListeDeMots& kOrigines = Liste("phrases", "origines");
  static const ListeDeMots& kLiens = Liste("phrases", "origines-sens");
  for (const std::string& origine : kOrigines.entrees) {
    if (!p.starts_with(origine)) continue;
    for (const std::string& lien : kLiens.entrees) {
      const size_t q = p.find(lien);
      if (q == std::string::npos || Mots(p.substr(0, q)).size() != 2) continue;
      p = PremiereLettre(p.substr(q + lien.size()), true);
      break;
    }
  }
  return p;
}

// The place in a classification says nothing to a player: "Oiseau de l'ordre des passereaux" is
// "Oiseau". False when nothing is left to define ("Genre de la famille des tiliacées", "Genre de
// rosacées", "..., nom d'un genre").
bool SansClassification(std::string& p) {
  static const ListeDeMots& kClassifications = Liste("phrases", "classifications");
  static const ListeDeMots& kClassesSeules = Liste("phrases", "classes-seules");
  for (const std::string& classe : kClassifications.entrees) {
    const size_t c = p.find(classe);
    if (c == std::string::npos) continue;
    const size_t fin = p.find_first_of(",;", c + classe.size());
    std::string avant = p.substr(0, c), apres = fin == std::string::npos ? "" : p.substr(fin);
    if (apres.starts_with(";")) apres.clear();
    while (!avant.empty() && avant.back() == ',') avant.pop_back();
    std::string reste = avant + apres;
    while (FinitParMotOutil(reste) || reste.ends_with(",")) {
      reste = Rogner(reste);
      const size_t blanc = reste.rfind(' ');
      if (FinitParMotOutil(reste) && blanc != std::string::npos) reste.resize(blanc);
    }
    if (Mots(reste).size() >= 2) p = Rogner(reste);
    else if (kClassesSeules.Contient(avant)) return false;
  }
  if (p.starts_with("Genre") && Mots(p).size() <= 3) return false;
  return !p.ends_with("nom d'un genre") && !p.ends_with("Nom d'un genre");
}

// A note on usage, not a definition: "Il se dit aussi de la race", "On dit aussi".
bool EstUneNote(const std::string& p) {
  static const ListeDeMots& kNotes = Liste("phrases", "notes");
  static const ListeDeMots& kInternes = Liste("phrases", "notes-internes");
  if (kNotes.OuvreUn(p)) return true;
  for (const std::string& note : kInternes.entrees)
    if (p.find(note) != std::string::npos) return true;
  return false;
}

// A trailing "etc" and a trailing remark on the use ("..., en parlant des choses", "..., au sens
// actif") go.
std::string SansQueue(std::string p) {
  static const ListeDeMots& kQueues = Liste("phrases", "queues");
  if (p.ends_with(", etc")) p.resize(p.size() - 5);
  for (const std::string& queue : kQueues.entrees) {
    const size_t q = p.rfind(queue);
    if (q != std::string::npos && q > 10 && p.find(", ", q + 2) == std::string::npos) p.resize(q);
  }
  return p;
}

// The cleaned phrase as shown: a field's prefix ("Marine : "), cut to fit with what is left, and
// refused ("") when it is nothing but labels ("Invariable", "N" of "v. n."), a place in a
// classification ("Genre de rosacées" once cut) or a setting.
std::string TexteMontre(std::string p, const std::string& domaine, const std::string& mot,
                        const EstMotFrancais& francais) {
  const std::string prefixe = domaine.empty() ? "" : PremiereLettre(domaine, true) + " : ";
  std::function<bool(const std::string&)> recevable;
  if (!mot.empty()) recevable = [&](const std::string& t) { return DefautPhrase(mot, prefixe + t, francais).empty(); };
  p = Couper(p, kLongueurDefinition - LongueurUtf8(prefixe), recevable);
  if (p.empty() || MotsPleins(p) == 0 || (p.starts_with("Genre") && Mots(p).size() <= 3) || EstUnCadreSeul(p))
    return "";
  return prefixe.empty() ? PremiereLettre(p, true) : prefixe + PremiereLettre(p, false);
}

} // namespace

Phrase PhraseDuSens(const SensLittre& sens, const std::string& mot, const EstMotFrancais& francais) {
  static const ListeDeMots& kRenvois = Liste("etiquettes", "renvois");
  Phrase r;
  if (sens.lignes.empty()) return r;
  std::vector<std::string> ph = Phrases(LigneReparee(sens.lignes[0]));
  std::string domaine;
  const size_t k = LireLesEtiquettes(ph, r, domaine);
  if (k >= ph.size() && sens.lignes.size() > 1 && ph.size() <= 2) {
    // "S. f." alone on its line: the phrase is on the next one.
    SensLittre suite;
    suite.lignes.assign(sens.lignes.begin() + 1, sens.lignes.end());
    Phrase r2 = PhraseDuSens(suite, mot, francais);
    r2.figure |= r.figure;
    r2.vieilli |= r.vieilli;
    return r2;
  }
  if (k >= ph.size()) return r;
  std::string p = ph[k];
  if (kRenvois.OuvreUn(p)) return r;
  r.domaine = !domaine.empty();
  MarquerLEpoque(p, r);
  p = SansEtiquettesDeTete(Rogner(SansNomLatin(Rogner(SansApartes(p)))));
  if (!mot.empty()) p = SansTeteDuMot(p, mot, r);
  p = SansPronomEnTete(p, mot, r);
  if (!SansRemarqueDeTete(p, r)) return r;
  p = SansOrigine(p);
  if (!SansClassification(p) || EstUneNote(p) || EstUnCadreSeul(p)) return r;
  p = SansQueue(p);
  if (p.empty()) return r;
  r.texte = TexteMontre(p, domaine, mot, francais);
  return r;
}

std::string DefautPhrase(const std::string& mot, const std::string& phrase, const EstMotFrancais& francais) {
  if (phrase.empty()) return "no defining phrase";
  if (TrahitLeMot(mot, phrase)) return "a word gives " + mot + " away";
  if (phrase.find_first_of("0123456789") != std::string::npos) return "holds a digit";
  if (LongueurUtf8(phrase) > kLongueurDefinition) return "too long";
  for (const std::string& m : Mots(phrase))
    if (francais && !francais(m)) return "\"" + m + "\" is not in the French word lists";
  return "";
}

} // namespace varlo::data

// The parts of the data tool: folding words to A-Z, the lexicon entries kept, lexicon blocks, the
// definitions, and the ranking's filters on a small thesaurus.
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <stdexcept>
#include <unordered_map>

#include "Definitions.h"
#include "Littre.h"
#include "Sources.h"
#include "Texte.h"
#include "Vocabulaire.h"
#include "support/FichiersMots.h"

namespace varlo::test {
namespace {

// Protects the folding rules: accents dropped, ligatures spread before the length is measured,
// capitals raised; entries with hyphens, apostrophes, blanks, digits or capitals are left out.
TEST(Pliage, TableDesEntrees) {
  const struct {
    const char* entree;
    const char* attendu;
  } cas[] = {{"élève", "ELEVE"},
             {"garçon", "GARCON"},
             {"cœur", "COEUR"},
             {"nævus", "NAEVUS"},
             {"naïve", "NAIVE"},
             {"œuvre", "OEUVRE"},
             {"bâtiment", "BATIMENT"},
             {"ÉCOLE", ""},
             {"Paris", ""},
             {"porte-clé", ""},
             {"aujourd'hui", ""},
             {"pomme de", ""},
             {"mp3", ""},
             {"ß", ""},
             {"maïs", "MAIS"},
             {"noël", "NOEL"},
             {"ÿ", "Y"},
             {"straße", ""}};
  for (const auto& c : cas) EXPECT_EQ(data::EntreeDuLexique(c.entree), c.attendu) << c.entree;
  EXPECT_EQ(data::Plier("ÉCOLE"), "ECOLE");
  EXPECT_EQ(data::Plier("Œuvre"), "OEUVRE");
}

// Protects the reading of word lists in either encoding: an ISO-8859-1 list gives the same words as
// its UTF-8 form.
TEST(Pliage, ListeLatin1CommeUtf8) {
  DossierTemp d;
  std::ofstream(d.Fichier("u.txt"), std::ios::binary) << "été\ncœur\ngarçon\n";
  std::ofstream(d.Fichier("l.txt"), std::ios::binary) << "\xE9t\xE9\r\ngar\xE7on\r\n";
  std::vector<std::string> u, l;
  std::string err;
  ASSERT_TRUE(data::LireListeMots(d.Fichier("u.txt"), u, err));
  ASSERT_TRUE(data::LireListeMots(d.Fichier("l.txt"), l, err));
  EXPECT_EQ(u, (std::vector<std::string>{"été", "cœur", "garçon"}));
  EXPECT_EQ(l, (std::vector<std::string>{"été", "garçon"}));
  EXPECT_FALSE(data::LireListeMots(d.Fichier("absent.txt"), l, err));
}

// Protects the lexicon blocks: a short list is padded by repeating its words from the first, a long
// one keeps the words to find, then the best ranked, and reports what it dropped.
TEST(BlocsLexique, CompletesOuReduits) {
  size_t completes = 0, ecartes = 0;
  const std::vector<std::string> trois = {"AAAAAA", "BBBBBB", "CCCCCC"};
  EXPECT_EQ(data::RemplirBloc(trois, 7, {}, {}, completes, ecartes),
            (std::vector<std::string>{"AAAAAA", "BBBBBB", "CCCCCC", "AAAAAA", "BBBBBB", "CCCCCC", "AAAAAA"}));
  EXPECT_EQ(completes, 4u);
  EXPECT_EQ(ecartes, 0u);
  const std::vector<std::string> cinq = {"AAAAAA", "BBBBBB", "CCCCCC", "DDDDDD", "EEEEEE"};
  const auto bloc =
      data::RemplirBloc(cinq, 3, {"EEEEEE"}, {{"CCCCCC", 0}, {"AAAAAA", 1}, {"EEEEEE", 2}}, completes, ecartes);
  EXPECT_EQ(bloc, (std::vector<std::string>{"AAAAAA", "CCCCCC", "EEEEEE"}));
  EXPECT_EQ(completes, 0u);
  EXPECT_EQ(ecartes, 2u);
}

data::Sens S(const char* nature, std::vector<std::string> syn) { return {nature, std::move(syn)}; }

// Protects the thesaurus definitions: part of speech shown, one sense only, no synonym giving the word
// away (itself, its inflections, its stem), no excluded word, no foreign word, never a label naming
// the word, and no verb label on a word that is no infinitive (a conjugated homograph).
TEST(Definitions, SynonymesQuiNeTrahissentPasLeMot) {
  const std::vector<data::Sens> maison = {
      S("Nom", {"maisons", "maisonnée", "logis", "demeure", "ma maisonnette", "breakfast", "habitation"}),
      S("Adjectif Nom", {"familial"})};
  const std::set<std::string> exclus = {"DEMEURE"};
  const data::EstMotFrancais francais = [](const std::string& m) { return data::Plier(m) != "BREAKFAST"; };
  EXPECT_EQ(data::Definir("MAISON", {&maison}, &exclus, francais), "Nom : logis, habitation");

  const std::vector<data::Sens> adjectif = {S("Adjectif Nom", {"épithète", "qualificatif"})};
  EXPECT_EQ(data::Definir("ADJECTIF", {&adjectif}, nullptr), "épithète, qualificatif");

  const std::vector<data::Sens> illustre = {S("Verbe", {"orner", "décorer"}),
                                            S("Adjectif Verbe", {"célèbre", "fameux"})};
  const data::EstMotFrancais tous = [](const std::string&) { return true; };
  EXPECT_EQ(data::Definir("ILLUSTRE", {&illustre}, nullptr, tous), "Adjectif : célèbre, fameux");
  EXPECT_EQ(data::Definir("ILLUSTRER", {&illustre}, nullptr, tous), "Verbe : orner, décorer");
  const data::EstMotFrancais sansPrendrer = [](const std::string& m) { return m != "PRENDRER"; };
  EXPECT_EQ(data::Definir("PRENDRE", {&illustre}, nullptr, sansPrendrer), "Verbe : orner, décorer");

  std::vector<std::string> beaucoup;
  for (int i = 0; i < 40; ++i) beaucoup.push_back("synonyme" + std::string(1, static_cast<char>('a' + i % 26)));
  const std::vector<data::Sens> long_ = {S("Nom", beaucoup)};
  EXPECT_EQ(data::Definir("ORANGE", {&long_}, nullptr), "Nom : synonymea, synonymeb, synonymec, synonymed, synonymee");

  const std::vector<data::Sens> rien = {S("Nom", {"oranges", "orangeade", "a,b", "x(y)"})};
  EXPECT_EQ(data::Definir("ORANGE", {&rien}, nullptr), "");
  EXPECT_EQ(data::LibelleNature("?"), "");
  EXPECT_EQ(data::LibelleNature("Adverbe Preposition"), "Adverbe, préposition");
}

// Protects the synonyms a definition shows with the whole thesaurus at hand: three at most, from the
// first four of the sense (its lists are chains that drift further on), each one whose own entry names
// the word back, in any of its senses and spellings; the first three when fewer than two do.
TEST(Definitions, SynonymesReciproques) {
  const std::map<std::string, std::vector<data::Sens>> tout = {
      {"acclimater", {S("Verbe", {"habituer"})}},
      {"accoutumer", {S("Verbe", {"dresser"}), S("Verbe", {"Habituer"})}},
      {"fermer", {S("Verbe", {"clore", "boucher"})}},
      {"adapter", {S("Verbe", {"ajuster", "habituer"})}},
      {"apaiser", {S("Verbe", {"calmer", "habituer"})}},
      {"grisard", {S("Nom", {"tremble"})}}};
  const data::SavoirSynonymes savoir{&tout};
  const std::vector<data::Sens> habituer = {
      S("Verbe", {"acclimater", "accoutumer", "fermer", "adapter", "apaiser", "calmer"})};
  EXPECT_EQ(data::Definir("HABITUER", {&habituer}, nullptr, {}, &savoir), "Verbe : acclimater, accoutumer, adapter");
  EXPECT_TRUE(data::Reciproque("HABITUER", "accoutumer", savoir));
  EXPECT_FALSE(data::Reciproque("HABITUER", "fermer", savoir));
  EXPECT_FALSE(data::Reciproque("HABITUER", "inconnu", savoir));
  // Fewer than two name the word back: the first three, not a lone synonym nor nothing.
  const std::vector<data::Sens> peuplier = {S("Nom", {"grisard", "tremble", "ypréau", "liard", "tremblote"})};
  EXPECT_EQ(data::Definir("PEUPLIER", {&peuplier}, nullptr, {}, &savoir), "Nom : grisard, tremble, ypréau");
  // The editor's thesaurus sense goes through the same filter.
  data::ChoixSens choix;
  choix.thesaurus = true;
  choix.sens = 1;
  const std::vector<const std::vector<data::Sens>*> sens = {&habituer};
  data::SourcesDefinition sources;
  sources.thesaurus = &sens;
  sources.choix = &choix;
  sources.savoir = &savoir;
  EXPECT_EQ(data::DefinirMot("HABITUER", sources), "Verbe : acclimater, accoutumer, adapter");
}

// Protects the part-of-speech label of a thesaurus list: only what is true of the word (its grammar in
// the dictionary) and of the list (what most synonyms shown are in their own entries); no label rather
// than a false one.
TEST(Definitions, LibelleVraiDuMotEtDeLaListe) {
  auto article = [](const char* grammaire) {
    data::ArticleLittre a;
    a.grammaire = grammaire;
    a.sens = {{1, {"Titre de dignité."}}};
    return a;
  };
  const struct {
    std::vector<const char*> grammaires;
    std::set<std::string> natures;
  } grammaires[] = {
      {{"s. m."}, {"Nom"}},
      {{"adj. f."}, {"Adjectif"}},
      {{"adj. et s. m.", "v. a."}, {"Adjectif", "Nom", "Verbe"}},
      {{"part. passé."}, {"Adjectif"}},
      {{"adv."}, {"Adverbe"}},
      {{"prép."}, {"Preposition"}},
      {{}, {}},
  };
  for (const auto& g : grammaires) {
    std::vector<data::ArticleLittre> articles;
    for (const char* x : g.grammaires) articles.push_back(article(x));
    EXPECT_EQ(data::NaturesDuLittre(articles), g.natures) << (g.grammaires.empty() ? "" : g.grammaires[0]);
  }

  // PRIEUR is a noun: no "Adjectif" before its list.
  const std::vector<data::Sens> prieur = {S("Adjectif Nom", {"abbé", "doyen", "religieux"})};
  const std::set<std::string> nom = {"Nom"}, aucune;
  EXPECT_EQ(data::Definir("PRIEUR", {&prieur}, nullptr, {}, nullptr, &nom), "Nom : abbé, doyen, religieux");
  // Unknown to the dictionary: the thesaurus's own tags stand.
  EXPECT_EQ(data::Definir("PRIEUR", {&prieur}, nullptr, {}, nullptr, &aucune),
            "Adjectif, nom : abbé, doyen, religieux");
  // FRISON's list is one of nouns, whatever the sense's tag; a slip of one entry's tag (GRIMPE
  // "Verbe") does not take the label away; an entry tagged "?" says nothing.
  const std::map<std::string, std::vector<data::Sens>> tout = {
      {"boucle", {S("Nom", {"frison"})}},     {"bouclette", {S("Nom", {"frison"})}},
      {"guiche", {S("?", {"frison"})}},       {"alpinisme", {S("Nom", {"escalade"})}},
      {"grimpe", {S("Verbe", {"escalade"})}}, {"varappe", {S("Nom Verbe", {"escalade"})}}};
  const data::SavoirSynonymes savoir{&tout};
  const std::vector<data::Sens> frison = {S("Adjectif", {"guiche", "boucle", "bouclette"})};
  EXPECT_EQ(data::Definir("FRISON", {&frison}, nullptr, {}, &savoir, &aucune), "guiche, boucle, bouclette");
  const std::vector<data::Sens> escalade = {S("Nom", {"alpinisme", "grimpe", "varappe"})};
  EXPECT_EQ(data::Definir("ESCALADE", {&escalade}, nullptr, {}, &savoir, &aucune), "Nom : alpinisme, grimpe, varappe");
}

data::SensLittre L(std::vector<std::string> lignes, int numero = 1) { return {numero, std::move(lignes)}; }

// Protects the cleaning of a Littré sense into a definition, as an editor would: the first sentence,
// labels dropped or turned into a field prefix, asides and Latin names gone, a cut at a clause
// boundary (never mid-phrase) within 120 characters, and no phrase from a note on usage or a
// cross-reference.
TEST(Definitions, PhraseDUnSensDuLittre) {
  const struct {
    std::vector<std::string> lignes;
    const char* attendu;
    bool figure, vieilli;
  } cas[] = {
      {{"Ce qui sert à fermer une bouteille, une carafe, un flacon. Bouchon de liége, de cristal.",
        "Faire sauter le bouchon."},
       "Ce qui sert à fermer une bouteille, une carafe, un flacon",
       false,
       false},
      {{"Terme de marine. Morceau de liége pour soutenir la ligne sur l'eau."},
       "Marine : morceau de liége pour soutenir la ligne sur l'eau",
       false,
       false},
      {{"Terme d'astronomie et de physique. Point de l'orbite le plus éloigné."},
       "Astronomie et physique : point de l'orbite le plus éloigné",
       false,
       false},
      {{"Petit oiseau de l'ordre des passereaux, remarquable par son plumage (genre parus de Linné). Mésange."},
       "Petit oiseau, remarquable par son plumage",
       false,
       false},
      {{"Peuplier dont les feuilles tremblent au moindre vent, populus tremula, L."},
       "Peuplier dont les feuilles tremblent au moindre vent",
       false,
       false},
      {{"Fig. Le degré le plus élevé. Sa puissance est à son apogée."}, "Le degré le plus élevé", true, false},
      {{"Fig. et particulièrement, au pluriel.", "Gloire acquise."}, "Gloire acquise", true, false},
      {{"Par extension, marcher dans une boue épaisse."}, "Marcher dans une boue épaisse", true, false},
      {{"Anciennement. Sorte de chaperon."}, "Sorte de chaperon", false, true},
      {{"s. f. Nom de plante potagère."}, "Nom de plante potagère", false, false},
      {{"S. m.", "Le repas du matin."}, "Le repas du matin", false, false},
      {{"Partie la plus haute d'un bâtiment, destinée aux fourrages ; et aussi la partie de la grange."},
       "Partie la plus haute d'un bâtiment, destinée aux fourrages",
       false,
       false},
      {{"Arbre des vergers, dans lequel on distingue : le prunier domestique."}, "Arbre des vergers", false, false},
      {{"Genre de rosacées, dans lequel on distingue : le prunier domestique."}, "", false, false},
      {{"Voy. TERREIN."}, "", false, false},
      {{"Genre de la famille des tiliacées."}, "", false, false},
      {{"Animal de la classe des arachnides."}, "Animal de la classe des arachnides", false, false},
      {{"Gros oiseau carnassier de la famille des passereaux; il a un plumage noir."},
       "Gros oiseau carnassier",
       false,
       false},
      {{"Genre d'oiseaux de l'ordre des échassiers, qui vivent dans les plaines."},
       "Genre d'oiseaux, qui vivent dans les plaines",
       false,
       false},
      {{"Par passage du sens abstrait au sens concret, celui, celle qui a vu un fait."},
       "Celui, celle qui a vu un fait",
       false,
       false},
      {{"Ter me de mer. Vent qui éloigne de la côte."}, "Mer : vent qui éloigne de la côte", false, false},
      {{"Il se dit aussi de la race, du sang."}, "", false, false},
      {{"N'est guère usité qu'au pluriel."}, "", false, false},
      {{"Qualité morale qui fait qu'une âme pure et innocente se montre telle qu'elle est, sans défiance, sans "
        "détour, sans dissimulation, sans arrière-pensée aucune envers quiconque."},
       "Qualité morale qui fait qu'une âme pure et innocente se montre telle qu'elle est, sans défiance, sans "
       "détour",
       false,
       false},
      {{"Modification de l'esclavage antique qui, commençant avec la féodalité dans les campagnes de l'Europe "
        "occidentale et centrale, finit avec elle."},
       "",
       false,
       false},
      // Labels alone define nothing; the phrase after them does.
      {{"Adj. invariable."}, "", false, false},
      {{"Adverbialement."}, "", false, false},
      {{"Terme populaire et trivial."}, "", true, false},
      {{"Par dénigrement. Le roi d'un très petit État."}, "Le roi d'un très petit État", true, false},
      {{"Terme familier Qui tient du paysan, de la campagne."}, "Qui tient du paysan, de la campagne", true, false},
      {{"Fig. en parlant des ouvrages de l'esprit. Qui a de la douceur."}, "Qui a de la douceur", true, false},
      {{"En parlant des eaux, sortir de terre. L'eau sourd."}, "Sortir de terre", false, false},
      // Fields: a list of them, and "En botanique," as "Terme de botanique".
      {{"Terme de peinture, de sculpture, d'architecture. Léger et dégagé."},
       "Peinture, sculpture, architecture : léger et dégagé",
       false,
       false},
      {{"En botanique, tendance des plantes hybrides à retourner à leur type primitif."},
       "Botanique : tendance des plantes hybrides à retourner à leur type primitif",
       false,
       false},
      // A setting or a remark on the sense with nothing defined after it.
      {{"Dans les fonderies de plomb pour les armes à feu."}, "", false, false},
      {{"Chez les cordonniers."}, "", false, false},
      {{"En anatomie comparée."}, "", false, false},
      {{"Dans une acception plus étendue."}, "", false, false},
      // The longest cut at a clause boundary, a coordination opening a clause included; never inside
      // a pair ("entre l'adolescence et la vieillesse"), never leaving an aside open, never a
      // trailing "etc".
      {{"Endroit dans une chambre, disposé pour servir de foyer et communiquant avec le dehors par un tuyau qui "
        "donne issue à la fumée."},
       "Endroit dans une chambre, disposé pour servir de foyer",
       false,
       false},
      {{"Qui est parvenu à la période de la vie humaine qui se trouve comprise entre la fin de l'adolescence et "
        "le commencement de la vieillesse."},
       "",
       false,
       false},
      {{"Celui qui, sous les empereurs, faisait métier de dénoncer auprès du prince les actes ou les paroles : "
        "métier qui était flétri."},
       "Celui qui, sous les empereurs, faisait métier de dénoncer auprès du prince les actes ou les paroles",
       false,
       false},
      {{"Bruit léger des eaux, des vents, etc."}, "Bruit léger des eaux, des vents", false, false},
      {{"Aujourd'hui, particulièrement, musicien d'un grand talent."}, "Musicien d'un grand talent", false, false},
      {{"Aujourd'hui et par dégradation de sens, petit logement misérable."}, "Petit logement misérable", false, false},
      {{"Par l'idée de répétition qui est dans le mot, bond que fait une pierre plate."},
       "Bond que fait une pierre plate",
       false,
       false},
      {{"Par une autre extension, constructions légères remplaçant les casernes."},
       "Constructions légères remplaçant les casernes",
       true,
       false},
      {{"Mot anglais qui signifie gaieté d'imagination, veine comique."},
       "Gaieté d'imagination, veine comique",
       false,
       false},
      {{"Terme de la religion des Grecs et des Romains. Demi-dieu des bois."},
       "Religion des Grecs et des Romains : demi-dieu des bois",
       false,
       false},
      {{"Terme familier et en mauvaise part. Qui a une finesse dont il faut se défier."},
       "Qui a une finesse dont il faut se défier",
       true,
       false},
      {{"Nom de baptême, ou, plus généralement, comme chez les Romains, nom qui précède le nom de famille, avec "
        "cette différence que le Romain ne pouvait en avoir qu'un."},
       "Nom de baptême, ou, plus généralement, comme chez les Romains, nom qui précède le nom de famille",
       false,
       false},
  };
  for (const auto& c : cas) {
    const data::Phrase p = data::PhraseDuSens(L(c.lignes));
    EXPECT_EQ(p.texte, c.attendu) << c.lignes[0];
    EXPECT_LE(data::LongueurUtf8(p.texte), data::kLongueurDefinition);
    EXPECT_EQ(p.figure, c.figure) << c.lignes[0];
    EXPECT_EQ(p.vieilli, c.vieilli) << c.lignes[0];
  }
  // A verb's phrase opening with an object pronoun: the object of its locution takes its place after
  // the verb; without one, a direct pronoun goes, an indirect one stays, and the phrase is marked.
  const struct {
    const char* mot;
    const char* ligne;
    const char* attendu;
    bool pronom;
  } pronoms[] = {
      {"DERANGER", "Déranger quelqu'un, l'interrompre dans ses occupations.",
       "Interrompre quelqu'un dans ses occupations", false},
      {"ETRILLER", "Étriller quelqu'un, le battre, le malmener.", "Battre quelqu'un, le malmener", false},
      {"POCHER", "Terme de cuisine. Pocher des œufs, les casser dans de l'eau bouillante, et les y laisser.",
       "Cuisine : casser des œufs dans de l'eau bouillante, et les y laisser", false},
      {"GRUGER", "Gruger quelqu'un, lui dissiper son bien par de petites rapines.",
       "Dissiper à quelqu'un son bien par de petites rapines", false},
      {"DERANGER", "Le faire passer du beau au mauvais.", "Faire passer du beau au mauvais", true},
      {"GRUGER", "Lui dissiper son bien par de petites rapines.", "Lui dissiper son bien par de petites rapines", true},
      {"PRIMER", "L'emporter sur les autres.", "L'emporter sur les autres", false},
      {"DEJEUNER", "Le repas du matin.", "Le repas du matin", false},
  };
  for (const auto& c : pronoms) {
    const data::Phrase p = data::PhraseDuSens(L({c.ligne}), c.mot);
    EXPECT_EQ(p.texte, c.attendu) << c.ligne;
    EXPECT_EQ(p.pronom, c.pronom) << c.ligne;
  }
  // Never cut inside an enumeration: not after the first item of a list set apart from what it
  // enumerates, nor inside the subject of a relative clause whose verb comes after the list; a list
  // opened before the comma may be cut.
  EXPECT_EQ(data::PhraseDuSens(L({"Terme d'anatomie. Tout organe, plus ou moins compliqué, logé dans une des trois "
                                  "cavités splanchniques, la tête, le thorax et l'abdomen, ou dans ce dernier plus "
                                  "particulièrement."}))
                .texte,
            "Anatomie : tout organe, plus ou moins compliqué, logé dans une des trois cavités splanchniques");
  EXPECT_EQ(data::PhraseDuSens(L({"La portion de journée pendant laquelle une assemblée, un corps politique, une "
                                  "compagnie, un tribunal est réuni pour s'occuper de ses travaux."}))
                .texte,
            "");
  EXPECT_EQ(
      data::PhraseDuSens(L({"Partie de l'administration publique qui a pour objet la police des rues, des "
                            "chemins, des places publiques, des quais, des ponts et des marchés d'une ville."}))
          .texte,
      "Partie de l'administration publique qui a pour objet la police des rues, des chemins, des places publiques, "
      "des quais");
  // The cut is the longest that defines the word without giving it away.
  EXPECT_EQ(data::PhraseDuSens(L({"Nom de plante potagère, dite aussi grande oseille."}), "OSEILLE").texte,
            "Nom de plante potagère");
  // A phrase opening with the word or one of its locutions is that of the head: kept apart, for the
  // editor to choose.
  const data::Phrase toilette =
      data::PhraseDuSens(L({"Toilette de propreté, soins que l'on prend pour se laver, se nettoyer."}), "TOILETTE");
  EXPECT_EQ(toilette.texte, "Soins que l'on prend pour se laver, se nettoyer");
  EXPECT_EQ(toilette.locution, "Toilette de propreté");
  EXPECT_EQ(data::PhraseDuSens(
                L({"Espèce de grosse châtaigne ; le marron est une châtaigne, c'est-à-dire une graine."}), "MARRON")
                .texte,
            "Espèce de grosse châtaigne");
  EXPECT_EQ(data::DefautPhrase("JARDIN", "Lieu planté de jardinets", {}), "a word gives JARDIN away");
  EXPECT_NE(data::DefautPhrase("JARDIN", "Lieu du 16e siècle", {}), "");
  const data::EstMotFrancais francais = [](const std::string& m) { return m != "blood"; };
  EXPECT_NE(data::DefautPhrase("GENEREUX", "Qui a le sang bleu, blood", francais).find("blood"), std::string::npos);
}

// Protects the choice of the sense in everyday use: the first plain sense of the articles in order,
// after a participle's article; a later field's use, a figurative or an old use only when nothing
// better is there; the thesaurus when the Littré defines nothing; the editor's choice above all.
TEST(Definitions, ChoixDuSens) {
  const std::vector<data::Sens> th = {S("Nom", {"wagon", "voiture"}), S("Nom", {"tisonnier", "pique-feu"})};
  const std::vector<const std::vector<data::Sens>*> thesaurus = {&th};
  auto article = [](const char* vedette, const char* grammaire, std::vector<data::SensLittre> sens) {
    data::ArticleLittre a;
    a.vedette = vedette;
    a.grammaire = grammaire;
    a.sens = std::move(sens);
    return a;
  };
  const std::vector<data::ArticleLittre> parfait = {
      article("PARFAIT", "part. passé de parfaire", {L({"Achevé entièrement."})}),
      article("PARFAIT.2", "adj.", {L({"Qui réunit toutes les qualités."})})};
  data::SourcesDefinition s;
  s.littre = &parfait;
  EXPECT_EQ(data::DefinirMot("PARFAIT", s), "Qui réunit toutes les qualités");

  const std::vector<data::ArticleLittre> danser = {article(
      "DANSER", "v. n.",
      {L({"Mouvoir le corps suivant la danse."}, 1), L({"Terme de boulangerie. Travailler la pâte à biscuit."}, 3)})};
  s.littre = &danser;
  s.thesaurus = &thesaurus;
  bool synonymes = false;
  // (No "Nom" label: the dictionary knows DANSER as a verb only.)
  EXPECT_EQ(data::DefinirMot("DANSER", s, &synonymes), "wagon, voiture");
  EXPECT_TRUE(synonymes);

  // A phrase leaning on a pronoun whose referent was cut is not the rules' choice; the editor's may be.
  const std::vector<data::ArticleLittre> deranger = {
      article("DERANGER", "v. a.", {L({"Lui faire quitter sa place."}, 2), L({"Altérer un peu la santé."}, 3)})};
  data::SourcesDefinition sd;
  sd.littre = &deranger;
  EXPECT_EQ(data::DefinirMot("DERANGER", sd), "Altérer un peu la santé");
  data::ChoixSens deux;
  deux.sens = 2;
  sd.choix = &deux;
  EXPECT_EQ(data::DefinirMot("DERANGER", sd), "Lui faire quitter sa place");

  const std::vector<data::ArticleLittre> fourgon = {
      article("FOURGON", "s. m.", {L({"Longue perche garnie de fer pour remuer la braise."})}),
      article("FOURGON.2", "s. m.", {L({"Longue voiture couverte pour porter les bagages."}, 0)})};
  s.littre = &fourgon;
  s.thesaurus = nullptr;
  EXPECT_EQ(data::DefinirMot("FOURGON", s, &synonymes), "Longue perche garnie de fer pour remuer la braise");
  EXPECT_FALSE(synonymes);
  // The thesaurus echoes the homograph in use: "voiture".
  s.thesaurus = &thesaurus;
  EXPECT_EQ(data::DefinirMot("FOURGON", s), "Longue voiture couverte pour porter les bagages");
  const data::ChoixSens voiture{.article = 2, .sens = 0}, tisonnier{.thesaurus = true, .sens = 2},
      absent{.article = 2, .sens = 5}, ecarte{.ecarte = true};
  s.choix = &voiture;
  EXPECT_EQ(data::DefinirMot("FOURGON", s), "Longue voiture couverte pour porter les bagages");
  s.choix = &tisonnier;
  EXPECT_EQ(data::DefinirMot("FOURGON", s), "Nom : tisonnier, pique-feu");
  s.choix = &absent;
  EXPECT_THROW(data::DefinirMot("FOURGON", s), std::runtime_error);
  s.choix = &ecarte;
  EXPECT_EQ(data::DefinirMot("FOURGON", s), "");
  s.choix = nullptr;

  // The thesaurus, of today's French, tells the homograph in use (the committee, not the galley
  // officer) and, between the uses of two fields, the one in use (the disease, not the constellation).
  const std::vector<data::Sens> thComite = {S("Nom", {"assemblée", "commission", "conseil"})};
  const std::vector<const std::vector<data::Sens>*> thesaurusComite = {&thComite};
  const std::vector<data::ArticleLittre> comite = {
      article("COMITE", "s. m.", {L({"Officier préposé à la chiourme d'une galère."}, 0)}),
      article("COMITÉ", "s. m.", {L({"Réunion de personnes choisies dans une assemblée pour un travail."}, 1)})};
  s.littre = &comite;
  s.thesaurus = &thesaurusComite;
  EXPECT_EQ(data::DefinirMot("COMITE", s), "Réunion de personnes choisies dans une assemblée pour un travail");
  const std::vector<data::Sens> thCancer = {S("Nom", {"tumeur", "carcinome"})};
  const std::vector<const std::vector<data::Sens>*> thesaurusCancer = {&thCancer};
  const std::vector<data::ArticleLittre> cancer = {
      article("CANCER", "s. m.",
              {L({"Terme d'astronomie. Une des constellations zodiacales."}, 1),
               L({"Terme de médecine. Tumeur maligne qui ronge les chairs."}, 2)})};
  s.littre = &cancer;
  s.thesaurus = &thesaurusCancer;
  EXPECT_EQ(data::DefinirMot("CANCER", s), "Médecine : tumeur maligne qui ronge les chairs");
  s.thesaurus = &thesaurus;

  const std::vector<data::ArticleLittre> apogee = {
      article("APOGÉE", "s. m.",
              {L({"Terme d'astronomie. Point de l'orbite le plus éloigné de la terre."}, 1),
               L({"Fig. Le degré le plus élevé."}, 3)})};
  s.littre = &apogee;
  s.choix = nullptr;
  EXPECT_EQ(data::DefinirMot("APOGEE", s), "Astronomie : point de l'orbite le plus éloigné de la terre");

  // The first sense of the first article in a science beats a later trade's use of the same article
  // that the thesaurus does not echo.
  const std::vector<data::ArticleLittre> variole = {
      article("VARIOLE", "s. f.",
              {L({"Terme de médecine. Maladie fébrile avec éruption pustuleuse."}, 1), L({"Alouette rousse."}, 3)})};
  s.littre = &variole;
  EXPECT_EQ(data::DefinirMot("VARIOLE", s), "Médecine : maladie fébrile avec éruption pustuleuse");

  // A locution's phrase defines the word only by the editor's choice; "moyen" alone keeps the rules'.
  const std::vector<data::ArticleLittre> maison = {article(
      "MAISON", "s. f.",
      {L({"Maison de santé, établissement privé dirigé par un médecin."}, 1), L({"Bâtiment servant de logis."}, 2)})};
  s.littre = &maison;
  s.thesaurus = nullptr;
  EXPECT_EQ(data::DefinirMot("MAISON", s), "Bâtiment servant de logis");
  const data::ChoixSens sante{.sens = 1}, moyen{.moyen = true, .sensDesRegles = true};
  s.choix = &sante;
  EXPECT_EQ(data::DefinirMot("MAISON", s), "Établissement privé dirigé par un médecin");
  s.choix = &moyen;
  EXPECT_EQ(data::DefinirMot("MAISON", s), "Bâtiment servant de logis");
}

// Protects the reading of the editor's file: each form of choice, and a clear message naming the line
// of a bad one.
TEST(Definitions, FichierDesChoix) {
  DossierTemp d;
  std::ofstream(d.Fichier("bon.txt"))
      << "# choices\nAPOGEE 3\nbureau  2:1  # the desk\nSURGIR thesaurus 2\n\nCITRON -\n"
         "MESANGE moyen\nESCOBAR 2:1 moyen\nFIGURANT thesaurus 1 moyen\n";
  data::ChoixEditoriaux c;
  std::string err;
  ASSERT_TRUE(data::LireChoixSens(d.Fichier("bon.txt"), c, err)) << err;
  ASSERT_EQ(c.size(), 7u);
  EXPECT_TRUE(c["MESANGE"].moyen);
  EXPECT_TRUE(c["MESANGE"].sensDesRegles);
  EXPECT_FALSE(c["APOGEE"].moyen);
  EXPECT_FALSE(c["APOGEE"].sensDesRegles);
  // The tokens read back as written: the review dump writes them, the editor's file reads them.
  const std::pair<const char*, const char*> jetons[] = {
      {"APOGEE", "3"},      {"BUREAU", "2:1"},        {"SURGIR", "thesaurus 2"},        {"CITRON", "-"},
      {"MESANGE", "moyen"}, {"ESCOBAR", "2:1 moyen"}, {"FIGURANT", "thesaurus 1 moyen"}};
  for (const auto& [mot, jeton] : jetons) EXPECT_EQ(data::JetonDuChoix(c[mot]), jeton) << mot;
  EXPECT_TRUE(c["CITRON"].ecarte);
  EXPECT_FALSE(c["APOGEE"].ecarte);
  EXPECT_EQ(c["APOGEE"].sens, 3);
  EXPECT_EQ(c["BUREAU"].article, 2);
  EXPECT_EQ(c["BUREAU"].sens, 1);
  EXPECT_TRUE(c["SURGIR"].thesaurus);
  EXPECT_EQ(c["SURGIR"].sens, 2);
  const std::pair<const char*, const char*> mauvais[] = {{"APOGEE\n", "line 1: expected"},
                                                         {"A 1\nAPOGEE trois\n", "line 2: expected"},
                                                         {"APOGEE 0:1\n", "line 1: expected"},
                                                         {"APOGEE thesaurus\n", "line 1: expected"},
                                                         {"APOGEE 1\napogée 2\n", "line 2: APOGEE is chosen twice"},
                                                         {"CITRON - 1\n", "line 1: expected"},
                                                         {"CITRON - moyen\n", "line 1: expected"},
                                                         {"APOGEE moyen 3\n", "line 1: expected"},
                                                         {"moyen\n", "line 1: expected"}};
  for (const auto& [texte, message] : mauvais) {
    std::ofstream(d.Fichier("x.txt"), std::ios::trunc) << texte;
    data::ChoixEditoriaux x;
    EXPECT_FALSE(data::LireChoixSens(d.Fichier("x.txt"), x, err)) << texte;
    EXPECT_NE(err.find(message), std::string::npos) << err;
  }
}

// Protects the reading of a Littré article's markup: the grammar without its pronunciation, the
// numbered senses, quotations with their author and reference left out, the sections after the
// senses ignored; and the headwords the index folds.
TEST(Littre, ArticleLu) {
  const std::string balises =
      "<i><small>(bou-chon) s. m.</small></i>\n\n<b>1°</b> Ce qui sert à boucher. Bouchon de liége.\n"
      "<span foreground=\"#0000CD\">Le bouchon part</span>, <span foreground=\"#B22222\">BÉRANG.</span>, "
      "<span foreground=\"#556B2F\">Gourmands.</span>.\n    Familièrement. Aimer à boire.\n\n"
      "<b>2°</b> Jeu de palet.\n\n<b><big>ÉTYMOLOGIE</big></b>\n    Du provençal bocon.";
  const data::ArticleLittre a = data::Littre::Analyser("BOUCHON.1", balises);
  EXPECT_EQ(a.grammaire, "s. m.");
  ASSERT_EQ(a.sens.size(), 2u);
  EXPECT_EQ(a.sens[0].numero, 1);
  // The dictionary's "liége" reads in today's spelling.
  EXPECT_EQ(a.sens[0].lignes,
            (std::vector<std::string>{"Ce qui sert à boucher. Bouchon de liège.", "Familièrement. Aimer à boire."}));
  EXPECT_EQ(a.sens[1].numero, 2);
  EXPECT_EQ(a.sens[1].lignes, (std::vector<std::string>{"Jeu de palet."}));
  EXPECT_FALSE(a.EstParticipe());
  EXPECT_FALSE(a.EstRenvoi());
  const data::ArticleLittre r =
      data::Littre::Analyser("TERRAIN", "<i><small>(tè-rin) s. m.</small></i>\n    Voy. TERREIN.");
  EXPECT_TRUE(r.EstRenvoi());
  EXPECT_TRUE(
      data::Littre::Analyser("ATTIRÉ", "<i><small>(a-ti-ré) part. passé.</small></i> Le fer attiré.").EstParticipe());
  const data::ArticleLittre b =
      data::Littre::Analyser("BARBOTER", "<i><small>(bar-bo-té)</small></i> <b>1°</b> V. n. Fouiller dans l'eau.");
  EXPECT_EQ(b.grammaire, "V. n.");
  EXPECT_EQ(b.sens[0].lignes[0], "Fouiller dans l'eau.");
  EXPECT_EQ(data::MotDeVedette("BOUCHONNÉ, ÉE"), "BOUCHONNE");
  EXPECT_EQ(data::MotDeVedette("FOURGON.2"), "FOURGON");
  EXPECT_EQ(data::MotDeVedette("PARFAIT, AITE.2"), "PARFAIT");
  EXPECT_EQ(data::MotDeVedette("A TÂTONS"), "");
}

// Protects the levels: Facile is the 840 first candidates whatever defines them; Moyen skips the words
// only synonyms define; too few candidates give no levels.
TEST(Classement, NiveauxSansSynonymesSeulsEnMoyen) {
  std::vector<data::Candidat> c(1800);
  for (size_t i = 0; i < c.size(); ++i) {
    c[i].mot = "M" + std::to_string(i);
    c[i].synonymesSeuls = i % 10 == 3;
  }
  const auto n = data::Niveaux(c);
  ASSERT_EQ(n[0].size(), 840u);
  ASSERT_EQ(n[1].size(), 840u);
  EXPECT_EQ(n[0][3]->mot, "M3");
  for (const auto* x : n[1]) EXPECT_FALSE(x->synonymesSeuls) << x->mot;
  c.resize(1000);
  EXPECT_TRUE(data::Niveaux(c)[0].empty());

  // A word the editor keeps out of Facile is a Moyen word at its rank; one only synonyms define is
  // then no word to find.
  c.resize(1800);
  c[5].pasFacile = true;
  c[13].pasFacile = true; // synonyms only
  const auto m = data::Niveaux(c);
  ASSERT_EQ(m[0].size(), 840u);
  ASSERT_EQ(m[1].size(), 840u);
  for (const auto* x : m[0]) EXPECT_FALSE(x->pasFacile) << x->mot;
  EXPECT_EQ(m[1][0]->mot, "M5");
  for (const auto* x : m[1]) EXPECT_NE(x->mot, "M13");
}

// Protects the ranking's filters on a small thesaurus: inflected forms, function words, tagged and
// excluded words never become words to find, and a corpus count lifts a word above a rarer one.
TEST(Classement, FiltresEtOrdre) {
  DossierTemp d;
  std::ofstream(d.Fichier("th.dat"), std::ios::binary)
      << "UTF-8\n"
         "maison|1\n(Nom)|logis|habitation\n"
         "jardin|1\n(Nom)|parc|potager\n"
         "maisons|1\n(Nom)|logis\n"              // plural of MAISON
         "parlait|1\n(Verbe)|disait\n"           // conjugated form
         "engagé|1\n(Adjectif Nom Verbe)|pris\n" // participle of "engager", rarer than it
         "engager|1\n(Verbe)|embaucher\n"
         "élégante|1\n(Adjectif)|chic\n" // feminine beside "élégant"
         "élégant|1\n(Adjectif)|chic|raffiné\n"
         "lequel|1\n(Pronom)|quel\n" // function word
         "cagnard|1\n(Nom)|soleil (familier)\n"
         "frimousse|1\n(Nom)|bouille (familier)|visage\n" // BOUILLE tagged familiar
         "bouille|1\n(Nom)|visage\n"
         "salope|1\n(Nom)|garce\n";
  data::Thesaurus th;
  std::string err;
  ASSERT_TRUE(data::LireThesaurus(d.Fichier("th.dat"), th, err)) << err;
  const std::vector<std::string> liste = {"maison",  "maisons", "jardin",  "parlait", "engagé", "engager", "élégante",
                                          "élégant", "lequel",  "cagnard", "bouille", "salope", "parler"};
  const auto lex = data::LexiqueDepuisListe(liste);
  const auto formes = data::FormesConnues(liste);
  std::unordered_map<std::string, long> corpus = {{"jardin", 50}, {"maison", 10}, {"engagé", 1}, {"engager", 40}};
  const std::set<std::string> exclus = {"SALOPE"};
  data::Signaux s;
  s.thesaurus = &th;
  s.corpus = &corpus;
  s.exclus = &exclus;
  s.formes = &formes;
  const auto c = data::ClasserCandidats(lex, s);
  std::vector<std::string> six, sept;
  for (const auto& x : c[0]) six.push_back(x.mot);
  for (const auto& x : c[1]) sept.push_back(x.mot);
  EXPECT_EQ(six, (std::vector<std::string>{"JARDIN", "MAISON"}));
  EXPECT_EQ(sept, (std::vector<std::string>{"ENGAGER", "CAGNARD", "ELEGANT"}));
  ASSERT_FALSE(c[0].empty());
  EXPECT_EQ(c[0][0].definition, "Nom : parc, potager");
  EXPECT_EQ(th.marques.count("bouille"), 1u);
  // Our list of familiar words keeps them out too.
  const std::set<std::string> familiers = {"JARDIN"};
  s.familiers = &familiers;
  const auto f = data::ClasserCandidats(lex, s);
  ASSERT_EQ(f[0].size(), 1u);
  EXPECT_EQ(f[0][0].mot, "MAISON");
}

} // namespace
} // namespace varlo::test

namespace varlo::test {
namespace {

// Protects the thesaurus reader: the encoding named on its first line is honoured (ISO-8859-1 read
// as UTF-8), an unknown one and a broken entry count are refused with a message.
TEST(Thesaurus, EncodageEtErreurs) {
  DossierTemp d;
  std::ofstream(d.Fichier("l.dat"), std::ios::binary) << "ISO8859-1\n\xE9t\xE9|1\n(Nom)|saison|chaleur (familier)\n";
  std::ofstream(d.Fichier("x.dat"), std::ios::binary) << "KOI8-R\nmot|1\n(Nom)|a\n";
  std::ofstream(d.Fichier("c.dat"), std::ios::binary) << "UTF-8\nmot|3\n(Nom)|a\n";
  data::Thesaurus th;
  std::string err;
  ASSERT_TRUE(data::LireThesaurus(d.Fichier("l.dat"), th, err)) << err;
  ASSERT_EQ(th.entrees.count("été"), 1u);
  EXPECT_EQ(th.entrees["été"][0].nature, "Nom");
  EXPECT_EQ(th.entrees["été"][0].synonymes, (std::vector<std::string>{"saison", "chaleur"}));
  EXPECT_EQ(th.marques.count("chaleur"), 1u);
  data::Thesaurus autre;
  EXPECT_FALSE(data::LireThesaurus(d.Fichier("x.dat"), autre, err));
  EXPECT_NE(err.find("KOI8-R"), std::string::npos) << err;
  EXPECT_FALSE(data::LireThesaurus(d.Fichier("c.dat"), autre, err));
  EXPECT_NE(err.find("line 2"), std::string::npos) << err;
}

} // namespace
} // namespace varlo::test

namespace varlo::test {
namespace {

// The dictionary's spellings that have since changed for every word of their kind read as today.
TEST(Littre, GraphieDuJour) {
  const std::pair<const char*, const char*> cas[] = {
      {"Long siége à dossier", "Long siège à dossier"},
      {"Siége, colléges, privilége.", "Siège, collèges, privilège."},
      {"Ceux qui le protégent", "Ceux qui le protègent"},
      {"Un poëme, des poëtes, la poësie", "Un poème, des poètes, la poésie"},
      {"Poëte lyrique", "Poète lyrique"},
      // Untouched: "é" before a "ge" that does not end the word, and other diaereses.
      {"En siégeant, protéger, abréger", "En siégeant, protéger, abréger"},
      {"La nuit de Noël, un canoë", "La nuit de Noël, un canoë"},
      {"Léger, légers", "Léger, légers"},
  };
  for (const auto& [avant, apres] : cas) EXPECT_EQ(data::GraphieDuJour(avant), apres) << avant;
}

// Protects the corpus count: tokens of six bytes or more that are keys are counted case-folded (accented
// capitals and the oe ligature included), a token over 24 bytes never, and a two-byte letter cut between
// two blocks of the reading (256 KiB) still belongs to its word.
TEST(Corpus, MotsComptesMemeCoupesEntreDeuxBlocs) {
  constexpr size_t kBloc = 1 << 18;
  std::string texte = "Maison maisons, élève ÉLÈVE cœurs anticonstitutionnellement maisonnette";
  texte.resize(kBloc - 4, ' ');
  texte += "\xC3\x89L\xC3"; // "ÉLÈ", its È cut by the end of the first block
  texte += "\x88VE CŒURS";
  texte.resize(2 * kBloc - 2, ' ');
  texte += "c\xC5"; // "cœ", its œ cut by the end of the second block
  texte += "\x93urs.";
  DossierTemp d;
  const std::string chemin = d.Fichier("corpus.gz");
  gzFile f = gzopen(chemin.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(gzwrite(f, texte.data(), static_cast<unsigned>(texte.size())), static_cast<int>(texte.size()));
  ASSERT_EQ(gzclose(f), Z_OK);

  std::unordered_map<std::string, long> compte{
      {"maison", 0}, {"maisons", 0}, {"élève", 0}, {"cœurs", 0}, {"anticonstitutionnellement", 0}};
  std::string err;
  ASSERT_TRUE(data::CompterCorpus(chemin, compte, err)) << err;
  EXPECT_EQ(compte["maison"], 1);
  EXPECT_EQ(compte["maisons"], 1);
  EXPECT_EQ(compte["élève"], 3);
  EXPECT_EQ(compte["cœurs"], 3);
  EXPECT_EQ(compte["anticonstitutionnellement"], 0);
  EXPECT_FALSE(data::CompterCorpus(d.Fichier("absent.gz"), compte, err));
  EXPECT_NE(err.find("absent.gz"), std::string::npos) << err;
}

} // namespace
} // namespace varlo::test

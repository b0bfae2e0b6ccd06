/*
 * Builds a plain-text dump of the words of the build and writes it to a file. Revue has Lire fill
 * a Lecture, passes it to TexteRevue for the text, writes that, then scans the text again to log
 * where each section starts. For each word length, TexteRevue ranks the candidates, prints the two
 * levels, then a reserve of the next ones, each word through Bloc. Bloc gathers the possible
 * definitions as Ligne entries, and Ecrire aligns them. The Lecture must be filled first and stays
 * constant while the text is built.
 */
#include "Revue.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "FichiersJeu.h"
#include "Texte.h"

namespace varlo::data {

namespace {

constexpr const char* kEntete =
    "# varlo-data review: the words to find of the build, then the candidates that would enter when\n"
    "# words are left out, one block a word, by section (\"## 6 Facile\", \"## 6 Moyen\", \"## 6 reserve\").\n"
    "#\n"
    "# @ WORD  length level position  rank R  [synonyms only] [editor: token] [ours]\n"
    "#   R is the word's rank among the candidates of its length (most common first): Facile takes the\n"
    "#   840 first, Moyen the next ones; a word left out of Facile lets the first Moyen word rise, and a\n"
    "#   word left out of Moyen the first of the reserve. \"synonyms only\": no Littré sense defines it\n"
    "#   by the rules; such a word is never Moyen.\n"
    "# = the definition the build gives it now\n"
    "#   WORD N | text        a line of the editor's file (data/sens-usuels.txt) and the definition it\n"
    "#                        gives, as the build writes it; \"*\" marks the current one. WORD N is sense N\n"
    "#                        of the first Littré article, WORD A:N sense N of article A, WORD thesaurus N\n"
    "#                        the thesaurus's sense N as synonyms. [fig]: figurative or familiar use;\n"
    "#                        [old]: old use; [of \"Maison de santé\"]: the phrase defines that locution\n"
    "#                        of the word (the rules never take it; the editor may); [pronoun]: the\n"
    "#                        phrase leaned on an object pronoun whose referent was cut (the rules\n"
    "#                        never take it; the editor may). REFUSED: the build\n"
    "#                        refuses that line (why, then the opening words of the phrase).\n"
    "#   WORD ours | text     the team's own text (data/definitions-redigees.txt, \"ours\" on the\n"
    "#                        @ line): it replaces the sources' for the word, whose sense the editor's\n"
    "#                        file then never chooses. Removing its line there gives the word back\n"
    "#                        the sense the editor's file or the rules give it.\n"
    "# Besides: \"WORD -\" leaves the word out; \"WORD moyen\" keeps it out of Facile (known to too few\n"
    "# players) with its current sense, and \"moyen\" may end any line (\"WORD 2:1 moyen\").\n";

// One output line of a block. An empty jeton makes it a heading, printed without mark or bar;
// courant puts the "*" in front.
struct Ligne {
  std::string jeton, texte;
  bool courant = false;
};

// The lines of a block, their texts aligned on its longest token.
void Ecrire(std::string& out, const std::vector<Ligne>& lignes) {
  // Width is counted in bytes. With "MAISON 2" (8) and "MAISON thesaurus 1" (18), the first gets
  // ten blanks so that both bars line up. Headings have size 0 and never widen the column.
  size_t large = 0;
  for (const Ligne& l : lignes) large = std::max(large, l.jeton.size());
  for (const Ligne& l : lignes) {
    if (l.jeton.empty()) { // an article's heading
      out += l.texte + "\n";
      continue;
    }
    std::string jeton = l.jeton;
    jeton.resize(large, ' ');
    out += (l.courant ? "* " : "  ") + jeton + " | " + l.texte + "\n";
  }
}

// The opening words of a refused phrase: enough to tell the sense, which no line can choose.
std::string Debut(const std::string& texte) {
  // Counted in code points, not bytes, so accented letters weigh the same as plain ones.
  constexpr size_t kCaracteres = 45;
  if (LongueurUtf8(texte) <= kCaracteres) return texte;
  size_t i = 0, n = 0;
  while (i < texte.size() && n < kCaracteres) {
    LireCodePoint(texte, i);
    ++n;
  }
  // Here i is a byte offset just past the 45th character, so the cut never splits a UTF-8
  // sequence. Searching back from i drops a word cut in the middle, but keeps the last word whole
  // when the blank sits exactly at i. A text with no blank up to there is cut at i itself.
  const size_t blanc = texte.rfind(' ', i);
  return texte.substr(0, blanc == std::string::npos ? i : blanc) + "…";
}

// The block of one word.
void Bloc(const Lecture& l, const Candidat& c, const std::string& niveau, size_t position, size_t rang,
          std::string& out) {
  const std::string& mot = c.mot;
  const auto choix = l.choix.find(mot);
  out += "@ " + mot + "  " + std::to_string(mot.size()) + " " + niveau + " " + std::to_string(position) + "  rank " +
         std::to_string(rang);
  if (c.synonymesSeuls) out += "  synonyms only";
  if (choix != l.choix.end()) out += "  editor: " + mot + " " + JetonDuChoix(choix->second);
  const auto redige = l.rediges.find(mot);
  if (redige != l.rediges.end()) out += "  ours";
  out += "\n= " + c.definition + "\n";

  const EstMotFrancais& francais = l.signaux.francais;
  const std::vector<ArticleLittre> articles = l.littre.Vide() ? std::vector<ArticleLittre>{} : l.littre.Articles(mot);
  std::vector<Ligne> lignes;
  if (redige != l.rediges.end())
    lignes.push_back({mot + " ours", redige->second.texte, redige->second.texte == c.definition});
  // The index runs over all the articles, including the cross-references skipped below, so a
  // skipped first article still leaves the next one numbered 2.
  for (size_t a = 0; a < articles.size(); ++a) {
    const ArticleLittre& art = articles[a];
    if (art.EstRenvoi()) continue;
    std::vector<Ligne> sens;
    for (const SensLittre& s : art.sens) {
      // Sense 3 of the first article gives "WORD 3", and sense 3 of the second "WORD 2:3".
      const std::string jeton = mot + " " + (a == 0 ? "" : std::to_string(a + 1) + ":") + std::to_string(s.numero);
      const Phrase p = PhraseDuSens(s, mot, francais);
      std::string marques = p.figure ? "[fig] " : "";
      if (p.vieilli) marques += "[old] ";
      if (!p.locution.empty()) marques += "[of \"" + Debut(p.locution) + "\"] ";
      if (p.pronom) marques += "[pronoun] ";
      if (DefautPhrase(mot, p.texte, francais).empty()) {
        // The comparison uses the bare phrase: the bracketed marks are for display and would
        // otherwise hide the current definition.
        sens.push_back({jeton, marques + p.texte, p.texte == c.definition});
        continue;
      }
      // Refused: the opening words of the phrase as it reads without the word's checks, and why.
      const Phrase brute = PhraseDuSens(s);
      if (brute.texte.empty()) continue; // no defining phrase at all
      // No third value is given, so courant stays false and a refused line never carries the "*".
      sens.push_back({jeton, "REFUSED (" + DefautPhrase(mot, brute.texte, francais) + "): " + Debut(brute.texte)});
    }
    if (sens.empty()) continue;
    // The count includes cross-references, so a word with one full article and one cross-reference
    // still gets its heading.
    if (articles.size() > 1) lignes.push_back({"", "  - article " + std::to_string(a + 1) + ", " + art.grammaire});
    lignes.insert(lignes.end(), sens.begin(), sens.end());
  }

  const std::set<std::string> natures = NaturesDuLittre(articles);
  std::set<std::string> vus;
  // Numbers run on across all the lists of c.sens and advance before the skips below. If sense 2
  // repeats the text of sense 1, the lines read thesaurus 1, then 3.
  int n = 0;
  for (const auto* liste : c.sens)
    for (const Sens& s : *liste) {
      ++n;
      // A list holding a single sense makes Definir word that sense alone, not the merged ones.
      const std::vector<Sens> un = {s};
      const std::string texte =
          Definir(mot, {&un}, &l.exclus, francais, &l.savoir, l.littre.Vide() ? nullptr : &natures);
      // The empty test comes first, so an empty text never enters vus; insert then reports a
      // repeated text, whose first number is kept.
      if (texte.empty() || !vus.insert(texte).second) continue;
      lignes.push_back({mot + " thesaurus " + std::to_string(n), texte, texte == c.definition});
    }
  Ecrire(out, lignes);
  out += "\n";
}

} // namespace

std::string TexteRevue(const Lecture& l, size_t extra) {
  std::string out = kEntete;
  for (int k = 0; k < 3; ++k) {
    const std::vector<Candidat>& candidats = l.candidats[static_cast<size_t>(k)];
    const auto niveaux = Niveaux(candidats);
    // A length without Facile words is left out whole, with no heading at all.
    if (niveaux[0].empty()) continue;
    // Keyed by address: the pointers in niveaux must point into this same vector, which must not
    // be copied or resized while they are in use.
    std::map<const Candidat*, size_t> rang;
    for (size_t i = 0; i < candidats.size(); ++i) rang[&candidats[i]] = i + 1;
    std::set<const Candidat*> dedans;
    // Ranks start at 1 and indexes at 0, so the last rank is also the index of the next candidate:
    // after rank 840, the scan below starts at index 840, which is rank 841.
    size_t dernier[2] = {0, 0}; // rank of the last word of each level
    for (int n = 0; n < 2; ++n)
      for (const Candidat* c : niveaux[n]) {
        dedans.insert(c);
        dernier[n] = std::max(dernier[n], rang[c]);
      }
    const std::string longueur = std::to_string(k + 6);
    for (int n = 0; n < 2; ++n) {
      out += "## " + longueur + (n == 0 ? " Facile" : " Moyen") + "\n\n";
      size_t position = 0;
      for (const Candidat* c : niveaux[n]) Bloc(l, *c, n == 0 ? "Facile" : "Moyen", ++position, rang[c], out);
    }
    // The reserve: the next `extra` candidates of Facile that Moyen does not hold (the words only
    // synonyms define, which only Facile takes) and the next `extra` candidates of Moyen, in rank order.
    std::set<size_t> reserve; // indexes in candidats
    // Moyen words use up `extra` without being listed again. With extra = 3 and Moyen,
    // synonyms-only, Moyen next in rank, just the middle one joins the reserve.
    for (size_t i = dernier[0], suite = 0; i < candidats.size() && suite < extra; ++i) {
      if (candidats[i].pasFacile) continue;
      ++suite;
      if (!dedans.count(&candidats[i])) reserve.insert(i);
    }
    // Here skipped words do not count, so up to `extra` words are taken. An index already added
    // above is merged by the set, whose ascending order is the rank order.
    for (size_t i = dernier[1], suite = 0; i < candidats.size() && suite < extra; ++i) {
      if (dedans.count(&candidats[i]) || candidats[i].synonymesSeuls) continue;
      ++suite;
      reserve.insert(i);
    }
    out += "## " + longueur + " reserve\n\n";
    size_t position = 0;
    for (size_t i : reserve) Bloc(l, candidats[i], "reserve", ++position, i + 1, out);
  }
  return out;
}

int Revue(const Options& o, const std::string& sortie, size_t extra, std::ostream& journal, std::ostream& erreurs) {
  const auto debut = std::chrono::steady_clock::now();
  Lecture l;
  if (!Lire(o, l, journal, erreurs)) return 1;
  // The text is complete in memory before the output is opened, so a failed read leaves an
  // existing file as it was.
  const std::string texte = TexteRevue(l, extra);
  std::string err;
  if (!EcrireFichier(sortie, texte, err)) {
    erreurs << "varlo-data: " << err << "\n";
    return 1;
  }
  // Where each section starts, to split the file into chunks.
  size_t ligne = 1, blocs = 0;
  for (size_t i = 0; i < texte.size(); ++i) {
    // The test for a line start matters: the header quotes "## 6 Facile" in mid-line, which must
    // not count as a section.
    if (texte.compare(i, 3, "## ") == 0 && (i == 0 || texte[i - 1] == '\n'))
      journal << "line " << ligne << ": " << texte.substr(i + 3, texte.find('\n', i) - i - 3) << "\n";
    if (texte.compare(i, 2, "@ ") == 0 && (i == 0 || texte[i - 1] == '\n')) ++blocs;
    // Counted after the tests above, so a newline belongs to the line it ends and the logged
    // numbers start at 1.
    if (texte[i] == '\n') ++ligne;
  }
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut).count();
  journal << blocs << " words written to " << sortie << " in " << ms << " ms\n";
  return 0;
}

} // namespace varlo::data

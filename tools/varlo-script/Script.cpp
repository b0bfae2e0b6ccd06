// varlo-script's commands: settings, clock, keys, answers, the end-of-game dialog and the board dump.
#include "Script.h"

#include <cstdint>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "HoteScript.h"
#include "core/Chargement.h"
#include "core/Jeu.h"
#include "base/Erreurs.h"
#include "base/Reglages.h"
#include "setup/Depart.h"
#include "setup/Options.h"
#include "base/Cp1252.h"
#include "words/Lexique.h"
#include "words/Tirage.h"

namespace varlo::script {

namespace {

// Turns script lines into calls on the game engine. ExecuterScript reads the lines and gives each
// to a single Interprete, which splits off the command and dispatches it. Folder, seed and
// settings given before start are kept until Start loads the options and the lexicon, builds the
// engine and connects the host's tick to it. From then on keys, clicks and waits drive the engine,
// and Show prints its state through the same host that logs its events. A mistake in the script is
// thrown as ErreurScript and ends the run at that line.
inline constexpr uint32_t kGraineParDefaut = 20261215;

// A type of its own, so that ExecuterScript reports only mistakes in the script; other exceptions
// pass through it.
struct ErreurScript : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The script's seed stands for the whole run: the engine's own seeding from the clock is ignored,
// so that a transcript only depends on the script.
class HasardScript : public Hasard {
 public:
  explicit HasardScript(uint32_t graine) : tirage_(graine) {}
  void Graine(uint32_t) override {}
  float Suivant() override { return tirage_.Suivant(); }

 private:
  Tirage tirage_;
};

// The carriage return is stripped at the end only, for scripts with CR LF line ends. A line
// holding just a carriage return also comes out empty: the last position is npos, and npos + 1
// wraps to a length of 0.
std::string Rogner(const std::string& s) {
  auto debut = s.find_first_not_of(" \t");
  if (debut == std::string::npos) return "";
  auto fin = s.find_last_not_of(" \t\r");
  return s.substr(debut, fin - debut + 1);
}

// Reads a whole decimal number within min..max. The caller names the value in quoi, which starts
// the error text.
long Entier(const std::string& texte, long min, long max, const std::string& quoi) {
  std::size_t fin = 0;
  long v = 0;
  try {
    v = std::stol(texte, &fin);
  } catch (const std::exception&) {
    throw ErreurScript(quoi + ": not a number: \"" + texte + "\"");
  }
  // stol stops at the first character it cannot use, so "12x" would pass as 12 without this test.
  if (fin != texte.size()) throw ErreurScript(quoi + ": not a number: \"" + texte + "\"");
  if (v < min || v > max)
    throw ErreurScript(quoi + ": " + texte + " outside " + std::to_string(min) + ".." + std::to_string(max));
  return v;
}

// The game time in seconds of a game of TpsPartie minutes, as the setup window's duration bar sets it:
// TpsPartie × 60, a 16-bit value. The bar offers 10 to 30 minutes; a script may ask for any duration whose
// seconds fit, 1 to 546 minutes. Any other duration (from options.ret) gives no game time, as when the
// setup window cannot show it: the game window then does what it does without one.
inline constexpr long kTpsPartieMax = INT16_MAX / 60; // 546
// The limit is tested before the narrowing cast: 546 minutes give 32760 seconds, which fits 16
// bits, while 547 would give 32820, above 32767.
int16_t TempsDePartie(long tpsPartie) {
  return tpsPartie >= 1 && tpsPartie <= kTpsPartieMax ? static_cast<int16_t>(tpsPartie * 60) : 0;
}

// Applies KEY=VALUE (keys of options.ret) to the settings; TpsPartie also sets TpsRestant. A value outside
// its field's width, or a duration whose seconds do not fit the game clock, is refused.
void AppliquerReglage(Programme& p, const std::string& cle, const std::string& valeur) {
  // Keys must match exactly. The accented spelling of one key is written as two adjacent literals
  // because a hex escape takes in every hex digit that follows, and the 2 would be one.
  Reglages& r = p.reglages;
  // The range is checked on the long value, before the cast could cut it.
  auto i16 = [&](int16_t& champ) { champ = static_cast<int16_t>(Entier(valeur, -32768, 32767, cle)); };
  auto u8 = [&](uint8_t& champ) { champ = static_cast<uint8_t>(Entier(valeur, 0, 255, cle)); };
  if (cle == "NomJ1") r.NomJ1 = Utf8VersCp1252(valeur);
  else if (cle == "NomJ2") r.NomJ2 = Utf8VersCp1252(valeur);
  else if (cle == "MaxPoint") i16(r.MaxPoint);
  else if (cle == "NbLet") i16(r.NbLet);
  else if (cle == "TpsPartie") {
    // Stricter than the field's own width, so TempsDePartie cannot return its 0 here: 20 minutes
    // give 1200 seconds.
    r.TpsPartie = static_cast<int16_t>(Entier(valeur, 1, kTpsPartieMax, cle));
    p.TpsRestant = TempsDePartie(r.TpsPartie);
  } else if (cle == "Tps") i16(r.Tps);
  else if (cle == "Corriger") i16(r.Corriger);
  else if (cle == "Verifier") i16(r.Verifier);
  else if (cle == "JeuA2" || cle ==
                                 "Jeu\xC3\xA0"
                                 "2")
    i16(r.JeuA2);
  else if (cle == "Son") u8(r.Son);
  else if (cle == "Ardu") u8(r.Ardu);
  else if (cle == "Couleur") u8(r.Couleur);
  else if (cle == "QuiDem") u8(r.QuiDem);
  else throw ErreurScript("unknown setting \"" + cle + "\"");
}

// Quotes an empty value or one with a space, so that each NAME=value on the transcript line can
// still be told apart.
std::string Valeur(const std::string& cp1252) {
  std::string s = Cp1252VersUtf8(cp1252);
  if (s.empty() || s.find(' ') != std::string::npos) return "\"" + s + "\"";
  return s;
}

// Holds the state of one run. The callbacks given to the host and to the error object capture
// this, so the object must stay where it was built for as long as they are set.
class Interprete {
 public:
  explicit Interprete(std::ostream& sortie) : hote_(sortie) {
    err_.ouvrirFenetre = [this] {
      hote_.Ecrire("error " + err_.ErrLieu + " " + std::to_string(err_.ErrNumero) + " " +
                   Cp1252VersUtf8(err_.ErrTexte));
    };
  }

  ~Interprete() {
    hote_.tick = nullptr; // the engine goes first; no tick may reach it afterwards
    jeu_.reset();
  }

  // Blank lines and lines whose first visible character is # do nothing. The argument is trimmed
  // at both ends, so a typed text cannot begin or end with a plain space; the <SP> token serves
  // for that.
  void Executer(const std::string& brute) {
    std::string ligne = Rogner(brute);
    if (ligne.empty() || ligne[0] == '#') return;
    auto espace = ligne.find_first_of(" \t");
    std::string commande = ligne.substr(0, espace);
    std::string reste = espace == std::string::npos ? "" : Rogner(ligne.substr(espace));
    if (commande == "dir") Dir(reste);
    else if (commande == "set") Set(reste);
    else if (commande == "now") Now(reste);
    else if (commande == "seed") graine_ = static_cast<uint32_t>(Entier(reste, 0, 4294967295L, "seed"));
    else if (commande == "start") Start(reste);
    else if (commande == "type") Type(reste);
    else if (commande == "wait") hote_.Avancer(Entier(reste, 0, 86400000L, "wait"));
    else if (commande == "answer") Answer(reste);
    else if (commande == "click") Click(reste);
    else if (commande == "show") Show(reste);
    else throw ErreurScript("unknown command \"" + commande + "\"");
  }

 private:
  // Commands that need the engine go through here, so using one before start is a script error and
  // not a null dereference.
  Jeu& JeuOuvert() {
    if (!jeu_) throw ErreurScript("the game window is not open (use start)");
    return *jeu_;
  }

  void Dir(const std::string& chemin) {
    if (chemin.empty()) throw ErreurScript("dir: a folder is needed");
    if (jeu_) throw ErreurScript("dir: the game window is already open");
    // File names are appended directly to the folder, so it must end with a slash: "data" becomes
    // "data/" and then "data/varlodic.ret".
    dossier_ = chemin.back() == '/' ? chemin : chemin + "/";
  }

  void Set(const std::string& affectation) {
    // Splits at the first equals sign, so the value may contain others. The key is trimmed but the
    // value keeps a space after the sign, which matters in a player's name.
    auto egal = affectation.find('=');
    if (egal == std::string::npos) throw ErreurScript("set: KEY=VALUE expected");
    std::string cle = Rogner(affectation.substr(0, egal));
    std::string valeur = affectation.substr(egal + 1);
    Programme essai; // checks the key and value now, so a bad line is reported where it stands
    AppliquerReglage(essai, cle, valeur);
    // With the engine open the setting applies at once. Before that it is queued, since Start
    // reads the options file into the same settings and must apply the script's values over them.
    // The queue keeps script order, so the last of two lines with the same key wins.
    if (jeu_) AppliquerReglage(prog_, cle, valeur);
    else reglages_.emplace_back(cle, valeur);
  }

  void Now(const std::string& texte) {
    DateHeure d;
    char s1, s2, s3, s4;
    int an = 0;
    std::istringstream in(texte);
    in >> d.jour >> s1 >> d.mois >> s2 >> an >> d.heure >> s3 >> d.minute >> s4 >> d.seconde;
    std::string reste;
    // The stream is tested first, so the separators are compared only once they have been read.
    // The extra read must fail: any word after the seconds is refused.
    if (!in || (in >> reste) || s1 != '/' || s2 != '/' || s3 != ':' || s4 != ':' || d.mois < 1 || d.mois > 12 ||
        d.jour < 1 || d.jour > 31 || an < 0 || an > 99 || d.heure > 23 || d.minute > 59 || d.seconde > 59 ||
        d.heure < 0 || d.minute < 0 || d.seconde < 0)
      throw ErreurScript("now: DD/MM/YY HH:MM:SS expected");
    // Two-digit years belong to the 2000s: 26 means 2026.
    d.annee = 2000 + an;
    hote_.Regler(d);
  }

  // Builds the game in a fixed order: options from the folder, the script's settings over them,
  // lexicon, random source, engine. Each step uses what the earlier ones left in prog_ or in the
  // members.
  void Start(const std::string& reste) {
    if (!reste.empty()) throw ErreurScript("start takes no argument");
    if (jeu_) throw ErreurScript("start: the game window is already open");
    prog_.CheminAppli = dossier_;
    LireOptions(dossier_, prog_.reglages, err_);
    // The play time is derived from the file's duration first; a queued TpsPartie then replaces
    // both values.
    prog_.TpsRestant = TempsDePartie(prog_.reglages.TpsPartie);
    for (const auto& [cle, valeur] : reglages_) AppliquerReglage(prog_, cle, valeur);
    lexique_ = std::make_unique<Lexique>();
    // As the setup window does: without a lexicon, proposals are no longer checked.
    if (ChargerLexique(*lexique_, dossier_ + "varlodic.ret", hote_, prog_, err_) == ResultatLexique::Absent)
      prog_.reglages.Verifier = 0;
    hasard_ = std::make_unique<HasardScript>(graine_);
    jeu_ = std::make_unique<Jeu>(prog_, *lexique_, HoteJeu::De(hote_), *hasard_, err_, dossier_ + "varlodef.ret");
    // The handler uses jeu_, so it is set after the engine exists, and before Load so that a tick
    // falling due during Load would already reach it.
    hote_.tick = [this](Minuterie t) { jeu_->Tick(t); };
    jeu_->Load();
  }

  // Decodes the whole text before sending any key, so a text with a bad character sends nothing at
  // all.
  void Type(const std::string& texte) {
    Jeu& jeu = JeuOuvert();
    std::vector<int16_t> touches;
    for (std::size_t i = 0; i < texte.size();) {
      // The tokens stand for keys that plain text cannot give reliably: backspace (8), space (32)
      // and return (13).
      if (texte.compare(i, 4, "<BS>") == 0) {
        touches.push_back(8);
        i += 4;
        continue;
      }
      if (texte.compare(i, 4, "<SP>") == 0) {
        touches.push_back(32);
        i += 4;
        continue;
      }
      if (texte.compare(i, 4, "<CR>") == 0) {
        touches.push_back(13);
        i += 4;
        continue;
      }
      std::size_t n = 1;
      // The first byte of a UTF-8 character tells its length. An é is C3 A9, so n is 2, and it
      // converts to the single byte E9, key code 233.
      unsigned char c = static_cast<unsigned char>(texte[i]);
      if (c >= 0xF0) n = 4;
      else if (c >= 0xE0) n = 3;
      else if (c >= 0xC0) n = 2;
      std::string octet = Utf8VersCp1252(texte.substr(i, n));
      // A question mark in the result counts as a failed conversion unless the script really typed
      // one.
      if (octet.size() != 1 || (octet == "?" && texte[i] != '?'))
        throw ErreurScript("type: a character without a Windows-1252 code");
      touches.push_back(static_cast<int16_t>(static_cast<unsigned char>(octet[0])));
      i += n;
    }
    // The window's state is tested again for each key, because an earlier key may have opened the
    // dialog. Keys refused here are dropped, not kept for later.
    for (int16_t t : touches) {
      // The disabled game window takes no key while the end-of-game dialog is open.
      if (hote_.DialogueOuvert() || !jeu.plateau.fenetreActive) continue;
      int16_t code = t;
      jeu.KeyPress(code);
    }
  }

  // Missing words leave their strings empty, which is how the short form "answer Oui" is told from
  // "answer Oui after 1500". A fourth word lands in reste and is refused.
  void Answer(const std::string& texte) {
    std::istringstream in(texte);
    std::string bouton, apres, ms, reste;
    in >> bouton >> apres >> ms >> reste;
    ReponseAttendue r;
    if (bouton == "Oui") r.bouton = BOUTON_OUI;
    else if (bouton == "Non") r.bouton = BOUTON_NON;
    else if (bouton == "OK") r.bouton = BOUTON_OK;
    else throw ErreurScript("answer: Oui, Non or OK expected");
    if (!apres.empty()) {
      if (apres != "after" || ms.empty() || !reste.empty()) throw ErreurScript("answer: BUTTON [after MS]");
      r.apresMs = Entier(ms, 0, 86400000L, "answer after");
    }
    // Only the spelling is checked here. Whether the box offers that button is decided in
    // Afficher, when a box takes the answer.
    hote_.AjouterReponse(r);
  }

  void Click(const std::string& nom) {
    Jeu& jeu = JeuOuvert();
    if (nom != "OUI" && nom != "Non") throw ErreurScript("click: OUI or Non expected");
    if (!hote_.DialogueOuvert()) throw ErreurScript("click: the end-of-game dialog is not open");
    // The flag is cleared before the engine is told, so that if this call opens the dialog again,
    // the new one stays marked as open.
    hote_.FermerDialogue();
    jeu.FermetureFinDePartie(nom == "OUI");
  }

  // Writes the grid, the answer row, the labels and one state line. The grid part is left out when
  // there is no grid for the current NbLet.
  void Show(const std::string& reste) {
    if (!reste.empty()) throw ErreurScript("show takes no argument");
    Jeu& jeu = JeuOuvert();
    const GrilleLettres* g = jeu.plateau.Grille(prog_.reglages.NbLet);
    if (g) {
      auto cellule = [](const std::string& texte, Marque marque) {
        // An empty cell prints as an underscore, so every row keeps the same number of columns. A
        // well placed letter gets a star, a misplaced one a plus.
        std::string c = texte.empty() ? "_" : Cp1252VersUtf8(texte);
        if (marque == Marque::BienPlacee) c += '*';
        else if (marque == Marque::MalPlacee) c += '+';
        return c;
      };
      for (int r = 1; r <= g->nbLet; ++r) {
        std::string ligne = "row " + std::to_string(r) + ":";
        for (int c = 1; c <= g->nbLet; ++c) {
          // Cells are numbered from 1, row after row: with 6 letters, row 2 column 3 is (2 - 1) *
          // 6 + 3 = 9. The marks use the same number as their index.
          int n = (r - 1) * g->nbLet + c;
          ligne += " " + cellule(g->Case(n), g->marques[static_cast<size_t>(n)]);
        }
        hote_.Ecrire(ligne);
      }
      std::string rep = "answer:";
      for (int k = 1; k <= g->nbLet; ++k) rep += " " + cellule(g->Reponse(k), Marque::Aucune);
      hote_.Ecrire(rep);
    }
    const Plateau& p = jeu.plateau;
    const std::pair<const char*, const Libelle*> libelles[] = {{"lblTempsRestJ1", &p.lblTempsRestJ1},
                                                               {"lblTemps1", &p.lblTemps1},
                                                               {"lblTemps2", &p.lblTemps2},
                                                               {"LblTJ1seul", &p.LblTJ1seul},
                                                               {"LblTJ1", &p.LblTJ1},
                                                               {"LblTJ2", &p.LblTJ2},
                                                               {"LblScoJ1", &p.LblScoJ1},
                                                               {"LblScoJ2", &p.LblScoJ2},
                                                               {"lblPoint1", &p.lblPoint1},
                                                               {"lblPoint2", &p.lblPoint2},
                                                               {"LblNdeMots", &p.LblNdeMots}};
    std::string labels = "labels:";
    for (const auto& [nom, l] : libelles) labels += std::string(" ") + nom + "=" + Valeur(l->texte);
    hote_.Ecrire(labels);
    // The array has one slot more than there are lights; counting starts at 1, so slot 0 is left
    // out.
    auto allumes = [](const std::array<Voyant, kVoyants + 1>& rampe) {
      int n = 0;
      for (int k = 1; k <= kVoyants; ++k) n += rampe[k].allume ? 1 : 0;
      return std::to_string(n);
    };
    auto f = [](Flag v) { return v != 0 ? "1" : "0"; };
    // Armed timers are listed in enum order, not due order, and a dash stands for none.
    std::string minuteries;
    for (int i = 0; i < kNombreMinuteries; ++i)
      if (hote_.Arme(static_cast<Minuterie>(i)))
        minuteries += std::string(minuteries.empty() ? "" : ",") + NomMinuterie(static_cast<Minuterie>(i));
    hote_.Ecrire("state: JoueurActif=" + std::to_string(jeu.JoueurActif) + " PosRep=" + std::to_string(jeu.PosRep) +
                 " DebLigne=" + std::to_string(jeu.DebLigne) + " PretSaisie=" + f(jeu.PretSaisie) +
                 " JeuSuspendu=" + f(jeu.JeuSuspendu) + " PartieFinie=" + f(jeu.PartieFinie) +
                 " MotATrouver=" + Valeur(jeu.MotATrouver) + " lights1=" + allumes(p.rampe1) +
                 " lights2=" + allumes(p.rampe2) + " timers=" + (minuteries.empty() ? "-" : minuteries));
  }

  HoteScript hote_;
  Programme prog_;
  Erreurs err_;
  std::string dossier_ = "./";
  std::vector<std::pair<std::string, std::string>> reglages_;
  // Read when start builds the random source; a later seed command leaves the running game's draws
  // as they are.
  uint32_t graine_ = kGraineParDefaut;
  std::unique_ptr<Lexique> lexique_;
  std::unique_ptr<HasardScript> hasard_;
  // Declared last because it is built from the members above; the reverse order of destruction
  // would also take it down before them.
  std::unique_ptr<Jeu> jeu_;
};

} // namespace

// Uses one interpreter for all lines, so settings and the open game carry over. The end of the
// script moves no clock: timers still armed do not run.
int ExecuterScript(std::istream& script, std::ostream& sortie, std::ostream& erreurs) {
  Interprete interprete(sortie);
  std::string ligne;
  int numero = 0;
  while (std::getline(script, ligne)) {
    // Counted before the line is run, blank and comment lines included, so the number matches a
    // text editor's.
    ++numero;
    try {
      interprete.Executer(ligne);
    } catch (const ErreurScript& e) {
      // Pushes out the transcript first, so that it comes before the error when both streams go to
      // the same place.
      sortie.flush();
      erreurs << "line " << numero << ": " << e.what() << '\n';
      return 2;
    }
  }
  return 0;
}

} // namespace varlo::script

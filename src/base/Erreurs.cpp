/*
 * Turns run-time error numbers into French messages and records failures as they are reported.
 * Signaler stores the place, the number and the text from TexteErreur, counts the report, then
 * calls the window hook. Each report overwrites the previous one's values; only the count
 * accumulates.
 */
#include "base/Erreurs.h"

#include "base/Cp1252.h"

namespace varlo {

// The literals must stay UTF-8, since both returns convert them: "é" goes from two bytes to one.
std::string TexteErreur(int numero) {
  // Written in UTF-8 here for readability, handed out as Windows-1252 like every game text.
  const char* texte = nullptr;
  switch (numero) {
    case 3: texte = "Return sans GoSub"; break;
    case 5: texte = "Appel de procédure ou argument incorrect"; break;
    case 6: texte = "Dépassement de capacité"; break;
    case 7: texte = "Mémoire insuffisante"; break;
    case 9: texte = "L'indice n'appartient pas à la sélection"; break;
    case 11: texte = "Division par zéro"; break;
    case 13: texte = "Type incompatible"; break;
    case 28: texte = "Espace pile insuffisant"; break;
    case 52: texte = "Nom ou numéro de fichier incorrect"; break;
    case 53: texte = "Fichier introuvable"; break;
    case 54: texte = "Mode d'accès au fichier incorrect"; break;
    case 55: texte = "Fichier déjà ouvert"; break;
    case 57: texte = "Erreur d'entrée/sortie sur périphérique"; break;
    case 58: texte = "Ce fichier existe déjà"; break;
    case 61: texte = "Disque plein"; break;
    case 62: texte = "L'entrée dépasse la fin de fichier"; break;
    case 67: texte = "Trop de fichiers"; break;
    case 68: texte = "Périphérique non disponible"; break;
    case 70: texte = "Permission refusée"; break;
    case 71: texte = "Disque non prêt"; break;
    case 75: texte = "Erreur d'accès au chemin ou au fichier"; break;
    case 76: texte = "Chemin d'accès introuvable"; break;
    case 340: texte = "L'élément de groupe de contrôles n'existe pas"; break;
    case 380: texte = "Valeur de propriété non valide"; break;
    default: break;
  }
  // Any number without a case, 0 included, gets this general message rather than an empty text.
  if (!texte) return Utf8VersCp1252("Erreur définie par l'application ou par l'objet");
  return Utf8VersCp1252(texte);
}

void Erreurs::Signaler(std::string_view lieu, int16_t numero) {
  ErrLieu = std::string(lieu);
  ErrNumero = numero;
  ErrTexte = TexteErreur(numero);
  ++nombre;
  // Called last, so that the hook finds the new values and count already set. The test is needed
  // because calling an empty std::function throws std::bad_function_call.
  if (ouvrirFenetre) ouvrirFenetre();
}

} // namespace varlo

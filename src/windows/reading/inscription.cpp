/*
 * Turns saved window records back into reading windows and registers them with the desktop. Each
 * reader parses its record into ChampsEnregistrement and checks the position and option string
 * through LirePosition and LireFiltre. It then opens the window through its opener, and Placer
 * gives it the recorded geometry. The chapter, book and verse registries also get refresh
 * operations that redraw the page and take the font again.
 */
#include "windows/reading/inscription.h"

#include "desktop/enregistrements.h"
#include "desktop/registres.h"
#include "desktop/restauration.h"
#include "desktop/ui/fenetres.h"
#include "model/livres.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reading/fenlivre.h"
#include "windows/reading/fenverset.h"
#include "windows/reference/fenwebimprimer.h"

namespace {

struct Position {
    int livre = 1, chapitre = 1, verset = 1;
};

// Each bound depends on the one before it: the chapter is checked against the book already fixed,
// and the verse against that chapter. A record with a book past data::NombreLivres gets book 1,
// and its chapter is then checked against book 1's chapters.
Position LirePosition(const bureau::ChampsEnregistrement& champs)
{
    Position p;
    p.livre = champs.entier("livre", 1);
    if (p.livre < 1 || p.livre > data::NombreLivres)
        p.livre = 1;
    p.chapitre = champs.entier("chapitre", 1);
    if (p.chapitre < 1 || p.chapitre > data::NombreChapitres(p.livre))
        p.chapitre = 1;
    p.verset = champs.entier("verset", 1);
    if (p.verset < 1 || p.verset > data::NombreVersets(p.livre, p.chapitre))
        p.verset = 1;
    return p;
}

// The string must be exactly nine characters, each '0' or '1'. Anything else, an empty string
// included, gives the all-on string whole rather than a partial repair.
QByteArray LireFiltre(const bureau::ChampsEnregistrement& champs)
{
    const QByteArray filtre = champs.texte("filtre", "111111111");
    if (filtre.size() != 9)
        return "111111111";
    for (char c : filtre) {
        if (c != '0' && c != '1')
            return "111111111";
    }
    return filtre;
}

// The refresh operations are the reading frame's, whatever the kind.
void Operations(bureau::Registre registre)
{
    // Both lambdas cast without a check, so a registry passed here must hold only FenLecture
    // windows.
    bureau::InscrireOperations(
        registre, [](QObject* f) { static_cast<FenLecture*>(f)->AfficherPage(); },
        [](QObject* f) { static_cast<FenLecture*>(f)->UpdatePolice(); });
}

void Placer(QWidget* fenetre, const bureau::ChampsEnregistrement& champs)
{
    // Nothing is placed when the opener returned null, as when no slot was free or no page could
    // be composed.
    if (fenetre)
        bureau::AppliquerGeometrie(champs.geometrie());
}

} // namespace

namespace bureau {

void LireChapitre(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    const Position p = LirePosition(champs);
    Placer(OuvrirFenChapitre(champs.version("version"), p.livre, p.chapitre, LireFiltre(champs),
                             champs.entier("affichage", 1), champs.entier("notes", 1)),
           champs);
}

void LireLivre(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    const Position p = LirePosition(champs);
    Placer(OuvrirFenLivre(champs.version("version"), p.livre, LireFiltre(champs), champs.entier("affichage", 1),
                          champs.entier("notes", 1)),
           champs);
}

void LireVerset(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    const Position p = LirePosition(champs);
    const int notes = champs.entier("notes", 1);
    // The page is composed with the notes options that the window shows.
    QByteArray filtre = LireFiltre(champs);
    // LireFiltre always returns nine characters, so positions 3 and 4 exist. Both follow the
    // recorded Notes switch, and 0 turns both off.
    filtre[3] = filtre[4] = notes != 0 ? '1' : '0';
    Placer(OuvrirFenVerset(champs.version("version"), p.livre, p.chapitre, p.verset, filtre,
                           champs.entier("affichage", 1), notes),
           champs);
}

void LireIndexVersion(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    Placer(OuvrirIndexVersion(champs.version("version")), champs);
}

void LireIndexCommentaire(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    Placer(OuvrirIndexCommentaire(champs.commentaire("commentaire", 0)), champs);
}

} // namespace bureau

void InscrireFenetresLecture()
{
    // The readers cover five record kinds, but only the three text registries get refresh
    // operations below; the front pages get none.
    bureau::InscrireLecteur("chapitre", &bureau::LireChapitre);
    bureau::InscrireLecteur("livre", &bureau::LireLivre);
    bureau::InscrireLecteur("verset", &bureau::LireVerset);
    bureau::InscrireLecteur("version", &bureau::LireIndexVersion);
    bureau::InscrireLecteur("commentaire", &bureau::LireIndexCommentaire);
    Operations(bureau::RegistreChapitre);
    Operations(bureau::RegistreLivre);
    Operations(bureau::RegistreVerset);
}

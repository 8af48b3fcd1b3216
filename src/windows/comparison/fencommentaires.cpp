/*
 * Windows that show one Bible chapter beside one or two commentaries. The shared FenCommentaires
 * base does all the work, and Fen1Commentaire and Fen2Commentaires only choose the registry and
 * pack the commentary numbers. OuvrirFenCommentaires checks the count, writes the first page
 * through the static ComposerPage, and then builds the subclass that matches the count. Later
 * Composer calls rebuild the page from the window's current combos. Enregistrement writes the
 * record that Lire1Commentaire and Lire2Commentaires turn back into state and reopen through the
 * same opener.
 */
#include "windows/comparison/fencommentaires.h"

#include "desktop/absences.h"
#include "desktop/enregistrements.h"
#include "desktop/ui/principale.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/lecteurs.h"
#include "pages/commentaires.h"
#include "pages/copie.h"
#include "pages/ui/presse_papiers.h"
#include "runtime/globals.h"
#include "tools/ui/cadre.h"
#include "windows/comparison/combos.h"
#include "windows/comparison/core/etats.h"
#include "windows/comparison/dialtextecommentaire.h"
#include "windows/reading/ouverture.h"
#include "windows/reading/parties.h"

namespace {

// Shared by both record readers: `nombre` tells the state reader how many commentary fields to
// expect (1 or 2). The saved geometry is applied only when the opener returned a window, so when
// no slot was free there is nothing to position.
void LireCommentaires(const QByteArray& enregistrement, int nombre)
{
    const bureau::ChampsEnregistrement champs(enregistrement);
    const comparaison::EtatCommentaires e = comparaison::LireEtatCommentaires(champs, nombre);
    if (OuvrirFenCommentaires(e.version, e.commentaires, e.livre, e.chapitre, e.filtre, e.notes, e.inter))
        bureau::AppliquerGeometrie(champs.geometrie());
}

} // namespace

FenCommentaires::FenCommentaires(int version, const QVector<int>& commentaires, int livre_, int chapitre_,
                                 const QByteArray& filtre, int notes, bool interlineaire_, const QString& page,
                                 bureau::Registre registre)
    : FenParChapitre(page, registre, livre_, chapitre_),
      interlineaire(interlineaire_)
{
    // No version in the first title: the page's own title names it.
    setWindowTitle(data::NomLivre(livre) + QLatin1Char(' ') + QString::number(chapitre));
    // The version combo comes first, then one combo per commentary in the order given, each
    // narrowed by ResserrerCombo. This order is the one Commentaires() reads back.
    comparaison::ResserrerCombo(AjouterChoixVersion(version)->Combo());
    for (int commentaire : commentaires) {
        choixCommentaires << AjouterChoixCommentaire(commentaire);
        comparaison::ResserrerCombo(choixCommentaires.last()->Combo());
    }
    AjouterOptions(filtre, 1, notes);
    AjouterCaseNotes();
    // The slider runs over the whole Bible by global chapter number, 1 to NombreChapitresBible. It
    // starts at this book and chapter as converted by NumeroChapitre.
    AjouterCurseur(1, data::NombreChapitresBible, data::NumeroChapitre(livre, chapitre), false);
    AjouterAudio();
    AjouterBoutonCopie();
    AjouterBoutonImpression();
    AjouterVue();
}

// Reads the commentaries back from the combos, so the result follows any pick the user has made
// since opening and keeps the construction order. For a Fen2Commentaires, index 0 is the first
// commentary given.
QVector<int> FenCommentaires::Commentaires() const
{
    QVector<int> commentaires;
    for (const ChoixCommentaire* choix : choixCommentaires)
        commentaires << choix->Commentaire();
    return commentaires;
}

bool FenCommentaires::ComposerPage(int version, const QVector<int>& c, int livre, int chapitre,
                                   const QByteArray& filtre, bool interlineaire, const QString& page)
{
    // Dispatches on the count: one and two commentaries each have their own page writer. Any other
    // count writes nothing and returns false, and OuvrirFenCommentaires never gets that far with
    // such a count.
    if (c.size() == 1)
        return data::Afficher1Commentaire("1 commentaire", version, c[0], livre, chapitre, filtre, interlineaire,
                                          page);
    if (c.size() == 2)
        return data::Afficher2Commentaires(version, c[0], c[1], livre, chapitre, filtre, interlineaire, page);
    return false;
}

bool FenCommentaires::Composer()
{
    // Reloaded after every change, whatever the composer could write.
    ComposerPage(Version(), Commentaires(), livre, chapitre, Filtre(), interlineaire, Page());
    return true;
}

void FenCommentaires::Copier()
{
    // The Bible text of the chapter, never a commentary.
    data::CopierBible(data::CopieChapitre(Version(), livre, chapitre),
                      QStringLiteral("CHAPITRE COPIÉ DANS LE PRESSE-PAPIERS !"));
}

// The record's shape follows the count: exactly one commentary gives the one-commentary record.
// Otherwise QVector::value returns 0 for a missing index, so both commentary slots of the
// two-commentary record are always filled.
QByteArray FenCommentaires::Enregistrement() const
{
    const QVector<int> c = Commentaires();
    const QString filtre = QString::fromLatin1(Filtre());
    if (c.size() == 1)
        return bureau::Enregistrement1Commentaire(Version(), c[0], livre, chapitre, filtre, Notes(), interlineaire);
    return bureau::Enregistrement2Commentaires(Version(), c.value(0), c.value(1), livre, chapitre, filtre, Notes(),
                                               interlineaire);
}

Fen1Commentaire::Fen1Commentaire(int version, int commentaire, int livre, int chapitre, const QByteArray& filtre,
                                 int notes, bool interlineaire, const QString& page)
    : FenCommentaires(version, {commentaire}, livre, chapitre, filtre, notes, interlineaire, page,
                      bureau::Registre1Commentaire)
{
}

Fen2Commentaires::Fen2Commentaires(int version, int commentaire1, int commentaire2, int livre, int chapitre,
                                   const QByteArray& filtre, int notes, bool interlineaire, const QString& page)
    : FenCommentaires(version, {commentaire1, commentaire2}, livre, chapitre, filtre, notes, interlineaire, page,
                      bureau::Registre2Commentaires)
{
}

FenCommentaires* OuvrirFenCommentaires(int version, const QVector<int>& c, int livre, int chapitre,
                                       const QByteArray& filtre, int notes, bool interlineaire)
{
    // Only one or two commentaries have a window kind. An empty or longer list returns null before
    // any registry slot is taken.
    if (c.size() < 1 || c.size() > 2)
        return nullptr;
    // The registry is chosen by the same count test as the subclass built below, so the slot taken
    // and the window's class always agree.
    return ouverture::Ouvrir(
        c.size() == 1 ? bureau::Registre1Commentaire : bureau::Registre2Commentaires,
        [&](const QString& page) {
            // The window opens on whatever the composer could write.
            FenCommentaires::ComposerPage(version, c, livre, chapitre, filtre, interlineaire, page);
            return true;
        },
        [&](const QString& page) -> FenCommentaires* {
            if (c.size() == 1)
                return new Fen1Commentaire(version, c[0], livre, chapitre, filtre, notes, interlineaire, page);
            return new Fen2Commentaires(version, c[0], c[1], livre, chapitre, filtre, notes, interlineaire, page);
        });
}

void bureau::Lire1Commentaire(const QByteArray& enregistrement)
{
    LireCommentaires(enregistrement, 1);
}

void bureau::Lire2Commentaires(const QByteArray& enregistrement)
{
    LireCommentaires(enregistrement, 2);
}

bureau::InscriptionFenetre InscriptionUnCommentaire()
{
    // Registration of the one-commentary kind: its class name, its record kind with its reader,
    // and its dialog command with AbsenceVersionsOuCommentaires as the absence check.
    return {"Fen1Commentaire",
            {{bureau::genre::UnCommentaire, &bureau::Lire1Commentaire}},
            {{"UnCommentaire",
              [] { outils::ui::OuvrirCentre(new Dial1Commentaire(nullptr), bureau::FenetrePrincipale()); },
              {},
              &bureau::AbsenceVersionsOuCommentaires}},
            {}};
}

bureau::InscriptionFenetre InscriptionDeuxCommentaires()
{
    // Same layout as the one-commentary registration, with the two-commentary record kind, reader
    // and dialog.
    return {"Fen2Commentaires",
            {{bureau::genre::DeuxCommentaires, &bureau::Lire2Commentaires}},
            {{"DeuxCommentaires",
              [] { outils::ui::OuvrirCentre(new Dial2Commentaires(nullptr), bureau::FenetrePrincipale()); },
              {},
              &bureau::AbsenceVersionsOuCommentaires}},
            {}};
}

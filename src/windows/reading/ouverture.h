#pragma once
// The steps every opener of a window shares: a registry slot taken before
// the window is built (its constructor reads it from num_fen_<kind>), the
// page named after the window number, the window stored in its slot and
// shown in zoneCentrale, and the window number advanced.

#include "desktop/registres.h"
#include "modules/lecteurs.h"
#include "runtime/globals.h"
#include "runtime/messages.h"

#include <QString>
#include <QVector>

class QComboBox;
class QWidget;

namespace ouverture {

// The first free slot of `registre`, also stored in its num_fen_<kind>;
// -1, after the overflow message, when all are taken.
int PrendreEmplacement(bureau::Registre registre);
// num_fenetre + ".html".
QString PageSuivante();
// A window just built: stored in slot `emplacement` of `registre` (when
// there is a registry), added to zoneCentrale and shown, and the window
// number advanced. Nothing for a null window.
void Installer(bureau::Registre registre, int emplacement, QWidget* fenetre);
// The Notes switch a window opened with the dialogs' options gets: 1 when
// the notes option of selections.selectedFiltre is on, else 0.
int NotesSelection();
// Fills a version combo with the installed versions, each item carrying its
// version number as item data; the current item is `version`'s, the first
// one when it is not installed.
void RemplirVersions(QComboBox* combo, int version);
// The same with the installed commentaries.
void RemplirCommentaires(QComboBox* combo, int commentaire);
// The installed commentaries, in catalog order: the display codes from 5 on
// show them one after the other.
QVector<int> CommentairesInstalles();
// The commentary a display code shows beside the text: 0 (the personal
// notes) for code 3, the (code − 4)-th installed commentary for codes 5 to
// 33 (0 past the installed ones), -1 for a code that shows nothing.
int CommentaireDuCode(int affichage);

// Has a reading window's line say the chapter that `suivi` noted while its
// page was composed (FenLecture::AvisLecture); nothing for another widget.
void DireIllisibles(QWidget* fenetre, const data::SuiviIllisibles& suivi);

// For a window that composes no page of its own before it is built.
inline bool SansPage(const QString&)
{
    return true;
}

// The whole opening: the slot taken when `registre` is a registry
// (nothing more when none is free; bureau::NombreRegistres for a window
// without registry), the page named after the window number and written
// by `composer(page)` (false: nothing more, unless a page or a record
// could not be written meanwhile, outils::EchecsSignales: the window then
// opens all the same and its line says why its page is missing), the
// window built by `creer(page)` (num_fenetre is then its number) and
// installed. The window, or null when nothing opened.
template <typename Composer, typename Creer>
auto Ouvrir(bureau::Registre registre, Composer composer, Creer creer) -> decltype(creer(QString()))
{
    int emplacement = -1;
    if (registre != bureau::NombreRegistres) {
        emplacement = PrendreEmplacement(registre);
        if (emplacement < 0)
            return nullptr;
    }
    const QString page = PageSuivante();
    const int echecs = outils::EchecsSignales();
    // A chapter the page could not read out of a damaged container is said
    // on the window's line, also for a window that composes its page
    // itself as it is built.
    data::SuiviIllisibles suivi;
    if (!composer(page) && outils::EchecsSignales() == echecs)
        return nullptr;
    auto* fenetre = creer(page);
    Installer(registre, emplacement, fenetre);
    DireIllisibles(fenetre, suivi);
    return fenetre;
}

// A module's front page, without registry: written by `composer(module,
// page)` (false: nothing opens), its record written at once by
// `enregistrer(module, window number)`, shown in the window `creer(page)`
// builds.
template <typename Creer>
auto OuvrirIndex(bool (*composer)(int, const QString&), bool (*enregistrer)(int, int), int module, Creer creer)
    -> decltype(creer(QString()))
{
    return Ouvrir(
        bureau::NombreRegistres,
        [&](const QString& page) {
            if (!composer(module, page))
                return false;
            enregistrer(module, num_fenetre);
            return true;
        },
        creer);
}

} // namespace ouverture

#pragma once
// The commands of the "Script" and "A propos" menus that show a page: the
// pages shipped in the resources folder ("scripts/…", "html/…"), each
// through a copy sized for the chosen text size, the image-to-base-64 tool
// page, the list of installed modules, and the about box.

#include "desktop/ui/fenetres.h"

#include <QString>
#include <QVector>

class FenWebImprimer;
class QWidget;

namespace pageslivrees {

// The copy of a shipped page that follows the text size: "scripts/Horloge
// digitale.html" gives "scripts/Horloge digitale (taille).html".
QString NomCopie(const QString& page);

// Shows a shipped page (a name relative to resDir) in a printable page
// window, with its scripts, reading nothing outside its folder; its record
// naming the file shown: the sized copy written anew
// from the page when `copie`, else the page itself. Nothing opens (no
// window, no record, no window number used) when the copy cannot be
// written; the user is told, naming the page (MessageCopieImpossible).
FenWebImprimer* OuvrirPageLivree(const QString& page, bool copie = true);

// The shipped page whose sized copy `fichier` is ("scripts/Horloge digitale
// (taille).html" gives "scripts/Horloge digitale.html"); empty for any other
// name. These copies are the program's own: a window showing one deletes
// it when it closes, and its record makes it again.
QString PageDeCopie(const QString& fichier);
// The message of a copy that cannot be made: "La page « Horloge digitale »
// ne peut pas être préparée : " and the writer's reason.
QString MessageCopieImpossible(const QString& page, const QString& raison);

// Whether `fichier` (relative to resDir) is a page these menus show: one of
// their shipped pages, or its sized copy. Only those run their scripts.
bool PageScripts(const QString& fichier);
// The list of installed modules; null when its page cannot be written.
FenWebImprimer* OuvrirListeModules();

// The commands, named as the menu entries that run them; the about box and
// the file dialogs open over `principale`.
QVector<bureau::CommandeFenetre> Commandes(QWidget* principale);

} // namespace pageslivrees

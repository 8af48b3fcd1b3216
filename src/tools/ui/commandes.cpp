/*
 * Maps each tool command name to the action that runs it, through one constant table.
 * CommandesOutils returns the table's names in table order. LancerOutil looks a name up in the
 * table and calls its action with the main window. Dialog entries build their dialog without a
 * parent and open it centred over that window, while the last three entries ignore the window and
 * run at once. The Commande functions ask for files through pickers, stop quietly when a picker is
 * cancelled, and pass the paths on to the conversion code.
 */
#include "tools/ui/commandes.h"

#include "modules/conteneur.h"
#include "modules/ui/dialcompiler.h"
#include "modules/ui/dialdecompiler.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "tools/export.h"
#include "tools/strong.h"
#include "tools/ui/cadre.h"
#include "tools/ui/dialconvcommentaire.h"
#include "tools/ui/dialgenererliens.h"
#include "tools/ui/dialrechercher.h"
#include "tools/ui/dialversification.h"
#include "tools/ui/dialxmlvershtml.h"
#include "tools/xhtml.h"

#include <functional>

namespace outils {
namespace ui {

namespace {

// One table entry: the name compared with the requested command, and the action that receives the
// main window, which only the dialog entries use.
struct Commande {
    const char* nom;
    std::function<void(QWidget*)> lancer;
};

template <typename Dialogue>
void OuvrirDialogue(QWidget* principale)
{
    // With no parent the dialog is its own top-level window, placed by OuvrirCentre relative to
    // principale.
    OuvrirCentre(new Dialogue(nullptr), principale);
}

// The compiler's windows come from the module area; like the tool dialogs
// they go when closed, and Escape closes them.
template <typename Dialogue>
void OuvrirDialogueModule(QWidget* principale)
{
    auto* dialogue = new Dialogue(nullptr);
    dialogue->setAttribute(Qt::WA_DeleteOnClose);
    FermerParEchap(dialogue);
    OuvrirCentre(dialogue, principale);
}

// LancerOutil does not stop at the first match, so a name listed twice would run every entry with
// that name.
const Commande commandes[] = {
    {"Compiler", OuvrirDialogueModule<DialCompiler>},
    {"Decompiler", OuvrirDialogueModule<DialDecompiler>},
    {"CalculerVersification", OuvrirDialogue<DialVersification>},
    {"ConversionXMLVersHTML", OuvrirDialogue<DialXMLVersHTML>},
    {"ConversionCommentaire", OuvrirDialogue<DialConvCommentaire>},
    {"RechercherXMLHTML", OuvrirDialogue<DialRechercher>},
    {"RemplacerXMLHTML", OuvrirDialogue<DialRemplacer>},
    {"GenererLiens", OuvrirDialogue<DialGenererLiens>},
    {"GenererLiensStrong", [](QWidget*) { CommandeGenererLiensStrong(); }},
    {"ExporterHTML", [](QWidget*) { CommandeExporterHTML(); }},
    {"ConversionXHTML", [](QWidget*) { CommandeConversionXHTML(); }},
};

} // namespace

QStringList CommandesOutils()
{
    QStringList noms;
    for (const Commande& c : commandes)
        noms.append(QString::fromLatin1(c.nom));
    return noms;
}

void LancerOutil(const QString& commande, QWidget* principale)
{
    // The comparison is exact and case-sensitive, and an unknown name runs nothing.
    for (const Commande& c : commandes)
        if (commande == QLatin1String(c.nom))
            c.lancer(principale);
}

void CommandeGenererLiensStrong()
{
    const QString filtre = QStringLiteral("Fichier HTML (*.html)");
    const QString entree = ChoisirFichier(QStringLiteral("Ouvrir un fichier HTML"), filtre);
    if (entree.isEmpty())
        return;
    // Two pickers in turn; cancelling either one ends the command before any file is touched.
    const QString sortie = ChoisirFichierEnregistrement(QStringLiteral("Enregistrer"), entree, filtre);
    if (sortie.isEmpty())
        return;
    QString probleme;
    // Only a failure is reported. The reason filled in by GenererLiensStrong is HTML-escaped
    // before it joins the message text.
    if (!GenererLiensStrong(entree, sortie, &probleme))
        Message(QStringLiteral("LIENS STRONG NON GÉNÉRÉS : ") + probleme.toHtmlEscaped() + QStringLiteral(" !"));
}

void CommandeConversionXHTML()
{
    const QString fichier =
        ChoisirFichier(QStringLiteral("Ouvrir un fichier"), QStringLiteral("Pages XHTML (*.xhtml)"));
    if (fichier.isEmpty())
        return;
    // Only the folder of the chosen page is used, and the log string that data::ConversionXHTML
    // returns is not shown.
    data::ConversionXHTML(NomDossier(fichier));
}

void CommandeExporterHTML()
{
    // Takes the version from the program-wide selections, without asking for any file.
    data::ExporterHTML(selections.selectedVersion);
}

} // namespace ui
} // namespace outils

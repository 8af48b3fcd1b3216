/*
 * Two dialogs: one finds an exact string in XML or HTML files, the other replaces it. Both are
 * built the same way and share a label style, a field style and one file picker. On a click, each
 * reads its fields and refuses an empty search string with a message before asking for a file. It
 * then passes the string, the picked file's folder, the file and the tree check box's state to the
 * report function and shows the report. The tree choice is read straight from the check box, which
 * starts checked, with no separate flag kept.
 */
#include "tools/ui/dialrechercher.h"

#include "modules/conteneur.h"
#include "runtime/messages.h"
#include "tools/rechercher.h"
#include "tools/ui/cadre.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// Used for every label of both dialogs.
const QString styleEtiquette = QStringLiteral("color: orangered");
const QString styleChamp = QStringLiteral("background-color: white");

// Both dialogs pick from the same four extensions, so search and replace work on the same kinds of
// file.
QString ChoisirSource()
{
    return outils::ui::ChoisirFichier(QStringLiteral("Ouvrir un fichier XML/HTML"),
                                      QStringLiteral("Fichier XML/HTML (*.xml *.htm *.html *.xhtml)"));
}
} // namespace

DialRechercher::DialRechercher(QWidget* parent)
    : QWidget(parent)
{
    using namespace outils::ui;
    PreparerCadre(this, QStringLiteral("Rechercher dans les fichiers HTML/XML"));
    champRecherche = Champ(styleChamp);
    caseArborescence = Case(
        QStringLiteral("Recherche dans tous les fichiers du dossier et de ses sous-dossiers"), true);
    journal = Journal();
    auto* bouton = Bouton(QStringLiteral("Rechercher"));
    Disposer(this, {Etiquette(QStringLiteral("Rechercher la chaîne de caractères :"), styleEtiquette),
                    champRecherche, caseArborescence, journal, bouton});
    connect(bouton, &QPushButton::clicked, this, &DialRechercher::Rechercher);
    ValiderParEntree(this, bouton);
}

void DialRechercher::Rechercher()
{
    const QString texte = champRecherche->text();
    // Checked before the picker, so the reader is not asked for a file in vain.
    if (texte.isEmpty()) {
        outils::Message(QStringLiteral("VOUS DEVEZ SAISIR UNE CHAÎNE DE CARACTÈRES !"));
        return;
    }
    const QString fichier = ChoisirSource();
    // Cancelling the picker leaves the log unchanged.
    if (fichier.isEmpty())
        return;
    // The check box is read at click time, so its state when the button is pressed is the one
    // used.
    outils::ui::AfficherJournal(journal, outils::RapportRecherche(texte, outils::NomDossier(fichier), fichier,
                                                                  caseArborescence->isChecked()));
}

DialRemplacer::DialRemplacer(QWidget* parent)
    : QWidget(parent)
{
    using namespace outils::ui;
    PreparerCadre(this, QStringLiteral("Remplacer dans les fichiers HTML/XML"));
    champRecherche = Champ(styleChamp);
    champRemplacement = Champ(styleChamp);
    caseArborescence = Case(
        QStringLiteral("Remplacer dans tous les fichiers du dossier et de ses sous-dossiers"), true);
    journal = Journal();
    auto* bouton = Bouton(QStringLiteral("Remplacer"));
    Disposer(this, {Etiquette(QStringLiteral("Rechercher la chaîne de caractères :"), styleEtiquette),
                    champRecherche,
                    Etiquette(QStringLiteral("Remplacer par la chaîne de caractères :"), styleEtiquette),
                    champRemplacement, caseArborescence, journal, bouton});
    connect(bouton, &QPushButton::clicked, this, &DialRemplacer::Remplacer);
    ValiderParEntree(this, bouton);
}

void DialRemplacer::Remplacer()
{
    const QString texte = champRecherche->text();
    // Only the searched string is required. An empty replacement passes and is handed on as it is.
    if (texte.isEmpty()) {
        outils::Message(QStringLiteral("VOUS DEVEZ SAISIR UNE CHAÎNE DE CARACTÈRES A RECHERCHER !"));
        return;
    }
    const QString fichier = ChoisirSource();
    if (fichier.isEmpty())
        return;
    // Same order as the search: strings first, then the folder, the file and the tree choice.
    outils::ui::AfficherJournal(journal, outils::RapportRemplacement(texte, champRemplacement->text(),
                                                                     outils::NomDossier(fichier), fichier,
                                                                     caseArborescence->isChecked()));
}

/*
 * Builds the reference-link dialog and, on Générer, runs link generation from a picked file and
 * writes the report into the log box. Both check boxes start unchecked, matching the false initial
 * values of arborescence and nomsLongs, and their toggled slots keep the flags in step. The
 * version abbreviation is read from the line edit only when generation starts, so any edit made
 * after the dialog opened is used.
 */
#include "tools/ui/dialgenererliens.h"

#include "model/catalogues.h"
#include "modules/conteneur.h"
#include "tools/liens.h"
#include "tools/ui/cadre.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

DialGenererLiens::DialGenererLiens(QWidget* parent)
    : QWidget(parent)
{
    using namespace outils::ui;
    PreparerCadre(this, QStringLiteral("Générer les liens sur les références"));
    caseArborescence = Case(
        QStringLiteral("Génération dans tous les fichiers du dossier et de ses sous-dossiers"), false);
    caseNomsLongs = Case(QStringLiteral("Remplacer les noms abrégés par les noms longs"), false);
    // Prefilled with the default version's abbreviation, and the reader may overwrite it.
    champAbreviation = Champ(QStringLiteral("background-color: white; color: black"),
                             data::AbbreviationVersion(data::VersionParDefaut));
    journal = Journal();
    auto* bouton = Bouton(QStringLiteral("Générer"));
    Disposer(this, {caseArborescence, caseNomsLongs,
                    Etiquette(QStringLiteral("Abréviation du nom de la bible")), champAbreviation,
                    journal, bouton});
    connect(caseArborescence, &QCheckBox::toggled, this, &DialGenererLiens::SelectionFichiers);
    connect(caseNomsLongs, &QCheckBox::toggled, this, &DialGenererLiens::SelectionNoms);
    connect(bouton, &QPushButton::clicked, this, &DialGenererLiens::Generer);
    ValiderParEntree(this, bouton);
}

void DialGenererLiens::SelectionFichiers(bool valeur)
{
    arborescence = valeur;
}

void DialGenererLiens::SelectionNoms(bool valeur)
{
    nomsLongs = valeur;
}

void DialGenererLiens::Generer()
{
    const QString fichier = outils::ui::ChoisirFichier(
        QStringLiteral("Ouvrir un fichier HTML"), QStringLiteral("Fichier HTML (*.htm *.html *.xhtml)"));
    // A cancelled picker writes nothing to the log.
    if (fichier.isEmpty())
        return;
    // The abbreviation is the field's text as it stands, even when empty. The folder of the picked
    // file is where a tree-wide run starts.
    outils::ui::AfficherJournal(journal, outils::RapportGenererLiens(outils::NomDossier(fichier), fichier,
                                                                     arborescence, champAbreviation->text(),
                                                                     nomsLongs));
}

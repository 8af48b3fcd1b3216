/*
 * Builds the commentary conversion dialog and, on Convertir, converts from a picked HTML file and
 * shows the returned report in the log box. The arborescence and latin1 flags follow their check
 * boxes through the toggled slots. The boxes start in the same states as the flags, checked and
 * unchecked, so the two agree even before the reader touches them.
 */
#include "tools/ui/dialconvcommentaire.h"

#include "modules/conteneur.h"
#include "tools/conversion_commentaire.h"
#include "tools/ui/cadre.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

DialConvCommentaire::DialConvCommentaire(QWidget* parent)
    : QWidget(parent)
{
    using namespace outils::ui;
    PreparerCadre(this, QStringLiteral("Conversion commentaire VM2 vers VM3"));
    caseArborescence = Case(
        QStringLiteral("Conversion de tous les fichiers du dossier et de ses sous-dossiers"), true);
    caseLatin1 = Case(QStringLiteral("Conversion ISO Latin 1 en UTF-8"), false);
    journal = Journal();
    auto* bouton = Bouton(QStringLiteral("Convertir"));
    Disposer(this, {caseArborescence, caseLatin1, journal, bouton});
    connect(caseArborescence, &QCheckBox::toggled, this, &DialConvCommentaire::selectionFichier);
    connect(caseLatin1, &QCheckBox::toggled, this, &DialConvCommentaire::selectionUTF8);
    connect(bouton, &QPushButton::clicked, this, &DialConvCommentaire::Convertir);
    ValiderParEntree(this, bouton);
}

void DialConvCommentaire::selectionFichier(bool valeur)
{
    arborescence = valeur;
}

void DialConvCommentaire::selectionUTF8(bool valeur)
{
    latin1 = valeur;
}

void DialConvCommentaire::Convertir()
{
    const QString fichier = outils::ui::ChoisirFichier(
        QStringLiteral("Ouvrir un fichier HTML"), QStringLiteral("Fichier HTML (*.htm *.html *.xhtml)"));
    // A cancelled picker leaves the log as it was.
    if (fichier.isEmpty())
        return;
    // The picked file's folder is passed as the root, which a tree-wide conversion uses along with
    // its subfolders.
    outils::ui::AfficherJournal(journal, outils::ConvertirCommentairesVM2(fichier, outils::NomDossier(fichier),
                                                                          arborescence, latin1));
}

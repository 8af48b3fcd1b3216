/*
 * Builds the Bible conversion dialog: two check boxes, a log box and a Convertir button that
 * converts from a picked XML file and shows the report. The options are read from the boxes at
 * click time, and no state is kept between clicks.
 */
#include "tools/ui/dialxmlvershtml.h"

#include "modules/conteneur.h"
#include "tools/conversion_bible.h"
#include "tools/ui/cadre.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

DialXMLVersHTML::DialXMLVersHTML(QWidget* parent)
    : QWidget(parent)
{
    using namespace outils::ui;
    PreparerCadre(this, QStringLiteral("Conversion bible VM2 vers VM3"));
    caseTous = Case(QStringLiteral("Convertir tous les fichiers XML du dossier"), true);
    caseOe = Case(QStringLiteral("Conversion du oe en œ"), false);
    journal = Journal();
    auto* bouton = Bouton(QStringLiteral("Convertir"));
    Disposer(this, {Etiquette(QStringLiteral("Mode de conversion")), caseTous,
                    Etiquette(QStringLiteral("Options")), caseOe, journal, bouton});
    connect(bouton, &QPushButton::clicked, this, &DialXMLVersHTML::Convertir);
    ValiderParEntree(this, bouton);
}

void DialXMLVersHTML::Convertir()
{
    // Only a full check counts; any other state reads as false.
    const bool tous = caseTous->checkState() == Qt::Checked;
    const bool oe = caseOe->checkState() == Qt::Checked;
    const QString fichier =
        outils::ui::ChoisirFichier(QStringLiteral("Ouvrir un fichier XML"), QStringLiteral("XML (*.xml)"));
    // A cancelled picker still writes a line to the log, giving the count of converted files, here
    // zero.
    if (fichier.isEmpty()) {
        outils::ui::AfficherJournal(journal, outils::LigneFichiersConvertis(0));
        return;
    }
    // The picked file's folder is passed along with the file, for the case where every XML file of
    // that folder is converted.
    outils::ui::AfficherJournal(journal, outils::ConvertirBiblesVM2(outils::NomDossier(fichier), fichier, tous, oe));
}

/*
 * Builds the concordance dialog: an image, an orange "Version" label and a combo of the installed
 * versions on the first grid row, and an "Afficher" button spanning all three columns of the
 * second. The button, or Enter through ValiderParEntree, runs boutonClique, which reads the chosen
 * version's number from the combo's item data, opens that version's concordance window and then
 * closes the dialog.
 */
#include "search/ui/dialconcordance.h"

#include "runtime/globals.h"
#include "search/ui/fenconcordance.h"
#include "tools/ui/cadre.h"
#include "tools/ui/police.h"
#include "windows/reading/ouverture.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

DialConcordance::DialConcordance(QWidget* parent)
    : QWidget(parent)
{
    outils::ui::PreparerCadre(this, QStringLiteral("Concordance de la Bible"));
    const QFont police = PoliceCaracteres();
    auto* grille = new QGridLayout;

    image = new QLabel;
    image->setPixmap(QPixmap(resDir + QStringLiteral("/images/app.png")));
    grille->addWidget(image, 0, 0);
    etiquette = new QLabel(QStringLiteral("Version"));
    etiquette->setFont(police);
    etiquette->setStyleSheet(QStringLiteral("color: #FF4500"));
    grille->addWidget(etiquette, 0, 1);
    comboVersion = new QComboBox;
    comboVersion->setFont(police);
    comboVersion->setCursor(Qt::PointingHandCursor);
    // A current version that is not installed presets the first one.
    ouverture::RemplirVersions(comboVersion, selections.selectedVersion);
    grille->addWidget(comboVersion, 0, 2);

    bouton = new QPushButton(QStringLiteral("Afficher"));
    bouton->setFont(police);
    bouton->setCursor(Qt::PointingHandCursor);
    // Without any installed version there is nothing to show.
    bouton->setEnabled(comboVersion->count() > 0);
    grille->addWidget(bouton, 1, 0, 1, 3);
    setLayout(grille);

    connect(bouton, &QPushButton::clicked, this, &DialConcordance::boutonClique);
    outils::ui::ValiderParEntree(this, bouton);
}

void DialConcordance::boutonClique()
{
    // With no current item, as in an empty combo, the invalid data converts to 0, so nothing
    // opens; the dialog closes in every case.
    const int version = comboVersion->currentData().toInt();
    if (version > 0)
        OuvrirFenConcordance(version);
    close();
}

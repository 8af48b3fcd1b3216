/*
 * Lets the user pick a version and opens its table of section titles in a printable page window.
 * The member `version` follows the combo from construction on. "Calculer", or Enter, passes it to
 * OuvrirSommaire, which gives ouverture::OuvrirIndex the page composer, the record writer and a
 * factory for the window. At start-up LireSommaire rebuilds the page from a stored record, and
 * InscriptionSommaire ties that record kind and the "SommaireTitres" action to these functions.
 */
#include "windows/comparison/dialsommaire.h"

#include "desktop/absences.h"
#include "desktop/enregistrements.h"
#include "desktop/ui/principale.h"
#include "pages/sommaire.h"
#include "runtime/globals.h"
#include "tools/ui/cadre.h"
#include "tools/ui/police.h"
#include "windows/comparison/core/etats.h"
#include "windows/reading/ouverture.h"
#include "windows/reference/fenwebimprimer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The summary page is named after the window number the opener gives it.
bool ComposerSommaire(int version, const QString&)
{
    // The QString argument is ignored: only the version and num_fenetre shape the page.
    return data::AfficherSommaireTitre(version, num_fenetre);
}

} // namespace

DialSommaire::DialSommaire(QWidget* parent)
    : QWidget(parent)
{
    outils::ui::PreparerCadre(this, QStringLiteral("Sommaire des titres d'une version de la Bible"));
    auto* grille = new QGridLayout;
    auto* etiquette = new QLabel(QStringLiteral("Version"));
    etiquette->setFont(PoliceCaracteres());
    etiquette->setStyleSheet(QStringLiteral("color: #FF4500"));
    grille->addWidget(etiquette, 0, 0);
    combo = new QComboBox;
    combo->setFont(PoliceCaracteres());
    combo->setCursor(Qt::PointingHandCursor);
    ouverture::RemplirVersions(combo, selections.selectedVersion);
    grille->addWidget(combo, 1, 0);
    bouton = new QPushButton(QStringLiteral("Calculer"));
    bouton->setFont(PoliceCaracteres());
    bouton->setCursor(Qt::PointingHandCursor);
    grille->addWidget(bouton, 2, 0);
    setLayout(grille);
    // Read here because the combo was filled before its signal is connected on the next line.
    version = combo->currentData().toInt();

    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DialSommaire::SelectionVersion);
    connect(bouton, &QPushButton::clicked, this, &DialSommaire::CalculerSommaire);
    outils::ui::ValiderParEntree(this, bouton);
}

void DialSommaire::SelectionVersion(int index)
{
    // An index of -1 gives an empty QVariant, so the version becomes 0.
    version = combo->itemData(index).toInt();
}

void DialSommaire::CalculerSommaire()
{
    OuvrirSommaire(version);
    close();
}

FenWebImprimer* OuvrirSommaire(int version)
{
    return ouverture::OuvrirIndex(&ComposerSommaire, &bureau::EcrireSommaire, version,
                                  [](const QString& page) { return new FenWebImprimer(page, num_fenetre); });
}

void bureau::LireSommaire(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    // The geometry is applied only when a window came back; a null return leaves nothing to place.
    if (OuvrirSommaire(comparaison::LireVersionSommaire(champs)))
        AppliquerGeometrie(champs.geometrie());
}

bureau::InscriptionFenetre InscriptionSommaire()
{
    return {"DialSommaire",
            {{bureau::genre::Sommaire, &bureau::LireSommaire}},
            {{"SommaireTitres",
              [] { outils::ui::OuvrirCentre(new DialSommaire(nullptr), bureau::FenetrePrincipale()); },
              {},
              &bureau::AbsenceVersions}},
            {}};
}

/*
 * Builds the verse numbering dialog: a version list, a log box and a Calculer button that writes
 * the chosen version's versification report into the log. The version number is kept in a field
 * that SelectionVersion updates from the list.
 */
#include "tools/ui/dialversification.h"

#include "model/catalogues.h"
#include "runtime/globals.h"
#include "tools/ui/cadre.h"
#include "tools/versification.h"
#include "windows/reading/ouverture.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

DialVersification::DialVersification(QWidget* parent)
    : QWidget(parent)
{
    using namespace outils::ui;
    PreparerCadre(this, QStringLiteral("Numérotation des versets d'une version"));
    comboVersions = new QComboBox;
    comboVersions->setCursor(Qt::PointingHandCursor);
    // Filled with the installed versions and given the program's selected version.
    ouverture::RemplirVersions(comboVersions, selections.selectedVersion);
    // Called by hand because the signal is connected only afterwards. Without this call, version
    // would stay 0 until the reader changes the list.
    SelectionVersion(comboVersions->currentIndex());
    journal = Journal();
    auto* bouton = Bouton(QStringLiteral("Calculer"));
    Disposer(this, {Etiquette(QStringLiteral("Version")), comboVersions, journal, bouton});
    connect(comboVersions, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DialVersification::SelectionVersion);
    connect(bouton, &QPushButton::clicked, this, &DialVersification::CalculerVersification);
    ValiderParEntree(this, bouton);
}

void DialVersification::SelectionVersion(int index)
{
    // Each item's data holds its version number. Index -1, as with an empty list, gives version 0.
    version = index >= 0 ? comboVersions->itemData(index).toInt() : 0;
}

void DialVersification::CalculerVersification()
{
    outils::ui::AfficherJournal(journal, outils::RapportVersification(version));
}

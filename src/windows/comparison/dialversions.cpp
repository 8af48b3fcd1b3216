/*
 * Shared body of the two-, three- and four-version comparison dialogs. Place 1 reuses the common
 * version combo. Places 2 up to `places` are built by CreerPlace on rows 1 to places-1, each bound
 * to its own stored selection, and places 3 and 4 get a tick box when the subclass passes a flag.
 * A box is ticked while its flag is false; both its slot and "Afficher" write the negation back,
 * so the flag outlives the dialog for the run. "Afficher" sends the versions of the shown places,
 * in order and with the interlinear choice, to OuvrirFenVersions.
 */
#include "windows/comparison/dialversions.h"

#include "runtime/globals.h"
#include "tools/ui/police.h"
#include "tools/ui/radios.h"
#include "windows/comparison/fenversions.h"
#include "windows/reading/ouverture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

// These start false, so each box starts ticked and its place shown.
bool Dial3Versions::flag_cocher3 = false;
bool Dial4Versions::flag_cocher3 = false;
bool Dial4Versions::flag_cocher4 = false;

DialVersions::DialVersions(const QString& titre, int places_, bool* cocher3, bool* cocher4, QWidget* parent)
    : DialSelectionChapitre(titre, parent),
      places(places_),
      cocher{cocher3, cocher4}
{
    CreerIcone(3);
    CreerComboVersion(0, QStringLiteral("Version 1"));
    combos[0] = comboVersion;
    int* selectionsPlaces[] = {&selections.selectedVersion2, &selections.selectedVersion3,
                               &selections.selectedVersion4};
    for (int place = 2; place <= places; ++place)
        combos[place - 1] = CreerPlace(place, *selectionsPlaces[place - 2]);
    // Rows 0 to places-1 hold the versions; with three places the book goes on row 3, the chapter
    // on 4, the options on 5, "Affichage" on 6 and the button on 7.
    int ligne = places;
    CreerComboLivre(ligne++);
    CreerComboChapitre(ligne++);
    CreerOptions(ligne++);

    CreerEtiquette(ligne, QStringLiteral("Affichage"));
    auto* groupe = new QGroupBox;
    auto* colonne = new QVBoxLayout;
    colonnes = new QRadioButton(QStringLiteral("Colonnes"));
    interlineaire = new QRadioButton(QStringLiteral("Interlinéaire"));
    for (QRadioButton* radio : {colonnes, interlineaire}) {
        radio->setFont(PoliceCaracteres());
        radio->setCursor(Qt::PointingHandCursor);
        colonne->addWidget(radio);
    }
    (flag_interlineaire ? interlineaire : colonnes)->setChecked(true);
    groupe->setLayout(colonne);
    outils::ui::GrouperRadios({colonnes, interlineaire});
    grille->addWidget(groupe, ligne++, 2);
    CreerBoutonAfficher(ligne, places > 2 ? 4 : 3);

    ConnecterCommun();
    ConnecterChapitre();
    // Indexed by place minus 2, matching selectionsPlaces above.
    void (DialVersions::*slotsVersions[])(int) = {&DialVersions::selectionVersion2, &DialVersions::selectionVersion3,
                                                  &DialVersions::selectionVersion4};
    for (int place = 2; place <= places; ++place)
        connect(combos[place - 1], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                slotsVersions[place - 2]);
    if (casesPlaces[0])
        connect(casesPlaces[0], &QCheckBox::stateChanged, this, &DialVersions::selectionCocher3);
    if (casesPlaces[1])
        connect(casesPlaces[1], &QCheckBox::stateChanged, this, &DialVersions::selectionCocher4);
    ConnecterOptions();
    // "Colonnes" has no slot of its own: checking it unchecks the other.
    connect(interlineaire, &QRadioButton::toggled, this, &DialVersions::selectionInterlineaire);
}

QComboBox* DialVersions::CreerPlace(int place, int& selection)
{
    QComboBox* combo = CreerCombo(place - 1, QStringLiteral("Version %1").arg(place));
    // A version that is not installed shows the first one and stays stored
    // until the combo is changed.
    ouverture::RemplirVersions(combo, selection);
    // cocher[0] serves place 3 and cocher[1] place 4; a null flag leaves the place without a box,
    // and such a place is always shown.
    if (place >= 3 && cocher[place - 3]) {
        auto* boite = new QCheckBox;
        boite->setCursor(Qt::PointingHandCursor);
        // Ticked means shown: a false flag, as at the first opening, ticks the box.
        boite->setChecked(!*cocher[place - 3]);
        grille->addWidget(boite, place - 1, 3);
        casesPlaces[place - 3] = boite;
    }
    return combo;
}

QComboBox* DialVersions::ComboPlace(int place) const
{
    return place >= 1 && place <= places ? combos[place - 1] : nullptr;
}

QCheckBox* DialVersions::CasePlace(int place) const
{
    // Place 3 or 4 maps to index 0 or 1; a place that got no box gives its null slot.
    return place == 3 || place == 4 ? casesPlaces[place - 3] : nullptr;
}

void DialVersions::selectionVersion2(int index)
{
    selections.selectedVersion2 = combos[1]->itemData(index).toInt();
}

void DialVersions::selectionVersion3(int index)
{
    selections.selectedVersion3 = combos[2]->itemData(index).toInt();
}

void DialVersions::selectionVersion4(int index)
{
    selections.selectedVersion4 = combos[3]->itemData(index).toInt();
}

void DialVersions::selectionCocher3(int etat)
{
    // Qt::Unchecked is 0, so the flag is true only for an unticked box; a partial state counts as
    // ticked.
    if (cocher[0])
        *cocher[0] = etat == 0;
}

void DialVersions::selectionCocher4(int etat)
{
    if (cocher[1])
        *cocher[1] = etat == 0;
}

void DialVersions::selectionInterlineaire(bool coche)
{
    // toggled fires on both checking and unchecking, so choosing Colonnes sets the flag false.
    flag_interlineaire = coche;
}

void DialVersions::boutonClique()
{
    // The places shown, in their order: the first two always, the third
    // and fourth when their box is ticked.
    QVector<int> versions;
    for (int place = 1; place <= places; ++place) {
        // Null for places 1 and 2 and for a place without a box.
        QCheckBox* boite = CasePlace(place);
        if (boite)
            *cocher[place - 3] = !boite->isChecked();
        // With four places and box 3 unticked, the window gets the versions of places 1, 2 and 4.
        if (!boite || boite->isChecked())
            versions << combos[place - 1]->currentData().toInt();
    }
    const int livre = LivreChoisi();
    const int chapitre = ChapitreChoisi();
    EcrireFiltre();
    OuvrirFenVersions(versions, livre, chapitre, selections.selectedFiltre.toLatin1(), ouverture::NotesSelection(),
                      interlineaire->isChecked());
    close();
}

Dial2Versions::Dial2Versions(QWidget* parent)
    : DialVersions(QStringLiteral("Comparer deux versions de la Bible"), 2, nullptr, nullptr, parent)
{
}

Dial3Versions::Dial3Versions(QWidget* parent)
    : DialVersions(QStringLiteral("Comparer jusqu'à trois versions de la Bible"), 3, &flag_cocher3, nullptr, parent)
{
}

Dial4Versions::Dial4Versions(QWidget* parent)
    : DialVersions(QStringLiteral("Comparer jusqu'à quatre versions de la Bible"), 4, &flag_cocher3, &flag_cocher4,
                   parent)
{
}

#pragma once
// The comparison dialogs: "Comparer deux versions de la Bible", "Comparer
// jusqu'à trois versions de la Bible" and "Comparer jusqu'à quatre versions
// de la Bible". Besides the book, the chapter and the display options they
// choose the versions of each place and the presentation, in columns
// ("Colonnes") or verse by verse ("Interlinéaire"); "Afficher" opens the
// window of the places shown.
//
// Version 1 is preset from the current version and serves the window only;
// versions 2 to 4 and the presentation are current selections
// (selections.selectedVersion2…4, flag_interlineaire), stored as soon as
// they change. The third and fourth places have a box that says whether
// the place is shown; unticked, the dialog opens a window of fewer
// versions. Each dialog remembers its boxes for the run.

#include "windows/reading/dialselection.h"

class QCheckBox;
class QRadioButton;

class DialVersions : public DialSelectionChapitre
{
    Q_OBJECT
public:
    // The version combo of place 1 to 4 (null past the dialog's places).
    QComboBox* ComboPlace(int place) const;
    // The box of place 3 or 4 (null when the dialog has none).
    QCheckBox* CasePlace(int place) const;
    QRadioButton* RadioColonnes() const { return colonnes; }
    QRadioButton* RadioInterlineaire() const { return interlineaire; }

public slots:
    void boutonClique() override;
    void selectionVersion2(int index);
    void selectionVersion3(int index);
    void selectionVersion4(int index);
    void selectionCocher3(int etat);
    void selectionCocher4(int etat);
    void selectionInterlineaire(bool coche);

protected:
    // `places` 2 to 4; `cocher3` and `cocher4`: the dialog's flags of
    // places 3 and 4 (true while the box is unticked), null for a place the
    // dialog does not have.
    DialVersions(const QString& titre, int places, bool* cocher3, bool* cocher4, QWidget* parent);

private:
    QComboBox* CreerPlace(int place, int& selection);

    int places;
    bool* cocher[2];
    QComboBox* combos[4] = {};
    QCheckBox* casesPlaces[2] = {};
    QRadioButton* colonnes = nullptr;
    QRadioButton* interlineaire = nullptr;
};

class Dial2Versions : public DialVersions
{
    Q_OBJECT
public:
    explicit Dial2Versions(QWidget* parent = nullptr);
};

class Dial3Versions : public DialVersions
{
    Q_OBJECT
public:
    explicit Dial3Versions(QWidget* parent = nullptr);
    // True while this dialog's version-3 box is unticked (the run only).
    static bool flag_cocher3;
};

class Dial4Versions : public DialVersions
{
    Q_OBJECT
public:
    explicit Dial4Versions(QWidget* parent = nullptr);
    // This dialog's own boxes, apart from the three-version dialog's.
    static bool flag_cocher3;
    static bool flag_cocher4;
};

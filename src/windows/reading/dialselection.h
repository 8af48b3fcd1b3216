#pragma once
// The selection dialog every "Afficher …" command of the Bible menu opens:
// a parentless window-modal widget with a grid of labelled controls
// (version, book, chapter, verse…), the eight display options and an
// "Afficher" button that opens the window and closes the dialog.
//
// The controls are preset from the current selections (selections.selectedVersion,
// selections.selectedLivre, selections.selectedChapitre, selections.selectedVerset, selections.selectedFiltre) and
// write every change of book, chapter, verse or option back at once, so
// the next dialog opens on the same choice; the version chosen serves only
// the window opened (selections.selectedVersion is read, never written).
//
// Choosing another version keeps the place shown when the version holds
// its book, and otherwise moves to the nearest place it holds
// (lieu::Proche), through the combos, so that the current selections
// follow as they do for a change made by hand. Enter does what "Afficher"
// does, from whichever control has the focus; Escape closes the dialog.
//
// A dialog class builds its rows with the Creer… helpers, in row order,
// then connects its controls once every preset is made (Connecter…), so
// that building it runs none of its slots.

#include "windows/reading/core/lieu.h"

#include <QVector>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

class DialSelection : public QWidget
{
    Q_OBJECT
public:
    QComboBox* ComboVersion() const { return comboVersion; }
    QComboBox* ComboLivre() const { return comboLivre; }
    QPushButton* BoutonAfficher() const { return boutonAfficher; }
    // The eight option boxes, in their order ("Titres" … "Liens glossaire").
    QCheckBox* CaseOption(int i) const { return i >= 0 && i < 8 ? cases[i] : nullptr; }

    // Book combo positions: books 1-39 at 0-38, a separator at 39, books
    // 40-47 at 40-47, a separator at 48, books 48-74 at 49-75.
    static int PositionDuLivre(int livre);
    // The book at a position: 0 for -1, a separator or a position past the
    // list.
    static int LivreALaPosition(int position);

public slots:
    // Greys the books the version of combo item `index` lacks; the place
    // shown stays when the version holds its book, else the dialog moves
    // to the nearest place the version holds (Placer).
    void selectionVersion(int index);
    void selectionTitres(int etat);
    void selectionReferencesSections(int etat);
    void selectionNumerosVersets(int etat);
    void selectionNotes(int etat);
    void selectionImages(int etat);
    void selectionEncadres(int etat);
    void selectionLiensReferences(int etat);
    void selectionLiensGlossaire(int etat);

protected:
    DialSelection(const QString& titre, QWidget* parent);

    // Rows of the grid: the text label in column 1 ("color: #FF4500"), the
    // control in column 2.
    QLabel* CreerEtiquette(int ligne, const QString& texte);
    QComboBox* CreerCombo(int ligne, const QString& etiquette);
    // The application picture at row 0, column 0, over `lignes` rows.
    void CreerIcone(int lignes);
    // "Version" (or the label given): the installed versions, preset from
    // selections.selectedVersion.
    void CreerComboVersion(int ligne, const QString& etiquette = QStringLiteral("Version"));
    // "Livre": preset from selections.selectedLivre, replaced (and stored
    // back) by the first book the preset version holds when it is -1 or out
    // of range; a book the version lacks moves the current selections to
    // the nearest place it holds (lieu::Proche).
    void CreerComboLivre(int ligne);
    // "Filtre": the eight boxes, preset from selections.selectedFiltre.
    void CreerOptions(int ligne);
    // Across the grid's `colonnes` first columns.
    void CreerBoutonAfficher(int ligne, int colonnes = 3);
    // Button, version combo, book combo (to the derived class's
    // selectionLivre) and the eight boxes.
    void ConnecterCommun();
    void ConnecterOptions();
    // Fills a combo with "1" … "n" (item data 1 … n), showing n rows.
    static void RemplirNombres(QComboBox* combo, int n);
    // A combo of "1" … "n" preset from `selection` (a current selection,
    // stored back as 1 when it lies outside 1..n).
    QComboBox* CreerComboNombres(int ligne, const QString& etiquette, int n, int& selection);

    // All nine characters of selections.selectedFiltre from the boxes.
    void EcrireFiltre();
    // The version of the version combo's current item (0 when none).
    int VersionChoisie() const;
    int LivreChoisi() const;

    // The derived class's slots: the "Afficher" button and the book combo.
    virtual void boutonClique() = 0;
    virtual void selectionLivre(int position) = 0;

    // The place the dialog shows; a dialog without a verse combo gives
    // verse 1, and one without a chapter combo chapter 1.
    virtual lieu::Lieu LieuAffiche() const;
    // Shows `lieu` through the combos, whose slots store it as for a
    // change made by hand: here the book, a derived class the rest.
    virtual void Placer(const lieu::Lieu& lieu);

    QGridLayout* grille = nullptr;
    QComboBox* comboVersion = nullptr;
    QComboBox* comboLivre = nullptr;
    QPushButton* boutonAfficher = nullptr;
    QCheckBox* cases[8] = {};

private:
    // Enables the books `version` holds in the book combo and disables the
    // others, without changing its current book; which books it holds
    // (LivresDisponibles).
    QVector<int> MarquerLivres(int version);
    // The first book `livres` holds, 0 for none.
    static int PremierLivre(const QVector<int>& livres);
    void EcrireOption(int caractere, int etat);
};

// A selection dialog with a chapter combo below its book combo: a book
// change refills the chapters, which makes chapter 1 current; a chapter
// change is stored at once, with verse 1.
class DialSelectionChapitre : public DialSelection
{
    Q_OBJECT
public:
    QComboBox* ComboChapitre() const { return comboChapitre; }

public slots:
    void selectionLivre(int position) override;
    void selectionChapitre(int index);

protected:
    using DialSelection::DialSelection;

    // "Chapitre": "1" … the chapters of selections.selectedLivre, preset
    // from selections.selectedChapitre (stored back as 1 when out of range).
    void CreerComboChapitre(int ligne);
    // The chapter combo to selectionChapitre.
    void ConnecterChapitre();
    int ChapitreChoisi() const;

    lieu::Lieu LieuAffiche() const override;
    void Placer(const lieu::Lieu& lieu) override;

    QComboBox* comboChapitre = nullptr;
};

/*
 * Implements the shared selection dialog. Derived dialogs build their grid row by row with the
 * Creer… helpers, each preset from the current selections. They then wire the controls with the
 * Connecter… helpers, whose slots write changes back. Two separators in the book combo offset book
 * positions, and PositionDuLivre and LivreALaPosition convert between the two. Choosing a version
 * greys the books it lacks. Through the virtual LieuAffiche and Placer, the combos then move to
 * the nearest place it holds, so their own slots store that place.
 */
#include "windows/reading/dialselection.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "runtime/globals.h"
#include "tools/ui/cadre.h"
#include "tools/ui/police.h"
#include "windows/reading/core/lieu.h"
#include "windows/reading/ouverture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// The box labels, in the same order as cases and as the slots wired in ConnecterOptions.
const char* const optionsTextes[8] = {"Titres", "Références de section", "Numéros de versets", "Notes",
                                      "Images", "Encadrés", "Liens références", "Liens glossaire"};
// The character of selections.selectedFiltre each box presets from and writes to;
// "Notes" writes the next one as well.
const int optionsCaracteres[8] = {0, 1, 2, 3, 5, 6, 7, 8};

// Pads selections.selectedFiltre with '1' up to nine characters, so every index used by
// CreerOptions and EcrireOption exists. A missing option therefore reads as on, and a longer
// filter is left untouched.
void CompleterFiltre()
{
    if (selections.selectedFiltre.size() < 9)
        selections.selectedFiltre += QString(9 - selections.selectedFiltre.size(), QLatin1Char('1'));
}

} // namespace

// The grid is the dialog's layout from the start, so every widget the helpers add to it is
// reparented to the dialog.
DialSelection::DialSelection(const QString& titre, QWidget* parent)
    : QWidget(parent)
{
    outils::ui::PreparerCadre(this, titre);
    grille = new QGridLayout;
    setLayout(grille);
}

int DialSelection::PositionDuLivre(int livre)
{
    if (livre < 1 || livre > data::NombreLivres)
        return -1;
    // Each separator before a book shifts it by one: book 39 goes to 38, book 40 to 40, book 48 to
    // 49, book 74 to 75. A book below 1 or above NombreLivres gives -1.
    return livre - 1 + (livre >= 40 ? 1 : 0) + (livre >= 48 ? 1 : 0);
}

int DialSelection::LivreALaPosition(int position)
{
    // The inverse of PositionDuLivre. Positions 39 and 48, the separators, fall in no branch and
    // give 0, as do -1 and any position past 75.
    if (position >= 0 && position < 39)
        return position + 1;
    if (position >= 40 && position <= 47)
        return position;
    if (position >= 49 && position <= 75)
        return position - 1;
    return 0;
}

QLabel* DialSelection::CreerEtiquette(int ligne, const QString& texte)
{
    auto* etiquette = new QLabel(texte);
    etiquette->setFont(PoliceCaracteres());
    etiquette->setStyleSheet(QStringLiteral("color: #FF4500"));
    grille->addWidget(etiquette, ligne, 1);
    return etiquette;
}

QComboBox* DialSelection::CreerCombo(int ligne, const QString& etiquette)
{
    CreerEtiquette(ligne, etiquette);
    auto* combo = new QComboBox;
    combo->setFont(PoliceCaracteres());
    combo->setCursor(Qt::PointingHandCursor);
    grille->addWidget(combo, ligne, 2);
    return combo;
}

void DialSelection::CreerIcone(int lignes)
{
    auto* icone = new QLabel;
    icone->setPixmap(QPixmap(resDir + QStringLiteral("/images/app.png")));
    grille->addWidget(icone, 0, 0, lignes, 1);
}

void DialSelection::CreerComboVersion(int ligne, const QString& etiquette)
{
    comboVersion = CreerCombo(ligne, etiquette);
    ouverture::RemplirVersions(comboVersion, selections.selectedVersion);
}

void DialSelection::CreerComboLivre(int ligne)
{
    comboLivre = CreerCombo(ligne, QStringLiteral("Livre"));
    comboLivre->addItems(data::ListeLivresBibliques());
    // The separators go in after the books. The first one, at 39, pushes books 40 onward up by
    // one, so the second, at 48, lands just before book 48. This is the layout PositionDuLivre
    // assumes.
    comboLivre->insertSeparator(39);
    comboLivre->insertSeparator(48);
    // Books are greyed before the preset below. livres.value(b, 1) treats a book missing from the
    // vector as held.
    const QVector<int> livres = MarquerLivres(selections.selectedVersion);
    // A book 0 is kept (no current book); a book out of range, which only
    // damaged preferences can bring, is treated like "none chosen". A book
    // the version lacks, left by a dialog on another version, gives way to
    // the nearest place the version holds.
    if (selections.selectedLivre < 0 || selections.selectedLivre > data::NombreLivres) {
        selections.selectedLivre = PremierLivre(livres);
    } else if (selections.selectedLivre > 0 && livres.value(selections.selectedLivre, 1) == 0) {
        const lieu::Lieu proche = lieu::Proche(
            livres, {selections.selectedLivre, selections.selectedChapitre, selections.selectedVerset});
        selections.selectedLivre = proche.livre;
        selections.selectedChapitre = proche.chapitre;
        selections.selectedVerset = proche.verset;
    }
    // No slot is connected yet, so this runs nothing. Book 0 maps to -1 and leaves the combo with
    // no current item.
    comboLivre->setCurrentIndex(PositionDuLivre(selections.selectedLivre));
}

void DialSelection::CreerOptions(int ligne)
{
    CompleterFiltre();
    CreerEtiquette(ligne, QStringLiteral("Filtre"));
    auto* groupe = new QGroupBox;
    auto* colonne = new QVBoxLayout;
    for (int i = 0; i < 8; ++i) {
        cases[i] = new QCheckBox(QString::fromUtf8(optionsTextes[i]));
        cases[i]->setFont(PoliceCaracteres());
        cases[i]->setCursor(Qt::PointingHandCursor);
        // A box is checked only when its character is '1'; any other character reads as off.
        cases[i]->setChecked(selections.selectedFiltre.at(optionsCaracteres[i]) == QLatin1Char('1'));
        colonne->addWidget(cases[i]);
    }
    groupe->setLayout(colonne);
    grille->addWidget(groupe, ligne, 2);
}

void DialSelection::CreerBoutonAfficher(int ligne, int colonnes)
{
    boutonAfficher = new QPushButton(QStringLiteral("Afficher"));
    boutonAfficher->setFont(PoliceCaracteres());
    boutonAfficher->setCursor(Qt::PointingHandCursor);
    grille->addWidget(boutonAfficher, ligne, 0, 1, colonnes);
    outils::ui::ValiderParEntree(this, boutonAfficher);
}

void DialSelection::ConnecterCommun()
{
    // The lambdas call through the virtual boutonClique and selectionLivre, so the derived class's
    // overrides run.
    connect(boutonAfficher, &QPushButton::clicked, this, [this] { boutonClique(); });
    connect(comboVersion, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DialSelection::selectionVersion);
    connect(comboLivre, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int position) { selectionLivre(position); });
}

void DialSelection::ConnecterOptions()
{
    // Member-function pointers in the same order as cases, so box i reaches the slot for its own
    // option.
    void (DialSelection::*actions[8])(int) = {
        &DialSelection::selectionTitres, &DialSelection::selectionReferencesSections,
        &DialSelection::selectionNumerosVersets, &DialSelection::selectionNotes,
        &DialSelection::selectionImages, &DialSelection::selectionEncadres,
        &DialSelection::selectionLiensReferences, &DialSelection::selectionLiensGlossaire};
    for (int i = 0; i < 8; ++i)
        connect(cases[i], &QCheckBox::stateChanged, this, actions[i]);
}

void DialSelection::RemplirNombres(QComboBox* combo, int n)
{
    combo->clear();
    // qMax keeps at least one visible row when n is 0.
    combo->setMaxVisibleItems(qMax(1, n));
    for (int i = 1; i <= n; ++i)
        combo->addItem(QString::number(i), i);
}

QComboBox* DialSelection::CreerComboNombres(int ligne, const QString& etiquette, int n, int& selection)
{
    QComboBox* combo = CreerCombo(ligne, etiquette);
    RemplirNombres(combo, n);
    // An out-of-range selection is reset through the reference, so the stored value matches the
    // preset: selection 5 with n = 3 becomes 1, at index 0.
    if (selection < 1 || selection > n)
        selection = 1;
    combo->setCurrentIndex(selection - 1);
    return combo;
}

void DialSelection::selectionVersion(int index)
{
    if (!comboLivre)
        return;
    // The book list stays; only which books can be chosen changes, so the
    // place shown is left alone unless the version lacks its book.
    const QVector<int> livres = MarquerLivres(comboVersion->itemData(index).toInt());
    const lieu::Lieu affiche = LieuAffiche();
    const lieu::Lieu proche = lieu::Proche(livres, affiche);
    // Placer runs only when the place must change, so a version that holds the shown book leaves
    // chapter and verse untouched.
    if (proche != affiche)
        Placer(proche);
}

QVector<int> DialSelection::MarquerLivres(int version)
{
    const QVector<int> livres = data::LivresDisponibles(version);
    // The cast yields null when the combo's model is not a QStandardItemModel, and the loop then
    // does nothing.
    auto* modele = qobject_cast<QStandardItemModel*>(comboLivre->model());
    for (int b = 1; b <= data::NombreLivres && modele; ++b) {
        if (QStandardItem* element = modele->item(PositionDuLivre(b)))
            element->setEnabled(livres.value(b, 1) != 0);
    }
    return livres;
}

lieu::Lieu DialSelection::LieuAffiche() const
{
    return {LivreChoisi(), 1, 1};
}

void DialSelection::Placer(const lieu::Lieu& lieu)
{
    comboLivre->setCurrentIndex(PositionDuLivre(lieu.livre));
}

int DialSelection::PremierLivre(const QVector<int>& livres)
{
    for (int b = 1; b <= data::NombreLivres; ++b) {
        // A book counts only when its value is exactly 1. A missing entry defaults to 1, so an
        // empty vector gives book 1.
        if (livres.value(b, 1) == 1)
            return b;
    }
    return 0;
}

void DialSelection::EcrireOption(int caractere, int etat)
{
    CompleterFiltre();
    // etat is a check state: any nonzero state, partial or checked, writes '1'.
    const QChar c = etat != 0 ? QLatin1Char('1') : QLatin1Char('0');
    selections.selectedFiltre[caractere] = c;
    // Character 4 has no box of its own and always follows Notes, character 3.
    if (caractere == 3)
        selections.selectedFiltre[4] = c;
}

void DialSelection::selectionTitres(int etat) { EcrireOption(0, etat); }
void DialSelection::selectionReferencesSections(int etat) { EcrireOption(1, etat); }
void DialSelection::selectionNumerosVersets(int etat) { EcrireOption(2, etat); }
void DialSelection::selectionNotes(int etat) { EcrireOption(3, etat); }
void DialSelection::selectionImages(int etat) { EcrireOption(5, etat); }
void DialSelection::selectionEncadres(int etat) { EcrireOption(6, etat); }
void DialSelection::selectionLiensReferences(int etat) { EcrireOption(7, etat); }
void DialSelection::selectionLiensGlossaire(int etat) { EcrireOption(8, etat); }

void DialSelection::EcrireFiltre()
{
    // 2 and 0 stand for the checked and unchecked states a box's signal would pass.
    for (int i = 0; i < 8; ++i)
        EcrireOption(optionsCaracteres[i], cases[i]->isChecked() ? 2 : 0);
}

int DialSelection::VersionChoisie() const
{
    return comboVersion->currentData().toInt();
}

int DialSelection::LivreChoisi() const
{
    return LivreALaPosition(comboLivre->currentIndex());
}

void DialSelectionChapitre::CreerComboChapitre(int ligne)
{
    comboChapitre = CreerComboNombres(ligne, QStringLiteral("Chapitre"), data::NombreChapitres(selections.selectedLivre),
                                      selections.selectedChapitre);
}

void DialSelectionChapitre::ConnecterChapitre()
{
    connect(comboChapitre, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DialSelectionChapitre::selectionChapitre);
}

void DialSelectionChapitre::selectionLivre(int position)
{
    selections.selectedLivre = LivreALaPosition(position);
    // Adding the first chapter makes it current, which stores chapter 1.
    RemplirNombres(comboChapitre, data::NombreChapitres(selections.selectedLivre));
}

void DialSelectionChapitre::selectionChapitre(int index)
{
    // Index 0 is chapter 1. Refilling the combo first clears it, which passes -1 and briefly
    // stores chapter 0, until the first added item stores chapter 1.
    selections.selectedChapitre = index + 1;
    selections.selectedVerset = 1;
}

int DialSelectionChapitre::ChapitreChoisi() const
{
    return comboChapitre->currentIndex() + 1;
}

lieu::Lieu DialSelectionChapitre::LieuAffiche() const
{
    // No verse is shown: a chapter change stores verse 1.
    return {LivreChoisi(), ChapitreChoisi(), 1};
}

void DialSelectionChapitre::Placer(const lieu::Lieu& lieu)
{
    // The book's slot refills the chapters at chapter 1; the chapter's
    // slot then stores the chapter, with verse 1.
    DialSelection::Placer(lieu);
    // This must follow the base call: only then are the chapters refilled for the new book, so
    // this index is valid and its slot stores the chapter.
    comboChapitre->setCurrentIndex(lieu.chapitre - 1);
}

/*
 * Builds the book, chapter and verse combo boxes in the window's tool bar and turns their row
 * changes into 1-based numbers. Montrer refills and selects under signal blockers, so only a
 * user's choice emits. Corriger is static and is used before any list is shown.
 */
#include "notes/ui/listesposition.h"

#include "model/livres.h"
#include "windows/reading/dialselection.h"
#include "windows/reading/fenlecture.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

// "1" to "n", the drop-down showing all n rows.
void RemplirNombres(QComboBox* combo, int n)
{
    // Clearing and refilling move the current index, and the blocker keeps that silent.
    const QSignalBlocker silence(combo);
    combo->clear();
    combo->setMaxVisibleItems(qMax(1, n));
    for (int i = 1; i <= n; ++i)
        combo->addItem(QString::number(i), i);
}

} // namespace

ListesPosition::ListesPosition(FenLecture* fenetre)
    : QObject(fenetre), livres(new QComboBox), chapitres(new QComboBox), versets(new QComboBox)
{
    livres->addItems(data::ListeLivresBibliques());
    // The first separator pushes the later books down one row. The second, at row 48, therefore
    // lands after the 47th book.
    livres->insertSeparator(39);
    livres->insertSeparator(48);
    for (QComboBox* liste : {livres, chapitres, versets})
        fenetre->AjouterControle(liste);

    connect(livres, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        // The row becomes a book number through DialSelection, and a zero result emits nothing.
        if (const int livre = DialSelection::LivreALaPosition(index))
            emit LivreChoisi(livre);
    });
    connect(chapitres, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        // Row 0 is chapter 1, and an index of -1 (no current row) emits nothing.
        if (index >= 0)
            emit ChapitreChoisi(index + 1);
    });
    connect(versets, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (index >= 0)
            emit VersetChoisi(index + 1);
    });
}

void ListesPosition::Corriger(int& livre, int& chapitre, int& verset)
{
    // Only a damaged record or preferences file names no book.
    if (livre < 1 || livre > data::NombreLivres)
        livre = 1;
    // The chapter is checked against the book already corrected above, so this order matters.
    if (chapitre < 1 || chapitre > data::NombreChapitres(livre))
        chapitre = 1;
    if (verset < 1 || verset > data::NombreVersets(livre, chapitre))
        verset = 1;
}

void ListesPosition::Montrer(int livre, int chapitre, int verset)
{
    RemplirNombres(chapitres, data::NombreChapitres(livre));
    RemplirNombres(versets, data::NombreVersets(livre, chapitre));
    // The refills block their own signals, and these blockers also silence the three index changes
    // below.
    const QSignalBlocker l(livres), c(chapitres), v(versets);
    // The separators shift the rows, so the book's row comes from DialSelection and not from livre
    // - 1.
    livres->setCurrentIndex(DialSelection::PositionDuLivre(livre));
    chapitres->setCurrentIndex(chapitre - 1);
    versets->setCurrentIndex(verset - 1);
}

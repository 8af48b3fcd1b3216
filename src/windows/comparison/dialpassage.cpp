#include "windows/comparison/dialpassage.h"

#include "model/livres.h"
#include "model/references.h"
#include "runtime/globals.h"
#include "windows/comparison/core/refus.h"
#include "windows/comparison/fenpassage.h"
#include "windows/reading/ouverture.h"

#include <QComboBox>
#include <QSignalBlocker>

DialPassage::DialPassage(QWidget* parent)
    : DialSelection(QStringLiteral("Afficher un passage biblique"), parent)
{
    CreerIcone(3);
    CreerComboVersion(0);
    CreerComboLivre(1);
    const int livre = selections.selectedLivre;
    chapitre1 = CreerComboNombres(2, QStringLiteral("Chapitre 1"), data::NombreChapitres(livre),
                                  selections.selectedChapitre);
    verset1 = CreerComboNombres(3, QStringLiteral("Verset 1"), data::NombreVersets(livre, selections.selectedChapitre),
                                selections.selectedVerset);
    chapitre2 = CreerComboNombres(4, QStringLiteral("Chapitre 2"), data::NombreChapitres(livre),
                                  selections.selectedChapitre2);
    verset2 = CreerComboNombres(5, QStringLiteral("Verset 2"),
                                data::NombreVersets(livre, selections.selectedChapitre2), selections.selectedVerset2);
    MettreEnOrdre();
    CreerOptions(6);
    CreerBoutonAfficher(7);

    ConnecterCommun();
    const auto changement = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(chapitre1, changement, this, &DialPassage::selectionChapitre1);
    connect(chapitre2, changement, this, &DialPassage::selectionChapitre2);
    connect(verset1, changement, this, &DialPassage::selectionVerset1);
    connect(verset2, changement, this, &DialPassage::selectionVerset2);
    ConnecterOptions();
}

void DialPassage::RemplirVersets(QComboBox* combo, int chapitre, bool dernier)
{
    const QSignalBlocker bloque(combo);
    RemplirNombres(combo, data::NombreVersets(selections.selectedLivre, chapitre));
    combo->setCurrentIndex(dernier ? combo->count() - 1 : 0);
}

void DialPassage::MettreEnOrdre()
{
    // Another dialog moves the first chapter and verse alone: the end of
    // the passage follows them as it follows a change made here.
    if (RamenerChapitre2())
        FinChapitre2();
    else
        RamenerVerset2();
}

bool DialPassage::RamenerChapitre2()
{
    if (selections.selectedChapitre2 >= selections.selectedChapitre)
        return false;
    selections.selectedChapitre2 = selections.selectedChapitre;
    const QSignalBlocker bloque(chapitre2);
    chapitre2->setCurrentIndex(selections.selectedChapitre2 - 1);
    return true;
}

void DialPassage::FinChapitre2()
{
    RemplirVersets(verset2, selections.selectedChapitre2, true);
    selections.selectedVerset2 = verset2->currentIndex() + 1;
}

void DialPassage::RamenerVerset2()
{
    if (selections.selectedChapitre == selections.selectedChapitre2
        && selections.selectedVerset2 < selections.selectedVerset) {
        selections.selectedVerset2 = selections.selectedVerset;
        const QSignalBlocker bloque(verset2);
        verset2->setCurrentIndex(selections.selectedVerset2 - 1);
    }
}

void DialPassage::selectionLivre(int position)
{
    // The book's first chapter, whole.
    selections.selectedLivre = LivreALaPosition(position);
    const int chapitres = data::NombreChapitres(selections.selectedLivre);
    for (QComboBox* combo : {chapitre1, chapitre2}) {
        const QSignalBlocker bloque(combo);
        RemplirNombres(combo, chapitres);
    }
    selections.selectedChapitre = 1;
    selections.selectedChapitre2 = 1;
    RemplirVersets(verset1, 1, false);
    RemplirVersets(verset2, 1, true);
    selections.selectedVerset = 1;
    selections.selectedVerset2 = data::NombreVersets(selections.selectedLivre, 1);
}

void DialPassage::selectionChapitre1(int index)
{
    if (index < 0)
        return;
    selections.selectedChapitre = index + 1;
    RemplirVersets(verset1, selections.selectedChapitre, false);
    selections.selectedVerset = 1;
    // The last chapter follows a first one that passed it.
    if (selections.selectedChapitre2 < selections.selectedChapitre)
        chapitre2->setCurrentIndex(index);
}

void DialPassage::selectionChapitre2(int index)
{
    if (index < 0)
        return;
    selections.selectedChapitre2 = index + 1;
    RamenerChapitre2();
    // The last chapter is taken to its end.
    FinChapitre2();
}

void DialPassage::selectionVerset1(int index)
{
    if (index < 0)
        return;
    selections.selectedVerset = index + 1;
    RamenerVerset2();
}

void DialPassage::selectionVerset2(int index)
{
    if (index < 0)
        return;
    selections.selectedVerset2 = index + 1;
    RamenerVerset2();
}

lieu::Lieu DialPassage::LieuAffiche() const
{
    return {LivreChoisi(), chapitre1->currentIndex() + 1, verset1->currentIndex() + 1};
}

void DialPassage::Placer(const lieu::Lieu& lieu)
{
    // The new book's first chapter, whole; then the first chapter and
    // verse moved as by hand, the end of the passage following them.
    DialSelection::Placer(lieu);
    chapitre1->setCurrentIndex(lieu.chapitre - 1);
    verset1->setCurrentIndex(lieu.verset - 1);
}

void DialPassage::boutonClique()
{
    const int version = VersionChoisie();
    const int livre = LivreChoisi();
    const int c1 = chapitre1->currentIndex() + 1, v1 = verset1->currentIndex() + 1;
    const int c2 = chapitre2->currentIndex() + 1, v2 = verset2->currentIndex() + 1;
    EcrireFiltre();
    // The combos keep the passage in order; one that is not (no book
    // chosen, an end before its start) is refused as the reference field
    // refuses it, and the dialog stays for the user to mend it.
    // No book chosen gives no designation, which the check refuses.
    const QByteArray code = livre > 0 ? data::AbbreviationLivre(livre).toUtf8() : QByteArray();
    if (!data::ValiditeReference(code + comparaison::PlagePassage(c1, v1, c2, v2)))
        return;
    OuvrirFenPassage(version, livre, c1, v1, c2, v2, selections.selectedFiltre.toLatin1(), 1,
                     ouverture::NotesSelection());
    close();
}

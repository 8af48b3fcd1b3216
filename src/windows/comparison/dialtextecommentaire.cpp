/*
 * Shared body of the one- and two-commentary dialogs, which differ only in their title and labels.
 * The constructor stacks rows from the top: the version at row 0, then one commentary combo per
 * label, then the book, chapter, options and button. With two commentaries every later row
 * therefore sits one lower. Each commentary combo writes its stored selection as it changes, and
 * "Afficher" gathers the combos that exist, with the book, chapter and filter, for
 * OuvrirFenCommentaires.
 */
#include "windows/comparison/dialtextecommentaire.h"

#include "runtime/globals.h"
#include "windows/comparison/fencommentaires.h"
#include "windows/reading/ouverture.h"

#include <QComboBox>

DialTexteCommentaire::DialTexteCommentaire(const QString& titre, const QStringList& etiquettes, QWidget* parent)
    : DialSelectionChapitre(titre, parent)
{
    CreerIcone(3);
    CreerComboVersion(0);
    // Indexed by place, so combo k is filled from, and later written to, the selection of the same
    // place.
    int* selectionsPlaces[] = {&selections.selectedCommentaire, &selections.selectedCommentaire2};
    int ligne = 1;
    // Labels past the second are ignored; with one label commentaires[1] stays null.
    for (int k = 0; k < etiquettes.size() && k < 2; ++k) {
        commentaires[k] = CreerCombo(ligne++, etiquettes.at(k));
        // A commentary that is not installed shows the first one and stays
        // stored until the combo is changed.
        ouverture::RemplirCommentaires(commentaires[k], *selectionsPlaces[k]);
    }
    CreerComboLivre(ligne++);
    CreerComboChapitre(ligne++);
    CreerOptions(ligne++);
    CreerBoutonAfficher(ligne);

    ConnecterCommun();
    // Connected without a check, so the dialog needs at least one label.
    connect(commentaires[0], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DialTexteCommentaire::selectionCommentaire1);
    if (commentaires[1])
        connect(commentaires[1], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &DialTexteCommentaire::selectionCommentaire2);
    ConnecterChapitre();
    ConnecterOptions();
}

QComboBox* DialTexteCommentaire::ComboCommentaire(int place) const
{
    // Place 1 or 2 maps to index 0 or 1; place 2 of the one-commentary dialog gives the null slot.
    return place == 1 || place == 2 ? commentaires[place - 1] : nullptr;
}

void DialTexteCommentaire::selectionCommentaire1(int index)
{
    selections.selectedCommentaire = commentaires[0]->itemData(index).toInt();
}

void DialTexteCommentaire::selectionCommentaire2(int index)
{
    selections.selectedCommentaire2 = commentaires[1]->itemData(index).toInt();
}

void DialTexteCommentaire::boutonClique()
{
    const int version = VersionChoisie();
    // Without any commentary installed the combo gives none: the personal
    // notes stand in its place.
    QVector<int> choisis;
    // Null places are skipped, so `choisis` holds one value per combo shown.
    for (QComboBox* combo : commentaires) {
        if (combo)
            choisis << combo->currentData().toInt();
    }
    const int livre = LivreChoisi();
    const int chapitre = ChapitreChoisi();
    EcrireFiltre();
    OuvrirFenCommentaires(version, choisis, livre, chapitre, selections.selectedFiltre.toLatin1(),
                          ouverture::NotesSelection(), false);
    close();
}

Dial1Commentaire::Dial1Commentaire(QWidget* parent)
    : DialTexteCommentaire(QStringLiteral("Le texte biblique et un commentaire"), {QStringLiteral("Commentaire")},
                           parent)
{
}

Dial2Commentaires::Dial2Commentaires(QWidget* parent)
    : DialTexteCommentaire(QStringLiteral("Le texte biblique et deux commentaires"),
                           {QStringLiteral("Commentaire 1"), QStringLiteral("Commentaire 2")}, parent)
{
}

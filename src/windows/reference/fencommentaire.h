#pragma once
// The commentary entry window: the entry of one commentary on one verse,
// with a combo of the installed commentaries and book, chapter and verse
// combos. Back and forward step one verse back or on over the whole
// versification, from book to book; every link goes to TraiterLien. It
// writes its record when it closes ("entree_commentaire"), and an accepted
// close leaves its commentary and verse in the current selections.

#include "desktop/ui/fenetres.h"
#include "windows/reading/fenlecture.h"
#include "windows/reference/core/entrees.h"

class FenCommentaire : public FenLecture
{
    Q_OBJECT
public:
    // `page`: the page its opener composed; `reference`: book code,
    // chapter, '.', verse ("GEN1.1"). A chapter or verse the book does not
    // have shows as 1 until the first move.
    FenCommentaire(const QString& page, int numero, int commentaire, const QByteArray& reference);

    int Commentaire() const { return commentaire; }
    QByteArray Reference() const { return reference; }
    int Livre() const { return position.livre; }
    int Chapitre() const { return position.chapitre; }
    int Verset() const { return position.verset; }
    QComboBox* ComboCommentaires() const { return comboCommentaires; }
    QComboBox* ComboLivres() const { return comboLivres; }
    QComboBox* ComboChapitres() const { return comboChapitres; }
    QComboBox* ComboVersets() const { return comboVersets; }

public slots:
    void SelectionCommentaire(int index);
    // A book shows its chapter 1, verse 1; a chapter its verse 1.
    void SelectionLivre(int index);
    void SelectionChapitre(int index);
    void SelectionVerset(int index);
    // One verse back or on, over chapters and books; the page is composed
    // again even at the ends.
    void Back() override;
    void Forward() override;
    // The combos follow the position, and the page is composed once.
    void UpdateMenus();
    void Copier() override;
    // Alt+R and Alt+V: the installed commentary below or above, wrapping.
    void CommentairePrecedent();
    void CommentaireSuivant();

protected:
    bool Composer() override;
    QByteArray Enregistrement() const override;
    void AvantFermeture() override;

private:
    // The chapter and verse combos for the position's book and chapter.
    void RemplirChapitres();
    void RemplirVersets();
    // The reference of the position, and its page.
    void Montrer();
    void ChoisirCommentaire(int k);

    int commentaire;
    QByteArray reference;
    entrees::Position position;
    QVector<int> carte = QVector<int>(30, 0);
    QComboBox* comboCommentaires = nullptr;
    QComboBox* comboLivres = nullptr;
    QComboBox* comboChapitres = nullptr;
    QComboBox* comboVersets = nullptr;
};

namespace bureau {
void LireEntreeCommentaire(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionCommentaire();

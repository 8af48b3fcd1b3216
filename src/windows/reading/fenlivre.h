#pragma once
// One whole book of one version on a single page. The slider runs over the
// 74 books; the audio button plays the recordings of all the book's
// chapters one after the other; the copy button copies the whole book.

#include "windows/reading/fenlecture.h"

class QSlider;

class FenLivre : public FenLecture
{
    Q_OBJECT
public:
    FenLivre(int version, int livre, const QByteArray& filtre, int affichage, int notes, const QString& page);

    int Livre() const { return livre; }
    int PositionCurseur() const { return positionCurseur; }
    QSlider* Curseur() const { return curseur; }

    static bool ComposerPage(const QVector<int>& carte, int version, int livre, const QByteArray& filtre,
                             int affichage, const QString& page);

public slots:
    void Back();
    void Forward();
    void Slider(int n);
    void Audio();
    void Copier();

protected:
    bool ComposerTexte() override;
    bool ComposerCommentaire(int commentaire) override;
    QByteArray Enregistrement() const override;
    void AvantFermeture() override;

private:
    int livre;
    int positionCurseur = 1;
    QSlider* curseur = nullptr;
};

// Opens a book window as every opener does (see OuvrirFenChapitre).
FenLivre* OuvrirFenLivre(int version, int livre, const QByteArray& filtre, int affichage, int notes);

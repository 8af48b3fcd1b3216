#pragma once
// One whole book of one version on a single page. The slider runs over the
// 74 books; the audio button plays the recordings of all the book's
// chapters one after the other; the copy button copies the whole book.

#include "desktop/ui/fenetres.h"
#include "windows/reading/fenlecture.h"

class FenLivre : public FenLecture
{
    Q_OBJECT
public:
    FenLivre(int version, int livre, const QByteArray& filtre, int affichage, int notes, const QString& page);

    int Livre() const { return livre; }

    static bool ComposerPage(int version, int livre, const QByteArray& filtre, int affichage, const QString& page);

public slots:
    void Copier() override;

protected:
    bool Composer() override;
    QByteArray Enregistrement() const override;
    void SuivreCurseur(int position) override;
    QStringList FichiersAudio() const override;
    QString LieuAudio() const override;

private:
    int livre;
};

// Opens a book window as every opener does (see OuvrirFenChapitre).
FenLivre* OuvrirFenLivre(int version, int livre, const QByteArray& filtre, int affichage, int notes);

namespace bureau {
// Reopens a book window from its record (see LireChapitre).
void LireLivre(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionLivre();

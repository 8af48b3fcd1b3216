#pragma once
// One verse of one version. Back and forward step verse by verse over the
// built-in versification of the 74 books; there is no slider and no audio.

#include "desktop/ui/fenetres.h"
#include "windows/reading/fenlecture.h"

class FenVerset : public FenLecture
{
    Q_OBJECT
public:
    FenVerset(int version, int livre, int chapitre, int verset, const QByteArray& filtre, int affichage,
              int notes, const QString& page);

    int Livre() const { return livre; }
    int Chapitre() const { return chapitre; }
    int Verset() const { return verset; }

    static bool ComposerPage(int version, int livre, int chapitre, int verset, const QByteArray& filtre,
                             int affichage, const QString& page);

public slots:
    void Back() override;
    void Forward() override;
    void Copier() override;

protected:
    bool Composer() override;
    QByteArray Enregistrement() const override;

private:
    int livre;
    int chapitre;
    int verset;
};

// Opens a verse window as every opener does (see OuvrirFenChapitre).
FenVerset* OuvrirFenVerset(int version, int livre, int chapitre, int verset, const QByteArray& filtre,
                           int affichage, int notes);

namespace bureau {
// Reopens a verse window from its record (see LireChapitre).
void LireVerset(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionVerset();

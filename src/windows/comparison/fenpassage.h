#pragma once
// A passage of one book, from chapter 1 verse 1 to chapter 2 verse 2, in
// one version: the text alone, beside the personal notes or beside a
// commentary. The passage itself does not change in the window.

#include "desktop/ui/fenetres.h"
#include "windows/reading/fenlecture.h"

class FenPassage : public FenLecture
{
    Q_OBJECT
public:
    // The opener has taken the slot (num_fen_passage) and written `page`;
    // the passage is taken as it comes. `notes`: 0 off, any other value on.
    FenPassage(int version, int livre, int chapitre1, int verset1, int chapitre2, int verset2,
               const QByteArray& filtre, int affichage, int notes, const QString& page);

    int Livre() const { return livre; }
    int Chapitre1() const { return chapitre1; }
    int Verset1() const { return verset1; }
    int Chapitre2() const { return chapitre2; }
    int Verset2() const { return verset2; }

    // Writes the page by display code; false when the code shows nothing.
    static bool ComposerPage(int version, int livre, int chapitre1, int verset1, int chapitre2, int verset2,
                             const QByteArray& filtre, int affichage, const QString& page);

public slots:
    void Copier() override;

protected:
    bool Composer() override;
    QByteArray Enregistrement() const override;

private:
    int livre;
    int chapitre1, chapitre2;
    int verset1, verset2;
};

// Opens a passage window as every opener does: slot (overflow message when
// none), page composed by display code, window in zoneCentrale, window
// number advanced. The window, or null when no slot was free.
FenPassage* OuvrirFenPassage(int version, int livre, int chapitre1, int verset1, int chapitre2, int verset2,
                             const QByteArray& filtre, int affichage, int notes);

namespace bureau {
// Reopens a passage window from its record; numbers out of the book model
// become 1, damaged display options "111111111".
void LirePassage(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionPassage();

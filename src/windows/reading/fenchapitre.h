#pragma once
// One chapter of one version. The slider runs over the 1334 chapters of the
// Bible (global chapter numbers); the audio button plays the chapter's
// recording; the copy button puts the chapter as the module stores it on
// the clipboard, whatever the window shows.

#include "desktop/ui/fenetres.h"
#include "windows/reading/fenparchapitre.h"

class FenChapitre : public FenParChapitre
{
    Q_OBJECT
public:
    // The opener has taken the slot (num_fen_chapitre) and written `page`.
    // `notes`: 0 off, any other value on (sets options 3 and 4).
    FenChapitre(int version, int livre, int chapitre, const QByteArray& filtre, int affichage, int notes,
                const QString& page);

    // Writes the page of a chapter window by display code; the commentary
    // of a code from 5 on is the (code − 4)-th installed one. False when the
    // code shows nothing.
    static bool ComposerPage(int version, int livre, int chapitre, const QByteArray& filtre, int affichage,
                             const QString& page);

public slots:
    void Copier() override;

protected:
    bool Composer() override;
    QByteArray Enregistrement() const override;
};

// Opens a chapter window as every opener does: slot (overflow message when
// none), page composed by display code, window in zoneCentrale, window
// number advanced. The window, or null when no slot was free.
FenChapitre* OuvrirFenChapitre(int version, int livre, int chapitre, const QByteArray& filtre, int affichage,
                            int notes);

namespace bureau {
// Reopens a chapter window from its record; numbers out of the book model
// become 1, damaged display options "111111111".
void LireChapitre(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionChapitre();

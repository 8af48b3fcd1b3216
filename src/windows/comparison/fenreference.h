#pragma once
// A reference string ("MAT3.12-15", "JN3.16;PS23") in one version: the text
// alone, beside the personal notes or beside a commentary. It is opened by
// the reference dialog, the main window's reference field, reference links
// and the verse actions popup (each only when the references are valid: the
// composer says what is wrong otherwise), and by its record.

#include "desktop/ui/fenetres.h"
#include "windows/reading/fenlecture.h"

class FenReference : public FenLecture
{
    Q_OBJECT
public:
    // The opener has taken the slot (num_fen_reference) and written `page`.
    // The window keeps the first 1023 bytes of `reference`, whole
    // characters. `notes`: 0 off, any other value on (sets options 3 and 4).
    FenReference(int version, const QByteArray& reference, const QByteArray& filtre, int affichage, int notes,
                 const QString& page);

    QByteArray Reference() const { return reference; }

    // Writes the page by display code (the kind 1, a reference page); the
    // commentary of a code from 5 on is the (code − 4)-th installed one.
    // False when the code shows nothing or the references are refused.
    static bool ComposerPage(int version, const QByteArray& reference, const QByteArray& filtre, int affichage,
                             const QString& page);

public slots:
    void Copier() override;

protected:
    bool Composer() override;
    QByteArray Enregistrement() const override;

private:
    QByteArray reference;
};

// Return in the main window's reference field: the typed text made ready
// (upper case, without blanks, 255 bytes of whole characters) becomes the
// current reference; when its window opens, the whole text joins the list
// of typed references. The window, or null when none opened.
FenReference* OuvrirReferenceSaisie(const QString& texte);

namespace bureau {
// Reopens a reference window from its record, whatever the composer makes
// of the references; the notes options follow the notes switch.
void LireReference(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionReference();

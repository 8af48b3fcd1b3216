#pragma once
// A version read section by section: the passages that its headings open,
// one after another on a slider, each alone, beside the personal notes or
// beside a commentary. A change of version keeps the reading place: the
// window moves to the section of the new version that holds the start of
// the one shown. The window composes its own page, named after its number.

#include "desktop/ui/fenetres.h"
#include "windows/comparison/core/parcourstitres.h"
#include "windows/reading/fenlecture.h"

class FenTitres : public FenLecture
{
    Q_OBJECT
public:
    // The opener has taken the slot (num_fen_titres); `numero` names the
    // page and record files. `valeur` is held within the version's
    // sections.
    FenTitres(int version, int numero, int affichage, int notes, int valeur);

    const comparaison::ParcoursTitres& Parcours() const { return parcours; }
    int Valeur() const { return parcours.Valeur(); }

public slots:
    void Copier() override;

protected:
    bool Composer() override;
    QByteArray Enregistrement() const override;
    void SuivreCurseur(int position) override;

private:
    comparaison::ParcoursTitres parcours;
    // The version whose sections the list holds.
    int versionListe;
};

// Opens a section-titles window as every opener does: slot (overflow
// message when none), the window composes its page, zoneCentrale, window
// number advanced. The window, or null when no slot was free.
FenTitres* OuvrirFenTitres(int version, int affichage, int notes, int valeur);

namespace bureau {
void LireTitres(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionTitres();

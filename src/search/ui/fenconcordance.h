#pragma once
// The concordance of one version: every word of its word index, each a
// search link that opens the verse-by-verse hits of that word in that
// version. The window composes its own page; its record (kind
// "concordance", the version) is written when it closes. A version without
// a word index, or damaged, leaves the window empty, titled "fenêtre
// concordance", its line saying which.

#include "desktop/ui/fenetres.h"
#include "search/recherche.h"
#include "windows/reading/fenlecture.h"

class FenConcordance : public FenLecture
{
    Q_OBJECT
public:
    // `numero`: the window number, which names its page; the slot is taken
    // from num_fen_concordance.
    FenConcordance(int numero, int version);
    // The same, its page already composed by its opener: `ecrite` says
    // whether it could be, `echec` why not.
    FenConcordance(int numero, int version, bool ecrite, find::EchecConcordance echec);

    int VersionConcordance() const { return version; }

protected:
    bool Composer() override;
    QByteArray Enregistrement() const override;

private:
    void Construire(bool ecrite, find::EchecConcordance echec);
    // What the window says when its words could not be listed (`echec`):
    // on its line, and in a page of its own in their place. Whether the
    // window has a page to show.
    bool Expliquer(bool ecrite, find::EchecConcordance echec);

    int version;
};

// Opens a concordance window as every opener does; null, after the
// overflow message, when its registry is full.
FenConcordance* OuvrirFenConcordance(int version);

namespace bureau {
void LireConcordance(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionConcordance();

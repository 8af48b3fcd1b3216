#pragma once
// The concordance of one version: every word of its word index, each a
// search link that opens the verse-by-verse hits of that word in that
// version. The window composes its own page; its record (kind
// "concordance", the version) is written when it closes. A version without
// a word index leaves the window empty, titled "fenêtre concordance".

#include "desktop/ui/fenetres.h"
#include "windows/reading/fenlecture.h"

class FenConcordance : public FenLecture
{
    Q_OBJECT
public:
    // `numero`: the window number, which names its page; the slot is taken
    // from num_fen_concordance.
    FenConcordance(int numero, int version);
    // The same, its page already composed by its opener: `ecrite` says
    // whether it could be.
    FenConcordance(int numero, int version, bool ecrite);

    int VersionConcordance() const { return version; }

protected:
    bool Composer() override;
    QByteArray Enregistrement() const override;

private:
    int version;
};

// Opens a concordance window as every opener does; null, after the
// overflow message, when its registry is full.
FenConcordance* OuvrirFenConcordance(int version);

namespace bureau {
void LireConcordance(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionConcordance();

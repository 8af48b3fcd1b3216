#pragma once
// The hits of one search, one verse at a time. The slider runs over the
// hits in verse order and the counter shows the hit shown and how many
// there are ("12 / 228"); the verse is
// written as a page of its own with the searched words highlighted, in the
// version the combo shows (the search is not run again: another version
// shows the same references). Personal notes are off until "Notes" is
// checked.
//
// The record (kind "recherche") is written by the opener; reopening it runs
// the search again. The same kind reopens the grouped window (FenGroupes)
// when its presentation is not 1, and the kind "histogramme" the histogram
// of a search in a printable page window: both readers live here.

#include "desktop/ui/fenetres.h"
#include "windows/reading/fenlecture.h"

#include <QStringList>

class QLabel;
class FenWebImprimer;

namespace find {
struct Demande;
}

class FenRecherche : public FenLecture
{
    Q_OBJECT
public:
    // Composes the page of the first hit under the window number
    // num_fenetre; the slot is taken from num_fen_recherche.
    FenRecherche(int version, const QStringList& mots, const QStringList& refs, int option);

    const QStringList& Mots() const { return mots; }
    const QStringList& Refs() const { return refs; }
    int Option() const { return option; }
    QLabel* Compteur() const { return compteur; }
    // "12 / 228": the hit shown and the number of hits.
    static QString TexteCompteur(int position, int total);

public slots:
    // The counter follows the interface font as the combos do, wide enough
    // for its longest text.
    void UpdatePolice() override;

protected:
    bool Composer() override;

private:
    QStringList mots;
    QStringList refs;
    int option;
    QLabel* compteur;
    void DimensionnerCompteur();
};

// The result window of one version as the search asks for it: one verse
// at a time (presentation 1) or grouped, with its record (and for the
// grouped window its page) written first. Null, after the overflow
// message, when its registry is full.
FenLecture* OuvrirResultatsRecherche(const find::Demande& demande, int version, const QStringList& mots,
                                     const QStringList& refs);
// The histogram of the hits per book of one version, in a printable page
// window, with its record.
FenWebImprimer* OuvrirHistogramme(const find::Demande& demande, int version, const QStringList& refs);

namespace bureau {
// Run the recorded search again; nothing opens without a hit.
void LireRecherche(const QByteArray& enregistrement);
void LireHistogramme(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionRecherche();

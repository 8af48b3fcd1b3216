#pragma once
// What the result windows do without a widget: the verse-by-verse window
// goes from hit to hit over the references a search returned and writes
// the page of the hit it shows; the grouped window writes the page of all
// its hits again in another version. Each page is written whole or not at
// all: a page that cannot be written is removed, so that the window shows
// nothing rather than the page of another hit.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace find {

// The display options of a verse-by-verse result window: everything but
// the personal notes at first; the "Notes" box switches characters 3 and 4.
constexpr char FiltreResultats[] = "111001111";
QByteArray FiltreNotes(QByteArray filtre, bool notes);

// Writes the page of hit `reference` ("GEN1.5") into resDir + "/" + page:
// the verse in `version` filtered by `filtre`, the words of `mots`
// highlighted as `option` asks. A verse that filters to nothing gives the
// hit's page without text. False when no page of this hit could be
// written; the file is then removed.
bool ComposerResultat(int version, const QString& reference, int option, const QByteArray& filtre,
                      const QStringList& mots, const QString& page);

// `ecrite` as a composer returned it for the page file `page`; when false
// the file, which may hold an older or a half-written page, is removed.
bool PageEcrite(bool ecrite, const QString& page);

// Writes the grouped page of `refs` in `version` ("mot" as typed, for its
// title and heading). False, the file removed, when it could not be
// written.
bool ComposerGroupes(const QByteArray& mot, int version, int option, const QStringList& mots,
                     const QStringList& refs, const QString& page);

} // namespace find

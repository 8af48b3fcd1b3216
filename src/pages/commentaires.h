#pragma once
// Pages of Bible text beside commentary: a chapter beside one or two
// commentaries, a whole book, a verse and a passage beside one. Commentary
// 0 stands for the user's personal notes ("Notes personnelles"), except on
// the two-commentary page.
//
// In the column layout a commentary entry's cell spans the rows of the
// verses up to the next verse that has an entry, so a comment on a group
// of verses stands beside the whole group. Where a commentary has nothing
// for what the page shows (a chapter, a chapter of a book, a verse, a
// passage, a reference part) its column says so in the words of the
// entry's page (pages::TexteCommentaireAbsent); the personal notes leave
// it empty.

#include <QByteArray>
#include <QString>

#include <functional>

namespace data {

// `genre` is the page kind that ends the title: "chapitre" for the chapter
// window, "1 commentaire" for the one-commentary window.
bool Afficher1Commentaire(const QByteArray& genre, int version, int commentaire, int livre, int chapitre,
                          const QByteArray& filtre, bool interlineaire, const QString& page);
bool Afficher2Commentaires(int version, int commentaire1, int commentaire2, int livre, int chapitre,
                           const QByteArray& filtre, bool interlineaire, const QString& page);
bool AfficherLivreCommentaire(int version, int commentaire, int livre, const QByteArray& filtre, bool interlineaire,
                              const QString& page);
bool AfficherVersetCommentaire(int version, int commentaire, int livre, int chapitre, int verset,
                               const QByteArray& filtre, bool interlineaire, const QString& page);
bool AfficherPassageCommentaire(int version, int commentaire, int livre, int chapitre1, int verset1, int chapitre2,
                                int verset2, const QByteArray& filtre, bool interlineaire, const QString& page);

} // namespace data

namespace pages {

// The two-column heading row: the version's name, then the commentary's.
QByteArray LigneEnTeteCommentaire(const QByteArray& version, const QByteArray& commentaire, bool finDeLigne);
extern const char DebutTable[];

// Rows of a run of verses beside its commentary entries, as the passage
// and reference pages lay them out: `bible` is filtered text that keeps its
// verse markers, the k-th verse (from 0) is paired with the entry numbered
// premiereEntree + k of `commentaire` (filtered verse entries).
// `celluleVide`: the verse cell is written even when the verse is empty.
// With `interlineaire` (the version's name) the verses and entries become
// paragraphs headed by the version's and the commentary's names.
// `sansEntree` gives what the column says when no verse shown has an entry
// (asked only then), set beside the first verse over the rows of all.
void EcrireLignesPassage(QByteArray& page, const QByteArray& bible, const QByteArray& commentaire,
                         int premiereEntree, bool celluleVide, const QByteArray* interlineaire = nullptr,
                         const QByteArray& nomCommentaire = QByteArray(),
                         const std::function<QByteArray()>& sansEntree = {});

} // namespace pages

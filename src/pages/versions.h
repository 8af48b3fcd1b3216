#pragma once
// Pages of one chapter in two, three or four versions, either in columns
// (a table, one column per version, one row per verse) or interlinear (per
// verse one paragraph per version, headed by the version's name).
//
// Verses are aligned by position, not by number: row i holds the i-th
// verse of every version, so a version that joins or splits verses shifts
// against the others, as the reader would see it in print.

#include <QByteArray>
#include <QString>
#include <QVector>

namespace data {

// One version's chapter as the linked chapter reader gives it: the text
// (null when the chapter cannot be read) and the position of every verse
// marker followed by the text length.
struct ChapitreVersion {
    int version = 0;
    QByteArray texte;
    QVector<qint64> debuts;

    int nombreVersets() const { return debuts.isEmpty() ? 0 : debuts.size() - 1; }
    // Verse slice i (from 0): from its marker up to the next one, the last
    // up to the end; null when the version has no verse i. The slice points
    // into `texte`.
    QByteArray tranche(int i) const;
};

// Reads the chapter of `version` (verse count 0 when it cannot be read;
// a chapter of a damaged container is one slice, the paragraph that says
// so, data::LigneChapitreIllisible).
ChapitreVersion LireChapitreVersion(int version, int livre, int chapitre);

// Writers.
bool EcrireFichier2Versions(const QString& page, const ChapitreVersion& v1, const ChapitreVersion& v2, int livre,
                            int chapitre, const QByteArray& filtre, bool interlineaire);
bool EcrireFichier3Versions(const QString& page, const ChapitreVersion& v1, const ChapitreVersion& v2,
                            const ChapitreVersion& v3, int livre, int chapitre, const QByteArray& filtre,
                            bool interlineaire);
bool EcrireFichier4Versions(const QString& page, const ChapitreVersion& v1, const ChapitreVersion& v2,
                            const ChapitreVersion& v3, const ChapitreVersion& v4, int livre, int chapitre,
                            const QByteArray& filtre, bool interlineaire);

// Composers: read every version's chapter and write the page.
bool Afficher2Versions(int version1, int version2, int livre, int chapitre, const QByteArray& filtre,
                       bool interlineaire, const QString& page);
bool Afficher3Versions(int version1, int version2, int version3, int livre, int chapitre, const QByteArray& filtre,
                       bool interlineaire, const QString& page);
bool Afficher4Versions(int version1, int version2, int version3, int version4, int livre, int chapitre,
                       const QByteArray& filtre, bool interlineaire, const QString& page);

} // namespace data

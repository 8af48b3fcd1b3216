#pragma once
// Pages that show a result or a tool rather than one module text: the
// grouped hits of a search, its histogram over the books, the
// image-to-base-64 tool and the list of the references typed during the
// run. What the user typed or chose (the searched text, an image path, a
// typed reference) is shown escaped, as typed.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace data {

// Every hit ("GEN1.5": book code, chapter, '.', verse) as a numbered
// reference link followed by the verse, the searched words highlighted.
bool AfficherVersetsRegroupes(const QByteArray& texteCherche, int version, int option, const QStringList& mots,
                              const QStringList& references, const QString& page);
// `comptes`: element b - 1 holds the hits of book b (74 elements; missing
// ones count 0). `total` is shown as given.
bool AfficherHistogramme(const QByteArray& texteCherche, int version, int option, int gamme, int total,
                         const QVector<int>& comptes, const QString& page);
bool AfficherBase64(const QString& page, const QString& cheminImage);
bool AfficherListeReferences(const QString& page, const QStringList& references);

} // namespace data

namespace pages {

// A hit "GEN1.5" as the result pages and windows read it: the book code is
// its first three bytes, the chapter the digits after them up to the first
// '.' found from the second byte on, the verse what follows that '.'.
struct Touche {
    QByteArray code;
    int chapitre = 0;
    int verset = 0;
};
Touche DecouperTouche(const QByteArray& hit);

// Labels of the search options (1 to 5) and book ranges (1 to 14); empty
// for any other number.
QByteArray LibelleOption(int option);
QByteArray LibelleGamme(int gamme);

} // namespace pages

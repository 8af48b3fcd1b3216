#pragma once
// The tag lines of the preferences file and the window records, and the
// tolerant scanner that reads them back: not an XML parser. At each '<' the tag runs to the next '>'; a
// tag beginning with '/' is passed over; otherwise the value runs from the
// '>' to the next '<', and that '<' is consumed with the value, so a
// closing tag is skipped as plain bytes and a tag written straight after a
// value is not read. Text outside tags is ignored.

#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>

namespace outils {

struct Balise {
    QByteArray nom;     // at most 63 bytes
    QByteArray valeur;  // at most the limit given for the tag
};

constexpr int LongueurMaxBalise = 63;

// One tag line, "<balise>valeur</balise>\n", the value written as it is
// (text as UTF-8, an integer in decimal).
QByteArray LigneBalise(const char* balise, const QByteArray& valeur);
QByteArray LigneBalise(const char* balise, const QString& valeur);
QByteArray LigneBalise(const char* balise, int valeur);

// Every tag with its value, in file order (a tag met twice comes twice).
// `limiteValeur` gives the number of value bytes kept for a tag name; a
// UTF-8 character that would not fit whole is left out with what follows.
QVector<Balise> LireBalises(const QByteArray& texte,
                            const std::function<int(const QByteArray& nom)>& limiteValeur);

// An integer read as the C library's atoi reads it (leading white space, an
// optional sign, decimal digits up to the first other byte; none gives 0),
// except that a number beyond the int range is held at the range's end
// instead of being undefined.
int EntierC(const QByteArray& texte);
// The same over the `longueur` bytes at `s`.
int EntierC(const char* s, qint64 longueur);

// `texte` cut to at most `octets` bytes without splitting a UTF-8 sequence.
QByteArray CouperUtf8(const QByteArray& texte, int octets);

} // namespace outils

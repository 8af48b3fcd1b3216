/*
 * Builds tag lines by concatenation and reads them back in one forward scan over the bytes,
 * cutting each value with CouperUtf8; EntierC reads an int as atoi would, clamped to the int
 * range.
 */
#include "runtime/balises.h"

#include <climits>

namespace outils {

QByteArray LigneBalise(const char* balise, const QByteArray& valeur)
{
    return QByteArray("<") + balise + ">" + valeur + "</" + balise + ">\n";
}

QByteArray LigneBalise(const char* balise, const QString& valeur)
{
    return LigneBalise(balise, valeur.toUtf8());
}

QByteArray LigneBalise(const char* balise, int valeur)
{
    return LigneBalise(balise, QByteArray::number(valeur));
}

QVector<Balise> LireBalises(const QByteArray& texte,
                            const std::function<int(const QByteArray& nom)>& limiteValeur)
{
    QVector<Balise> balises;
    const int n = texte.size();
    int i = 0;
    while (i < n) {
        if (texte.at(i) != '<') {
            ++i;
            continue;
        }
        // With no '>' the tag runs to the end of the text: its name is kept with an empty value
        // and the scan stops.
        int fin = texte.indexOf('>', i + 1);
        if (fin < 0)
            fin = n;
        const QByteArray nom = texte.mid(i + 1, qMin(fin - i - 1, LongueurMaxBalise));
        if (nom.startsWith('/')) {
            i = fin + 1;
            continue;
        }
        if (fin >= n) {
            balises.append({nom, QByteArray()});
            break;
        }
        // The value stops at the next '<', which is consumed with it, so "<a>x</a>" gives a = "x"
        // and the "/a>" left over is passed over as plain bytes.
        int finValeur = texte.indexOf('<', fin + 1);
        if (finValeur < 0)
            finValeur = n;
        // A negative limit counts as zero and gives an empty value.
        const int limite = qMax(0, limiteValeur(nom));
        // Cut at the limit, but never inside a character.
        balises.append({nom, CouperUtf8(texte.mid(fin + 1, finValeur - fin - 1), limite)});
        i = finValeur + 1;
    }
    return balises;
}

int EntierC(const QByteArray& texte)
{
    return EntierC(texte.constData(), texte.size());
}

int EntierC(const char* s, qint64 longueur)
{
    qint64 i = 0;
    auto blanc = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < longueur && blanc(s[i]))
        ++i;
    bool negatif = false;
    if (i < longueur && (s[i] == '+' || s[i] == '-'))
        negatif = s[i++] == '-';
    qint64 valeur = 0;
    while (i < longueur && s[i] >= '0' && s[i] <= '9') {
        valeur = valeur * 10 + (s[i++] - '0');
        // Held at INT_MAX + 1 so that the negation still reaches INT_MIN: "-9999999999" gives
        // -2147483648, while "9999999999" is clamped to 2147483647.
        if (valeur > qint64(INT_MAX) + 1)
            valeur = qint64(INT_MAX) + 1;
    }
    if (negatif)
        return int(-valeur);
    return int(qMin(valeur, qint64(INT_MAX)));
}

QByteArray CouperUtf8(const QByteArray& texte, int octets)
{
    if (texte.size() <= octets)
        return texte;
    // Here octets is below the size, so at(fin) is in range; "é" (C3 A9) cut to 1 byte steps back
    // from A9 to 0 and gives an empty result.
    int fin = qMax(0, octets);
    // Step back over continuation bytes so that no character is split.
    while (fin > 0 && (uchar(texte.at(fin)) & 0xC0) == 0x80)
        --fin;
    return texte.left(fin);
}

} // namespace outils

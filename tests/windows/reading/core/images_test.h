#pragma once
// Images for the tests of what a picture costs the web view: the SVG whose
// copies of copies draw without end, and raster images whose header
// declares a size their bytes do not hold, in the formats the view reads.

#include <QByteArray>
#include <QtEndian>

namespace images_test {

// A drawing of `niveaux` levels of `largeur` <use> each copying the level
// below: largeur^niveaux rectangles (10 levels of 10: ten thousand million).
inline QByteArray Eventail(int niveaux, int largeur = 10)
{
    QByteArray s = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"100\" "
                   "height=\"100\"><defs><rect id=\"n0\" width=\"1\" height=\"1\" fill=\"red\"/>";
    for (int n = 1; n <= niveaux; ++n) {
        s += "<g id=\"n" + QByteArray::number(n) + "\">";
        for (int k = 0; k < largeur; ++k)
            s += "<use xlink:href=\"#n" + QByteArray::number(n - 1) + "\"/>";
        s += "</g>";
    }
    s += "</defs><use xlink:href=\"#n" + QByteArray::number(niveaux) + "\"/></svg>";
    return s;
}

// `n` rectangles one after the other.
inline QByteArray Rectangles(int n)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
        + QByteArray("<rect width=\"1\" height=\"1\"/>").repeated(n) + "</svg>";
}

inline quint32 Crc32(const QByteArray& octets)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : octets) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray Be32(quint32 v)
{
    QByteArray b(4, 0);
    qToBigEndian(v, b.data());
    return b;
}

inline QByteArray Le(quint32 v, int octets)
{
    QByteArray b;
    for (int k = 0; k < octets; ++k)
        b.append(char((v >> (8 * k)) & 0xFF));
    return b;
}

inline QByteArray MorceauPng(const QByteArray& genre, const QByteArray& donnees)
{
    return Be32(quint32(donnees.size())) + genre + donnees + Be32(Crc32(genre + donnees));
}

// A PNG declaring `largeur` × `hauteur` (grey, 8 bits), whose data holds
// one row: a few dozen bytes, which the view would decode into
// largeur × hauteur × 4 bytes.
inline QByteArray Png(quint32 largeur, quint32 hauteur)
{
    QByteArray entete = Be32(largeur) + Be32(hauteur);
    entete += QByteArray("\x08\x00\x00\x00\x00", 5);
    // A deflate stream of one empty row: qCompress less its length prefix.
    const QByteArray rangee = qCompress(QByteArray(1 + int(qMin<quint32>(largeur, 4096)), '\0')).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + MorceauPng("IHDR", entete) + MorceauPng("IDAT", rangee)
        + MorceauPng("IEND", QByteArray());
}

// A JPEG whose size comes after `bourrage` bytes of other segments.
inline QByteArray Jpeg(quint16 largeur, quint16 hauteur, int bourrage = 0)
{
    QByteArray j("\xFF\xD8", 2);
    for (int reste = bourrage; reste > 0; reste -= 65000) {
        const int n = qMin(reste, 65000);
        j += QByteArray("\xFF\xE1", 2) + char((n + 2) >> 8) + char((n + 2) & 0xFF) + QByteArray(n, 'x');
    }
    j += QByteArray("\xFF\xC0\x00\x11\x08", 5) + char(hauteur >> 8) + char(hauteur & 0xFF) + char(largeur >> 8)
        + char(largeur & 0xFF) + QByteArray("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    j += QByteArray("\xFF\xD9", 2);
    return j;
}

// A GIF89a of a small screen whose first frame is `largeur` × `hauteur`.
inline QByteArray Gif(quint16 ecranL, quint16 ecranH, quint16 largeur, quint16 hauteur)
{
    QByteArray g = "GIF89a" + Le(ecranL, 2) + Le(ecranH, 2) + QByteArray("\x80\x00\x00", 3) + QByteArray(6, '\0');
    // A comment extension before the frame.
    g += QByteArray("\x21\xFE\x03" "abc" "\x00", 7);
    g += "\x2C" + Le(0, 2) + Le(0, 2) + Le(largeur, 2) + Le(hauteur, 2) + QByteArray("\x00\x02\x02\x44\x01\x00\x3B", 7);
    return g;
}

// A WebP whose extended header declares a canvas of `largeur` × `hauteur`.
inline QByteArray Webp(quint32 largeur, quint32 hauteur)
{
    const QByteArray vp8x = "VP8X" + Le(10, 4) + QByteArray(4, '\0') + Le(largeur - 1, 3) + Le(hauteur - 1, 3);
    return "RIFF" + Le(quint32(4 + vp8x.size()), 4) + "WEBP" + vp8x;
}

inline QByteArray Bmp(qint32 largeur, qint32 hauteur)
{
    return "BM" + Le(54, 4) + Le(0, 4) + Le(54, 4) + Le(40, 4) + Le(quint32(largeur), 4) + Le(quint32(hauteur), 4)
        + Le(1, 2) + Le(24, 2) + QByteArray(24, '\0');
}

// An icon of one 16 × 16 entry whose picture is a PNG of `largeur` × `hauteur`.
inline QByteArray Icone(quint32 largeur, quint32 hauteur)
{
    const QByteArray png = Png(largeur, hauteur);
    return Le(0, 2) + Le(1, 2) + Le(1, 2) + QByteArray("\x10\x10\x00\x00", 4) + Le(1, 2) + Le(32, 2)
        + Le(quint32(png.size()), 4) + Le(22, 4) + png;
}

} // namespace images_test

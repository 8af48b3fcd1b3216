#include "windows/reading/core/images.h"

#include "modules/balisage.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QIODevice>
#include <QLocale>

#include <algorithm>
#include <cstring>
#include <vector>

namespace vue {

namespace {

// Deepest nesting of images and pages written inside one another (an SVG
// in a data: address of a page in a frame's attribute…): real pages nest
// one or two; deeper ones are not weighed but refused.
constexpr int ProfondeurMax = 4;

PoidsImage Trop(ExcesImage exces)
{
    PoidsImage p;
    p.exces = exces;
    return p;
}

// The bytes of an image, read where a parser asks: a buffer, or a file
// read through a window of 64 KB (a JPEG's size may follow megabytes of
// other segments, which are skipped, not read).
class Source
{
public:
    explicit Source(const QByteArray& octets) : tampon(&octets), taille_(octets.size()) {}
    explicit Source(QIODevice& fichier) : fichier(&fichier), taille_(fichier.size()) {}

    qint64 taille() const { return taille_; }

    // The byte at `position`, -1 past the end.
    int octet(qint64 position)
    {
        if (position < 0 || position >= taille_)
            return -1;
        if (tampon)
            return uchar(tampon->at(int(position)));
        if (position < debutFenetre || position >= debutFenetre + fenetre.size()) {
            constexpr qint64 Fenetre = 64 * 1024;
            debutFenetre = position;
            fenetre = fichier->seek(position) ? fichier->read(Fenetre) : QByteArray();
            if (fenetre.isEmpty())
                return -1;
        }
        return uchar(fenetre.at(int(position - debutFenetre)));
    }

    quint32 be16(qint64 p) { return quint32(octet(p) & 0xFF) << 8 | quint32(octet(p + 1) & 0xFF); }
    quint32 le16(qint64 p) { return quint32(octet(p) & 0xFF) | quint32(octet(p + 1) & 0xFF) << 8; }
    quint32 be32(qint64 p) { return be16(p) << 16 | be16(p + 2); }
    quint32 le32(qint64 p) { return le16(p) | le16(p + 2) << 16; }
    quint32 le24(qint64 p) { return le16(p) | quint32(octet(p + 2) & 0xFF) << 16; }

    bool commence(qint64 p, const char* motif)
    {
        for (qint64 k = 0; motif[k]; ++k) {
            if (octet(p + k) != uchar(motif[k]))
                return false;
        }
        return true;
    }

    // The first `n` bytes (for the readers of Qt).
    QByteArray debut(qint64 n)
    {
        if (tampon)
            return tampon->left(int(n));
        return fichier->seek(0) ? fichier->read(n) : QByteArray();
    }

    QIODevice* appareil() const { return fichier; }
    const QByteArray* octets() const { return tampon; }

private:
    const QByteArray* tampon = nullptr;
    QIODevice* fichier = nullptr;
    qint64 taille_ = 0;
    QByteArray fenetre;
    qint64 debutFenetre = 0;
};

struct Taille {
    qint64 largeur = 0, hauteur = 0;
    bool lue = false;
    void garder(qint64 l, qint64 h)
    {
        if (!lue || l * h > largeur * hauteur) {
            largeur = l;
            hauteur = h;
        }
        lue = true;
    }
};

// PNG: the IHDR chunk, first after the signature.
bool TaillePng(Source& s, qint64 p, Taille& t)
{
    if (!s.commence(p, "\x89PNG\r\n\x1a\n"))
        return false;
    if (s.commence(p + 12, "IHDR"))
        t.garder(s.be32(p + 16), s.be32(p + 20));
    return true;
}

// JPEG: the first start-of-frame segment, the others skipped by their
// lengths; bytes between segments are passed over as the decoder does.
bool TailleJpeg(Source& s, Taille& t)
{
    if (s.octet(0) != 0xFF || s.octet(1) != 0xD8)
        return false;
    qint64 p = 2;
    for (int segments = 0; segments < 100000 && p < s.taille(); ++segments) {
        while (p < s.taille() && s.octet(p) != 0xFF)
            ++p;
        while (s.octet(p) == 0xFF)
            ++p;
        const int marque = s.octet(p);
        if (marque < 0)
            break;
        ++p;
        if (marque == 0x00 || marque == 0x01 || (marque >= 0xD0 && marque <= 0xD7))
            continue;
        if (marque == 0xD9 || marque == 0xDA)
            break;
        const bool cadre = marque >= 0xC0 && marque <= 0xCF && marque != 0xC4 && marque != 0xC8 && marque != 0xCC;
        if (cadre) {
            t.garder(s.be16(p + 5), s.be16(p + 3));
            break;
        }
        p += s.be16(p);
    }
    return true;
}

// GIF: the logical screen, which the first frame enlarges when it is
// larger (or always, in a GIF87a), as the decoder has it.
bool TailleGif(Source& s, Taille& t)
{
    if (!s.commence(0, "GIF87a") && !s.commence(0, "GIF89a"))
        return false;
    const qint64 l = s.le16(6), h = s.le16(8);
    t.garder(l, h);
    const int drapeaux = s.octet(10);
    qint64 p = 13 + ((drapeaux & 0x80) ? 3 * (qint64(2) << (drapeaux & 7)) : 0);
    for (int blocs = 0; blocs < 1000000 && p < s.taille(); ++blocs) {
        const int b = s.octet(p);
        if (b == 0x21) {
            p += 2;
            for (int n; (n = s.octet(p)) > 0;)
                p += 1 + n;
            ++p;
            continue;
        }
        if (b == 0x2C)
            t.garder(s.le16(p + 5), s.le16(p + 7));
        break;
    }
    return true;
}

// WebP: the canvas of an extended file, else the frame's own size.
bool TailleWebp(Source& s, Taille& t)
{
    if (!s.commence(0, "RIFF") || !s.commence(8, "WEBP"))
        return false;
    if (s.commence(12, "VP8X")) {
        t.garder(qint64(s.le24(24)) + 1, qint64(s.le24(27)) + 1);
    } else if (s.commence(12, "VP8L")) {
        const quint32 bits = s.le32(21);
        t.garder(qint64(bits & 0x3FFF) + 1, qint64((bits >> 14) & 0x3FFF) + 1);
    } else if (s.commence(12, "VP8 ")) {
        t.garder(s.le16(26) & 0x3FFF, s.le16(28) & 0x3FFF);
    }
    return true;
}

// A bitmap's information header at `p` (a BMP file's, or an icon's).
void TailleDib(Source& s, qint64 p, bool icone, Taille& t)
{
    const quint32 entete = s.le32(p);
    qint64 l, h;
    if (entete == 12) {
        l = s.le16(p + 4);
        h = s.le16(p + 6);
    } else {
        l = qAbs(qint64(qint32(s.le32(p + 4))));
        h = qAbs(qint64(qint32(s.le32(p + 8))));
    }
    t.garder(l, icone ? h / 2 : h);
}

bool TailleBmp(Source& s, Taille& t)
{
    if (!s.commence(0, "BM"))
        return false;
    TailleDib(s, 14, false, t);
    return true;
}

// ICO and CUR: every picture of the directory, by its entry and by its own
// header (a PNG or a bitmap), the largest kept.
bool TailleIcone(Source& s, Taille& t)
{
    const quint32 genre = s.le16(2);
    if (s.le16(0) != 0 || (genre != 1 && genre != 2) || s.taille() < 22)
        return false;
    const quint32 nombre = s.le16(4);
    if (nombre == 0 || 6 + 16 * qint64(nombre) > s.taille())
        return false;
    for (quint32 i = 0; i < nombre; ++i) {
        const qint64 e = 6 + 16 * qint64(i);
        const int l = s.octet(e), h = s.octet(e + 1);
        t.garder(l == 0 ? 256 : l, h == 0 ? 256 : h);
        const qint64 donnees = s.le32(e + 12);
        if (!TaillePng(s, donnees, t) && donnees + 12 <= s.taille())
            TailleDib(s, donnees, true, t);
    }
    return true;
}

// Any other format the view may read through Qt's readers (its own
// decoders know those above): the size the reader finds in the header.
// An SVG is not left to them.
void TailleQt(Source& s, Taille& t)
{
    QBuffer tampon;
    QIODevice* appareil = s.appareil();
    if (!appareil) {
        tampon.setData(*s.octets());
        tampon.open(QIODevice::ReadOnly);
        appareil = &tampon;
    } else if (!appareil->seek(0)) {
        return;
    }
    const QByteArray format = QImageReader::imageFormat(appareil);
    if (format.isEmpty() || format.startsWith("svg"))
        return;
    appareil->seek(0);
    QImageReader lecteur(appareil, format);
    lecteur.setDecideFormatFromContent(false);
    const QSize taille = lecteur.size();
    if (taille.isValid())
        t.garder(taille.width(), taille.height());
}

PoidsImage PeserRaster(Source& s)
{
    Taille t;
    if (!TaillePng(s, 0, t) && !TailleJpeg(s, t) && !TailleGif(s, t) && !TailleWebp(s, t) && !TailleBmp(s, t)
        && !TailleIcone(s, t))
        TailleQt(s, t);
    PoidsImage p;
    if (t.lue && t.largeur * t.hauteur > PixelsImageMax) {
        p.exces = ExcesImage::Pixels;
        p.largeur = t.largeur;
        p.hauteur = t.hauteur;
    }
    return p;
}

bool Blanc(char c)
{
    return balisage::Blanc(c);
}

QByteArray Minuscules(QByteArray v)
{
    for (char& c : v)
        c = balisage::Minuscule(c);
    return v;
}

bool CommenceSansCasse(const QByteArray& v, int p, const char* motif)
{
    for (int k = 0; motif[k]; ++k) {
        if (p + k >= v.size() || balisage::Minuscule(v.at(p + k)) != motif[k])
            return false;
    }
    return true;
}

int ChercherSansCasse(const QByteArray& v, const char* motif, int depuis)
{
    const int l = int(std::strlen(motif));
    for (int k = depuis; k + l <= v.size(); ++k) {
        if (balisage::Minuscule(v.at(k)) == motif[0] && CommenceSansCasse(v, k, motif))
            return k;
    }
    return -1;
}

// A character reference ("&#58;", "&#x3a;", "&colon;"…) at `p` of `v`:
// its bytes in `sortie`, and the position after it; -1 when there is none.
// Named references are read only where they stand for ASCII punctuation or
// a blank, which is all that can change where an address or a tag lies.
int Reference(const QByteArray& v, int p, QByteArray& sortie)
{
    uint code = 0;
    const qint64 numerique = balisage::ReferenceNumerique(v.constData(), p, v.size(), code);
    if (numerique > p) {
        balisage::AjouterUtf8(code == 0 ? 0xFFFD : code, sortie);
        return int(numerique);
    }
    char c = 0;
    const qint64 nommee = balisage::ReferenceNommee(v.constData(), p, v.size(), c);
    if (nommee > p) {
        sortie.append(c);
        return int(nommee);
    }
    return -1;
}

// An attribute value as the engine reads it: its character references
// decoded.
QByteArray DecoderReferences(const QByteArray& v)
{
    if (!v.contains('&'))
        return v;
    QByteArray sortie;
    sortie.reserve(v.size());
    for (int k = 0; k < v.size();) {
        if (v.at(k) == '&') {
            const int apres = Reference(v, k, sortie);
            if (apres > k) {
                k = apres;
                continue;
            }
        }
        sortie.append(v.at(k++));
    }
    return sortie;
}

// A style sheet as the engine reads its tokens: "\" escapes decoded.
QByteArray DecoderEchappementsCss(const QByteArray& v)
{
    if (!v.contains('\\'))
        return v;
    QByteArray sortie;
    sortie.reserve(v.size());
    for (int k = 0; k < v.size();) {
        const char c = v.at(k);
        if (c != '\\' || k + 1 >= v.size()) {
            sortie.append(c);
            ++k;
            continue;
        }
        ++k;
        if (v.at(k) == '\n') {
            ++k;
            continue;
        }
        if (balisage::ValeurHexa(v.at(k)) < 0) {
            sortie.append(v.at(k++));
            continue;
        }
        uint code = 0;
        int n = 0;
        for (; n < 6 && k < v.size() && balisage::ValeurHexa(v.at(k)) >= 0; ++n, ++k)
            code = code * 16 + uint(balisage::ValeurHexa(v.at(k)));
        if (k < v.size() && Blanc(v.at(k)))
            ++k;
        balisage::AjouterUtf8(code == 0 ? 0xFFFD : code, sortie);
    }
    return sortie;
}


PoidsImage PeserSvg(const QByteArray& svg, int profondeur);
bool CopiesLourdes(const QByteArray& html, int profondeur);
Allegement Alleger(const QByteArray& html, int profondeur);
Allegement AllegerFeuille(const QByteArray& css, int profondeur);

// What the content of a data: address weighs: a style sheet or a page by
// what they hold, anything else as an image.
PoidsImage PeserAdresse(const QByteArray& adresse, int profondeur)
{
    QByteArray type, contenu;
    if (!LireDonnees(adresse, type, contenu))
        return PoidsImage();
    if (profondeur > ProfondeurMax)
        return Trop(ExcesImage::Elements);
    if (type == "text/css") {
        const Allegement a = AllegerFeuille(contenu, profondeur + 1);
        return a.retirees ? a.premiere : PoidsImage();
    }
    const bool svg = type == "image/svg+xml" || TexteSvg(contenu);
    if (svg)
        return PeserSvg(contenu, profondeur + 1);
    if (type.isEmpty() || type == "text/html" || type == "application/xhtml+xml" || type == "text/xml"
        || type == "application/xml") {
        const Allegement a = Alleger(contenu, profondeur + 1);
        if (a.retirees)
            return a.premiere;
    }
    Source s(contenu);
    return PeserRaster(s);
}

// Every data: address of a style sheet (escapes decoded): where it starts
// and ends in `css`.
struct Adresse {
    int debut, fin;
};
std::vector<Adresse> AdressesCss(const QByteArray& css)
{
    std::vector<Adresse> adresses;
    for (int k = ChercherSansCasse(css, "data:", 0); k >= 0; k = ChercherSansCasse(css, "data:", k + 5)) {
        int avant = k - 1;
        while (avant >= 0 && Blanc(css.at(avant)))
            --avant;
        const char ouvrant = avant >= 0 ? css.at(avant) : 0;
        int fin = k;
        if (ouvrant == '"' || ouvrant == '\'') {
            fin = css.indexOf(ouvrant, k);
        } else if (ouvrant == '(') {
            fin = css.indexOf(')', k);
        } else {
            while (fin < css.size() && !Blanc(css.at(fin)) && !std::strchr(";)},", css.at(fin)))
                ++fin;
        }
        if (fin < 0)
            fin = css.size();
        adresses.push_back({k, fin});
    }
    return adresses;
}

Allegement AllegerFeuille(const QByteArray& css, int profondeur)
{
    Allegement a;
    a.texte = css;
    if (ChercherSansCasse(css, "ata:", 0) < 0 && !css.contains('\\'))
        return a;
    const QByteArray lu = DecoderEchappementsCss(css);
    const bool meme = lu.size() == css.size() && !css.contains('\\');
    std::vector<Adresse> lourdes;
    for (const Adresse& adresse : AdressesCss(lu)) {
        const PoidsImage p = PeserAdresse(lu.mid(adresse.debut, adresse.fin - adresse.debut), profondeur);
        if (p.exces == ExcesImage::Aucun)
            continue;
        if (!a.retirees)
            a.premiere = p;
        ++a.retirees;
        lourdes.push_back(adresse);
    }
    if (!a.retirees)
        return a;
    if (!meme) {
        // Escapes moved the addresses: the sheet goes whole.
        a.texte.clear();
        return a;
    }
    for (auto it = lourdes.rbegin(); it != lourdes.rend(); ++it)
        a.texte.remove(it->debut, it->fin - it->debut);
    return a;
}

bool NomEst(const char* s, const balisage::Attribut& a, const char* nom)
{
    const qint64 l = qint64(std::strlen(nom));
    return a.finNom - a.nom == l && balisage::MemeNom(s, a.finNom, a.nom, a.finNom, nom, l);
}

// Whether the bytes from `i` to `finNom` name `nom` (lower case), with or
// without a prefix ("svg:use", "xlink:href"); in a page, in any case.
bool NomLocal(const char* s, qint64 i, qint64 finNom, const char* nom, bool casse = true)
{
    const qint64 l = qint64(std::strlen(nom));
    if (finNom - i < l)
        return false;
    const qint64 debut = finNom - l;
    if (debut > i && s[debut - 1] != ':')
        return false;
    return casse ? std::memcmp(s + debut, nom, size_t(l)) == 0 : balisage::MemeNom(s, finNom, debut, finNom, nom, l);
}

// An attribute of a page: whether the image it names (or holds, for a
// style, a page written in it, the candidates of a srcset) is too heavy.
PoidsImage PeserAttribut(const char* s, const balisage::Attribut& a, int profondeur)
{
    const QByteArray brut = QByteArray::fromRawData(s + a.valeur, int(a.finValeur - a.valeur));
    if (ChercherSansCasse(brut, "ata", 0) < 0 && !brut.contains('&') && !brut.contains('\\'))
        return PoidsImage();
    const QByteArray valeur = DecoderReferences(brut);
    if (NomEst(s, a, "style")) {
        const Allegement r = AllegerFeuille(valeur, profondeur);
        return r.retirees ? r.premiere : PoidsImage();
    }
    if (NomEst(s, a, "srcdoc")) {
        if (profondeur >= ProfondeurMax)
            return Trop(ExcesImage::Elements);
        const Allegement r = Alleger(valeur, profondeur + 1);
        return r.retirees ? r.premiere : PoidsImage();
    }
    const QByteArray v = balisage::Rogner(valeur);
    if (CommenceSansCasse(v, 0, "data:") && !NomEst(s, a, "srcset"))
        return PeserAdresse(v, profondeur);
    // A srcset's candidates, or an address inside a value (url(…) of a
    // drawing's attributes).
    for (int k = ChercherSansCasse(v, "data:", 0); k >= 0; k = ChercherSansCasse(v, "data:", k + 5)) {
        int fin = k;
        while (fin < v.size() && !Blanc(v.at(fin)) && v.at(fin) != ')' && v.at(fin) != '"' && v.at(fin) != '\'')
            ++fin;
        QByteArray adresse = v.mid(k, fin - k);
        while (adresse.endsWith(','))
            adresse.chop(1);
        const PoidsImage p = PeserAdresse(adresse, profondeur);
        if (p.exces != ExcesImage::Aucun)
            return p;
    }
    return PoidsImage();
}

// The page, its images too heavy taken out (see Allegement).
Allegement Alleger(const QByteArray& html, int profondeur)
{
    Allegement a;
    const char* s = html.constData();
    const qint64 n = html.size();
    balisage::Lecteur lecteur;
    balisage::Jeton j;
    QByteArray sortie;
    qint64 copie = 0;  // first byte not copied yet
    auto retirer = [&](const PoidsImage& p) {
        if (!a.retirees)
            a.premiere = p;
        ++a.retirees;
    };
    // A drawing written in the page whose copies draw too much: its copies
    // lose what they copy (one drawing for the line).
    const bool copies = CopiesLourdes(html, profondeur);
    if (copies)
        retirer(Trop(ExcesImage::Elements));
    for (qint64 i = 0; i < n;) {
        const void* lt = std::memchr(s + i, '<', size_t(n - i));
        if (!lt)
            break;
        i = static_cast<const char*>(lt) - s;
        balisage::LireJeton(s, n, i, false, true, j);
        i = qMax(j.fin, i + 1);
        if (j.sorte != balisage::Sorte::Debut)
            continue;
        const bool use = copies && NomLocal(s, j.nom, j.finNom, "use", false);
        for (const balisage::Attribut& at : j.attributs) {
            if (at.valeur < 0)
                continue;
            if (use && NomLocal(s, at.nom, at.finNom, "href", false)) {
                if (sortie.isNull())
                    sortie.reserve(int(n));
                sortie.append(s + copie, int(at.valeur - copie));
                if (!at.guillemet)
                    sortie.append("\"\"");
                copie = at.finValeur;
                continue;
            }
            const PoidsImage p = PeserAttribut(s, at, profondeur);
            if (p.exces == ExcesImage::Aucun)
                continue;
            retirer(p);
            if (sortie.isNull())
                sortie.reserve(int(n));
            sortie.append(s + copie, int(at.valeur - copie));
            if (!at.guillemet)
                sortie.append("\"\"");
            copie = at.finValeur;
        }
        if (!j.termine)
            break;
        const balisage::Nom nom = lecteur.nom(s, j.nom, j.finNom);
        if (nom.est(balisage::TexteSeul))
            break;
        if (!nom.est(balisage::TexteBrut | balisage::TexteEchappe | balisage::Script))
            continue;
        qint64 debutFin = n;
        const qint64 apres = balisage::FinTexteBrut(s, n, j.fin, nom, debutFin);
        if (balisage::MemeNom(s, n, j.nom, j.finNom, "style")) {
            const Allegement r = AllegerFeuille(QByteArray(s + j.fin, int(debutFin - j.fin)), profondeur);
            if (r.retirees) {
                for (int k = 0; k < r.retirees; ++k)
                    retirer(r.premiere);
                if (sortie.isNull())
                    sortie.reserve(int(n));
                sortie.append(s + copie, int(j.fin - copie));
                sortie.append(r.texte);
                copie = debutFin;
            }
        }
        i = apres;
    }
    if (!a.retirees) {
        a.texte = html;
        return a;
    }
    sortie.append(s + copie, int(n - copie));
    a.texte = sortie;
    return a;
}

// ---- SVG ------------------------------------------------------------

// The general entities of an SVG's internal subset, expanded where the
// text names them, within OctetsSvgMax; false past it.
bool DevelopperEntites(QByteArray& texte)
{
    const int doctype = texte.indexOf("<!DOCTYPE");
    if (doctype < 0)
        return true;
    const int crochet = texte.indexOf('[', doctype);
    const int chevron = texte.indexOf('>', doctype);
    if (crochet < 0 || (chevron >= 0 && chevron < crochet))
        return true;
    QHash<QByteArray, QByteArray> entites;
    int k = crochet + 1;
    int finSous = -1;
    while (k < texte.size()) {
        while (k < texte.size() && Blanc(texte.at(k)))
            ++k;
        if (k >= texte.size())
            break;
        if (texte.at(k) == ']') {
            finSous = k;
            break;
        }
        if (texte.at(k) != '<') {
            // A parameter entity's name, or stray text: up to what follows.
            while (k < texte.size() && texte.at(k) != '<' && texte.at(k) != ']')
                ++k;
            continue;
        }
        if (texte.mid(k, 4) == "<!--") {
            const int f = texte.indexOf("-->", k + 4);
            k = f < 0 ? texte.size() : f + 3;
            continue;
        }
        const bool entite = texte.mid(k, 8) == "<!ENTITY";
        int f = k + 1;
        // A declaration ends at its '>' outside quotes.
        char guillemet = 0;
        for (; f < texte.size(); ++f) {
            const char c = texte.at(f);
            if (guillemet) {
                if (c == guillemet)
                    guillemet = 0;
            } else if (c == '"' || c == '\'') {
                guillemet = c;
            } else if (c == '>') {
                break;
            }
        }
        if (entite) {
            int p = k + 8;
            while (p < f && Blanc(texte.at(p)))
                ++p;
            if (p < f && texte.at(p) != '%') {
                int q = p;
                while (q < f && !Blanc(texte.at(q)))
                    ++q;
                const QByteArray nom = texte.mid(p, q - p);
                while (q < f && Blanc(texte.at(q)))
                    ++q;
                if (q < f && (texte.at(q) == '"' || texte.at(q) == '\'')) {
                    const int fermant = texte.indexOf(texte.at(q), q + 1);
                    if (fermant > q && !entites.contains(nom))
                        entites.insert(nom, texte.mid(q + 1, fermant - q - 1));
                }
            }
        }
        k = f + 1;
    }
    if (entites.isEmpty() || finSous < 0)
        return true;
    // Expanded in place, again and again, as long as a declared one is
    // named; the length is what bounds it.
    const int debutCorps = texte.indexOf('>', finSous);
    if (debutCorps < 0)
        return true;
    QByteArray corps = texte.mid(debutCorps + 1);
    for (int tour = 0; tour < 64; ++tour) {
        QByteArray sortie;
        bool change = false;
        for (int p = 0; p < corps.size();) {
            const char c = corps.at(p);
            if (c == '&') {
                const int pv = corps.indexOf(';', p + 1);
                if (pv > p + 1 && pv - p < 256) {
                    const auto it = entites.constFind(corps.mid(p + 1, pv - p - 1));
                    if (it != entites.constEnd()) {
                        sortie.append(*it);
                        change = true;
                        p = pv + 1;
                        if (sortie.size() > OctetsSvgMax)
                            return false;
                        continue;
                    }
                }
            }
            sortie.append(c);
            ++p;
        }
        corps = sortie;
        if (!change)
            break;
        if (tour == 63)
            return false;
    }
    texte = texte.left(debutCorps + 1) + corps;
    return texte.size() <= OctetsSvgMax;
}

// What a drawing holds: its elements, and what they draw, each <use>
// counted as the elements it copies (both stopped once past the limit);
// an image written inside it that is too heavy makes it so.
struct Dessin {
    PoidsImage interieur;
    qint64 elements = 0;
    qint64 dessines = 0;
};

// `image`: the text is an SVG image, whose entities are expanded and whose
// attributes may name images; else a page, whose inline drawings are
// counted (its images are weighed with its other attributes).
Dessin Compter(const QByteArray& source, int profondeur, bool image)
{
    Dessin d;
    if (image && source.size() > OctetsSvgMax) {
        d.interieur = Trop(ExcesImage::Elements);
        return d;
    }
    QByteArray svg = source;
    if (image && !DevelopperEntites(svg)) {
        d.interieur = Trop(ExcesImage::Elements);
        return d;
    }
    const char* s = svg.constData();
    const qint64 n = svg.size();
    // The elements in document order: where each one's descendants end
    // (its subtree is [k, fin[k])), which of them are <use> and whom they
    // copy.
    std::vector<int> fin;
    std::vector<int> uses;
    std::vector<QByteArray> cibles;
    QHash<QByteArray, int> ids;
    struct Ouvert {
        int element;
        QByteArray nom;
    };
    std::vector<Ouvert> pile;
    balisage::Jeton j;
    for (qint64 i = 0; i < n;) {
        const void* lt = std::memchr(s + i, '<', size_t(n - i));
        if (!lt)
            break;
        i = static_cast<const char*>(lt) - s;
        balisage::LireJeton(s, n, i, true, true, j);
        i = qMax(j.fin, i + 1);
        if (j.sorte == balisage::Sorte::Fin) {
            const QByteArray nom(s + j.nom, int(j.finNom - j.nom));
            for (size_t k = pile.size(); k-- > 0;) {
                if (pile[k].nom != nom)
                    continue;
                while (pile.size() > k) {
                    fin[size_t(pile.back().element)] = int(fin.size());
                    pile.pop_back();
                }
                break;
            }
            continue;
        }
        if (j.sorte != balisage::Sorte::Debut)
            continue;
        if (image && qint64(fin.size()) > 50 * ElementsImageMax) {
            d.interieur = Trop(ExcesImage::Elements);
            return d;
        }
        const int element = int(fin.size());
        fin.push_back(element + 1);
        const bool use = NomLocal(s, j.nom, j.finNom, "use");
        for (const balisage::Attribut& a : j.attributs) {
            if (a.valeur < 0)
                continue;
            const QByteArray valeur = DecoderReferences(QByteArray(s + a.valeur, int(a.finValeur - a.valeur)));
            if (NomLocal(s, a.nom, a.finNom, "id")) {
                if (!ids.contains(valeur))
                    ids.insert(valeur, element);
            } else if (use && NomLocal(s, a.nom, a.finNom, "href") && valeur.startsWith('#')) {
                uses.push_back(element);
                cibles.push_back(valeur.mid(1));
            }
            // Images and style sheets written inside the drawing.
            if (image) {
                const PoidsImage p = PeserAttribut(s, a, profondeur);
                if (p.exces != ExcesImage::Aucun) {
                    d.interieur = p;
                    return d;
                }
            }
        }
        if (!j.termine)
            break;
        if (image && NomLocal(s, j.nom, j.finNom, "style") && !j.autoFerme) {
            const int f = svg.indexOf("</", int(j.fin));
            QByteArray css = svg.mid(int(j.fin), (f < 0 ? int(n) : f) - int(j.fin));
            css.replace("<![CDATA[", "").replace("]]>", "");
            const Allegement r = AllegerFeuille(DecoderReferences(css), profondeur);
            if (r.retirees) {
                d.interieur = r.premiere;
                return d;
            }
        }
        if (!j.autoFerme)
            pile.push_back({element, QByteArray(s + j.nom, int(j.finNom - j.nom))});
    }
    while (!pile.empty()) {
        fin[size_t(pile.back().element)] = int(fin.size());
        pile.pop_back();
    }

    // What each element draws: its subtree, and for each <use> in it what
    // the element it copies draws. A copy of an element that holds the copy
    // (a cycle) draws nothing, as the engine refuses it. Worked out without
    // recursion, each result kept, every sum stopped once its copies are
    // past the limit (in an image, once the sum is).
    const qint64 Limite = ElementsImageMax + 1;
    std::vector<int> cible(uses.size(), -1);
    for (size_t u = 0; u < uses.size(); ++u)
        cible[u] = ids.value(cibles[u], -1);
    auto plafond = [&](int e) { return image ? Limite : fin[size_t(e)] - e + Limite; };
    std::vector<qint64> dessine(fin.size(), -1);  // -1 not yet, -2 under way
    struct Calcul {
        int element;
        size_t prochain, dernier;  // its uses still to add
        qint64 somme;
    };
    qint64 travail = 0;
    auto calculer = [&](int racine) -> qint64 {
        std::vector<Calcul> calculs;
        auto commencer = [&](int e) {
            dessine[size_t(e)] = -2;
            const size_t a = size_t(std::lower_bound(uses.begin(), uses.end(), e) - uses.begin());
            const size_t b = size_t(std::lower_bound(uses.begin(), uses.end(), fin[size_t(e)]) - uses.begin());
            calculs.push_back({e, a, b, fin[size_t(e)] - e});
        };
        commencer(racine);
        while (!calculs.empty()) {
            Calcul& c = calculs.back();
            // A drawing that takes this long to weigh draws too much.
            if (++travail > 100 * Limite)
                return plafond(racine);
            if (c.prochain >= c.dernier || c.somme >= plafond(c.element)) {
                const qint64 r = qMin(c.somme, plafond(c.element));
                dessine[size_t(c.element)] = r;
                calculs.pop_back();
                if (calculs.empty())
                    return r;
                Calcul& parent = calculs.back();
                parent.somme += r;
                ++parent.prochain;
                continue;
            }
            const int t = cible[c.prochain];
            if (t < 0 || dessine[size_t(t)] == -2) {
                ++c.prochain;
                continue;
            }
            if (dessine[size_t(t)] >= 0) {
                c.somme += dessine[size_t(t)];
                ++c.prochain;
                continue;
            }
            commencer(t);
        }
        return 0;
    };
    d.elements = qint64(fin.size());
    // In a page, only what copies draw counts: the page's own elements
    // are weighed apart.
    const qint64 borne = Limite + (image ? 0 : d.elements);
    for (int k = 0; k < int(fin.size()) && d.dessines < borne; k = fin[size_t(k)])
        d.dessines += dessine[size_t(k)] >= 0 ? dessine[size_t(k)] : calculer(k);
    return d;
}

bool CopiesLourdes(const QByteArray& html, int profondeur)
{
    if (ChercherSansCasse(html, "<use", 0) < 0)
        return false;
    const Dessin d = Compter(html, profondeur, false);
    return d.dessines - d.elements > ElementsImageMax;
}

PoidsImage PeserSvg(const QByteArray& svg, int profondeur)
{
    const Dessin d = Compter(svg, profondeur, true);
    if (d.interieur.exces != ExcesImage::Aucun)
        return d.interieur;
    return d.dessines > ElementsImageMax ? Trop(ExcesImage::Elements) : PoidsImage();
}

} // namespace

bool TexteSvg(const QByteArray& debut)
{
    const QByteArray d = debut.left(64 * 1024);
    int k = d.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (;;) {
        while (k < d.size() && Blanc(d.at(k)))
            ++k;
        if (d.mid(k, 4) == "<!--") {
            const int f = d.indexOf("-->", k + 4);
            if (f < 0)
                return false;
            k = f + 3;
        } else if (d.mid(k, 2) == "<?") {
            const int f = d.indexOf("?>", k + 2);
            if (f < 0)
                return false;
            k = f + 2;
        } else if (d.mid(k, 9) == "<!DOCTYPE") {
            // Up to its '>', past an internal subset in brackets.
            int f = k + 9;
            int crochets = 0;
            for (; f < d.size(); ++f) {
                if (d.at(f) == '[')
                    ++crochets;
                else if (d.at(f) == ']')
                    --crochets;
                else if (d.at(f) == '>' && crochets <= 0)
                    break;
            }
            if (f >= d.size())
                return false;
            k = f + 1;
        } else {
            break;
        }
    }
    if (k >= d.size() || d.at(k) != '<')
        return false;
    int f = k + 1;
    while (f < d.size() && !Blanc(d.at(f)) && d.at(f) != '>' && d.at(f) != '/')
        ++f;
    const QByteArray nom = d.mid(k + 1, f - k - 1);
    return nom == "svg" || nom.endsWith(":svg");
}

PoidsImage PeserImage(const QByteArray& octets, bool svg)
{
    if (svg || TexteSvg(octets))
        return PeserSvg(octets, 0);
    Source s(octets);
    return PeserRaster(s);
}

PoidsImage PeserImage(QIODevice& fichier, bool svg)
{
    if (!fichier.seek(0))
        return PoidsImage();
    if (svg || TexteSvg(fichier.peek(64 * 1024))) {
        if (fichier.size() > OctetsSvgMax)
            return Trop(ExcesImage::Elements);
        const QByteArray texte = fichier.readAll();
        fichier.seek(0);
        return PeserSvg(texte, 0);
    }
    Source s(fichier);
    const PoidsImage p = PeserRaster(s);
    fichier.seek(0);
    return p;
}

bool LireDonnees(const QByteArray& adresse, QByteArray& type, QByteArray& contenu)
{
    const QByteArray a = balisage::Rogner(adresse);
    if (!CommenceSansCasse(a, 0, "data:"))
        return false;
    const int virgule = a.indexOf(',');
    if (virgule < 0)
        return false;
    QByteArray entete = Minuscules(balisage::DecoderPourcent(a.mid(5, virgule - 5)));
    entete.replace(' ', QByteArray()).replace('\t', QByteArray());
    const bool base64 = entete.endsWith(";base64");
    const int pv = entete.indexOf(';');
    type = (pv < 0 ? entete : entete.left(pv)).trimmed();
    contenu = balisage::DecoderPourcent(a.mid(virgule + 1));
    if (base64)
        contenu = QByteArray::fromBase64(contenu);
    return true;
}

Allegement AllegerHTML(const QByteArray& html)
{
    return Alleger(html, 0);
}

Allegement AllegerCSS(const QByteArray& css)
{
    return AllegerFeuille(css, 0);
}

QString RaisonImage(const PoidsImage& poids, int nombre)
{
    const QLocale francais(QLocale::French, QLocale::France);
    const QString debut = nombre <= 1 ? QStringLiteral("Une image de cette page n'est pas affichée : elle ")
                                      : QStringLiteral("%1 images de cette page ne sont pas affichées : la première ")
                                            .arg(francais.toString(nombre));
    switch (poids.exces) {
    case ExcesImage::Pixels:
        return debut
            + QStringLiteral("mesure %1 × %2 pixels, plus que les %3 millions de pixels que le programme affiche au plus.")
                  .arg(francais.toString(poids.largeur), francais.toString(poids.hauteur),
                       francais.toString(PixelsImageMax / 1000000));
    case ExcesImage::Elements:
        return debut
            + QStringLiteral("dessinerait plus de %1 éléments, ce que le programme n'affiche pas.")
                  .arg(francais.toString(ElementsImageMax));
    case ExcesImage::Aucun:
        break;
    }
    return QString();
}

} // namespace vue

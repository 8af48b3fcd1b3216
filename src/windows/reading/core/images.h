#pragma once
// What a picture costs the web view before it gets it. Two kinds of image
// hold the program far beyond their bytes: an SVG whose <use> elements copy
// groups that copy groups (2.6 KB of ten levels of ten copies draw ten
// thousand million elements, and the view grows without end until it
// crashes), and a raster image whose header declares a size its few bytes
// do not hold (a 64 KB PNG of 23,000 × 23,000 pixels, which the view
// decodes for many seconds into gigabytes). Both are measured from their
// text or their header alone: the elements an SVG would draw, its copies
// counted as what they copy; the pixels a raster image declares. An image
// past either limit is not given to the view.
//
// Images reach a page as files (weighed when the view asks for them) or as
// data: addresses written in the page, its style sheets or another image
// (weighed in the text that carries them, which loses the address).

#include <QByteArray>
#include <QString>

class QIODevice;

namespace vue {

// The most pixels a raster image may declare: 40 million (8,000 × 5,000,
// a photograph of 40 megapixels, 160 MB once decoded). The view spends
// about a tenth of a second per million on a quiet machine.
constexpr qint64 PixelsImageMax = 40LL * 1000 * 1000;

// The most elements an SVG image may draw, each <use> counted as the
// elements it copies: 20,000. A drawing, a map or a diagram holds a few
// thousand; the view spends about a second on this many.
constexpr qint64 ElementsImageMax = 20000;

// The largest SVG text that is read to count them (and the most its
// entities may expand to): past it, the image draws too much anyway.
constexpr qint64 OctetsSvgMax = 16 * 1024 * 1024;

enum class ExcesImage { Aucun, Pixels, Elements };

struct PoidsImage {
    ExcesImage exces = ExcesImage::Aucun;
    // The size a raster image declares (Pixels).
    qint64 largeur = 0, hauteur = 0;
};

// Whether the bytes begin as an SVG text (after a byte-order mark, blanks,
// the XML declaration, comments and a doctype: an <svg> element).
bool TexteSvg(const QByteArray& debut);

// What the image in `octets` weighs: an SVG when `svg` says so (its type)
// or its text shows it, else a raster image of any format the view reads
// (PNG, JPEG, GIF, WebP, BMP, ICO, and what Qt's readers know). Bytes that
// are no image weigh nothing.
PoidsImage PeserImage(const QByteArray& octets, bool svg = false);
// The same for the file open in `fichier`, read no further than needed
// (the header of a raster image; an SVG whole, up to OctetsSvgMax).
PoidsImage PeserImage(QIODevice& fichier, bool svg = false);

// A data: address: its media type (lower case, without parameters) and its
// content, decoded. False when it is no data: address.
bool LireDonnees(const QByteArray& adresse, QByteArray& type, QByteArray& contenu);

// A page or a style sheet with every image too heavy for the view taken
// out: in a page, the attribute value that names the image is emptied (so
// the element shows no picture), and a page written inside a frame's
// attribute (a data: address, srcdoc) that holds one loses it whole; in a
// style sheet the image's address goes. `retirees` counts what went,
// `premiere` says why the first one did.
struct Allegement {
    QByteArray texte;
    int retirees = 0;
    PoidsImage premiere;
};
Allegement AllegerHTML(const QByteArray& html);
Allegement AllegerCSS(const QByteArray& css);

// The sentence of the window's line for `nombre` images (of which the
// first weighed `poids`) that were not shown.
QString RaisonImage(const PoidsImage& poids, int nombre);

} // namespace vue

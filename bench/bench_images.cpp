// What weighing a picture costs before the web view is given it
// (vue::PeserImage, from its text or its header, never drawn): an SVG of
// ten levels of ten <use> (2.6 KB, ten thousand million elements), the
// same copies written as XML entities, an SVG of 20,000 rectangles (the
// most the view is given), an SVG carrying as a data: address a PNG that
// declares 23,000 × 23,000 pixels, that PNG alone, a JPEG of 30,000 ×
// 30,000 pixels whose size stands behind 1 MB of segments, and an ordinary
// PNG of 300 × 200. Prints the median of many weighings of each, in
// milliseconds, and what each weighs. With --once, each is weighed once:
// the run to give valgrind --tool=callgrind.

#include "windows/reading/core/images.h"

#include "mesures.h"

#include "../tests/windows/reading/core/images_test.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

struct Image {
    const char* nom;
    QByteArray octets;
    bool svg;
};

QString Poids(const vue::PoidsImage& p)
{
    switch (p.exces) {
    case vue::ExcesImage::Aucun: return QStringLiteral("shown");
    case vue::ExcesImage::Elements: return QStringLiteral("too many elements");
    case vue::ExcesImage::Pixels:
        return QStringLiteral("too many pixels (%1 x %2)").arg(p.largeur).arg(p.hauteur);
    }
    return QString();
}

} // namespace

int main(int argc, char** argv)
{
    using namespace images_test;
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const bool uneFois = application.arguments().contains(QStringLiteral("--once"));

    QByteArray entites = "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY a0 \"<rect width='1' height='1'/>\">";
    for (int k = 1; k < 10; ++k)
        entites += "<!ENTITY a" + QByteArray::number(k) + " \"" + QByteArray("&a" + QByteArray::number(k - 1) + ";").repeated(10)
            + "\">";
    entites += "]><svg xmlns=\"http://www.w3.org/2000/svg\">&a9;</svg>";
    const QByteArray png = Png(23000, 23000);
    const QList<Image> images = {
        {"SVG of 10 levels of 10 <use>", Eventail(10), true},
        {"SVG of 10 levels of 10 entities", entites, true},
        {"SVG of 20,000 rectangles", Rectangles(int(vue::ElementsImageMax) - 2), true},
        {"SVG carrying a PNG of 23,000 x 23,000",
         "<svg xmlns=\"http://www.w3.org/2000/svg\"><image href=\"data:image/png;base64," + png.toBase64() + "\"/></svg>",
         true},
        {"PNG of 23,000 x 23,000", png, false},
        {"JPEG of 30,000 x 30,000 behind 1 MB of segments", Jpeg(30000, 30000, 1024 * 1024), false},
        {"PNG of 300 x 200", Png(300, 200), false},
    };
    for (const Image& image : images) {
        vue::PoidsImage p;
        const Mesure m = Mesurer(
            [&] {
                p = vue::PeserImage(image.octets, image.svg);
                return true;
            },
            uneFois ? 1 : 101, uneFois ? 0 : 1);
        // Most weighings take microseconds: four decimals.
        out << "weigh " << image.nom << ", " << image.octets.size() << " bytes (ms)\t"
            << (m.mur < 0 ? QStringLiteral("failed")
                          : QString::number(m.mur, 'f', 4) + " ms (processor " + QString::number(m.processeur, 'f', 4)
                     + " ms)")
            << "\t" << Poids(p) << "\n";
    }
    return 0;
}

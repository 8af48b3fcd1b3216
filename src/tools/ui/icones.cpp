/*
 * Loads icons from the resources' images folder and gives each one a faded grey image for its
 * disabled state.
 */
#include "tools/ui/icones.h"

#include "runtime/globals.h"

#include <QImage>
#include <QPixmap>

QPixmap ImageDesactivee(const QPixmap& image)
{
    // In ARGB32 each pixel is one QRgb word, so a scan line can be treated as an array of them.
    QImage i = image.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < i.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(i.scanLine(y));
        for (int x = 0; x < i.width(); ++x) {
            const QRgb p = ligne[x];
            const int gris = qGray(p);
            // Example: opaque pure red (255, 0, 0, 255) becomes grey 87, which is 255*11/32 by
            // qGray's weights, with alpha 85.
            ligne[x] = qRgba(gris, gris, gris, qAlpha(p) / 3);
        }
    }
    return QPixmap::fromImage(i);
}

QIcon IconeImage(const QString& nom)
{
    const QPixmap image(resDir + QStringLiteral("/images/") + nom);
    QIcon icone(image);
    // A missing file gives a null pixmap, and then the icon gets no disabled image.
    if (!image.isNull())
        icone.addPixmap(ImageDesactivee(image), QIcon::Disabled);
    return icone;
}

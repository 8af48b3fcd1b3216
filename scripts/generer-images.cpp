// Draws the program's own icons and theme images into resources/images.
// Build and run once when an image changes:
//   g++ -std=c++17 -fPIC scripts/generer-images.cpp -o /tmp/generer-images \
//       $(pkg-config --cflags --libs Qt5Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/generer-images resources/images
// The two GIF backgrounds are written as PNG and converted with ImageMagick
// (convert x.png x.gif), since Qt writes no GIF.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>
#include <functional>

namespace {

QString dossier;

void Enregistrer(const QImage& image, const QString& nom)
{
    // QImage::save picks the format from the name's suffix, which is PNG for every name this file
    // writes.
    image.save(dossier + "/" + nom);
}

// A 32×32 icon: a rounded tile of one colour with a drawing on it.
void Icone(const QString& nom, QColor fond, const std::function<void(QPainter&)>& dessin,
           int taille = 32)
{
    // ARGB32 filled with transparent keeps everything outside the rounded tile see-through, so the
    // icon sits on any toolbar colour.
    QImage image(taille, taille, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Every drawing is written on a 32-unit grid and this scale maps it onto `taille` pixels: at
    // 128 the factor is 4, so the tile (1.5, 1.5, 29, 29) covers pixels 6 to 122.
    p.scale(taille / 32.0, taille / 32.0);
    // A default-constructed QColor is invalid and means no tile at all, as for calendrier.png or
    // globe.png, where the drawing stands alone on the transparent image.
    if (fond.isValid()) {
        QLinearGradient g(0, 0, 0, 32);
        g.setColorAt(0, fond.lighter(135));
        g.setColorAt(1, fond.darker(115));
        p.setPen(QPen(fond.darker(160), 1));
        p.setBrush(g);
        // The half-unit offsets put the 1-unit border on pixel centres, so at 32 pixels it stays
        // one sharp pixel wide under antialiasing.
        p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
    }
    dessin(p);
    // The painter is ended before the image is saved, so everything drawn is in the image when it
    // is written.
    p.end();
    Enregistrer(image, nom);
}

void Texte(QPainter& p, const QString& texte, int points, QColor couleur = Qt::white,
           QRectF cadre = QRectF(0, 0, 32, 32))
{
    QFont f("DejaVu Sans", points, QFont::Bold);
    // setPixelSize replaces the point size given to the constructor, so `points` is really a
    // height in units of the 32-unit grid, scaled like the rest of the drawing.
    f.setPixelSize(points);
    p.setFont(f);
    p.setPen(couleur);
    p.drawText(cadre, Qt::AlignCenter, texte);
}

QPen Trait(QColor c, double largeur = 2.5)
{
    // Round caps and joins soften line ends and corners; the default width is 2.5 grid units.
    return QPen(c, largeur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Two page outlines meet at the spine x = 16, from (16, 10) down to (16, 26); each outer edge is
// straight at x = 5 or x = 27, and the curves make the pages sag toward the spine.
void Livre(QPainter& p, QColor page = QColor(250, 245, 230))
{
    p.setPen(Trait(QColor(90, 60, 30), 1.2));
    p.setBrush(page);
    QPainterPath gauche, droite;
    gauche.moveTo(16, 10);
    gauche.cubicTo(12, 7, 8, 7, 5, 8);
    gauche.lineTo(5, 24);
    gauche.cubicTo(8, 23, 12, 23, 16, 26);
    gauche.closeSubpath();
    droite.moveTo(16, 10);
    droite.cubicTo(20, 7, 24, 7, 27, 8);
    droite.lineTo(27, 24);
    droite.cubicTo(24, 23, 20, 23, 16, 26);
    droite.closeSubpath();
    p.drawPath(gauche);
    p.drawPath(droite);
    p.setPen(Trait(QColor(150, 130, 110), 0.8));
    // Three lines per page at outer heights 12.5, 16 and 19.5, each one unit lower at the spine
    // end, follow the pages' slope; the right page mirrors the left.
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(7.5, 12.5 + 3.5 * i), QPointF(13.5, 13.5 + 3.5 * i));
        p.drawLine(QPointF(18.5, 13.5 + 3.5 * i), QPointF(24.5, 12.5 + 3.5 * i));
    }
}

void Octogone(QPainter& p, QColor couleur)
{
    QPolygonF o;
    for (int i = 0; i < 8; ++i) {
        // Starting at π/8 puts the vertices at 22.5°, 67.5° and so on, so the octagon has flat
        // sides at the top, bottom and both sides, like a stop sign, with radius 14 around (16,
        // 16).
        const double a = M_PI / 8 + i * M_PI / 4;
        o << QPointF(16 + 14 * std::cos(a), 16 + 14 * std::sin(a));
    }
    p.setPen(Trait(Qt::white, 1.5));
    p.setBrush(couleur);
    p.drawPolygon(o);
}

void Fleche(QPainter& p, bool versLaDroite)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPolygonF f;
    // The arrow points left by default: tip at (6, 16), head from x = 6 to 16, shaft 8 units tall
    // out to x = 26.
    f << QPointF(6, 16) << QPointF(16, 7) << QPointF(16, 12) << QPointF(26, 12) << QPointF(26, 20)
      << QPointF(16, 20) << QPointF(16, 25);
    if (versLaDroite) {
        // Mirroring x into 32 − x flips the arrow about the centre line, so the tip moves to (26,
        // 16).
        for (QPointF& pt : f)
            pt.setX(32 - pt.x());
    }
    p.drawPolygon(f);
}

// A language image: three bands and the language's two letters.
void Langue(const QString& nom, QColor a, QColor b, QColor c, const QString& lettres)
{
    Icone(nom, QColor(), [&](QPainter& p) {
        QPainterPath cadre;
        cadre.addRoundedRect(QRectF(1, 5, 30, 22), 3, 3);
        // Clipping to the rounded frame trims the square corners of the bands; clipping is turned
        // off before the outline so the border is not cut in half.
        p.setClipPath(cadre);
        p.fillRect(QRectF(1, 5, 10, 22), a);
        p.fillRect(QRectF(11, 5, 10, 22), b);
        p.fillRect(QRectF(21, 5, 10, 22), c);
        p.setClipping(false);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(1, 5, 30, 22), 3, 3);
        p.setPen(QPen(QColor(0, 0, 0, 160), 3));
        Texte(p, lettres, 12, QColor(20, 20, 20));
    });
}

// A tileable background: a base colour with soft deterministic grain.
void Fond(const QString& nom, QColor base, int variation, int taille = 64, bool veines = false)
{
    // RGB32 has no alpha, since a background tile is opaque.
    QImage image(taille, taille, QImage::Format_RGB32);
    // The seed comes from the file name, so each background gets its own grain and the same name
    // draws the same grain on each run.
    QRandomGenerator alea(quint32(qHash(nom)));
    for (int y = 0; y < taille; ++y) {
        for (int x = 0; x < taille; ++x) {
            // bounded(2v + 1) gives 0 to 2v, so d runs from −v to v; with variation 5, d is −5 to
            // 5 and is added equally to all three channels, which changes brightness but not hue.
            int d = int(alea.bounded(2 * variation + 1)) - variation;
            if (veines)
                d += int(variation * std::sin((x + 3 * std::sin(y * 2 * M_PI / taille)) * 2 * M_PI * 4 / taille));
            // qBound keeps each channel within 0–255, so dark or light bases clamp instead of
            // wrapping; for example, bleu's blue 130 ± 6 never reaches a bound.
            image.setPixel(x, y, QColor(qBound(0, base.red() + d, 255), qBound(0, base.green() + d, 255),
                                        qBound(0, base.blue() + d, 255)).rgb());
        }
    }
    Enregistrer(image, nom);
}

} // namespace

int main(int argc, char** argv)
{
    // A QGuiApplication must exist before QFont and drawText can be used; the offscreen platform
    // in the build line lets the program run without a display.
    QGuiApplication app(argc, argv);
    // The first argument, when given, is the output folder; `dossier` must be set before any image
    // is drawn, since every save goes through it.
    dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/images");

    // These colours serve both as tiles and as details drawn in a tile's own colour, such as the
    // door of home.png or the lines of commentaire.png.
    const QColor bleu(40, 100, 190), vert(40, 140, 80), rouge(200, 45, 40), orange(230, 130, 30),
        violet(120, 70, 160), brun(140, 90, 50), gris(110, 115, 125), turquoise(30, 150, 160);

    auto app32 = [&](QPainter& p) { Livre(p); };
    // The same book drawing is saved at 32 and at 128 pixels; only `taille` differs.
    Icone("app.png", QColor(150, 40, 40), app32);
    Icone("app128.png", QColor(150, 40, 40), app32, 128);

    Icone("comparer.png", bleu, [&](QPainter& p) {
        p.setPen(Trait(Qt::white, 1));
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawRect(QRectF(6, 7, 8, 18));
        p.drawRect(QRectF(18, 7, 8, 18));
        p.setPen(Trait(bleu.darker(130), 1));
        for (int i = 0; i < 4; ++i) {
            p.drawLine(QPointF(7.5, 10.5 + 4 * i), QPointF(12.5, 10.5 + 4 * i));
            p.drawLine(QPointF(19.5, 10.5 + 4 * i), QPointF(24.5, 10.5 + 4 * i));
        }
    });
    Icone("rechercher.png", turquoise, [&](QPainter& p) {
        p.setPen(Trait(Qt::white, 3));
        p.setBrush(Qt::NoBrush);
        // The handle starts at (18.5, 18.5), about 7 units from the lens centre, just outside the
        // ring of radius 6.5, and runs down to the bottom right.
        p.drawEllipse(QPointF(13.5, 13.5), 6.5, 6.5);
        p.setPen(Trait(Qt::white, 4));
        p.drawLine(QPointF(18.5, 18.5), QPointF(25, 25));
    });
    Icone("time.png", vert, [&](QPainter& p) {
        p.setPen(Trait(Qt::white, 2));
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawEllipse(QPointF(16, 16), 10, 10);
        // The hands run from the centre up to 9 and toward (21, 19), a short hand and a long one
        // on a dial of radius 10.
        p.drawLine(QPointF(16, 16), QPointF(16, 9));
        p.drawLine(QPointF(16, 16), QPointF(21, 19));
    });
    Icone("promesse.png", QColor(210, 70, 110), [&](QPainter& p) {
        QPainterPath coeur;
        coeur.moveTo(16, 25);
        coeur.cubicTo(4, 17, 6, 7, 12, 8);
        coeur.cubicTo(14.5, 8.5, 16, 10.5, 16, 12);
        coeur.cubicTo(16, 10.5, 17.5, 8.5, 20, 8);
        coeur.cubicTo(26, 7, 28, 17, 16, 25);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(coeur);
    });
    Icone("question.png", orange, [&](QPainter& p) { Texte(p, "?", 22); });
    Icone("tresor.png", QColor(180, 140, 20), [&](QPainter& p) {
        p.setPen(Trait(QColor(90, 60, 10), 1));
        p.setBrush(QColor(255, 230, 120));
        QPolygonF gemme;
        gemme << QPointF(8, 12) << QPointF(12, 7) << QPointF(20, 7) << QPointF(24, 12) << QPointF(16, 25);
        p.drawPolygon(gemme);
        p.drawLine(QPointF(8, 12), QPointF(24, 12));
        p.drawLine(QPointF(13, 12), QPointF(16, 25));
        p.drawLine(QPointF(19, 12), QPointF(16, 25));
    });
    Icone("calendrier.png", QColor(), [&](QPainter& p) {
        p.setPen(Trait(QColor(80, 80, 80), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(3.5, 5.5, 25, 23), 3, 3);
        p.setBrush(QColor(200, 45, 40));
        p.drawRect(QRectF(3.5, 5.5, 25, 7));
        // The frame (3, 12, 26, 16) centres the number in the white part below the 7-unit red
        // header band.
        Texte(p, "26", 12, QColor(40, 40, 40), QRectF(3, 12, 26, 16));
    });
    Icone("seigneur.png", violet, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(14, 5, 4, 22));
        p.drawRect(QRectF(8, 10, 16, 4));
    });
    Icone("plaire.png", QColor(60, 150, 200), [&](QPainter& p) {
        QPolygonF etoile;
        for (int i = 0; i < 10; ++i) {
            // Ten points alternate between outer radius 11 and inner radius 5; starting at −π/2
            // puts the first tip straight up, and the centre at 16.5 lowers the star half a unit.
            const double r = i % 2 ? 5 : 11;
            const double a = -M_PI / 2 + i * M_PI / 5;
            etoile << QPointF(16 + r * std::cos(a), 16.5 + r * std::sin(a));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 150));
        p.drawPolygon(etoile);
    });
    Icone("note.png", QColor(), [&](QPainter& p) {
        p.setPen(Trait(QColor(150, 120, 20), 1));
        p.setBrush(QColor(255, 235, 130));
        p.drawRect(QRectF(6.5, 4.5, 19, 24));
        p.setPen(Trait(QColor(150, 120, 20), 1));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(9.5, 10.5 + 4.5 * i), QPointF(22.5, 10.5 + 4.5 * i));
        p.setPen(Trait(QColor(60, 60, 160), 2));
        p.drawLine(QPointF(27, 9), QPointF(17, 23));
    });
    Icone("carte.png", QColor(), [&](QPainter& p) {
        QPolygonF carte;
        carte << QPointF(3, 8) << QPointF(11, 5) << QPointF(21, 8) << QPointF(29, 5) << QPointF(29, 24)
              << QPointF(21, 27) << QPointF(11, 24) << QPointF(3, 27);
        p.setPen(Trait(QColor(70, 100, 60), 1));
        p.setBrush(QColor(200, 225, 170));
        p.drawPolygon(carte);
        p.drawLine(QPointF(11, 5), QPointF(11, 24));
        p.drawLine(QPointF(21, 8), QPointF(21, 27));
        p.setPen(Trait(QColor(200, 45, 40), 2));
        p.drawLine(QPointF(6, 20), QPointF(14, 14));
        p.drawLine(QPointF(14, 14), QPointF(25, 16));
    });
    Icone("liste.png", gris, [&](QPainter& p) {
        p.setPen(Trait(Qt::white, 2.5));
        for (int i = 0; i < 4; ++i) {
            p.drawPoint(QPointF(8, 9 + 5 * i));
            p.drawLine(QPointF(12, 9 + 5 * i), QPointF(25, 9 + 5 * i));
        }
    });
    Icone("commentaire.png", brun, [&](QPainter& p) {
        QPainterPath bulle;
        bulle.addRoundedRect(QRectF(5, 6, 22, 15), 5, 5);
        QPolygonF pointe;
        pointe << QPointF(10, 20) << QPointF(8, 27) << QPointF(16, 20);
        bulle.addPolygon(pointe);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // A QPainterPath fills with the odd-even rule by default, so the area where the tail
        // overlaps the rounded rectangle would be left empty; simplified() merges both into one
        // outline first.
        p.drawPath(bulle.simplified());
        p.setPen(Trait(brun, 1.5));
        p.drawLine(QPointF(9, 11), QPointF(23, 11));
        p.drawLine(QPointF(9, 15.5), QPointF(20, 15.5));
    });
    Icone("dictionnaire.png", QColor(50, 70, 140), [&](QPainter& p) { Texte(p, "A-Z", 11); });
    Icone("evangiles.png", QColor(150, 40, 40), [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        const QColor c[4] = {QColor(255, 255, 255), QColor(255, 230, 200), QColor(255, 210, 170),
                             QColor(255, 190, 140)};
        for (int i = 0; i < 4; ++i) {
            p.setBrush(c[i]);
            // Four strips 4.4 wide, 5.8 apart, going from white to a darker orange from left to
            // right.
            p.drawRect(QRectF(5 + 5.8 * i, 7, 4.4, 18));
        }
    });
    Icone("bible_chronologique.png", brun, [&](QPainter& p) {
        p.setPen(Trait(Qt::white, 2));
        p.drawLine(QPointF(5, 16), QPointF(27, 16));
        p.setBrush(Qt::white);
        // Dots at x = 7, 13, 19 and 25 on the line; the ticks mark the first dot from above and
        // the third from below.
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(7 + 6 * i, 16), 2, 2);
        p.drawLine(QPointF(7, 10), QPointF(7, 13));
        p.drawLine(QPointF(19, 19), QPointF(19, 22));
    });
    Icone("globe.png", QColor(), [&](QPainter& p) {
        p.setPen(Trait(QColor(20, 70, 140), 1.2));
        // The gradient centre is at (12, 11), up and left of the sphere's centre, which gives the
        // globe a highlight.
        QRadialGradient g(QPointF(12, 11), 16);
        g.setColorAt(0, QColor(140, 200, 250));
        g.setColorAt(1, QColor(30, 100, 190));
        p.setBrush(g);
        p.drawEllipse(QPointF(16, 16), 13, 13);
        p.setBrush(Qt::NoBrush);
        p.setPen(Trait(QColor(255, 255, 255, 180), 1));
        p.drawEllipse(QPointF(16, 16), 6, 13);
        p.drawLine(QPointF(3, 16), QPointF(29, 16));
        p.drawLine(QPointF(16, 3), QPointF(16, 29));
    });
    Icone("stop.png", QColor(), [&](QPainter& p) {
        Octogone(p, rouge);
        p.setPen(Trait(Qt::white, 3));
        p.drawLine(QPointF(11, 11), QPointF(21, 21));
        p.drawLine(QPointF(21, 11), QPointF(11, 21));
    });
    Icone("stop2.png", QColor(), [&](QPainter& p) {
        Octogone(p, orange);
        p.setPen(Trait(Qt::white, 3));
        p.drawLine(QPointF(10, 16), QPointF(22, 16));
    });
    Icone("library.png", QColor(), [&](QPainter& p) {
        const QColor dos[5] = {QColor(150, 40, 40), QColor(40, 100, 60), QColor(40, 70, 150),
                               QColor(170, 120, 30), QColor(100, 50, 130)};
        p.setPen(Trait(QColor(40, 30, 20), 0.8));
        for (int i = 0; i < 5; ++i) {
            p.setBrush(dos[i]);
            // Even books start at 6.5 and are 21 tall, odd ones start at 9.5 and are 18 tall; all
            // of them end at 27.5, the top of the shelf.
            p.drawRect(QRectF(3.5 + 5 * i, 6.5 + (i % 2) * 3, 4.5, 21 - (i % 2) * 3));
        }
        p.setBrush(QColor(120, 80, 40));
        p.drawRect(QRectF(2, 27.5, 28, 2.5));
    });

    // Icons of the reading windows and tools.
    Icone("print.png", gris, [&](QPainter& p) {
        p.setPen(Trait(Qt::white, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(10, 5, 12, 8));
        p.setBrush(QColor(220, 220, 225));
        p.drawRoundedRect(QRectF(5, 12, 22, 10), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(10, 18, 12, 9));
    });
    Icone("back.png", bleu, [&](QPainter& p) { Fleche(p, false); });
    Icone("forward.png", bleu, [&](QPainter& p) { Fleche(p, true); });
    Icone("home.png", bleu, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPolygonF maison;
        maison << QPointF(16, 6) << QPointF(27, 16) << QPointF(24, 16) << QPointF(24, 26)
               << QPointF(8, 26) << QPointF(8, 16) << QPointF(5, 16);
        p.drawPolygon(maison);
        p.setBrush(bleu);
        p.drawRect(QRectF(14, 19, 4, 7));
    });
    Icone("reload.png", vert, [&](QPainter& p) {
        p.setPen(Trait(Qt::white, 3));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree: the arc starts at 60° and spans 280°, leaving
        // a 20° gap at the top where the arrowhead is drawn.
        p.drawArc(QRectF(7, 7, 18, 18), 60 * 16, 280 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPolygonF pointe;
        pointe << QPointF(19, 4) << QPointF(26, 9) << QPointF(18, 12);
        p.drawPolygon(pointe);
    });
    Icone("copier.png", turquoise, [&](QPainter& p) {
        p.setPen(Trait(turquoise.darker(150), 1));
        p.setBrush(QColor(230, 240, 240));
        p.drawRect(QRectF(6.5, 5.5, 13, 16));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(12.5, 10.5, 13, 16));
    });
    Icone("audio.png", violet, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPolygonF hautParleur;
        hautParleur << QPointF(6, 13) << QPointF(11, 13) << QPointF(17, 7) << QPointF(17, 25)
                    << QPointF(11, 19) << QPointF(6, 19);
        p.drawPolygon(hautParleur);
        p.setPen(Trait(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        // Both arcs span −50° to +50° around the right side, two sound waves of growing size in
        // front of the speaker.
        p.drawArc(QRectF(14, 10, 10, 12), -50 * 16, 100 * 16);
        p.drawArc(QRectF(13, 6, 16, 20), -50 * 16, 100 * 16);
    });
    Icone("sauvegarder.png", bleu, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(10, 6, 12, 8));
        p.drawRect(QRectF(9, 18, 14, 8));
        p.setBrush(bleu);
        p.drawRect(QRectF(18, 7, 2.5, 6));
    });
    Icone("adresses.png", orange, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 11.5), 5, 5);
        QPainterPath corps;
        corps.moveTo(6, 27);
        corps.cubicTo(7, 18, 25, 18, 26, 27);
        corps.closeSubpath();
        p.drawPath(corps);
    });
    Icone("html.png", QColor(60, 60, 70), [&](QPainter& p) { Texte(p, "</>", 11, QColor(120, 220, 120)); });

    // Language images of the Version menu.
    Langue("francais.png", QColor(0, 85, 164), Qt::white, QColor(239, 65, 53), "FR");
    // The arguments give the left, middle and right bands, then the two letters printed on top.
    Langue("hebreu.png", Qt::white, QColor(0, 56, 184), Qt::white, "HE");
    Langue("grec.png", QColor(13, 94, 175), Qt::white, QColor(13, 94, 175), "GR");
    Langue("latin.png", QColor(140, 20, 30), QColor(230, 190, 80), QColor(140, 20, 30), "LA");
    Langue("anglais.png", QColor(200, 16, 46), Qt::white, QColor(1, 33, 105), "EN");
    Langue("americain.png", QColor(60, 59, 110), Qt::white, QColor(178, 34, 52), "US");
    Langue("allemand.png", QColor(40, 40, 40), QColor(221, 0, 0), QColor(255, 206, 0), "DE");
    Langue("espagnol.png", QColor(170, 21, 27), QColor(241, 191, 0), QColor(170, 21, 27), "ES");
    Langue("italien.png", QColor(0, 146, 70), Qt::white, QColor(206, 43, 55), "IT");
    Langue("corse.png", Qt::white, QColor(220, 220, 220), Qt::white, "CO");
    Langue("armenien.png", QColor(217, 0, 18), QColor(0, 51, 160), QColor(242, 168, 0), "HY");

    // Theme backgrounds of the style sheets.
    Fond("bg.png", QColor(248, 246, 240), 3);
    Fond("beige.png", QColor(245, 235, 210), 5);
    Fond("gris.png", QColor(238, 238, 236), 4);
    Fond("bleu.png", QColor(30, 60, 130), 6);
    // The veined backgrounds pass the default size 64 explicitly so they can set `veines`; the
    // vein amplitude follows `variation`, 10 here.
    Fond("bois.png", QColor(170, 120, 75), 10, 64, true);
    Fond("chocolat.png", QColor(225, 200, 170), 6, 64, true);
    Fond("sable_gris.png", QColor(200, 198, 190), 9);
    Fond("assyriens.png", QColor(215, 195, 160), 8);
    Fond("metal.png", QColor(190, 195, 200), 6, 64, true);
    return 0;
}

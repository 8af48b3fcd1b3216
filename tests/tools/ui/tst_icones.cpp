// Disabled entries must be told from enabled ones at a glance, although
// several images are grey by design: a disabled icon shows its image faded.

#include "app/ui/fenprincipale.h"
#include "runtime/globals.h"
#include "tools/ui/icones.h"
#include "windows/reading/environnement.h"

#include <QAction>
#include <QDirIterator>
#include <QToolBar>
#include <QtTest>

namespace {

qint64 Opacite(const QImage& image)
{
    qint64 somme = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            somme += qAlpha(image.pixel(x, y));
    return somme;
}

bool Gris(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) > 0 && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)))
                return false;
        }
    return true;
}

// The disabled form is grey and at most half as opaque as the normal one.
void VerifierEtats(const QIcon& icone, const QString& nom)
{
    const QImage normale = icone.pixmap(32, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage desactivee = icone.pixmap(32, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!normale.isNull(), qPrintable(nom));
    QVERIFY2(Opacite(normale) > 0, qPrintable(nom));
    QVERIFY2(Opacite(desactivee) * 2 <= Opacite(normale), qPrintable(nom));
    QVERIFY2(Gris(desactivee), qPrintable(nom));
}

} // namespace

class TestIcones : public QObject
{
    Q_OBJECT

private slots:
    void chaqueImageAUnEtatDesactiveDistinct()
    {
        const QString avant = resDir;
        resDir = QStringLiteral(BUNDLE_RES_DIR);
        QDirIterator images(resDir + "/images", {"*.png"});
        int n = 0;
        while (images.hasNext()) {
            const QString nom = QFileInfo(images.next()).fileName();
            VerifierEtats(IconeImage(nom), nom);
            ++n;
        }
        resDir = avant;
        QVERIFY(n > 40);
    }

    void boutonsDeLaBarreDOutils()
    {
        Environnement env;
        QVERIFY(QDir().mkpath(env.Res() + "/images"));
        QDirIterator images(QStringLiteral(BUNDLE_RES_DIR "/images"), {"*.png"});
        while (images.hasNext()) {
            const QString source = images.next();
            QVERIFY(QFile::copy(source, env.Res() + "/images/" + QFileInfo(source).fileName()));
        }
        env.principale.reset();
        env.principale = std::make_unique<FenPrincipale>(nullptr);
        mainwindow = env.principale.get();
        const QList<QAction*> actions = env.principale->findChild<QToolBar*>()->actions();
        // Every button's disabled form is checked, whether or not its command
        // is wired yet (once every window exists none is disabled).
        int icones = 0;
        for (QAction* a : actions) {
            if (a->icon().isNull())
                continue;
            VerifierEtats(a->icon(), a->text());
            ++icones;
        }
        QVERIFY(icones > 10);
    }
};

QTEST_MAIN(TestIcones)
#include "tst_icones.moc"

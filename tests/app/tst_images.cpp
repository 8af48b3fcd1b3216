/*
 * A data-driven Qt test: the _data slot builds one row per shipped image with an expected square
 * side, and the test slot loads each file from the images folder under BUNDLE_RES_DIR. A row fails
 * with the file name if the image does not load, and the size is checked only when the side is not
 * zero.
 */
#include <QFileInfo>
#include <QImage>
#include <QtTest>

// Every image the windows name is shipped, at the size the tool bars use.
class TestImages : public QObject
{
    Q_OBJECT
private slots:
    void imagesLivrees_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("taille");
        const char* const icones[] = {
            "app", "comparer", "rechercher", "time", "promesse", "question", "tresor",
            "calendrier", "seigneur", "plaire", "note", "carte", "liste", "commentaire",
            "dictionnaire", "evangiles", "bible_chronologique", "globe", "stop", "stop2",
            "library", "print", "back", "forward", "home", "reload", "copier", "audio",
            "sauvegarder", "adresses", "html", "francais", "hebreu", "grec", "latin",
            "anglais", "americain", "allemand", "espagnol", "italien", "corse", "armenien",
        };
        // Each icon name gets a .png suffix and an expected side of 32; the row is named by the
        // bare name.
        for (const char* n : icones)
            QTest::newRow(n) << QString(n) + ".png" << 32;
        // The large application icon is the one image expected at 128 by 128.
        QTest::newRow("app128") << "app128.png" << 128;
        // Backgrounds carry side 0, so for them only the loading is checked, whatever their size.
        for (const char* n : {"bg.gif", "beige.gif", "gris.png", "bleu.png", "bois.png", "chocolat.png",
                              "sable_gris.png", "assyriens.png", "metal.png"})
            QTest::newRow(n) << QString(n) << 0;
    }
    void imagesLivrees()
    {
        QFETCH(QString, nom);
        QFETCH(int, taille);
        const QImage image(QStringLiteral(BUNDLE_RES_DIR "/images/") + nom);
        QVERIFY2(!image.isNull(), qPrintable(nom));
        if (taille)
            QCOMPARE(image.size(), QSize(taille, taille));
    }
};

QTEST_GUILESS_MAIN(TestImages)
#include "tst_images.moc"

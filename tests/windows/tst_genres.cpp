// The list of window kinds: every registration reopens record kinds that
// the program knows, no record kind has two readers, and a command is
// registered once.

#include "desktop/restauration.h"
#include "desktop/ui/fenetres.h"

#include <QSet>
#include <QtTest>

class TestGenres : public QObject
{
    Q_OBJECT

private slots:
    void lecturesConnuesEtUniques()
    {
        const QStringList connus = bureau::GenresFenetres();
        QSet<QString> vus;
        for (const bureau::InscriptionFenetre& genre : bureau::InscriptionsFenetres()) {
            QVERIFY(genre.classe && *genre.classe);
            for (const bureau::LectureFenetre& l : genre.lectures) {
                const QString nom = QString::fromLatin1(l.genre);
                QVERIFY2(connus.contains(nom), l.genre);
                QVERIFY2(!vus.contains(nom), l.genre);
                QVERIFY2(l.lecteur, l.genre);
                vus.insert(nom);
            }
        }
        bureau::InscrireGenresFenetres();
        for (const QString& nom : vus)
            QVERIFY(bureau::LecteurInscrit(nom.toLatin1().constData()));
    }

    // A record of any kind the program writes must find its reader, or the
    // window would silently not come back at the next start.
    void chaqueGenreALecteur()
    {
        bureau::InscrireGenresFenetres();
        const QStringList genres = bureau::GenresFenetres();
        QCOMPARE(genres.size(), 33);
        for (const QString& nom : genres)
            QVERIFY2(bureau::LecteurInscrit(nom.toLatin1().constData()), qPrintable(nom));
    }

    void commandesUniques()
    {
        QSet<QString> vues;
        QSet<QString> classes;
        for (const bureau::InscriptionFenetre& genre : bureau::InscriptionsFenetres()) {
            QVERIFY2(!classes.contains(genre.classe), genre.classe);
            classes.insert(genre.classe);
            for (const bureau::CommandeFenetre& c : genre.commandes) {
                QVERIFY2(!vues.contains(c.nom), c.nom);
                vues.insert(c.nom);
            }
        }
    }
};

QTEST_MAIN(TestGenres)
#include "tst_genres.moc"

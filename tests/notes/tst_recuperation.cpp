// What a run ended by a signal could not save is kept in a hidden file,
// which the next start makes visible and names once; the notes' book
// folders are looked into only when the last run left something there.

#include "dossiers_test.h"
#include "notes/recuperation.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestRecuperation : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void noteGardeeAupresDeSonChapitre();
    void nomsPrisNommeADeuxDemarrages();
    void lienALaPlaceDeLaMarque_data();
    void lienALaPlaceDeLaMarque();

private:
    QStringList Caches(const QString& dossier) const
    {
        return QDir(dossier).entryList({QStringLiteral("*.non-sauvegarde.txt")}, QDir::Files | QDir::Hidden,
                                       QDir::Name);
    }
    QString livre() const { return vm3Dir + QStringLiteral("/notes/JHN"); }
    QTemporaryDir racine;
};

void TestRecuperation::init()
{
    QVERIFY(racine.isValid());
    QDir(racine.path()).removeRecursively();
    QVERIFY(PreparerDossiers(racine.path()));
}

void TestRecuperation::noteGardeeAupresDeSonChapitre()
{
    const QString dit = note::GarderNoteNonSauvegardee(51, 3, 16, QStringLiteral("à garder"));
    QVERIFY2(dit.contains(QStringLiteral("GARDÉE DANS")), qPrintable(dit));
    QCOMPARE(Caches(livre()), QStringList{QStringLiteral(".note-JHN-3.16.non-sauvegarde.txt")});

    const QString visible = livre() + QStringLiteral("/note-JHN-3.16.non-sauvegarde.txt");
    QCOMPARE(note::RecupererFichiersCaches(), QStringList{QDir::cleanPath(visible)});
    QFile fichier(visible);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    QCOMPARE(fichier.readAll(), QByteArray("à garder"));
    QCOMPARE(Caches(livre()), QStringList{QStringLiteral("note-JHN-3.16.non-sauvegarde.txt")});
    // Named once: the next start has nothing to say.
    QCOMPARE(note::RecupererFichiersCaches(), QStringList());
}

void TestRecuperation::nomsPrisNommeADeuxDemarrages()
{
    // Every visible name it could take is taken: it stays hidden, and each
    // start names it where it is.
    QVERIFY(Ecrire(livre() + QStringLiteral("/note-JHN-3.16.non-sauvegarde.txt"), "1"));
    for (int k = 2; k <= 100; ++k) {
        QVERIFY(Ecrire(livre() + QStringLiteral("/note-JHN-3.16-%1.non-sauvegarde.txt").arg(k),
                       QByteArray::number(k)));
    }
    note::GarderNoteNonSauvegardee(51, 3, 16, QStringLiteral("à garder"));
    const QString cache = QDir::cleanPath(livre() + QStringLiteral("/.note-JHN-3.16.non-sauvegarde.txt"));
    QVERIFY(QFileInfo(cache).isFile());
    QCOMPARE(note::RecupererFichiersCaches(), QStringList{cache});
    QCOMPARE(note::RecupererFichiersCaches(), QStringList{cache});

    // Once a name is free it is shown under it, and said no more after.
    QVERIFY(QFile::remove(livre() + QStringLiteral("/note-JHN-3.16-7.non-sauvegarde.txt")));
    const QString visible = QDir::cleanPath(livre() + QStringLiteral("/note-JHN-3.16-7.non-sauvegarde.txt"));
    QCOMPARE(note::RecupererFichiersCaches(), QStringList{visible});
    QCOMPARE(note::RecupererFichiersCaches(), QStringList());
}

void TestRecuperation::lienALaPlaceDeLaMarque_data()
{
    QTest::addColumn<QString>("genre");
    QTest::newRow("lien") << "lien";
    QTest::newRow("tube") << "tube";
    QTest::newRow("dossier") << "dossier";
}

void TestRecuperation::lienALaPlaceDeLaMarque()
{
    QFETCH(QString, genre);
    // Something else than the program's mark stands at its name: it is
    // left as it is, and the note goes to the user data folder, which every
    // start looks into.
    const QString marque = vm3Dir + QStringLiteral("/.non-sauvegarde-ailleurs");
    const QString cible = racine.path() + QStringLiteral("/cible");
    if (genre == QLatin1String("lien")) {
        QVERIFY(Ecrire(cible, "à elle"));
        QVERIFY(QFile::link(cible, marque));
    } else if (genre == QLatin1String("tube")) {
        QCOMPARE(::mkfifo(QFile::encodeName(marque).constData(), 0600), 0);
    } else {
        QVERIFY(QDir().mkpath(marque));
    }
    note::GarderNoteNonSauvegardee(51, 3, 16, QStringLiteral("à garder"));
    QCOMPARE(Caches(livre()), QStringList());
    QCOMPARE(Caches(vm3Dir), QStringList{QStringLiteral(".note-JHN-3.16.non-sauvegarde.txt")});
    QCOMPARE(note::RecupererFichiersCaches(),
             QStringList{QDir::cleanPath(vm3Dir + QStringLiteral("/note-JHN-3.16.non-sauvegarde.txt"))});
    const QFileInfo place(marque);
    if (genre == QLatin1String("lien")) {
        QVERIFY(place.isSymLink());
        QFile fichier(cible);
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        QCOMPARE(fichier.readAll(), QByteArray("à elle"));
    } else if (genre == QLatin1String("dossier")) {
        QVERIFY(place.isDir());
    } else {
        QVERIFY(place.exists() && !place.isFile());
    }
}

QTEST_GUILESS_MAIN(TestRecuperation)
#include "tst_recuperation.moc"

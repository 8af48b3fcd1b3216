// What a run ended by a signal could not save is kept in a file of its
// own, visible at once under the name its message gives, and hidden under
// another until the next start names it once; the notes' book folders are
// looked into only when the last run left something there.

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
    void nomVisiblePrisOuEfface_data();
    void nomVisiblePrisOuEfface();
    void nomsPrisNommeADeuxDemarrages();
    void formulaireSansCle_data();
    void formulaireSansCle();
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
    // Where the message says, at once; the hidden name is the next start's.
    const QString visible = livre() + QStringLiteral("/note-JHN-3.16.non-sauvegarde.txt");
    QCOMPARE(dit, QStringLiteral("LA NOTE DU VERSET Jean 3.16 N'A PAS PU ÊTRE SAUVEGARDÉE ! ELLE EST GARDÉE DANS « ")
                      + QDir::cleanPath(visible) + QStringLiteral(" »."));
    QCOMPARE(Caches(livre()), QStringList({QStringLiteral(".note-JHN-3.16.non-sauvegarde.txt"),
                                           QStringLiteral("note-JHN-3.16.non-sauvegarde.txt")}));
    QCOMPARE(Lire(visible), QByteArray("à garder"));

    QCOMPARE(note::RecupererFichiersCaches(), QStringList{QDir::cleanPath(visible)});
    QCOMPARE(Lire(visible), QByteArray("à garder"));
    QCOMPARE(Caches(livre()), QStringList{QStringLiteral("note-JHN-3.16.non-sauvegarde.txt")});
    // Named once: the next start has nothing to say.
    QCOMPARE(note::RecupererFichiersCaches(), QStringList());
}

void TestRecuperation::nomVisiblePrisOuEfface_data()
{
    QTest::addColumn<bool>("pris");     // another file stands at the first name
    QTest::addColumn<bool>("efface");   // the user deletes the visible one before the next start
    QTest::newRow("nom libre") << false << false;
    QTest::newRow("nom pris") << true << false;
    QTest::newRow("effacé avant le démarrage") << false << true;
    QTest::newRow("nom pris, effacé avant le démarrage") << true << true;
}

void TestRecuperation::nomVisiblePrisOuEfface()
{
    QFETCH(bool, pris);
    QFETCH(bool, efface);
    const QString premier = livre() + QStringLiteral("/note-JHN-3.16.non-sauvegarde.txt");
    if (pris)
        QVERIFY(Ecrire(premier, "autre"));
    const QString visible =
        QDir::cleanPath(pris ? livre() + QStringLiteral("/note-JHN-3.16-2.non-sauvegarde.txt") : premier);
    const QString dit = note::GarderNoteNonSauvegardee(51, 3, 16, QStringLiteral("à garder"));
    QVERIFY2(dit.endsWith(QStringLiteral("« ") + visible + QStringLiteral(" ».")), qPrintable(dit));
    QCOMPARE(Lire(visible), QByteArray("à garder"));
    if (efface)
        QVERIFY(QFile::remove(visible));
    // The same name at the next start, never a copy under another; one
    // the user deleted comes back, since only the hidden name held it.
    QCOMPARE(note::RecupererFichiersCaches(), QStringList{visible});
    QCOMPARE(Lire(visible), QByteArray("à garder"));
    if (pris)
        QCOMPARE(Lire(premier), QByteArray("autre"));
    QCOMPARE(Caches(livre()).size(), pris ? 2 : 1);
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

void TestRecuperation::formulaireSansCle_data()
{
    QTest::addColumn<bool>("listeEcrite");
    QTest::addColumn<QString>("message");
    QTest::newRow("carnet sauvegardé")
        << true << "« Notes.js » A ÉTÉ SAUVEGARDÉ ! LA NOTE SANS IDENTIFIANT, QU'IL NE PEUT PAS CONTENIR, EST GARDÉE "
                   "DANS « %1 ».";
    QTest::newRow("carnet non sauvegardé")
        << false << "LA NOTE SANS IDENTIFIANT, QUE « Notes.js » NE PEUT PAS CONTENIR, EST GARDÉE DANS « %1 ».";
}

// A record typed without its key, which the notebook cannot hold, is kept
// beside it; the message says whether the notebook itself was saved, and
// names the file that holds the record.
void TestRecuperation::formulaireSansCle()
{
    QFETCH(bool, listeEcrite);
    QFETCH(QString, message);
    const QByteArray contenu = "n=1; sel=0;\nd[0] = new data (\"\", \"à retenir\");";
    const QString dit = note::GarderFormulaireSansCle(vm3Dir + QStringLiteral("/Notes.js"), contenu,
                                                      QStringLiteral("LA NOTE SANS IDENTIFIANT"), listeEcrite);
    const QString visible = QDir::cleanPath(vm3Dir + QStringLiteral("/Notes.js.non-sauvegarde.txt"));
    QCOMPARE(dit, message.arg(visible));
    QCOMPARE(Lire(visible), contenu);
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
    QCOMPARE(Caches(vm3Dir), QStringList({QStringLiteral(".note-JHN-3.16.non-sauvegarde.txt"),
                                          QStringLiteral("note-JHN-3.16.non-sauvegarde.txt")}));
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

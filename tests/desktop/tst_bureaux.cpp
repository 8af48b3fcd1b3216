// Desktop files: the listing of "Bureaux enregistrés", the cutting of a
// desktop into whole records, the checks made before anything is closed,
// and what may be deleted.

#include "desktop/bureaux.h"

#include "dossiers_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// A "chapitre" window record: the kind line, then its own lines, then the four geometry lines,
// each ended by a newline; "version" below is a second kind, and the two joined make the sound
// two-window desktop most rows start from.
const QByteArray chapitre = "<fenetre>chapitre</fenetre>\n<livre>43</livre>\n<chapitre>3</chapitre>\n"
                            "<x>5</x>\n<y>6</y>\n<width>300</width>\n<height>200</height>\n";
const QByteArray version = "<fenetre>version</fenetre>\n<version>KJV</version>\n"
                           "<x>1</x>\n<y>1</y>\n<width>800</width>\n<height>644</height>\n";

} // namespace

// init runs before every slot and before every data row, so each row meets a fresh empty folder;
// lecture and suppression rebuild their pipe, links and files on every row, which mkfifo and link
// allow only because the previous ones were wiped.
class TestBureaux : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;

    QString Chemin(const QString& nom) const { return dossier.path() + QLatin1Char('/') + nom; }

private slots:
    // removeRecursively takes the folder itself away, so mkpath must make it again before a slot
    // writes into it.
    void init()
    {
        QDir d(dossier.path());
        d.removeRecursively();
        QDir().mkpath(dossier.path());
    }

    void listeTrieeSansCacheNiDossier()
    {
        // Left out below: ".cache.dkt", which starts with a dot, "c.DKT", whose suffix differs in
        // case, and "notes.xml"; names come back without ".dkt", compared as text without regard
        // to case, so "10" comes before "2".
        for (const char* nom : {"b.dkt", "A.dkt", "c.DKT", ".cache.dkt", "notes.xml", "Z étude & prière.dkt",
                                "a2.dkt", "10.dkt", "2.dkt"})
            QVERIFY(Ecrire(Chemin(nom), version));
        QVERIFY(QDir().mkpath(Chemin("dossier.dkt")));
        // mkfifo returns 0 once the named pipe exists, so the listing meets a pipe that carries
        // the suffix of a desktop.
        QCOMPARE(::mkfifo(QFile::encodeName(Chemin("tube.dkt")).constData(), 0600), 0);
        QVERIFY(QFile::link(Chemin("b.dkt"), Chemin("lien.dkt")));
        // A link to a file is a file for the listing, as for the default
        // listing; a folder or a pipe is not.
        QCOMPARE(bureau::ListeBureaux(dossier.path()),
                 (QStringList{"10", "2", "A", "a2", "b", "lien", QString::fromUtf8("Z étude & prière")}));
    }

    // In the order a French reader looks in: an accented initial among its
    // letter, not after "x"; a hyphen weighing nothing against the letters.
    void listeEnOrdreFrancais()
    {
        // The names are written as UTF-8 bytes and match the accented names expected below.
        for (const char* nom : {"x.dkt", "\xC3\xA9tude biblique.dkt", "Eden.dkt", "jeanne.dkt", "jean-baptiste.dkt",
                                "Z\xC3\xA8le.dkt", "\xC3\x89vangiles.dkt"})
            QVERIFY(Ecrire(Chemin(QString::fromUtf8(nom)), version));
        // Case and accents do not split a letter: "Eden", "étude" and "Évangiles" sit together
        // among the e's; the hyphen being ignored, "jean-baptiste" compares as "jeanbaptiste" and
        // its "b" puts it before "jeanne".
        QCOMPARE(bureau::ListeBureaux(dossier.path()),
                 (QStringList{"Eden", QString::fromUtf8("étude biblique"), QString::fromUtf8("Évangiles"),
                              "jean-baptiste", "jeanne", "x", QString::fromUtf8("Zèle")}));
    }

    // Only a slash or a backslash is refused, wherever it lies; the suffix, spaces, a colon, an
    // apostrophe and an ampersand are all accepted.
    void nomRefuse_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("refuse");
        QTest::newRow("un nom") << "etude" << false;
        QTest::newRow("avec .dkt") << "etude.dkt" << false;
        QTest::newRow("accents, blancs et signes") << QString::fromUtf8("Étude de Jean 3 : l'amour & la foi") << false;
        QTest::newRow("une barre") << "a/b" << true;
        QTest::newRow("une barre au début") << "/etude" << true;
        QTest::newRow("une barre à la fin") << "etude/" << true;
        QTest::newRow("une barre inverse") << "a\\b" << true;
    }

    // A name that cannot be a desktop's is refused saying why, and naming
    // what was typed.
    void nomRefuse()
    {
        QFETCH(QString, nom);
        QFETCH(bool, refuse);
        const QString refus = bureau::RefusNomBureau(nom);
        QCOMPARE(!refus.isEmpty(), refuse);
        if (refuse) {
            // QVERIFY2 prints the refusal text when the check fails, so a wrong message is seen
            // whole.
            QVERIFY2(refus.contains(QStringLiteral("« %1 »").arg(nom)), qPrintable(refus));
            QVERIFY(refus.contains(QStringLiteral("ne peut contenir ni « / » ni « \\ »")));
            QVERIFY(refus.endsWith(QStringLiteral(" !")));
        }
    }

    void centPremiers()
    {
        // Zero-padded to three digits, "000" to "100", so the text order the listing uses is also
        // the numeric order.
        for (int i = 0; i < 101; ++i)
            QVERIFY(Ecrire(Chemin(QString("%1.dkt").arg(i, 3, 10, QLatin1Char('0'))), version));
        const QStringList liste = bureau::ListeBureaux(dossier.path());
        // With 101 files the listing stops at 100 names, and the one left out is "100", the last
        // in order.
        QCOMPARE(liste.size(), 100);
        QCOMPARE(liste.first(), QString("000"));
        QCOMPARE(liste.last(), QString("099"));
    }

    void dossierAbsent()
    {
        // A folder that does not exist gives an empty list rather than a failure.
        QVERIFY(bureau::ListeBureaux(Chemin("absent")).isEmpty());
    }

    void decoupage_data()
    {
        // Each record begins at a whole "<fenetre>" marker and runs up to the next one or to the
        // end; bytes before the first marker belong to no record, and a marker cut short, as
        // "<fenet", stays in the record before it.
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QList<QByteArray>>("attendus");
        QTest::newRow("two records") << chapitre + version << QList<QByteArray>{chapitre, version};
        QTest::newRow("text before") << QByteArray("junk\n<x>1</x>\n") + chapitre << QList<QByteArray>{chapitre};
        QTest::newRow("marker at the end") << chapitre + "<fenetre>"
                                           << QList<QByteArray>{chapitre, QByteArray("<fenetre>")};
        QTest::newRow("cut marker at the end") << chapitre + "<fenet" << QList<QByteArray>{chapitre + "<fenet"};
        QTest::newRow("no marker") << QByteArray("<x>1</x>") << QList<QByteArray>{};
        // A record past the old 4095-byte block comes back whole, with the
        // geometry lines that lie beyond.
        const QByteArray long_ = "<fenetre>navigation</fenetre>\n<fichier>/" + QByteArray(5000, 'a')
            + "</fichier>\n<x>7</x>\n<y>8</y>\n<width>400</width>\n<height>300</height>\n";
        QTest::newRow("long record") << long_ + version << QList<QByteArray>{long_, version};
    }

    void decoupage()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(QList<QByteArray>, attendus);
        // DecouperBureau only cuts: a bare "<fenetre>" comes back as a record here, while
        // DefautBureau in defauts refuses the same bytes.
        QCOMPARE(bureau::DecouperBureau(contenu), attendus);
    }

    void lecture_data()
    {
        // nombre is how many records the reading returns; only a Lisible desktop returns any.
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("etat");
        QTest::addColumn<int>("nombre");
        QTest::newRow("readable") << "bon.dkt" << int(bureau::EtatBureau::Lisible) << 2;
        QTest::newRow("missing") << "absent.dkt" << int(bureau::EtatBureau::Introuvable) << 0;
        // An empty name is passed as a null path, not as the test folder, and reads as
        // Introuvable.
        QTest::newRow("empty path") << "" << int(bureau::EtatBureau::Introuvable) << 0;
        QTest::newRow("empty") << "vide.dkt" << int(bureau::EtatBureau::Vide) << 0;
        QTest::newRow("folder") << "dossier.dkt" << int(bureau::EtatBureau::Illisible) << 0;
        // Never opened: a pipe would keep the program waiting for a writer,
        // a device would hand out bytes for ever.
        QTest::newRow("pipe") << "tube.dkt" << int(bureau::EtatBureau::Illisible) << 0;
        QTest::newRow("link to a device") << "zero.dkt" << int(bureau::EtatBureau::Illisible) << 0;
        // A link to a desktop is read as the desktop.
        QTest::newRow("link to a desktop") << "lien.dkt" << int(bureau::EtatBureau::Lisible) << 2;
        // Text holding no marker is SansFenetre, apart from Vide, which is kept for a file of no
        // bytes.
        QTest::newRow("no record") << "texte.dkt" << int(bureau::EtatBureau::SansFenetre) << 0;
        // A record no window reads: the desktop is damaged, and nothing of
        // it opens.
        QTest::newRow("unknown kinds") << "inconnu.dkt" << int(bureau::EtatBureau::Endommage) << 0;
        // One record of an unknown kind spoils the whole desktop: the known "version" record after
        // it is not returned either.
        QTest::newRow("one known among unknown") << "melange.dkt" << int(bureau::EtatBureau::Endommage) << 0;
        QTest::newRow("too big") << "gros.dkt" << int(bureau::EtatBureau::TropGrand) << 0;
    }

    void lecture()
    {
        QFETCH(QString, nom);
        QFETCH(int, etat);
        QFETCH(int, nombre);
        QVERIFY(Ecrire(Chemin("bon.dkt"), chapitre + version));
        QVERIFY(Ecrire(Chemin("vide.dkt"), QByteArray()));
        QVERIFY(QDir().mkpath(Chemin("dossier.dkt")));
        QCOMPARE(::mkfifo(QFile::encodeName(Chemin("tube.dkt")).constData(), 0600), 0);
        QVERIFY(QFile::link("/dev/zero", Chemin("zero.dkt")));
        QVERIFY(QFile::link(Chemin("bon.dkt"), Chemin("lien.dkt")));
        QVERIFY(Ecrire(Chemin("texte.dkt"), "Ceci n'est pas un bureau.\n"));
        QVERIFY(Ecrire(Chemin("inconnu.dkt"), "<fenetre>fantome</fenetre>\n<x>1</x>\n<y>1</y>\n<width>8</width>\n"
                                              "<height>6</height>\n"));
        QVERIFY(Ecrire(Chemin("melange.dkt"), "<fenetre>fantome</fenetre>\n" + version));
        // resize fills the file with zero bytes up to one past TailleBureauMax; the size alone is
        // expected to decide its state.
        if (nom == "gros.dkt") {
            QFile gros(Chemin(nom));
            QVERIFY(gros.open(QIODevice::WriteOnly));
            QVERIFY(gros.resize(bureau::TailleBureauMax + 1));
        }
        const bureau::LectureBureau lecture = bureau::LireBureau(nom.isEmpty() ? QString() : Chemin(nom));
        QCOMPARE(int(lecture.etat), etat);
        QCOMPARE(lecture.enregistrements.size(), nombre);
        // Every state but Lisible has a message to show, so the message is empty exactly when the
        // desktop can be read.
        QCOMPARE(bureau::MessageBureau(lecture.etat, Chemin(nom), lecture.raison).isEmpty(),
                 etat == int(bureau::EtatBureau::Lisible));
        // A reason is given only with Endommage; the other states say all through their message.
        QCOMPARE(lecture.raison.isEmpty(), etat != int(bureau::EtatBureau::Endommage));
    }

    // At most the windows one registry holds come from one desktop, the
    // first ones.
    void auPlusUnRegistre_data()
    {
        QTest::addColumn<int>("connus");
        QTest::addColumn<int>("gardes");
        QTest::addColumn<int>("laisses");
        QTest::newRow("1023") << 1023 << 1023 << 0;
        QTest::newRow("1024") << 1024 << 1024 << 0;
        QTest::newRow("1025") << 1025 << 1024 << 1;
        // 5000 records keep the first 1024 and count the 3976 others in laisses.
        QTest::newRow("5000") << 5000 << 1024 << 3976;
    }
    void auPlusUnRegistre()
    {
        QFETCH(int, connus);
        QFETCH(int, gardes);
        QFETCH(int, laisses);
        // Each record differs only by its book number, so the first and last kept show which
        // records were kept: numbers 1 to gardes.
        auto enregistrement = [](int i) {
            return "<fenetre>chapitre</fenetre>\n<livre>" + QByteArray::number(i)
                + "</livre>\n<x>1</x>\n<y>2</y>\n<width>3</width>\n<height>4</height>\n";
        };
        QByteArray contenu;
        for (int i = 1; i <= connus; ++i)
            contenu += enregistrement(i);
        QVERIFY(Ecrire(Chemin("grand.dkt"), contenu));
        const bureau::LectureBureau lecture = bureau::LireBureau(Chemin("grand.dkt"));
        QCOMPARE(int(lecture.etat), int(bureau::EtatBureau::Lisible));
        QCOMPARE(lecture.enregistrements.size(), gardes);
        QCOMPARE(lecture.laisses, laisses);
        QCOMPARE(lecture.enregistrements.first(), enregistrement(1));
        QCOMPARE(lecture.enregistrements.last(), enregistrement(gardes));
    }

    // The whole desktop is checked before anything closes: the first fault
    // met, wherever it lies, refuses it and says where; a desktop as the
    // program writes it, from this version or an older one, is sound.
    void defauts_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("raison");
        const QByteArray deux = chapitre + version;
        const QString coupee = QString::fromUtf8("la fenêtre 2 (« version ») s'arrête avant sa fin");
        // Sound.
        QTest::newRow("two records") << deux << QString();
        QTest::newRow("text before the first record") << "junk\n<x>1</x>\n" + deux << QString();
        // Lines ended by "\r\n" are accepted as well as those ended by "\n".
        QTest::newRow("lines ended by an editor") << QByteArray(deux).replace("\n", "\r\n") << QString();
        // Older versions gave a record written at opening its place twice.
        QTest::newRow("geometry twice")
            << chapitre + "<fenetre>web</fenetre>\n<url>http://a.b/</url>\n<x>1</x>\n<y>2</y>\n<width>3</width>\n"
                          "<height>4</height>\n<x>5</x>\n<y>6</y>\n<width>7</width>\n<height>8</height>\n"
            << QString();
        QTest::newRow("negative place") << QByteArray(deux).replace("<x>1</x>", "<x>-40</x>") << QString();
        // A value may hold a '<' or run over a line without ending its record.
        QTest::newRow("a value holding a '<' or a line")
            << chapitre + "<fenetre>recherche</fenetre>\n<mot>a<b\nc</mot>\n<x>1</x>\n<y>1</y>\n<width>8</width>\n"
                          "<height>6</height>\n"
            << QString();
        // An "adresses" record needs no geometry lines.
        QTest::newRow("address book without place") << chapitre + "<fenetre>adresses</fenetre>\n" << QString();
        // Damaged.
        QTest::newRow("cut, then NUL and garbage") << deux.left(deux.size() - 30) + QByteArray("\0\1garbage", 9)
                                                   << QString::fromUtf8("il contient des octets nuls (à partir de l'octet %1)")
                                                          .arg(deux.size() - 29);
        QTest::newRow("NUL inside a value") << QByteArray(deux).replace("KJV", QByteArray("K\0V", 3))
                                            << QString::fromUtf8("il contient des octets nuls (à partir de l'octet %1)")
                                                   .arg(deux.indexOf("KJV") + 2);
        // Cut inside a line, at the start of the height line or right after the kind line, the
        // second record gets one message, which names its kind since the kind line is whole.
        QTest::newRow("cut inside a line") << deux.left(deux.size() - 5) << coupee;
        QTest::newRow("cut at the end of a line") << deux.left(deux.indexOf("<height>644")) << coupee;
        QTest::newRow("cut after the kind line") << deux.left(deux.indexOf("<version>")) << coupee;
        // When the kind line itself is incomplete, by a cut or by a missing closing tag, the
        // message names only the record's number.
        const QString premiereLigne = QString::fromUtf8("la première ligne de la fenêtre 2 est coupée");
        QTest::newRow("cut in the kind line") << chapitre + "<fenetre>vers" << premiereLigne;
        QTest::newRow("cut after the marker") << chapitre + "<fenetre>" << premiereLigne;
        QTest::newRow("cut before the line's end") << chapitre + "<fenetre>version</fenetre>" << premiereLigne;
        QTest::newRow("kind line unclosed") << chapitre + "<fenetre>version\n<version>KJV</version>\n"
                                            << premiereLigne;
        QTest::newRow("no kind") << chapitre + "<fenetre></fenetre>\n<x>1</x>\n<y>1</y>\n<width>8</width>\n"
                                               "<height>6</height>\n"
                                 << QString::fromUtf8("la fenêtre 2 n'a pas de genre");
        // Bytes after the last geometry line, even a well-formed extra line, are blamed on the
        // record they follow.
        QTest::newRow("trailing garbage") << deux + "garbage"
                                          << QString::fromUtf8("des octets étrangers suivent la fenêtre 2 (« version »)");
        QTest::newRow("a line after the place") << deux + "<x>1</x>\n"
                                                << QString::fromUtf8("des octets étrangers suivent la fenêtre 2 (« version »)");
        // Garbage between two records is blamed on the first, not on the one after.
        QTest::newRow("garbage between two records")
            << chapitre + "xx" + version
            << QString::fromUtf8("des octets étrangers suivent la fenêtre 1 (« chapitre »)");
        QTest::newRow("a record of no known kind")
            << chapitre + "<fenetre>fantome</fenetre>\n<x>1</x>\n<y>1</y>\n<width>8</width>\n<height>6</height>\n"
                   + version
            << QString::fromUtf8("la fenêtre 2 est d'un genre inconnu (« fantome »)");
        // The kind is shown escaped for rich text: "&" becomes "&amp;" and the quote "&quot;".
        QTest::newRow("kind escaped") << "<fenetre>a&b\"</fenetre>\n" + version
                                      << QString::fromUtf8("la fenêtre 1 est d'un genre inconnu (« a&amp;b&quot; »)");
        // A place that is not a number does not count as a geometry line, so record 1 is reported
        // as ending before its end.
        QTest::newRow("place not a number") << QByteArray(deux).replace("<y>6</y>", "<y>six</y>")
                                            << QString::fromUtf8("la fenêtre 1 (« chapitre ») s'arrête avant sa fin");
    }
    void defauts()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(QString, raison);
        // DefautBureau on the bytes and LireBureau on the same bytes written to a file must give
        // the same reason, and a damaged desktop returns no records.
        QCOMPARE(bureau::DefautBureau(contenu), raison);
        QVERIFY(Ecrire(Chemin("b.dkt"), contenu));
        const bureau::LectureBureau lecture = bureau::LireBureau(Chemin("b.dkt"));
        QCOMPARE(lecture.raison, raison);
        QCOMPARE(int(lecture.etat), int(raison.isEmpty() ? bureau::EtatBureau::Lisible : bureau::EtatBureau::Endommage));
        QCOMPARE(lecture.enregistrements.isEmpty(), !raison.isEmpty());
    }

    void messageNommeLeFichier()
    {
        const QString texte = bureau::MessageBureau(bureau::EtatBureau::Introuvable, Chemin("a<b>&c.dkt"));
        // Only the file name is shown, not its folder, escaped for rich text and set in italics.
        QCOMPARE(texte, QString::fromUtf8("Le bureau <i>a&lt;b&gt;&amp;c.dkt</i> est introuvable !"));
        // The reason is set inside the sentence, which says that the windows open stay as they
        // are.
        QCOMPARE(bureau::MessageBureau(bureau::EtatBureau::Endommage, Chemin("b.dkt"), "il est court"),
                 QString::fromUtf8("Le bureau <i>b.dkt</i> est endommagé : il est court. Il n'a pas été restauré, les "
                                   "fenêtres ouvertes restent telles quelles !"));
    }

    void suppression_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<bool>("admis");
        // Only a file ending in lower-case ".dkt" that lies straight in the given folder may go,
        // even when reached through "..".
        QTest::newRow("desktop of the folder") << "vm3/a.dkt" << true;
        QTest::newRow("through dot dot") << "vm3/../vm3/a.dkt" << true;
        QTest::newRow("another suffix") << "vm3/prefs.xml" << false;
        QTest::newRow("upper-case suffix") << "vm3/b.DKT" << false;
        QTest::newRow("sub-folder") << "vm3/sous/c.dkt" << false;
        QTest::newRow("outside") << "ailleurs.dkt" << false;
        // A link is refused though its target is a desktop, and is left in place, as checked
        // below.
        QTest::newRow("link") << "vm3/lien.dkt" << false;
        QTest::newRow("folder") << "vm3/dossier.dkt" << false;
        QTest::newRow("missing") << "vm3/absent.dkt" << false;
        QTest::newRow("empty") << "" << false;
    }

    void suppression()
    {
        QFETCH(QString, chemin);
        QFETCH(bool, admis);
        for (const char* nom : {"vm3/a.dkt", "vm3/prefs.xml", "vm3/b.DKT", "vm3/sous/c.dkt", "ailleurs.dkt"})
            QVERIFY(Ecrire(Chemin(nom), version));
        QVERIFY(QDir().mkpath(Chemin("vm3/dossier.dkt")));
        QVERIFY(QFile::link(Chemin("ailleurs.dkt"), Chemin("vm3/lien.dkt")));
        const QString complet = chemin.isEmpty() ? QString() : Chemin(chemin);
        // BureauSupprimable and SupprimerBureau agree on every row: what is judged deletable is
        // deleted, and anything else is left.
        QCOMPARE(bureau::BureauSupprimable(complet, Chemin("vm3")), admis);
        QCOMPARE(bureau::SupprimerBureau(complet, Chemin("vm3")), admis);
        if (admis)
            QVERIFY(!QFile::exists(complet));
        // Nothing else went.
        for (const char* nom : {"vm3/prefs.xml", "vm3/b.DKT", "vm3/sous/c.dkt", "ailleurs.dkt"})
            QVERIFY2(QFile::exists(Chemin(nom)), nom);
        // The link is still a link after the call, so the refused deletion removed it neither as a
        // file nor through its target.
        QVERIFY(QFileInfo(Chemin("vm3/lien.dkt")).isSymLink());
    }
};

QTEST_GUILESS_MAIN(TestBureaux)
#include "tst_bureaux.moc"

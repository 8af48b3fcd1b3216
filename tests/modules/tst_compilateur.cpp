#include "modules/compilateur.h"
#include "modules/conteneur.h"

#include "dossiers_test.h"

#include <QDir>
#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>


namespace {

const QString fixtures = QStringLiteral(FIXTURES_DIR "/modules");

int Compiler(int type, bool concordance, const QString& dossier, const QString& conteneur)
{
    QStringList fichiers;
    outils::ListeFichiersCompilation(dossier, fichiers, conteneur);
    return outils::Compilation(type, concordance, conteneur, dossier, fichiers);
}

QStringList Relatifs(const QString& dossier, const QStringList& fichiers)
{
    QStringList r;
    for (const QString& f : fichiers)
        r.append(f.mid(dossier.size() + 1));
    return r;
}

} // namespace

class TestCompilateur : public QObject
{
    Q_OBJECT
private slots:
    void exemples_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("concordance");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("dictionary of 335 bytes") << "exemples/dictionnaire" << 3 << false << "exemple_dictionnaire.xml";
        QTest::newRow("Bible of 652 bytes with its word index") << "exemples/bible" << 1 << true << "exemple_bible.xml";
    }

    void exemples()
    {
        QFETCH(QString, source);
        QFETCH(int, type);
        QFETCH(bool, concordance);
        QFETCH(QString, attendu);
        QTemporaryDir sortie;
        const QString conteneur = sortie.path() + "/m.xml";
        QCOMPARE(Compiler(type, concordance, fixtures + "/" + source, conteneur), 0);
        QCOMPARE(Lire(conteneur), Lire(fixtures + "/" + attendu));
    }

    void ordreDesFichiers()
    {
        QTemporaryDir d;
        const QString m = d.path() + "/src";
        for (const char* f : {"GEN/001.html", "GEN/002.html", "EXO/001.html", "index.html", "styles.css", "x.JPG",
                              "notes.txt", ".hidden.html", "x.htm", "x.xhtml", "b/c/z.png", "A.html", "a.gif",
                              "img.jpeg", "p.jpg", "m.xml", "B.css"})
            QVERIFY(Ecrire(m + "/" + f, "x"));
        QStringList fichiers;
        outils::ListeFichiersCompilation(m, fichiers);
        // Names ignoring case, folders mixed with files, depth-first.
        QCOMPARE(Relatifs(m, fichiers), (QStringList{"a.gif", "A.html", "b/c/z.png", "B.css", "EXO/001.html",
                                                     "GEN/001.html", "GEN/002.html", "index.html", "m.xml", "p.jpg",
                                                     "styles.css", "x.htm", "x.xhtml"}));
        // The list is appended to, not cleared.
        outils::ListeFichiersCompilation(m + "/GEN", fichiers);
        QCOMPARE(fichiers.size(), 15);
    }

    void boucleDeLiens()
    {
        QTemporaryDir d;
        const QString m = d.path() + "/src";
        QVERIFY(Ecrire(m + "/a/x.html", "x"));
        QVERIFY(QFile::link(m, m + "/a/boucle"));
        QStringList fichiers;
        outils::ListeFichiersCompilation(m, fichiers);
        QCOMPARE(Relatifs(m, fichiers), QStringList{"a/x.html"});
    }

    void dossierVide()
    {
        QTemporaryDir d;
        QVERIFY(QDir().mkpath(d.path() + "/vide"));
        QCOMPARE(Compiler(2, false, d.path() + "/vide", d.path() + "/v.xml"), 0);
        QCOMPARE(Lire(d.path() + "/v.xml"),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<commentary>\n<files>\n<number>0</number>\n"
                            "</files>\n<toc>\n</toc>\n<addresses>\n<files><addr>0</addr><size>0</size></files>\n"
                            "<toc><addr>94</addr><size>0</size></toc>\n</addresses>\n</commentary>"));
        QVERIFY(data::LireFichier(d.path() + "/v.xml", "index.html").isNull());
    }

    void bibleSansMots()
    {
        QTemporaryDir d;
        QVERIFY(Ecrire(d.path() + "/m/GEN/001.html", "<h2>Titre</h2>"));
        QVERIFY(Ecrire(d.path() + "/m/index.html", "<p>Accueil</p>"));
        QCOMPARE(Compiler(1, true, d.path() + "/m", d.path() + "/b.xml"), 0);
        const QByteArray c = Lire(d.path() + "/b.xml");
        QVERIFY(c.contains("</toc>\n<addresses>\n"));
        QVERIFY(c.endsWith("<words><addr>0</addr><size>0</size></words>\n<index><addr>0</addr><size>0</size></index>\n</addresses>\n</bible>"));
    }

    void sansConcordance_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("fin");
        QTest::newRow("Bible") << 1 << QByteArray("</bible>");
        QTest::newRow("commentary") << 2 << QByteArray("</commentary>");
        QTest::newRow("dictionary") << 3 << QByteArray("</dictionary>");
        QTest::newRow("library book") << 4 << QByteArray("</book>");
    }

    void sansConcordance()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, fin);
        QTemporaryDir d;
        QCOMPARE(Compiler(type, false, fixtures + "/bible", d.path() + "/c.xml"), 0);
        const QByteArray c = Lire(d.path() + "/c.xml");
        QVERIFY(c.endsWith("</size></toc>\n</addresses>\n" + fin));
        QVERIFY(!c.contains("<words>"));
    }

    void fichierIllisibleGardeLAncienConteneur()
    {
        // Stored empty, the page would vanish from the module without a
        // word: the compilation stops and the container in place stays.
        QTemporaryDir d;
        QVERIFY(Ecrire(d.path() + "/m/index.html", "<p>x</p>"));
        QVERIFY(Ecrire(d.path() + "/c.xml", "ancien conteneur"));
        const QStringList fichiers{d.path() + "/m/absent.html", d.path() + "/m/index.html"};
        QString illisible;
        QBuffer tampon;
        QVERIFY(tampon.open(QIODevice::WriteOnly));
        QCOMPARE(outils::Compilation(3, false, tampon, d.path() + "/m", fichiers, &illisible),
                 int(outils::EchecLecture));
        QCOMPARE(illisible, d.path() + "/m/absent.html");
        QCOMPARE(outils::Compilation(3, false, d.path() + "/c.xml", d.path() + "/m", fichiers),
                 int(outils::EchecLecture));
        QCOMPARE(Lire(d.path() + "/c.xml"), QByteArray("ancien conteneur"));
        QCOMPARE(QDir(d.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"c.xml", "m"}));

        // The log names the file. A link to the process's memory file is
        // listed as a file, opens and fails to read, whoever runs the test.
        QVERIFY(QFile::link("/proc/self/mem", d.path() + "/m/lien.html"));
        int resultat = -1;
        const QString journal = outils::JournalCompilation(3, false, d.path() + "/m", d.path() + "/c.xml", &resultat);
        QCOMPARE(resultat, int(outils::EchecLecture));
        QVERIFY2(journal.endsWith("\nPROBLÈME DE LECTURE DU FICHIER lien.html !"), qPrintable(journal));
        QCOMPARE(Lire(d.path() + "/c.xml"), QByteArray("ancien conteneur"));
    }

    void nomsDesEntrees()
    {
        QTemporaryDir d;
        const QString m = d.path() + "/src";
        QVERIFY(Ecrire(m + "/GEN/001.html", "g"));
        QVERIFY(Ecrire(m + QString::fromUtf8("/É/ÉDEN.html"), "e"));
        for (const QString& dossier : {m, m + "/"}) {
            QStringList fichiers;
            outils::ListeFichiersCompilation(dossier, fichiers);
            QCOMPARE(outils::Compilation(3, false, d.path() + "/c.xml", dossier, fichiers), 0);
            QCOMPARE(data::LireFichier(d.path() + "/c.xml", "GEN/001.html"), QByteArray("g"));
            QCOMPARE(data::LireFichier(d.path() + "/c.xml", QByteArray("\xC3\x89/\xC3\x89" "DEN.html")), QByteArray("e"));
        }
    }

    // The compiler never takes its own output for a source, even when an
    // earlier container lies in the folder being compiled.
    void conteneurDansSonDossier()
    {
        QTemporaryDir d;
        const QString m = d.path() + "/src";
        QVERIFY(Ecrire(m + "/index.html", "<p>x</p>"));
        const QString conteneur = m + "/src.xml";
        QCOMPARE(Compiler(3, false, m, conteneur), 0);
        const QByteArray premier = Lire(conteneur);
        QCOMPARE(Compiler(3, false, m, conteneur), 0);
        QCOMPARE(Lire(conteneur), premier);
        // Even when the caller's list names it.
        QStringList fichiers;
        outils::ListeFichiersCompilation(m, fichiers);
        QCOMPARE(fichiers.size(), 2);
        QCOMPARE(outils::Compilation(3, false, m + "/./src.xml", m, fichiers), 0);
        QCOMPARE(Lire(conteneur), premier);
        QVERIFY(data::LireFichier(conteneur, "src.xml").isNull());
    }

    // The table of contents holds the names unchanged, and the readers
    // read a name up to its first '<' and on its first 511 bytes at most:
    // two files that read as one name would make a container that opens on
    // no entry. Such a folder is refused, nothing written and the container
    // in place kept; names that differ where the readers look still
    // compile. `confondus` is empty when the folder compiles.
    void nomsConfondus_data()
    {
        QTest::addColumn<QStringList>("fichiers");
        QTest::addColumn<QStringList>("confondus");
        // Two folders of 250 bytes: the file name starts at byte 502.
        const QString long_ = QString(250, 'a') + "/" + QString(250, 'b') + "/";
        QTest::newRow("alike up to the '<'") << QStringList{"notes <1>.html", "notes <2>.html"}
                                             << QStringList{"notes <1>.html", "notes <2>.html"};
        QTest::newRow("folders alike up to the '<'") << QStringList{"a<1/x.html", "a<2/y.html"}
                                                     << QStringList{"a<1/x.html", "a<2/y.html"};
        QTest::newRow("alike in their first 511 bytes")
            << QStringList{long_ + "xxxxxxxxx1.html", long_ + "xxxxxxxxx2.html"}
            << QStringList{long_ + "xxxxxxxxx1.html", long_ + "xxxxxxxxx2.html"};
        QTest::newRow("a name of 511 bytes and a longer one it begins")
            << QStringList{long_ + "xxxx.html", long_ + "xxxx.html.html"}
            << QStringList{long_ + "xxxx.html", long_ + "xxxx.html.html"};
        QTest::newRow("a name holding the tag of another")
            << QStringList{"x<name>index.html"} << QStringList{"index.html", "x<name>index.html"};
        QTest::newRow("a name holding its own tag") << QStringList{"a.html<name>a.html"}
                                                    << QStringList{"a.html<name>a.html"};
        QTest::newRow("a line feed") << QStringList{"a\nb.html"} << QStringList{"a\nb.html"};

        QTest::newRow("differing before the '<'") << QStringList{"notes <1>.html", "notez <1>.html"} << QStringList();
        QTest::newRow("one name with a '<'") << QStringList{"notes <1>.html"} << QStringList();
        QTest::newRow("differing at the 511th byte")
            << QStringList{long_ + "xxxxxxxx1.html", long_ + "xxxxxxxx2.html"} << QStringList();
        QTest::newRow("a name of 510 bytes and a longer one it begins")
            << QStringList{long_ + "xxx.html", long_ + "xxx.html.html"} << QStringList();
        QTest::newRow("differing in case") << QStringList{"Notes.html", "notes.html"} << QStringList();
    }
    void nomsConfondus()
    {
        QFETCH(QStringList, fichiers);
        QFETCH(QStringList, confondus);
        QTemporaryDir d;
        const QString m = d.path() + "/m";
        QVERIFY(Ecrire(m + "/index.html", "<p>accueil</p>"));
        for (const QString& f : fichiers)
            QVERIFY2(Ecrire(m + "/" + f, "<p>" + f.toUtf8() + "</p>"), qPrintable(f));
        const QString conteneur = d.path() + "/c.xml";
        QVERIFY(Ecrire(conteneur, "ancien conteneur"));

        int resultat = -1;
        const QString journal = outils::JournalCompilation(3, false, m, conteneur, &resultat);
        if (confondus.isEmpty()) {
            QCOMPARE(resultat, int(outils::CompilationReussie));
            QCOMPARE(data::LireFichier(conteneur, "index.html"), QByteArray("<p>accueil</p>"));
            return;
        }
        QCOMPARE(resultat, int(outils::EchecNoms));
        for (QString& f : confondus)
            f.replace('\n', QChar(0x240A));
        const QString attendu = confondus.size() == 2
            ? "\nPROBLÈME DE NOM : LES FICHIERS « " + confondus[0] + " » ET « " + confondus[1]
                + " » SERAIENT CONFONDUS DANS L'ARCHIVE !"
            : "\nPROBLÈME DE NOM : LE NOM DU FICHIER « " + confondus[0]
                + " » NE PEUT PAS ÊTRE INSCRIT DANS L'ARCHIVE !";
        QVERIFY2(journal.endsWith(attendu), qPrintable(journal));
        QCOMPARE(Lire(conteneur), QByteArray("ancien conteneur"));
        QCOMPARE(QDir(d.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"c.xml", "m"}));

        // Onto a device as well, before any byte; and no container is
        // left where none stood.
        QStringList liste;
        outils::ListeFichiersCompilation(m, liste);
        QBuffer tampon;
        QVERIFY(tampon.open(QIODevice::WriteOnly));
        QStringList enCause;
        QCOMPARE(outils::Compilation(3, false, tampon, m, liste, nullptr, &enCause), int(outils::EchecNoms));
        QCOMPARE(tampon.size(), qint64(0));
        QCOMPARE(enCause.size(), confondus.size());
        QCOMPARE(outils::Compilation(3, false, d.path() + "/neuf.xml", m, liste), int(outils::EchecNoms));
        QVERIFY(!QFile::exists(d.path() + "/neuf.xml"));
    }

    void ouvertureImpossible()
    {
        QTemporaryDir d;
        QVERIFY(Ecrire(d.path() + "/m/index.html", "x"));
        QCOMPARE(Compiler(3, false, d.path() + "/m", d.path() + "/absent/c.xml"), int(outils::EchecOuverture));
        QCOMPARE(Compiler(3, false, d.path() + "/m", QString()), int(outils::EchecOuverture));
        QVERIFY(!QFile::exists(d.path() + "/absent/c.xml"));
    }

    // A disk that fills up while the container is written: the failure is
    // reported and the container compiled before is left as it was, also
    // when the whole container still sat in Qt's write buffer and the
    // failure only showed when it was flushed.
    void disquePlein_data()
    {
        QTest::addColumn<int>("taille");
        QTest::addColumn<int>("limite");
        QTest::newRow("grand conteneur") << 300000 << 100000;
        QTest::newRow("petit conteneur") << 2000 << 1000;
    }
    void disquePlein()
    {
        QFETCH(int, taille);
        QFETCH(int, limite);
        QTemporaryDir d;
        const QString m = d.path() + "/m";
        QVERIFY(Ecrire(m + "/index.html", "<p>petit</p>"));
        const QString conteneur = d.path() + "/c.xml";
        QCOMPARE(Compiler(3, false, m, conteneur), 0);
        const QByteArray avant = Lire(conteneur);
        QVERIFY(Ecrire(m + "/gros.html", QByteArray(taille, 'g')));

        int resultat = -1;
        {
            LimiteTailleFichiers plein{rlim_t(limite)};
            QVERIFY(plein.active);
            resultat = Compiler(3, false, m, conteneur);
        }

        QCOMPARE(resultat, int(outils::EchecEcriture));
        QCOMPARE(Lire(conteneur), avant);
        QCOMPARE(QDir(d.path()).entryList(QDir::Files), QStringList{"c.xml"});
    }

    // The unpacker writes each entry through the same check: an entry
    // that did not reach the disk is not counted as unpacked.
    void decompilationDisquePlein()
    {
        QTemporaryDir d;
        const QString m = d.path() + "/m";
        QVERIFY(Ecrire(m + "/a.html", QByteArray(600, 'a')));
        QVERIFY(Ecrire(m + "/b.html", QByteArray(3000, 'b')));
        QVERIFY(Ecrire(m + "/c.html", QByteArray(600, 'c')));
        QCOMPARE(Compiler(3, false, m, d.path() + "/c.xml"), 0);
        const QString cible = d.path() + "/sortie";
        QVERIFY(QDir().mkpath(cible));
        QVERIFY(Ecrire(cible + "/b.html", "ancien b"));

        int nombre = -1;
        bool complet = true;
        {
            LimiteTailleFichiers plein(1000);
            QVERIFY(plein.active);
            complet = outils::DecompilerArchive(d.path() + "/c.xml", cible, nombre);
        }
        QVERIFY(!complet);
        QCOMPARE(nombre, 2);
        QCOMPARE(Lire(cible + "/a.html"), QByteArray(600, 'a'));
        QCOMPARE(Lire(cible + "/b.html"), QByteArray("ancien b"));
        QCOMPARE(Lire(cible + "/c.html"), QByteArray(600, 'c'));
        QCOMPARE(QDir(cible).entryList(QDir::Files), QStringList({"a.html", "b.html", "c.html"}));
    }

    void compilerPuisDecompiler_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("type");
        QTest::newRow("Bible") << "bible" << 1;
        QTest::newRow("commentary") << "commentaire" << 2;
        QTest::newRow("dictionary") << "dictionnaire" << 3;
    }

    void compilerPuisDecompiler()
    {
        QFETCH(QString, source);
        QFETCH(int, type);
        QTemporaryDir d;
        const QString dossier = fixtures + "/" + source;
        const QString conteneur = d.path() + "/c.xml";
        QStringList fichiers;
        outils::ListeFichiersCompilation(dossier, fichiers, conteneur);
        QCOMPARE(outils::Compilation(type, type == 1, conteneur, dossier, fichiers), 0);

        int nombre = -1;
        QVERIFY(outils::DecompilerArchive(conteneur, d.path() + "/sortie/neuf", nombre));
        QCOMPARE(nombre, fichiers.size());
        int compares = 0;
        QDirIterator it(d.path() + "/sortie/neuf", QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString chemin = it.next();
            const QString relatif = chemin.mid(d.path().size() + 13);
            QCOMPARE(Lire(chemin), Lire(dossier + "/" + relatif));
            ++compares;
        }
        QCOMPARE(compares, fichiers.size());
    }

    void entreeVide()
    {
        QTemporaryDir d;
        QVERIFY(Ecrire(d.path() + "/m/a.html", "a"));
        QVERIFY(Ecrire(d.path() + "/m/vide.html", ""));
        QVERIFY(Ecrire(d.path() + "/m/z/z.html", "z"));
        QCOMPARE(Compiler(3, false, d.path() + "/m", d.path() + "/c.xml"), 0);
        int nombre = 0;
        QVERIFY(!outils::DecompilerArchive(d.path() + "/c.xml", d.path() + "/o", nombre));
        QCOMPARE(nombre, 2);
        QVERIFY(QFile::exists(d.path() + "/o/a.html"));
        QVERIFY(QFile::exists(d.path() + "/o/z/z.html"));
        QVERIFY(!QFile::exists(d.path() + "/o/vide.html"));
    }

    void decompilerHorsConteneur()
    {
        QTemporaryDir d;
        int nombre = 7;
        QVERIFY(!outils::DecompilerArchive(d.path() + "/absent.xml", d.path() + "/o", nombre));
        QCOMPARE(nombre, 0);
        QVERIFY(Ecrire(d.path() + "/p.html", "<p>pas un conteneur</p>"));
        QVERIFY(!outils::DecompilerArchive(d.path() + "/p.html", d.path() + "/o", nombre));
    }

    // Entry names come from the container, which may have been made by
    // anyone: none of them may lead out of the chosen folder.
    void nomsHostiles()
    {
        QTemporaryDir d;
        QByteArray c = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<book>\n<files>\n<number>5</number>\n";
        const QList<QByteArray> noms = {"bon.html", "../dehors.html", "/tmp/absolu.html", "a/../../loin.html", "a\\..\\..\\x.html"};
        QList<int> adresses;
        for (const QByteArray& n : noms) {
            adresses.append(c.size());
            c += "<file>\n<size>5</size>\n<data>" + n.left(5) + "</data>\n</file>\n";
        }
        c += "</files>\n<toc>\n";
        const int toc = c.size();
        for (int i = 0; i < noms.size(); ++i)
            c += "<input><name>" + noms[i] + "</name><addr>" + QByteArray::number(adresses[i]) + "</addr></input>\n";
        const int taille = c.size() - toc;
        c += "</toc>\n<addresses>\n<toc><addr>" + QByteArray::number(toc) + "</addr><size>" + QByteArray::number(taille)
            + "</size></toc>\n</addresses>\n</book>";
        QVERIFY(Ecrire(d.path() + "/h.xml", c));

        const QString cible = d.path() + "/un/deux";
        bool reussi = true;
        const QString journal = outils::JournalDecompilation(d.path() + "/h.xml", cible, &reussi);
        QVERIFY(!reussi);
        QVERIFY(QFile::exists(cible + "/bon.html"));
        QVERIFY(!QFile::exists(d.path() + "/un/dehors.html"));
        QVERIFY(!QFile::exists(d.path() + "/loin.html"));
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/absolu.html")));
        QDirIterator it(d.path(), QDir::Files, QDirIterator::Subdirectories);
        QStringList ecrits;
        while (it.hasNext())
            ecrits.append(it.next().mid(d.path().size() + 1));
        ecrits.sort();
        QCOMPARE(ecrits, (QStringList{"h.xml", "un/deux/bon.html"}));
        for (const QByteArray& n : noms.mid(1))
            QVERIFY2(journal.contains("ENTRÉE REFUSÉE (HORS DU DOSSIER) : " + QString::fromUtf8(n)), qPrintable(journal));
        QVERIFY(journal.endsWith("\n\nPROBLÈME SURVENU LORS DE LA DÉCOMPILATION !\n\nNombre de fichiers décompilés : 1"));
    }

    void journalCompilation()
    {
        QTemporaryDir d;
        const QString m = d.path() + "/m";
        QVERIFY(Ecrire(m + "/EXO/001.html", "<v/>a"));
        QVERIFY(Ecrire(m + "/EXO/002.html", "<v/>b"));
        QVERIFY(Ecrire(m + "/index.html", "i"));
        int resultat = -1;
        QCOMPARE(outils::JournalCompilation(1, true, m, m + ".xml", &resultat),
                 "Type d'archive : Bible\n\nNom du dossier : " + m + "\n\nNom du fichier d'enregistrement : " + m
                     + ".xml\n\nLes fichiers suivants ont été incorporés dans l'archive :\n\n1. EXO/001.html\n"
                       "2. EXO/002.html\n3. index.html");
        QCOMPARE(resultat, 0);
        QVERIFY(Lire(m + ".xml").contains("<words>"));

        // A commentary gets no word index, whatever the box says.
        outils::JournalCompilation(2, true, m, m + ".xml");
        QVERIFY(!Lire(m + ".xml").contains("<words>"));

        // A cancelled save dialog gives an empty name.
        QCOMPARE(outils::JournalCompilation(3, true, m, QString(), &resultat),
                 "Type d'archive : Dictionnaire\n\nNom du dossier : " + m
                     + "\n\nNom du fichier d'enregistrement : \n\nPROBLÈME D'OUVERTURE DU FICHIER EN ÉCRITURE !");
        QCOMPARE(resultat, 1);
        QCOMPARE(outils::LigneTypeArchive(4), QStringLiteral("Type d'archive : Livre\n"));
    }

    void journalDecompilation()
    {
        QTemporaryDir d;
        QVERIFY(Ecrire(d.path() + "/m/GEN/001.html", "<v/>a"));
        QVERIFY(Ecrire(d.path() + "/m/glossaire/Jour.html", "j"));
        QCOMPARE(Compiler(1, true, d.path() + "/m", d.path() + "/m.xml"), 0);
        bool reussi = false;
        QCOMPARE(outils::JournalDecompilation(d.path() + "/m.xml", d.path() + "/o", &reussi),
                 "Nom de l'archive XML : " + d.path() + "/m.xml\n\nNom du dossier d'enregistrement : " + d.path()
                     + "/o\n\nNombre de fichiers décompilés : 2");
        QVERIFY(reussi);
        QCOMPARE(Lire(d.path() + "/o/glossaire/Jour.html"), QByteArray("j"));
    }
};

QTEST_GUILESS_MAIN(TestCompilateur)
#include "tst_compilateur.moc"

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/compilateur.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"
#include "pages/sommaire.h"

#include "dossiers_test.h"

#include <QRegularExpression>
#include <QDir>
#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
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

// Whether a refused compilation wrote nothing: the container `c.xml` in
// place still holds "ancien conteneur", alone beside the source folder `m`.
bool RienEcrit(const QString& dossier)
{
    return Lire(dossier + "/c.xml") == "ancien conteneur"
        && QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
        == QStringList({"c.xml", "m"});
}

// A compilation of the folder onto a buffer: its result, the files in
// cause and the log's line, the bytes written.
struct SurTampon {
    int resultat = -1;
    QStringList enCause;
    QString probleme;
    qint64 taille = -1;
};
SurTampon CompilerSurTampon(int type, const QString& dossier)
{
    QStringList liste;
    outils::ListeFichiersCompilation(dossier, liste);
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    SurTampon r;
    r.resultat = outils::Compilation(type, type == 1, tampon, dossier, liste, nullptr, &r.enCause, &r.probleme);
    r.taille = tampon.size();
    return r;
}

// The warning lines of a compiler's log, in their order.
QStringList Avertissements(const QString& journal)
{
    QStringList lignes;
    for (const QString& ligne : journal.split('\n'))
        if (ligne.startsWith("AVERTISSEMENT"))
            lignes.append(ligne);
    return lignes;
}

// Chapter `c` of `livre` with the model's count of verses: `ouverture`
// (its headings %T, its number %1) up to the words of its first verse, then
// each further verse's marker, number and words ("Mots 2.7.").
QString ChapitreModele(int livre, int c, const QString& ouverture, const QString& titres)
{
    QString chapitre = QString(ouverture).replace("%T", titres).replace("%1", QString::number(c))
        + QStringLiteral(" Mots %1.1.").arg(c);
    for (int v = 2; v <= data::NombreVersets(livre, c); ++v)
        chapitre += QStringLiteral(" <v/><span class=\"vn\">%2</span> Mots %1.%2.").arg(c).arg(v);
    return chapitre + QStringLiteral("</p>\n");
}

// Romans 1 to 3 as the program counts them (32, 29 and 31 verses), in a
// layout of a module's chapters (ChapitreModele). Each chapter as its own
// file holds it, the book in one file their sequence.
QStringList Romains(const QString& ouverture)
{
    QStringList chapitres;
    for (int c = 1; c <= 3; ++c)
        chapitres.append(ChapitreModele(data::NumeroLivre("ROM"), c, ouverture,
                                        c == 1 ? QStringLiteral("<h2>Romains</h2>\n<h3>Salutation</h3>")
                                               : QStringLiteral("<h3>Titre %1</h3>").arg(c)));
    return chapitres;
}

// The chapters of a book cut one marker off at the boundary after chapter
// `k` (from 0): late, the next chapter's first verse marker moved to the
// end of chapter `k` (with all that stands before it up to its chapter's
// mark when `jusquALaMarque` is set); early, chapter `k`'s last verse, its
// marker and its words, moved to the start of the next.
QStringList CoupeTardive(QStringList chapitres, int k, bool jusquALaMarque = false)
{
    QString& suivant = chapitres[k + 1];
    const int debut = jusquALaMarque ? 0 : suivant.indexOf("<v/>");
    const int fin = jusquALaMarque ? suivant.indexOf("<span class=\"cn\">") : debut + 4;
    chapitres[k] += suivant.mid(debut, fin - debut);
    suivant.remove(debut, fin - debut);
    return chapitres;
}
QStringList CoupePrecoce(QStringList chapitres, int k)
{
    const int dernier = chapitres[k].lastIndexOf("<v/>");
    chapitres[k + 1].prepend(chapitres[k].mid(dernier));
    chapitres[k].truncate(dernier);
    return chapitres;
}

// Whether every verse of Romans 1 to 3 in the version reads at its number,
// its own words alone (no introduction, no other verse's words), and each
// chapter has the model's count. Says which does not, or empty.
QString VersetsASontNumero(int version)
{
    const int romains = data::NumeroLivre("ROM");
    const QString conteneur = data::NomFichierVersion(version);
    for (int c = 1; c <= 3; ++c) {
        const int n = data::NombreVersets(romains, c);
        if (data::NombreVersets(version, romains, c) != n)
            return QStringLiteral("Romains %1 : %2 versets").arg(c).arg(data::NombreVersets(version, romains, c));
        for (int v = 1; v <= n; ++v) {
            const QByteArray verset = data::LireVersetSansMarqueurs(conteneur, romains, c, v);
            if (!verset.contains(QStringLiteral(" Mots %1.%2.").arg(c).arg(v).toUtf8()) || verset.count("Mots") != 1
                || verset.contains("Introduction"))
                return QStringLiteral("Romains %1.%2 : %3").arg(c).arg(v).arg(QString::fromUtf8(verset));
        }
    }
    return QString();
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

    // A name saved decomposed ("E" and U+0301, as some systems save
    // accented names) is filed by its composed name, the one it is stored
    // under: among the articles of its letter, and as a folder. Unpacked and
    // compiled again, the module is the same container.
    void ordreDesNomsDecomposes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("fichiers");
        QTest::addColumn<QStringList>("ordre");
        const auto nfd = [](const char* nom) { return QString::fromUtf8(nom).normalized(QString::NormalizationForm_D); };
        QTest::newRow("a dictionary's article among its letter's")
            << 3 << QStringList{QString::fromUtf8("E/ÉGLISE.html"), nfd("E/ÉPHOD.html"), "E/ETERNEL.html"}
            << QStringList{"E/ETERNEL.html", QString::fromUtf8("E/ÉGLISE.html"), QString::fromUtf8("E/ÉPHOD.html")};
        QTest::newRow("a library book's folder")
            << 4 << QStringList{"E/EDEN.html", "F/FOI.html", nfd("É/ÉLIE.html")}
            << QStringList{"E/EDEN.html", "F/FOI.html", QString::fromUtf8("É/ÉLIE.html")};
    }

    void ordreDesNomsDecomposes()
    {
        QFETCH(int, type);
        QFETCH(QStringList, fichiers);
        QFETCH(QStringList, ordre);
        QTemporaryDir d;
        const QString m = d.path() + "/m";
        for (const QString& f : fichiers)
            QVERIFY(Ecrire(m + "/" + f, "<p>" + f.toUtf8() + "</p>"));
        QStringList liste;
        outils::ListeFichiersCompilation(m, liste);
        QStringList noms;
        for (const QString& f : Relatifs(m, liste))
            noms.append(f.normalized(QString::NormalizationForm_C));
        QCOMPARE(noms, ordre);

        QCOMPARE(outils::Compilation(type, false, d.path() + "/c.xml", m, liste), 0);
        const QByteArray table = Lire(d.path() + "/c.xml");
        int position = -1;
        for (const QString& nom : ordre) {
            const int ici = table.indexOf("<name>" + nom.toUtf8() + "</name>");
            QVERIFY2(ici > position, qPrintable(nom));
            position = ici;
        }
        int nombre = 0;
        QVERIFY(outils::DecompilerArchive(d.path() + "/c.xml", d.path() + "/o", nombre));
        QCOMPARE(Compiler(type, false, d.path() + "/o", d.path() + "/encore.xml"), 0);
        QCOMPARE(Lire(d.path() + "/encore.xml"), Lire(d.path() + "/c.xml"));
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
        QVERIFY(Ecrire(m + QString::fromUtf8("/E/ÉDEN.html"), "e"));
        for (const QString& dossier : {m, m + "/"}) {
            QStringList fichiers;
            outils::ListeFichiersCompilation(dossier, fichiers);
            QCOMPARE(outils::Compilation(3, false, d.path() + "/c.xml", dossier, fichiers), 0);
            QCOMPARE(data::LireFichier(d.path() + "/c.xml", "GEN/001.html"), QByteArray("g"));
            QCOMPARE(data::LireFichier(d.path() + "/c.xml", QByteArray("E/\xC3\x89" "DEN.html")), QByteArray("e"));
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
        // The line of the log when it is not the one of `confondus`.
        QTest::addColumn<QString>("message");
        // Two folders of 250 bytes: the file name starts at byte 502.
        const QString long_ = QString(250, 'a') + "/" + QString(250, 'b') + "/";
        QTest::newRow("alike up to the '<'") << QStringList{"notes <1>.html", "notes <2>.html"}
                                             << QStringList{"notes <1>.html", "notes <2>.html"} << QString();
        QTest::newRow("folders alike up to the '<'") << QStringList{"a<1/x.html", "a<2/y.html"}
                                                     << QStringList{"a<1/x.html", "a<2/y.html"} << QString();
        QTest::newRow("alike in their first 511 bytes")
            << QStringList{long_ + "xxxxxxxxx1.html", long_ + "xxxxxxxxx2.html"}
            << QStringList{long_ + "xxxxxxxxx1.html", long_ + "xxxxxxxxx2.html"} << QString();
        QTest::newRow("a name of 511 bytes and a longer one it begins")
            << QStringList{long_ + "xxxx.html", long_ + "xxxx.html.html"}
            << QStringList{long_ + "xxxx.html", long_ + "xxxx.html.html"} << QString();
        QTest::newRow("a name holding the tag of another")
            << QStringList{"x<name>index.html"} << QStringList{"index.html", "x<name>index.html"} << QString();
        QTest::newRow("a name holding its own tag") << QStringList{"a.html<name>a.html"}
                                                    << QStringList{"a.html<name>a.html"} << QString();
        QTest::newRow("a line feed") << QStringList{"a\nb.html"} << QStringList{"a\nb.html"} << QString();

        // Told apart from the others, a name that the readers read cut is
        // still unreadable: they ask for it whole.
        const QString chevron = QString::fromUtf8(
            "PROBLÈME DE NOM : LE NOM DU FICHIER « notes <1>.html » CONTIENT « < », OÙ LA LECTURE DES NOMS "
            "S'ARRÊTE : LE FICHIER SERAIT ILLISIBLE ; RETIREZ « < » DU NOM !");
        const auto longueur = [&](const QString& nom) {
            return QString::fromUtf8("PROBLÈME DE NOM : LE NOM DU FICHIER « %1 » COMPTE %2 OCTETS, ET LA LECTURE DES "
                                     "NOMS S'ARRÊTE AU 511E : LE FICHIER SERAIT ILLISIBLE ; RACCOURCISSEZ SON CHEMIN "
                                     "À 511 OCTETS AU PLUS !")
                .arg(nom)
                .arg(nom.toUtf8().size());
        };
        QTest::newRow("differing before the '<'") << QStringList{"notes <1>.html", "notez <1>.html"}
                                                  << QStringList{"notes <1>.html"} << chevron;
        QTest::newRow("one name with a '<'") << QStringList{"notes <1>.html"} << QStringList{"notes <1>.html"}
                                             << chevron;
        QTest::newRow("differing at the 511th byte")
            << QStringList{long_ + "xxxxxxxx1.html", long_ + "xxxxxxxx2.html"}
            << QStringList{long_ + "xxxxxxxx1.html"} << longueur(long_ + "xxxxxxxx1.html");
        QTest::newRow("a name of 510 bytes and a longer one it begins")
            << QStringList{long_ + "xxx.html", long_ + "xxx.html.html"} << QStringList{long_ + "xxx.html.html"}
            << longueur(long_ + "xxx.html.html");
        QTest::newRow("differing in case") << QStringList{"Notes.html", "notes.html"} << QStringList() << QString();
    }
    void nomsConfondus()
    {
        QFETCH(QStringList, fichiers);
        QFETCH(QStringList, confondus);
        QFETCH(QString, message);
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
        const QString attendu = !message.isEmpty() ? "\n" + message
            : confondus.size() == 2
            ? "\nPROBLÈME DE NOM : LES FICHIERS « " + confondus[0] + " » ET « " + confondus[1]
                + " » SERAIENT CONFONDUS DANS L'ARCHIVE !"
            : "\nPROBLÈME DE NOM : LE NOM DU FICHIER « " + confondus[0]
                + " » NE PEUT PAS ÊTRE INSCRIT DANS L'ARCHIVE !";
        QVERIFY2(journal.endsWith(attendu), qPrintable(journal));
        QVERIFY(RienEcrit(d.path()));

        // Onto a device as well, before any byte; and no container is
        // left where none stood.
        const SurTampon t = CompilerSurTampon(3, m);
        QCOMPARE(t.resultat, int(outils::EchecNoms));
        QCOMPARE(t.taille, qint64(0));
        QCOMPARE(t.enCause.size(), confondus.size());
        QStringList liste;
        outils::ListeFichiersCompilation(m, liste);
        QCOMPARE(outils::Compilation(3, false, d.path() + "/neuf.xml", m, liste), int(outils::EchecNoms));
        QVERIFY(!QFile::exists(d.path() + "/neuf.xml"));
    }

    // What the readers of the module's type would refuse as damaged, or
    // never find under its name, never list or never show: the compiler
    // refuses it with what to do, writes nothing and keeps the container
    // in place. What they read as it stands still compiles, and reads back
    // as it was written. `message` is empty when the folder compiles.
    void refus_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QByteArray psaume = "<p><v/><span class=\"cn\">%1</span> Pourquoi, ô Eternel ! te tiens-tu loin ?</p>";
        const auto marque = [&](const char* numero) { return QByteArray(psaume).replace("%1", numero); };
        // Little-endian behind its byte order mark, or big-endian without.
        const auto utf16 = [](const QString& texte, bool marque) {
            QByteArray octets = marque ? QByteArray("\xFF\xFE") : QByteArray();
            for (const QChar c : texte) {
                const char poidsFort = char(c.unicode() >> 8), poidsFaible = char(c.unicode() & 0xFF);
                octets += marque ? poidsFaible : poidsFort;
                octets += marque ? poidsFort : poidsFaible;
            }
            return octets;
        };
        const QString long_ = QString(250, 'a') + "/" + QString(250, 'b') + "/";
        const int nom = outils::EchecNoms, contenu = outils::EchecContenu;

        // The lines of the log, per cause.
        const auto autreChapitre = [](const QString& f, const QString& numeros) {
            return QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « %1 » PORTE LA MARQUE DU CHAPITRE %2 : IL "
                                     "SERAIT LU COMME UN CHAPITRE ENDOMMAGÉ ; ÉCRIVEZ LE NUMÉRO DE L'ÉDITION SOUS UNE "
                                     "FORME QUI N'EST PAS UN NOMBRE SEUL, « %3 », OU RETIREZ LA MARQUE !")
                .arg(f, numeros.section(' ', 0, 0), numeros);
        };
        const auto octetNul = [](const QString& f, int adresse) {
            return QString::fromUtf8("PROBLÈME DE CONTENU : LE FICHIER « %1 » CONTIENT UN OCTET NUL (À L'ADRESSE %2) : "
                                     "IL SERAIT LU COMME UN FICHIER ENDOMMAGÉ ; RETIREZ CET OCTET !")
                .arg(f, QString::number(adresse));
        };
        const auto enUtf16 = [](const QString& f) {
            return QString::fromUtf8("PROBLÈME DE CONTENU : LE FICHIER « %1 » EST ENREGISTRÉ EN UTF-16 : IL SERAIT LU "
                                     "COMME UN FICHIER ENDOMMAGÉ ; ENREGISTREZ-LE EN UTF-8 !")
                .arg(f);
        };
        const auto horsListe = [](const QString& f, const QString& place) {
            return QString::fromUtf8("PROBLÈME DE NOM : L'ARTICLE « %1 » EST DANS UN DOSSIER DONT LA LETTRE TIENT SUR 2 "
                                     "OCTETS : LE DICTIONNAIRE NE LISTE QUE LES ARTICLES DES DOSSIERS D'UN OCTET ; "
                                     "PLACEZ-LE %2 !")
                .arg(f, place);
        };
        const auto depasse = [](const QString& f, const QString& livre, const QString& chapitres) {
            return QString::fromUtf8("PROBLÈME DE NOM : LE CHAPITRE « %1 » DÉPASSE LE LIVRE « %2 », QUI COMPTE %3 DANS "
                                     "LA NUMÉROTATION DU PROGRAMME : AUCUNE FENÊTRE NE LE MONTRERAIT ; PLACEZ SES "
                                     "VERSETS DANS LES CHAPITRES DU LIVRE !")
                .arg(f, livre, chapitres);
        };
        const auto horsLivres = [](const QString& dossier, const QString& conseil) {
            return QString::fromUtf8("PROBLÈME DE NOM : LE DOSSIER « %1 » DU FICHIER « %1/001.html » N'EST LE CODE "
                                     "D'AUCUN LIVRE : AUCUNE FENÊTRE NE MONTRERAIT CE CHAPITRE ; %2 !")
                .arg(dossier, conseil);
        };

        QTest::newRow("Bible: a chapter marked as another plain number")
            << 1 << "PSA/010.html" << marque("9") << contenu << autreChapitre("PSA/010.html", "9 (10)");
        QTest::newRow("Bible: a chapter marked with blanks around another number")
            << 1 << "ROM/008.html" << QByteArray("<p><v/><span class=\"cn\"> 9\n</span> x</p>") << contenu
            << autreChapitre("ROM/008.html", "9 (8)");
        QTest::newRow("Bible: a NUL byte in a chapter") << 1 << "PSA/010.html"
                                                        << QByteArray("<p><v/>abc\0def</p>", 18) << contenu
                                                        << octetNul("PSA/010.html", 10);
        QTest::newRow("library book: a NUL byte in a style sheet")
            << 4 << "styles.css" << QByteArray("p { color: red; }\0", 18) << contenu << octetNul("styles.css", 17);
        QTest::newRow("commentary: a page saved in UTF-16 with its byte order mark")
            << 2 << "GEN/001.html" << utf16("<c v=\"1\"/>Au commencement", true) << contenu
            << enUtf16("GEN/001.html");
        QTest::newRow("dictionary: a page saved in UTF-16 without byte order mark")
            << 3 << "A/ABBA.html" << utf16("<p>Abba, Père</p>", false) << contenu << enUtf16("A/ABBA.html");
        QTest::newRow("dictionary: a single name holding '<'")
            << 3 << "A/AARON <bis>.html" << QByteArray("<p>Aaron</p>") << nom
            << "PROBLÈME DE NOM : LE NOM DU FICHIER « A/AARON <bis>.html » CONTIENT « < », OÙ LA LECTURE DES NOMS "
               "S'ARRÊTE : LE FICHIER SERAIT ILLISIBLE ; RETIREZ « < » DU NOM !";
        QTest::newRow("library book: a name of 512 bytes")
            << 4 << long_ + "xxxxx.html" << QByteArray("<p>x</p>") << nom
            << "PROBLÈME DE NOM : LE NOM DU FICHIER « " + long_
                + "xxxxx.html » COMPTE 512 OCTETS, ET LA LECTURE DES NOMS S'ARRÊTE AU 511E : LE FICHIER SERAIT "
                  "ILLISIBLE ; RACCOURCISSEZ SON CHEMIN À 511 OCTETS AU PLUS !";
        QTest::newRow("dictionary: an article under a letter of two bytes")
            << 3 << "É/Écriture.html" << QByteArray("<p>Écriture</p>") << nom << horsListe("É/Écriture.html", "SOUS E/");
        QTest::newRow("dictionary: an article under a letter without an unaccented one")
            << 3 << "Ω/Oméga.html" << QByteArray("<p>Oméga</p>") << nom
            << horsListe("Ω/Oméga.html", "DANS UN DOSSIER D'UNE LETTRE SANS ACCENT");
        QTest::newRow("Bible: an English-numbered Malachi 4")
            << 1 << "MAL/004.html" << marque("4") << nom << depasse("MAL/004.html", "Malachie", "3 CHAPITRES");
        QTest::newRow("Bible: a Psalm 151") << 1 << "PSA/151.html" << marque("151") << nom
                                            << depasse("PSA/151.html", "Psaumes", "150 CHAPITRES");
        QTest::newRow("commentary: a second chapter of Jude") << 2 << "JUD/002.html" << QByteArray("<c v=\"1\"/>x")
                                                              << nom << depasse("JUD/002.html", "Jude", "1 CHAPITRE");
        // Found by the word index under Mark, read by no window.
        QTest::newRow("Bible: a folder named as a book, not by its code")
            << 1 << "MAR/001.html" << marque("1") << nom
            << horsLivres("MAR", "NOMMEZ LE DOSSIER « MRK », CODE DU LIVRE « Marc »");

        // A whole book in one chapter file, each chapter with its mark: read
        // as one chapter, whose verses run past the code's room and into
        // the chapters after it.
        const auto livreEntier = [&](int premier, int dernier, int versets) {
            QByteArray t;
            for (int c = premier; c <= dernier; ++c) {
                t += "<p><span class=\"cn\">" + QByteArray::number(c) + "</span>";
                for (int v = 1; v <= versets; ++v)
                    t += "<v/><span class=\"vn\">" + QByteArray::number(v) + "</span> Paul, serviteur. ";
                t += "</p>\n";
            }
            return t;
        };
        const auto plusieursChapitres = [](const QString& f, int nombre, int premier, int dernier, const QString& a,
                                           const QString& b) {
            return QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « %1 » PORTE LES MARQUES DE %2 CHAPITRES, DU %3 "
                                     "AU %4 : IL SERAIT LU COMME UN SEUL CHAPITRE ; PARTAGEZ-LE EN UN FICHIER PAR "
                                     "CHAPITRE, DE « %5 » À « %6 » !")
                .arg(f, QString::number(nombre), QString::number(premier), QString::number(dernier), a, b);
        };
        QTest::newRow("Bible: Romans 1 to 16 in one chapter file")
            << 1 << "ROM/001.html" << livreEntier(1, 16, 27) << contenu
            << plusieursChapitres("ROM/001.html", 16, 1, 16, "ROM/001.html", "ROM/016.html");
        QTest::newRow("Bible: Romans in one file, its first chapter without mark")
            << 1 << "ROM/001.html" << "<p><v/>Paul, serviteur.</p>" + livreEntier(2, 16, 2) << contenu
            << plusieursChapitres("ROM/001.html", 15, 2, 16, "ROM/001.html", "ROM/016.html");
        QTest::newRow("Bible: two chapters of Ruth in its second")
            << 1 << "RUT/002.html" << livreEntier(2, 3, 3) << contenu
            << plusieursChapitres("RUT/002.html", 2, 2, 3, "RUT/002.html", "RUT/003.html");
        // The older layout sets a chapter's headings ahead of its mark: the
        // cut goes ahead of them, or they end the chapter before.
        QTest::newRow("Bible: Ruth in one file, its headings ahead of its marks")
            << 1 << "RUT/001.html"
            << QByteArray("<h3>Noémi</h3>\n<p><span class=\"cn\">1</span><v/>a</p>\n<h2>Booz</h2>\n<p></p>\n"
                          "<p><span class=\"cn\">2</span><v/>b</p>")
            << contenu
            << QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « RUT/001.html » PORTE LES MARQUES DE 2 CHAPITRES, "
                                 "DU 1 AU 2 : IL SERAIT LU COMME UN SEUL CHAPITRE ; PARTAGEZ-LE EN UN FICHIER PAR "
                                 "CHAPITRE, DE « RUT/001.html » À « RUT/002.html », EN COUPANT CHACUN AVANT LES TITRES "
                                 "QUI PRÉCÈDENT SA MARQUE, ET AVANT SON INTRODUCTION S'IL EN A UNE !");
        // Most often the older layout opens the chapter's first verse with
        // its marker between the headings and the mark.
        QTest::newRow("Bible: Ruth in one file, its headings ahead of its verse markers")
            << 1 << "RUT/001.html"
            << QByteArray("<v/><p><span class=\"cn\">1</span> a</p>\n<h3>Booz</h3>\n"
                          "<p><v/><span class=\"cn\">2</span> b</p>")
            << contenu
            << QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « RUT/001.html » PORTE LES MARQUES DE 2 CHAPITRES, "
                                 "DU 1 AU 2 : IL SERAIT LU COMME UN SEUL CHAPITRE ; PARTAGEZ-LE EN UN FICHIER PAR "
                                 "CHAPITRE, DE « RUT/001.html » À « RUT/002.html », EN COUPANT CHACUN AVANT LES TITRES "
                                 "QUI PRÉCÈDENT SA MARQUE, ET AVANT SON INTRODUCTION S'IL EN A UNE !");
        // The layout that the unpacker writes sets the marker of a chapter's
        // first verse ahead of its headings: the cut goes ahead of that
        // marker, which a cut ahead of the headings would leave at the end
        // of the chapter before, every verse of the next read one off.
        // Without heading, the cut goes ahead of the marker as well.
        const auto ruthEnUnFichier = [](int dernier, const QString& conseil) {
            return QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « RUT/001.html » PORTE LES MARQUES DE %1 "
                                     "CHAPITRES, DU 1 AU %1 : IL SERAIT LU COMME UN SEUL CHAPITRE ; PARTAGEZ-LE EN UN "
                                     "FICHIER PAR CHAPITRE, DE « RUT/001.html » À « RUT/00%1.html », EN COUPANT CHACUN "
                                     "AVANT %2, ET AVANT SON INTRODUCTION S'IL EN A UNE !")
                .arg(dernier)
                .arg(conseil);
        };
        QTest::newRow("Bible: Ruth in one file, no heading ahead of its second chapter")
            << 1 << "RUT/001.html"
            << QByteArray("<v/><p><span class=\"cn\">1</span> a</p>\n<p><v/><span class=\"cn\">2</span> b</p>")
            << contenu << ruthEnUnFichier(2, "LE MARQUEUR <v/> QUI OUVRE SON PREMIER VERSET");
        QTest::newRow("Bible: Ruth in one file, its markers ahead of its headings")
            << 1 << "RUT/001.html"
            << QByteArray("<v/><h2>Ruth</h2>\n<h3>Noémi</h3>\n<p><span class=\"cn\">1</span> a</p>\n"
                          "<v/><h3>Booz</h3>\n<p><span class=\"cn\">2</span> b</p>")
            << contenu << ruthEnUnFichier(2, "LE MARQUEUR <v/> QUI OUVRE SON PREMIER VERSET (AVANT SES TITRES)");
        QTest::newRow("Bible: Ruth in one file, its markers ahead of its headings or of its marks")
            << 1 << "RUT/001.html"
            << QByteArray("<v/><p><span class=\"cn\">1</span> a</p>\n<v/><h3>Booz</h3>\n<p><span class=\"cn\">2"
                          "</span> b</p>\n<p><v/><span class=\"cn\">3</span> c</p>")
            << contenu
            << ruthEnUnFichier(3, "LE MARQUEUR <v/> QUI OUVRE SON PREMIER VERSET (AVANT SES TITRES, S'IL EN A)");
        QTest::newRow("Bible: Ruth in one file, in both layouts")
            << 1 << "RUT/001.html"
            << QByteArray("<v/><p><span class=\"cn\">1</span> a</p>\n<v/><h3>Booz</h3>\n<p><span class=\"cn\">2"
                          "</span> b</p>\n<h3>Obed</h3>\n<p><v/><span class=\"cn\">3</span> c</p>")
            << contenu
            << ruthEnUnFichier(3, "SES TITRES S'ILS PRÉCÈDENT LE MARQUEUR <v/> QUI OUVRE SON PREMIER VERSET, SINON "
                                  "AVANT CE MARQUEUR");
        QTest::newRow("Bible: Ruth in one file, a chapter's mark ahead of its first verse's marker")
            << 1 << "RUT/001.html"
            << QByteArray("<v/><p><span class=\"cn\">1</span> a</p>\n<v/><h3>Booz</h3>\n<p><span class=\"cn\">2"
                          "</span> b</p>\n<p><span class=\"cn\">3</span><v/> c</p>")
            << contenu
            << ruthEnUnFichier(3, "SES TITRES, LE MARQUEUR <v/> QUI OUVRE SON PREMIER VERSET OU SA MARQUE, CELUI DES "
                                  "TROIS QUI VIENT EN PREMIER");
        // The book's introduction page, which no window reads as chapters.
        QTest::newRow("Bible: Romans 1 to 16 in the book's introduction page")
            << 1 << "ROM/000.html" << "<p>Introduction.</p>\n" + livreEntier(1, 16, 2) << contenu
            << QString::fromUtf8("PROBLÈME DE CONTENU : LE FICHIER « ROM/000.html », INTRODUCTION DU LIVRE, PORTE LES "
                                 "MARQUES DE 16 CHAPITRES, DU 1 AU 16 : AUCUNE FENÊTRE NE LES MONTRERAIT ; PARTAGEZ-LE "
                                 "EN UN FICHIER PAR CHAPITRE, DE « ROM/001.html » À « ROM/016.html » !");
        QTest::newRow("Bible: Romans 1 in the book's introduction page")
            << 1 << "ROM/000.html" << livreEntier(1, 1, 2) << contenu
            << QString::fromUtf8("PROBLÈME DE CONTENU : LE FICHIER « ROM/000.html », INTRODUCTION DU LIVRE, PORTE LA "
                                 "MARQUE DU CHAPITRE 1 ET SES VERSETS : AUCUNE FENÊTRE NE LES MONTRERAIT ; "
                                 "PLACEZ-LES DANS « ROM/001.html » !");

        // Verse markers in another spelling, which no reader takes for one
        // (the word index took "<V/>"): named, with the verse it would open.
        const auto versets = [](const QString& f, const QString& forme, const QString& lieu, int nombre) {
            if (nombre == 1)
                return QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « %1 » MARQUE UN VERSET (%3) PAR « %2 », "
                                         "QUI N'EST PAS LE MARQUEUR DE VERSET : AUCUN LECTEUR N'Y OUVRE CE VERSET, QUI "
                                         "SERAIT LU AVEC CELUI QUI LE PRÉCÈDE ; ÉCRIVEZ « <v/> » !")
                    .arg(f, forme, lieu);
            return QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « %1 » MARQUE %4 VERSETS PAR « %2 », DÈS %3, "
                                     "QUI N'EST PAS LE MARQUEUR DE VERSET : AUCUN LECTEUR N'Y OUVRE UN VERSET, ET CHACUN "
                                     "SERAIT LU AVEC CELUI QUI LE PRÉCÈDE ; ÉCRIVEZ « <v/> » !")
                .arg(f, forme, lieu, QString::number(nombre));
        };
        const QByteArray romains13 = "<v/><p><span class=\"cn\">13</span> Un. <v/><span class=\"vn\">2</span> Deux. "
                                     "<v/><span class=\"vn\">3</span> Trois. <v/><span class=\"vn\">4</span> Quatre. "
                                     "%5<span class=\"vn\">5</span> Cinq. <v/><span class=\"vn\">6</span> Six.</p>";
        QTest::newRow("Bible: verse markers as an XHTML editor writes them")
            << 1 << "ROM/012.html"
            << QByteArray("<v /><p><span class=\"cn\">12</span> Je vous exhorte. <v /><span class=\"vn\">2</span> Ne "
                          "vous conformez pas.</p>")
            << contenu << versets("ROM/012.html", "<v />", QString::fromUtf8("Romains 12.1"), 2);
        QTest::newRow("Bible: a verse marker in capitals")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "<V/>") << contenu
            << versets("ROM/013.html", "<V/>", QString::fromUtf8("Romains 13.5"), 1);
        QTest::newRow("Bible: a verse marker with its end tag")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "<v></v>") << contenu
            << versets("ROM/013.html", "<v></v>", QString::fromUtf8("Romains 13.5"), 1);
        QTest::newRow("Bible: a verse marker with a blank after its slash")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "<v/ >") << contenu
            << versets("ROM/013.html", "<v/ >", QString::fromUtf8("Romains 13.5"), 1);
        QTest::newRow("Bible: a verse marker with a blank after its '<'")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "< v/>") << contenu
            << versets("ROM/013.html", "< v/>", QString::fromUtf8("Romains 13.5"), 1);
        // A tab or a line feed is quoted as such, not as a space.
        QTest::newRow("Bible: a verse marker with a tab")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "<v\t/>") << contenu
            << versets("ROM/013.html", QString::fromUtf8("<v\u2409/>"), QString::fromUtf8("Romains 13.5"), 1);
        QTest::newRow("Bible: a verse marker with a line feed")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "<v\n/>") << contenu
            << versets("ROM/013.html", QString::fromUtf8("<v\u240A/>"), QString::fromUtf8("Romains 13.5"), 1);
        // A marker that a comment or a tag holds: every reader opens a verse
        // there, which the page does not show.
        const auto cache = [](const QString& ou, const QString& forme, const QString& lieu) {
            return QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/013.html » PORTE UN MARQUEUR <v/> DANS "
                                     "%1 (%3) : « %2 », OÙ CHAQUE LECTEUR OUVRE POURTANT UN VERSET QUE LA PAGE NE "
                                     "MONTRE PAS ; SORTEZ CE MARQUEUR %4 S'IL OUVRE CE VERSET, SINON ÔTEZ-LE !")
                .arg(ou == "commentaire" ? QString::fromUtf8("UN COMMENTAIRE") : QString::fromUtf8("UNE BALISE"), forme,
                     lieu, ou == "commentaire" ? QString::fromUtf8("DU COMMENTAIRE") : QString::fromUtf8("DE LA BALISE"));
        };
        QTest::newRow("Bible: a verse marker in a comment in place of the marker")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "<!-- <v/> -->") << contenu
            << cache("commentaire", "<!-- <v/> -->", QString::fromUtf8("Romains 13.5"));
        QTest::newRow("Bible: a verse marker in a comment beside the marker")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "<!-- ancien <v/> --><v/>") << contenu
            << cache("commentaire", "<!-- ancien <v/> -->", QString::fromUtf8("Romains 13.5"));
        QTest::newRow("Bible: a verse marker in an attribute")
            << 1 << "ROM/013.html"
            << QByteArray(romains13).replace("%5<span class=\"vn\">", "<v/><span class=\"vn\" title=\"x<v/>y\">")
            << contenu << cache("balise", "<span class=\"vn\" title=\"x<v/>y\">", QString::fromUtf8("Romains 13.6"));
        // Whatever a comment, an attribute or an element whose content the
        // engine reads as text holds ahead of a marker: no tag there.
        const auto dansTexte = [](const QString& element, const QString& forme, const QString& lieu) {
            return QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/013.html » PORTE UN MARQUEUR <v/> DANS "
                                     "UN ÉLÉMENT <%1>, OÙ LA PAGE NE LIT AUCUNE BALISE (%3) : « %2 », OÙ CHAQUE LECTEUR "
                                     "OUVRE POURTANT UN VERSET QUE LA PAGE NE MONTRE PAS ; SORTEZ CE MARQUEUR DE "
                                     "L'ÉLÉMENT <%1> S'IL OUVRE CE VERSET, SINON ÔTEZ-LE !")
                .arg(element, forme, lieu);
        };
        QTest::newRow("Bible: a verse marker in a comment that holds a tag before it")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "<!-- <b>ancien</b> <v/> --><v/>")
            << contenu << cache("commentaire", "<!-- <b>ancien</b> <v/> -->", QString::fromUtf8("Romains 13.5"));
        QTest::newRow("Bible: a verse commented out whole with its paragraph tags")
            << 1 << "ROM/013.html"
            << QByteArray(romains13).replace("%5<span class=\"vn\">5</span> Cinq. ",
                                             "</p>\n<!-- <p><v/><span class=\"vn\">5</span> Cinq.</p> -->\n<p>")
            << contenu
            << cache("commentaire", QString::fromUtf8("<!-- <p><v/><span class=\"vn\">5</span> Ci…"),
                     QString::fromUtf8("Romains 13.5"));
        QTest::newRow("Bible: a heading commented out with its verse marker")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "<!-- <v/><h3>Ancien titre</h3> --><v/>")
            << contenu
            << cache("commentaire", "<!-- <v/><h3>Ancien titre</h3> -->", QString::fromUtf8("Romains 13.5"));
        QTest::newRow("Bible: a verse marker far into a comment")
            << 1 << "ROM/013.html"
            << QByteArray(romains13).replace("%5", "<!-- Ancienne leçon du manuscrit, gardée ici. <v/> Cinq. --><v/>")
            << contenu
            << cache("commentaire", QString::fromUtf8("<!-- Ancienne le…<v/> Cinq. -->"),
                     QString::fromUtf8("Romains 13.5"));
        QTest::newRow("Bible: a verse marker after a '>' in an attribute")
            << 1 << "ROM/013.html"
            << QByteArray(romains13).replace("%5<span class=\"vn\">", "<v/><span class=\"vn\" title=\"a>b<v/>c\">")
            << contenu
            << cache("balise", "<span class=\"vn\" title=\"a>b<v/>c\">", QString::fromUtf8("Romains 13.6"));
        QTest::newRow("Bible: a verse marker after a tag in an attribute")
            << 1 << "ROM/013.html"
            << QByteArray(romains13).replace("%5<span class=\"vn\">",
                                             "<v/><span title=\"<b>\" class=\"vn\" lang=\"x<v/>\">")
            << contenu
            << cache("balise", QString::fromUtf8("<span title=\"<b>\" class=\"vn\" lang=\"x<v/>…"),
                     QString::fromUtf8("Romains 13.6"));
        QTest::newRow("Bible: a verse marker in a script")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "<script>a = \"<v/>\";</script><v/>")
            << contenu << dansTexte("script", "<script>a = \"<v/>\";</script>", QString::fromUtf8("Romains 13.5"));
        QTest::newRow("Bible: a verse marker in a style sheet")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "<STYLE>/* <v/> */</STYLE><v/>")
            << contenu << dansTexte("style", "<STYLE>/* <v/> */</STYLE>", QString::fromUtf8("Romains 13.5"));
        QTest::newRow("Bible: a verse marker in a text area")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "<textarea><v/></textarea><v/>")
            << contenu << dansTexte("textarea", "<textarea><v/></textarea>", QString::fromUtf8("Romains 13.5"));
        QTest::newRow("Bible: a verse marker in a title")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "<title>T<v/></title><v/>")
            << contenu << dansTexte("title", "<title>T<v/></title>", QString::fromUtf8("Romains 13.5"));
        QTest::newRow("Bible: a verse marker in an SVG picture's CDATA section")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "<svg><![CDATA[<v/>]]></svg><v/>")
            << contenu
            << QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/013.html » PORTE UN MARQUEUR <v/> DANS "
                                 "UNE SECTION CDATA (Romains 13.5) : « <![CDATA[<v/>]]> », OÙ CHAQUE LECTEUR OUVRE "
                                 "POURTANT UN VERSET QUE LA PAGE NE MONTRE PAS ; SORTEZ CE MARQUEUR DE LA SECTION "
                                 "CDATA S'IL OUVRE CE VERSET, SINON ÔTEZ-LE !");
        QTest::newRow("Bible: a verse marker in a CDATA section outside SVG, a comment that ends at its '>'")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "<![CDATA[<v/>]]><v/>") << contenu
            << cache("commentaire", "<![CDATA[<v/>", QString::fromUtf8("Romains 13.5"));
        QTest::newRow("Bible: verse markers in two scripts")
            << 1 << "ROM/013.html"
            << QByteArray(romains13).replace("%5", "<script><v/></script><v/>").replace(" Six.", " Six.<script>'<v/>'</script>")
            << contenu
            << QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/013.html » PORTE 2 MARQUEURS <v/> DANS DES "
                                 "ÉLÉMENTS <script>, OÙ LA PAGE NE LIT AUCUNE BALISE, DÈS Romains 13.5 (« "
                                 "<script><v/></script> »), OÙ CHAQUE LECTEUR OUVRE POURTANT UN VERSET QUE LA PAGE NE "
                                 "MONTRE PAS ; SORTEZ CHACUN DE SON ÉLÉMENT <script> S'IL OUVRE SON VERSET, SINON "
                                 "ÔTEZ-LE !");
        // Markers that the verse numbers show missing or doubled.
        const auto manquant = [](int verset) {
            return QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/013.html » N'A PAS DE MARQUEUR <v/> "
                                     "DEVANT LE NUMÉRO DE SON VERSET %1 (« <span class=\"vn\">%1</span> ») : LES MOTS "
                                     "DE Romains 13.%1 SERAIENT LUS AVEC CEUX DE 13.%2, ET CHAQUE VERSET APRÈS LUI SOUS "
                                     "LE NUMÉRO DU PRÉCÉDENT ; ÉCRIVEZ « <v/> » DEVANT CE NUMÉRO !")
                .arg(verset)
                .arg(verset - 1);
        };
        QTest::newRow("Bible: a verse marker missing amid the chapter")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "") << contenu << manquant(5);
        QTest::newRow("Bible: a verse marker written as text")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "&lt;v/&gt;") << contenu << manquant(5);
        QTest::newRow("Bible: the last verse's marker missing")
            << 1 << "ROM/013.html"
            << QByteArray(romains13).replace("%5", "<v/>").replace("<v/><span class=\"vn\">6", "<span class=\"vn\">6")
            << contenu << manquant(6);
        QTest::newRow("Bible: the second verse's marker missing")
            << 1 << "ROM/013.html"
            << QByteArray(romains13).replace("%5", "<v/>").replace("<v/><span class=\"vn\">2", "<span class=\"vn\">2")
            << contenu << manquant(2);
        // In the layout that sets the numbers ahead of their markers.
        const QByteArray avant13 = "<v/><p><span class=\"cn\">13</span> Un. <span class=\"vn\">2</span><v/> Deux. "
                                   "<span class=\"vn\">3</span><v/> Trois. <span class=\"vn\">4</span><v/> Quatre. "
                                   "<span class=\"vn\">5</span>%5 Cinq. <span class=\"vn\">6</span><v/> Six.</p>";
        QTest::newRow("Bible: a verse marker missing, numbers ahead of their markers")
            << 1 << "ROM/013.html" << QByteArray(avant13).replace("%5", "") << contenu
            << QString(manquant(5)).replace(QString::fromUtf8("<v/> DEVANT LE NUMÉRO"), QString::fromUtf8("<v/> APRÈS LE NUMÉRO"))
                   .replace(QString::fromUtf8("« <v/> » DEVANT CE NUMÉRO"), QString::fromUtf8("« <v/> » APRÈS CE NUMÉRO"));
        QTest::newRow("Bible: a verse marker written twice, numbers ahead of their markers")
            << 1 << "ROM/013.html" << QByteArray(avant13).replace("%5", "<v/><v/>") << contenu
            << QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/013.html » A DEUX MARQUEURS <v/> DE SUITE "
                                 "DEVANT SON VERSET 5 : Romains 13.5 SERAIT SANS TEXTE, ET CHAQUE VERSET APRÈS LUI SOUS "
                                 "LE NUMÉRO DU SUIVANT ; ÔTEZ L'UN DE CES DEUX MARQUEURS !");
        // The second marker of a verse written ahead of its number: every
        // reader gives the number and the words to the marker after it.
        QTest::newRow("Bible: a verse marker written twice, one ahead of its number, numbers ahead of their markers")
            << 1 << "ROM/013.html"
            << QByteArray(avant13).replace("<span class=\"vn\">5</span>%5", "<v/><span class=\"vn\">5</span><v/>")
            << contenu
            << QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/013.html » A DEUX MARQUEURS <v/> DE SUITE "
                                 "DEVANT SON VERSET 5 : Romains 13.5 SERAIT SANS TEXTE, ET CHAQUE VERSET APRÈS LUI SOUS "
                                 "LE NUMÉRO DU SUIVANT ; ÔTEZ L'UN DE CES DEUX MARQUEURS !");
        QTest::newRow("Bible: a verse headed the other way with a marker after its number too")
            << 1 << "ROM/013.html"
            << QByteArray(avant13).replace(" <span class=\"vn\">5</span>%5",
                                           "</p>\n<v/><h3>T</h3>\n<p><span class=\"vn\">5</span><v/>")
            << contenu
            << QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/013.html » A DEUX MARQUEURS <v/> DE SUITE "
                                 "DEVANT SON VERSET 5 : Romains 13.5 SERAIT SANS TEXTE, ET CHAQUE VERSET APRÈS LUI SOUS "
                                 "LE NUMÉRO DU SUIVANT ; ÔTEZ L'UN DE CES DEUX MARQUEURS !");
        QTest::newRow("Bible: a verse marker written twice")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "<v/><v/>") << contenu
            << QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/013.html » A DEUX MARQUEURS <v/> DE SUITE "
                                 "DEVANT SON VERSET 5 : Romains 13.5 SERAIT SANS TEXTE, ET CHAQUE VERSET APRÈS LUI SOUS "
                                 "LE NUMÉRO DU SUIVANT ; ÔTEZ L'UN DE CES DEUX MARQUEURS !");
        // Entry markers: those that no reader takes, and those that the
        // readers take in another spelling than the program's.
        const auto entree = [](const QString& forme, int numero, bool lue) {
            const QString pourquoi = lue ? QString::fromUtf8("QUI N'EST PAS LA FORME D'UN MARQUEUR D'ENTRÉE")
                                         : QString::fromUtf8("QUI N'EST PAS UN MARQUEUR D'ENTRÉE : AUCUN LECTEUR N'Y "
                                                             "OUVRE CETTE ENTRÉE, QUI SERAIT LUE AVEC CELLE QUI LA "
                                                             "PRÉCÈDE");
            return QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/003.html » OUVRE L'ENTRÉE %1 PAR « %2 », "
                                     "%3 ; ÉCRIVEZ « <c v=\"%1\"/> » !")
                .arg(QString::number(numero), forme, pourquoi);
        };
        const auto commentaire = [](const QByteArray& marqueur) {
            return "<c v=\"1\"/><p>Entrée 1.</p>\n<h3>II.</h3>\n" + marqueur + "<p>Entrée suivante.</p>";
        };
        QTest::newRow("commentary: an entry marker in single quotes")
            << 2 << "ROM/003.html" << commentaire("<c v='3'/>") << contenu << entree("<c v='3'/>", 3, false);
        QTest::newRow("commentary: an entry marker of two blanks")
            << 2 << "ROM/003.html" << commentaire("<c  v=\"4\"/>") << contenu << entree("<c  v=\"4\"/>", 4, false);
        QTest::newRow("commentary: an entry marker in capitals")
            << 2 << "ROM/003.html" << commentaire("<C V=\"5\"/>") << contenu << entree("<C V=\"5\"/>", 5, false);
        QTest::newRow("commentary: an entry marker with its end tag")
            << 2 << "ROM/003.html" << commentaire("<c v=\"6\"></c>") << contenu << entree("<c v=\"6\"></c>", 6, true);
        QTest::newRow("commentary: an entry marker with blanks around its slash")
            << 2 << "ROM/003.html" << commentaire("<c v=\"9\" / >") << contenu << entree("<c v=\"9\" / >", 9, true);
        QTest::newRow("commentary: an entry marker without its slash")
            << 2 << "ROM/003.html" << commentaire("<c v=\"10\">") << contenu << entree("<c v=\"10\">", 10, true);

        // An edition's own numbering of Psalm 119.
        const auto psaume119 = [](int versets) {
            QByteArray t = "<p><span class=\"cn\">119</span>";
            for (int v = 1; v <= versets; ++v)
                t += "<v/><span class=\"vn\">" + QByteArray::number(v) + "</span> Heureux ceux qui marchent. ";
            return t + "</p>";
        };
        QTest::newRow("Bible: a Psalm 119 of 180 verses")
            << 1 << "PSA/119.html" << psaume119(180) << contenu
            << "PROBLÈME DE CONTENU : LE CHAPITRE « PSA/119.html » COMPTE 180 VERSETS, ET LE PROGRAMME N'EN NUMÉROTE "
               "QUE 176 AU PLUS DANS UN CHAPITRE : SES VERSETS 177 À 180 NE POURRAIENT ÊTRE NI CHOISIS, NI ANNOTÉS, "
               "NI MARQUÉS ; RÉPARTISSEZ SES VERSETS SELON LA NUMÉROTATION DU PROGRAMME, 176 AU PLUS !";

        const int compile = outils::CompilationReussie;
        QTest::newRow("Bible: Psalm 119 of 176 verses") << 1 << "PSA/119.html" << psaume119(176) << compile
                                                        << QString();
        QTest::newRow("Bible: a chapter's mark written twice") << 1 << "RUT/002.html"
                                                               << livreEntier(2, 2, 3) + livreEntier(2, 2, 0)
                                                               << compile << QString();
        // A commentary's chapter is read whole, whatever its marks.
        QTest::newRow("commentary: a whole book in one file") << 2 << "ROM/001.html" << livreEntier(1, 16, 2)
                                                              << compile << QString();
        QTest::newRow("Bible: the edition's number beside the program's") << 1 << "PSA/010.html" << marque("9 (10)")
                                                                           << compile << QString();
        QTest::newRow("Bible: a chapter without mark") << 1 << "PSA/010.html"
                                                       << QByteArray("<p><v/>Pourquoi ?</p>") << compile << QString();
        QTest::newRow("Bible: a chapter marked as itself") << 1 << "PSA/010.html" << marque("10") << compile
                                                           << QString();
        QTest::newRow("Bible: the last psalm") << 1 << "PSA/150.html" << marque("150") << compile << QString();
        QTest::newRow("Bible: a book's introduction") << 1 << "GEN/000.html" << QByteArray("<p>Genèse</p>") << compile
                                                      << QString();
        QTest::newRow("Bible: elements whose names begin with v")
            << 1 << "ROM/013.html"
            << QByteArray(romains13).replace("%5", "<v/><var>x</var><video src=\"a.ogg\"></video><v:shape/>") << compile
            << QString();
        // Sound chapters that the number checks leave alone: a verse to come
        // as an empty marker, a verse the edition lacks (its marker and its
        // number), numbers set ahead of their markers, an edition whose
        // numbers run otherwise than the markers.
        QTest::newRow("Bible: a verse to come as an empty marker amid the chapter")
            << 1 << "ROM/013.html"
            << QByteArray(romains13).replace("%5<span class=\"vn\">5</span> Cinq.", "<v/> <v/>") << compile << QString();
        QTest::newRow("Bible: a verse the edition lacks amid the chapter")
            << 1 << "ROM/013.html"
            << QByteArray(romains13).replace("%5<span class=\"vn\">5</span> Cinq.", "<v/><span class=\"vn\">5</span>")
            << compile << QString();
        QTest::newRow("Bible: verse numbers ahead of their markers")
            << 1 << "ROM/013.html"
            << QByteArray("<v/><p><span class=\"cn\">13</span> Un. <span class=\"vn\">2</span><v/> Deux. <span "
                          "class=\"vn\">3</span><v/> Trois.</p>")
            << compile << QString();
        QTest::newRow("Bible: verse numbers ahead of their markers, a verse the edition lacks")
            << 1 << "ROM/013.html" << QByteArray(avant13).replace("%5 Cinq.", "<v/>") << compile << QString();
        QTest::newRow("Bible: an edition's chapter numbered from its verse 2")
            << 1 << "ROM/013.html"
            << QByteArray("<v/><p><span class=\"cn\">13</span><span class=\"vn\">2</span> Deux. <v/><span "
                          "class=\"vn\">3</span> Trois.</p>")
            << compile << QString();
        // In an SVG picture the engine reads a style's content as tags: the
        // marker is one.
        QTest::newRow("Bible: a verse marker in an SVG picture's style")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "<svg><style><v/></style></svg>") << compile
            << QString();
        QTest::newRow("Bible: a verse marker after a comment and a script")
            << 1 << "ROM/013.html"
            << QByteArray(romains13).replace("%5", "<!-- <b>x</b> --><script>a > b</script><v/>") << compile
            << QString();
        QTest::newRow("Bible: a verse marker in another spelling inside a comment")
            << 1 << "ROM/013.html" << QByteArray(romains13).replace("%5", "<v/><!-- <v /> -->") << compile << QString();
        QTest::newRow("commentary: an entry marker with a blank before its slash")
            << 2 << "ROM/003.html" << commentaire("<c v=\"2\" />") << compile << QString();
        QTest::newRow("commentary: other elements named c")
            << 2 << "ROM/003.html" << commentaire("<c class=\"x\">y</c><c v=\"2\"/><!-- <c v='3'/> -->")
            << compile << QString();
        QTest::newRow("Bible: NUL bytes in a picture")
            << 1 << "images/sabbat.png" << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << compile << QString();
        QTest::newRow("commentary: a chapter mark of another number") << 2 << "PSA/010.html" << marque("9")
                                                                      << compile << QString();
        QTest::newRow("dictionary: an accented article under its plain letter")
            << 3 << "E/Écriture.html" << QByteArray("<p>Écriture</p>") << compile << QString();
        // Pages of the module's own, which no reader asks for as a chapter
        // and the word index leaves out.
        QTest::newRow("Bible: a folder that is no book") << 1 << "XYZ/001.html" << marque("1") << compile
                                                         << QString();
        QTest::newRow("dictionary: three-letter folders hold no chapter") << 3 << "XYZ/001.html" << marque("1")
                                                                         << compile << QString();
        QTest::newRow("library book: page 151") << 4 << "151.html" << QByteArray("<p>page</p>") << compile
                                                << QString();
        QTest::newRow("library book: a folder of an accented letter")
            << 4 << "É/Écriture.html" << QByteArray("<p>Écriture</p>") << compile << QString();
        QTest::newRow("library book: a name of 511 bytes") << 4 << long_ + "xxxx.html" << QByteArray("<p>x</p>")
                                                           << compile << QString();
    }
    void refus()
    {
        QFETCH(int, type);
        QFETCH(QString, fichier);
        QFETCH(QByteArray, contenu);
        QFETCH(int, code);
        QFETCH(QString, message);
        QTemporaryDir d;
        const QString m = d.path() + "/m";
        QVERIFY(Ecrire(m + "/index.html", "<p>accueil</p>"));
        QVERIFY(Ecrire(m + "/" + fichier, contenu));
        const QString conteneur = d.path() + "/c.xml";
        QVERIFY(Ecrire(conteneur, "ancien conteneur"));

        int resultat = -1;
        const QString journal = outils::JournalCompilation(type, type == 1, m, conteneur, &resultat);
        QCOMPARE(resultat, code);
        if (message.isEmpty()) {
            QCOMPARE(data::LireFichier(conteneur, fichier.toUtf8()), contenu);
            QCOMPARE(data::LireFichier(conteneur, "index.html"), QByteArray("<p>accueil</p>"));
            return;
        }
        QVERIFY2(journal.endsWith("\n" + message), qPrintable(journal));
        QVERIFY(RienEcrit(d.path()));

        // Onto a device: the file in cause and the line of the log; a name
        // is refused before any byte.
        const SurTampon t = CompilerSurTampon(type, m);
        QCOMPARE(t.resultat, code);
        QCOMPARE(t.enCause, QStringList{m + "/" + fichier});
        QCOMPARE(t.probleme, message);
        if (code == outils::EchecNoms)
            QCOMPARE(t.taille, qint64(0));
    }

    // A book in one file, in each layout of a module's chapters, with and
    // without chapter marks, with introductions, is refused with the cut
    // that gives each file its chapter whole (`conseil`, empty when it is
    // refused for none). Cut as told, it compiles and every verse reads at
    // its number. Cut one marker off (`coupe`): late, the next chapter's
    // first verse marker left at the end of the chapter before (alone, or
    // with all that stands before the next chapter's mark), or early, the
    // last verse of a chapter opening the next file; at one boundary or at
    // each. Each cut either reads every verse at its number or is refused
    // before anything is written, naming every boundary of the folder with
    // its files (`message`, the whole refusal when it is given).
    void livreCoupe_data()
    {
        QTest::addColumn<QString>("ouverture");
        QTest::addColumn<QString>("conseil");
        QTest::addColumn<QString>("coupe");
        QTest::addColumn<QString>("message");

        const QString actuelle = "<v/>%T\n<p><span class=\"cn\">%1</span>";
        const QString ancienne = "%T\n<p><v/><span class=\"cn\">%1</span>";
        const QString sansTitre = "<p><v/><span class=\"cn\">%1</span>";
        const QString marqueDevant = "<p><span class=\"cn\">%1</span><v/>";
        const QString introduction = "<intro>Introduction %1.</intro>\n<v/>%T\n<p><span class=\"cn\">%1</span>";
        const QString introductionAncienne =
            "<p><span class=\"intro\">Introduction %1.</span></p>\n%T\n<p><v/><span class=\"cn\">%1</span>";
        // The README allows a chapter without mark: no mark, or a number
        // that the readers do not take for one.
        const QString sansMarque = "<v/>%T\n<p>";
        const QString gras = "<v/>%T\n<p><b>%1</b>";
        const QString guillemetsSimples = "<v/>%T\n<p><span class='cn'>%1</span>";
        const QString introductionSansMarque = "<intro>Introduction %1.</intro>\n<v/>%T\n<p>";
        // A speaker's name after the first verse's marker, ahead of the mark
        // (the Song of Songs of the World English Bible).
        const QString voix = "<v/><p><b>Voix %1</b></p>\n<p><span class=\"cn\">%1</span>";

        const QString avantMarqueur = QString::fromUtf8("LE MARQUEUR <v/> QUI OUVRE SON PREMIER VERSET");
        const QString introduite = QString::fromUtf8(", ET AVANT SON INTRODUCTION S'IL EN A UNE");
        const QString tardif = QString::fromUtf8(
            "PROBLÈME DE CONTENU : LE CHAPITRE « ROM/001.html » FINIT PAR LE MARQUEUR <v/>%1 QUI OUVRE%2 Romains 2.1, "
            "ET LE CHAPITRE « ROM/002.html » COMMENCE SANS LUI : 2.1 SERAIT LU AVEC LES MOTS DE 2.2, ET AINSI DE SUITE "
            "JUSQU'À 2.28 AVEC CEUX DE 2.29, 2.29 SANS TEXTE, LES MOTS DE 2.1 DANS AUCUN VERSET, ET Romains 1 "
            "COMPTERAIT UN VERSET SANS TEXTE APRÈS SES 32 VERSETS ; DÉPLACEZ CE MARQUEUR%3 DE LA FIN DE "
            "« ROM/001.html » AU DÉBUT DE « ROM/002.html » !");
        const QString precoce = QString::fromUtf8(
            "PROBLÈME DE CONTENU : LE CHAPITRE « ROM/002.html » COMMENCE PAR LE DERNIER VERSET DE « ROM/001.html », "
            "Romains 1.32%1 : 2.1 SERAIT LU AVEC LES MOTS DE 1.32, 2.2 AVEC CEUX DE 2.1, ET AINSI DE SUITE JUSQU'À "
            "2.29 AVEC CEUX DE 2.28, LES MOTS DE 2.29 AU-DELÀ DE SES 29 VERSETS, ET 1.32 SANS TEXTE ; DÉPLACEZ CE "
            "VERSET, SON MARQUEUR <v/> ET SES MOTS, DU DÉBUT DE « ROM/002.html » À LA FIN DE « ROM/001.html » !");
        const QString tardifs = QString::fromUtf8(
            "PROBLÈME DE CONTENU : LES CHAPITRES DE « ROM/001.html » À « ROM/002.html » FINISSENT CHACUN PAR LE "
            "MARQUEUR <v/> QUI OUVRE LE PREMIER VERSET DU SUIVANT, ET CEUX DE « ROM/002.html » À « ROM/003.html » "
            "COMMENCENT SANS LUI : DE Romains 2 À 3, CHAQUE VERSET SERAIT LU AVEC LES MOTS DU SUIVANT (2.1 AVEC CEUX "
            "DE 2.2), LE DERNIER DE CHAQUE CHAPITRE SANS TEXTE, ET Romains 1 COMPTERAIT UN VERSET SANS TEXTE APRÈS SES "
            "32 VERSETS ; DÉPLACEZ CHACUN DE CES MARQUEURS DE LA FIN DE SON FICHIER AU DÉBUT DU SUIVANT !");
        const QString precoces = QString::fromUtf8(
            "PROBLÈME DE CONTENU : LES CHAPITRES DE « ROM/002.html » À « ROM/003.html » COMMENCENT CHACUN PAR LE "
            "DERNIER VERSET DU PRÉCÉDENT : DE Romains 2 À 3, CHAQUE VERSET SERAIT LU AVEC LES MOTS DU PRÉCÉDENT (2.1 "
            "AVEC CEUX DE 1.32), LES MOTS DE 3.31 AU-DELÀ DE SES 31 VERSETS, ET Romains 1.32 SANS TEXTE ; DÉPLACEZ "
            "CHACUN DE CES VERSETS, SON MARQUEUR <v/> ET SES MOTS, DU DÉBUT DE SON FICHIER À LA FIN DU PRÉCÉDENT !");
        const QString precoceDeux = QString::fromUtf8(
            "PROBLÈME DE CONTENU : LE CHAPITRE « ROM/002.html » COMMENCE PAR LES 2 DERNIERS VERSETS DE "
            "« ROM/001.html », Romains 1.31 ET 1.32, AVANT SA MARQUE : 2.1 ET 2.2 SERAIENT LUS AVEC LES MOTS DE 1.31 "
            "ET 1.32, 2.3 À 2.29 AVEC CEUX DE 2.1 À 2.27, LES MOTS DE 2.28 ET 2.29 AU-DELÀ DE SES 29 VERSETS, ET 1.31 "
            "ET 1.32 SANS TEXTE ; DÉPLACEZ CES 2 VERSETS, LEURS MARQUEURS <v/> ET LEURS MOTS, DU DÉBUT DE "
            "« ROM/002.html » À LA FIN DE « ROM/001.html » !");
        // Refused, the two files named.
        const QString refuse = "refus";

        struct Disposition {
            const char* nom;
            QString ouverture;
            QString conseil;
        };
        const Disposition dispositions[] = {
            {"the layout the unpacker writes", actuelle, avantMarqueur + " (AVANT SES TITRES)" + introduite},
            {"the older layout", ancienne, QString::fromUtf8("LES TITRES QUI PRÉCÈDENT SA MARQUE") + introduite},
            {"no heading", sansTitre, avantMarqueur + introduite},
            {"the mark ahead of the marker", marqueDevant, QString()},
            {"introductions ahead of the marker", introduction,
             avantMarqueur + " (AVANT SES TITRES)" + introduite},
            {"introductions in the older layout", introductionAncienne,
             QString::fromUtf8("LES TITRES QUI PRÉCÈDENT SA MARQUE") + introduite},
            {"a speaker's name between the marker and the mark", voix, avantMarqueur + introduite},
            {"no mark", sansMarque, QString()},
            {"a number in bold for a mark", gras, QString()},
            {"a mark in single quotes", guillemetsSimples, QString()},
            {"introductions without marks", introductionSansMarque, QString()},
        };
        for (const Disposition& d : dispositions) {
            const bool marques = d.ouverture.contains("class=\"cn\"");
            const bool titresAvant = d.ouverture.contains("%T\n<p><v/>");
            QTest::newRow(qPrintable(QString("%1, cut as told").arg(d.nom)))
                << d.ouverture << d.conseil << "conseil" << QString();
            // The marker alone one file early: in the layouts that set it
            // after the headings, all that stands before it goes with it.
            // A cut ahead of the mark leaves the speaker's name with the
            // marker at the end of the chapter before.
            if (d.ouverture == voix)
                QTest::newRow(qPrintable(QString("%1, cut ahead of its mark").arg(d.nom)))
                    << d.ouverture << d.conseil << "marques"
                    << tardif.arg(QString::fromUtf8(" ET LES MOTS"), "NT", QString::fromUtf8(" ET CE QUI LE SUIT"))
                           .replace(QString::fromUtf8("UN VERSET SANS TEXTE APRÈS"),
                                    QString::fromUtf8("UN VERSET DE PLUS APRÈS"));
            QTest::newRow(qPrintable(QString("%1, one marker late").arg(d.nom)))
                << d.ouverture << d.conseil << "tardif"
                << (d.ouverture == actuelle ? tardif.arg(QString(), QString(), QString()) : refuse);
            if (marques && !titresAvant && d.ouverture != sansTitre && d.ouverture != voix)
                QTest::newRow(qPrintable(QString("%1, cut at its chapter marks").arg(d.nom)))
                    << d.ouverture << d.conseil << "marques"
                    << (d.ouverture == actuelle
                            ? tardif.arg(QString::fromUtf8(" ET LES TITRES"), "NT", QString::fromUtf8(" ET SES TITRES"))
                        : d.ouverture == marqueDevant ? QString()
                                                      : refuse);
            QTest::newRow(qPrintable(QString("%1, one marker late at each chapter").arg(d.nom)))
                << d.ouverture << d.conseil << "tardifs" << (d.ouverture == actuelle ? tardifs : refuse);
            QTest::newRow(qPrintable(QString("%1, one marker early").arg(d.nom)))
                << d.ouverture << d.conseil << "precoce"
                << (d.ouverture == actuelle ? precoce.arg(QString::fromUtf8(", AVANT SA MARQUE"))
                    : d.ouverture == sansMarque ? precoce.arg(QString())
                                                : refuse);
            QTest::newRow(qPrintable(QString("%1, one marker early at each chapter").arg(d.nom)))
                << d.ouverture << d.conseil << "precoces" << (d.ouverture == actuelle ? precoces : refuse);
            // Without verse numbers, the words ahead of the mark, or without
            // a mark the headings at the second marker, show the cut.
            if (d.ouverture == actuelle || d.ouverture == ancienne || d.ouverture == sansTitre)
                QTest::newRow(qPrintable(QString("%1, one marker early, no verse numbers").arg(d.nom)))
                    << d.ouverture << d.conseil << "precoceSansNumeros"
                    << precoce.arg(QString::fromUtf8(", AVANT SA MARQUE"));
            // Sound without verse numbers: a speaker's name ahead of the mark
            // is no cut, the counts being the program's.
            if (d.ouverture == voix || d.ouverture == sansMarque || d.ouverture == actuelle)
                QTest::newRow(qPrintable(QString("%1, cut as told, no verse numbers").arg(d.nom)))
                    << d.ouverture << d.conseil << "sansNumeros" << QString();
            if (d.ouverture == sansMarque)
                QTest::newRow(qPrintable(QString("%1, one marker early, no verse numbers").arg(d.nom)))
                    << d.ouverture << d.conseil << "precoceSansNumeros" << precoce.arg(QString());
            if (d.ouverture == actuelle || d.ouverture == ancienne)
                QTest::newRow(qPrintable(QString("%1, two markers early").arg(d.nom)))
                    << d.ouverture << d.conseil << "precoceDeux" << precoceDeux;
        }
    }
    void livreCoupe()
    {
        QFETCH(QString, ouverture);
        QFETCH(QString, conseil);
        QFETCH(QString, coupe);
        QFETCH(QString, message);
        const int version = 12;
        const int romains = data::NumeroLivre("ROM");
        QTemporaryDir d;
        ReinitialiserGlobales();
        QVERIFY(PreparerDossiers(d.path() + "/r", {"bibles"}));
        const QString conteneur = data::NomFichierVersion(version);
        QVERIFY(Ecrire(conteneur, "ancien conteneur"));
        const QString m = d.path() + "/m";
        QVERIFY(Ecrire(m + "/index.html", "<p>accueil</p>"));
        const QStringList chapitres = Romains(ouverture);

        // The book in one file.
        QVERIFY(Ecrire(m + "/ROM/001.html", chapitres.join(QString()).toUtf8()));
        int resultat = -1;
        QString journal = outils::JournalCompilation(1, true, m, conteneur, &resultat);
        if (!conseil.isEmpty()) {
            QCOMPARE(resultat, int(outils::EchecContenu));
            QVERIFY2(journal.endsWith(QString::fromUtf8(", EN COUPANT CHACUN AVANT %1 !").arg(conseil)),
                     qPrintable(journal));
        }

        // Without marks, the book in one file compiles: the container in
        // place is the old one again.
        QVERIFY(Ecrire(conteneur, "ancien conteneur"));
        QStringList fichiers = chapitres;
        if (coupe == "tardif" || coupe == "marques")
            fichiers = CoupeTardive(fichiers, 0, coupe == "marques");
        else if (coupe == "tardifs")
            fichiers = CoupeTardive(CoupeTardive(fichiers, 0), 1);
        else if (coupe == "precoce")
            fichiers = CoupePrecoce(fichiers, 0);
        else if (coupe == "precoces")
            fichiers = CoupePrecoce(CoupePrecoce(fichiers, 1), 0);
        else if (coupe == "precoceDeux")
            fichiers = CoupePrecoce(CoupePrecoce(fichiers, 0), 0);
        else if (coupe == "precoceSansNumeros" || coupe == "sansNumeros") {
            for (QString& f : fichiers)
                f.remove(QRegularExpression("<span class=\"vn\">\\d+</span>"));
            if (coupe == "precoceSansNumeros")
                fichiers = CoupePrecoce(fichiers, 0);
        }
        for (int c = 1; c <= fichiers.size(); ++c)
            QVERIFY(Ecrire(m + "/" + data::NomFichierChapitre(romains, c), fichiers[c - 1].toUtf8()));
        journal = outils::JournalCompilation(1, true, m, conteneur, &resultat);
        if (message.isEmpty()) {
            QVERIFY2(resultat == outils::CompilationReussie, qPrintable(journal));
            QVERIFY2(Avertissements(journal).isEmpty(), qPrintable(journal));
            const QString faux = VersetsASontNumero(version);
            QVERIFY2(faux.isEmpty(), qPrintable(faux));
            // Each chapter's section opens at its first verse ("ROM2.1-…",
            // not "ROM2.0-…").
            QStringList sections;
            data::ListeReferencesTitres(version, sections);
            for (QString& section : sections)
                section = section.section('-', 0, 0);
            QCOMPARE(sections, ouverture.contains("%T") ? QStringList({"ROM1.1", "ROM2.1", "ROM3.1"}) : QStringList());
            return;
        }
        QVERIFY2(resultat == outils::EchecContenu, qPrintable(journal));
        QCOMPARE(Lire(conteneur), QByteArray("ancien conteneur"));
        QCOMPARE(QDir(resDir + "/bibles").entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(conteneur).fileName()});
        const SurTampon t = CompilerSurTampon(1, m);
        QStringList enCause = t.enCause;
        enCause.sort();
        QStringList attendus{m + "/ROM/001.html", m + "/ROM/002.html"};
        if (coupe == "tardifs" || coupe == "precoces")
            attendus.append(m + "/ROM/003.html");
        QCOMPARE(enCause, attendus);
        if (message != "refus") {
            QVERIFY2(journal.endsWith("\n" + message), qPrintable(journal));
            QCOMPARE(t.probleme, message);
        }
    }

    // Sound sources, which compile and read every verse at its number: a
    // version in progress whose chapter 1 still ends with its last verse's
    // empty marker, before a chapter 2 that opens otherwise than its first
    // verse's marker (a summary after its mark, its first verse's number
    // ahead of the marker, an introduction, no marker yet), and an edition
    // that ends a chapter a verse later than the program (the King James
    // Version's Genesis 31), which counts alone do not refuse. `lu` is what
    // verse 2.1 reads (`-` for a chapter 2 without verse), `fin` what verse
    // 1.32 reads.
    void versionEnCours_data()
    {
        QTest::addColumn<QByteArray>("fin");
        QTest::addColumn<QByteArray>("deuxieme");
        QTest::addColumn<QByteArray>("lu");
        QTest::addColumn<QByteArray>("lu132");

        QByteArray suite;
        for (int v = 2; v <= 29; ++v)
            suite += " <v/><span class=\"vn\">" + QByteArray::number(v) + "</span> Mots 2." + QByteArray::number(v)
                + ".";
        suite += "</p>\n";
        const QByteArray vide = " <v/>";
        const QByteArray dernier = " <v/><span class=\"vn\">32</span> Mots 1.32.";
        QTest::newRow("a summary between the mark and the first marker")
            << vide
            << "<h3>Titre 2</h3> <p><span class=\"cn\">2</span> <i>Sommaire : l'élection de grâce.</i></p> <p><v/>Mots "
               "2.1."
                + suite
            << QByteArray("Mots 2.1.") << QByteArray();
        QTest::newRow("the first verse's number ahead of its marker")
            << vide << "<p><span class=\"cn\">2</span> <span class=\"vn\">1</span><v/>Mots 2.1." + suite
            << QByteArray("Mots 2.1.") << QByteArray();
        QTest::newRow("the mark ahead of the first marker")
            << vide << "<p><span class=\"cn\">2</span><v/> Mots 2.1." + suite << QByteArray("Mots 2.1.")
            << QByteArray();
        QTest::newRow("an introduction ahead of the chapter")
            << vide << "<p class=\"intro\">Ce que dit ce chapitre.</p>\n<p><span class=\"cn\">2</span><v/>Mots 2.1." + suite
            << QByteArray("Mots 2.1.") << QByteArray();
        QTest::newRow("a chapter without marker yet")
            << vide << QByteArray("<p><span class=\"cn\">2</span> Mots 2.1. Mots 2.2.</p>") << QByteArray("-")
            << QByteArray();
        QTest::newRow("a chapter without mark nor marker yet")
            << vide << QByteArray("<p>Mots 2.1. Mots 2.2.</p>") << QByteArray("-") << QByteArray();
        // Romans 1 of 33 verses and 2 of 28, as another edition may divide
        // them: no trace of a cut.
        QTest::newRow("an edition that divides its chapters elsewhere")
            << dernier + " <v/><span class=\"vn\">33</span> Mots 2.1."
            << "<v/><p><span class=\"cn\">2</span>" + suite.mid(suite.indexOf("<v/>") + 4) << QByteArray("Mots 2.2.")
            << QByteArray("Mots 1.32.");
        // The same edition in progress: its Romans 1 ends with a marker of
        // no word, its 33rd, and Romans 2 opens with its marker.
        QTest::newRow("an edition that divides its chapters elsewhere, in progress")
            << dernier + " <v/>" << "<v/><p><span class=\"cn\">2</span>" + suite.mid(suite.indexOf("<v/>") + 4)
            << QByteArray("Mots 2.2.") << QByteArray("Mots 1.32.");
    }
    void versionEnCours()
    {
        QFETCH(QByteArray, fin);
        QFETCH(QByteArray, deuxieme);
        QFETCH(QByteArray, lu);
        QFETCH(QByteArray, lu132);
        const int version = 12;
        const int romains = data::NumeroLivre("ROM");
        QTemporaryDir d;
        ReinitialiserGlobales();
        QVERIFY(PreparerDossiers(d.path() + "/r", {"bibles"}));
        const QString conteneur = data::NomFichierVersion(version);
        const QString m = d.path() + "/m";
        // Romans 1 without the words of its last verse: its marker alone.
        QString premier = Romains("<v/>%T\n<p><span class=\"cn\">%1</span>").first();
        premier.truncate(premier.lastIndexOf("<v/>") - 1);
        QVERIFY(Ecrire(m + "/ROM/001.html", premier.toUtf8() + fin + "</p>\n"));
        QVERIFY(Ecrire(m + "/ROM/002.html", deuxieme));
        int resultat = -1;
        const QString journal = outils::JournalCompilation(1, true, m, conteneur, &resultat);
        QVERIFY2(resultat == outils::CompilationReussie, qPrintable(journal));
        QVERIFY2(Avertissements(journal).isEmpty(), qPrintable(journal));
        if (lu == "-")
            QCOMPARE(data::NombreVersets(version, romains, 2), 0);
        else
            QVERIFY(data::LireVersetSansMarqueurs(conteneur, romains, 2, 1).contains(lu));
        for (int v = 2; v <= 31; ++v)
            QVERIFY(data::LireVersetSansMarqueurs(conteneur, romains, 1, v).contains(
                QStringLiteral("Mots 1.%1.").arg(v).toUtf8()));
        const QByteArray verset132 = data::LireVersetSansMarqueurs(conteneur, romains, 1, 32);
        QVERIFY2(lu132.isEmpty() ? !verset132.contains("Mots") : verset132.contains(lu132), verset132.constData());
        if (lu != "-")
            QVERIFY(data::LireVersetSansMarqueurs(conteneur, romains, 2, data::NombreVersets(version, romains, 2))
                        .contains("Mots 2.29."));
    }

    // Every fault of a folder is named at once, before anything is
    // written: each run of boundaries cut one marker off, late or early,
    // in each book, and each spelling of a verse marker that no reader
    // takes, its files counted. A Psalm 119 that the marker of 120.1 ends
    // is told as the cut it is, not as a chapter of 177 verses.
    void refusDuDossier()
    {
        QTemporaryDir d;
        const QString m = d.path() + "/m";
        QVERIFY(Ecrire(m + "/index.html", "<p>accueil</p>"));
        const QString actuelle = "<v/>%T\n<p><span class=\"cn\">%1</span>";
        // Romans cut late after chapter 1 and early after chapter 2.
        const QStringList romains = CoupePrecoce(CoupeTardive(Romains(actuelle), 0), 1);
        for (int c = 1; c <= 3; ++c)
            QVERIFY(Ecrire(m + QStringLiteral("/ROM/00%1.html").arg(c), romains[c - 1].toUtf8()));
        const int psaumes = data::NumeroLivre("PSA");
        const QStringList psaumes119 = CoupeTardive(
            {ChapitreModele(psaumes, 119, actuelle, "<h3>Aleph</h3>"), ChapitreModele(psaumes, 120, actuelle, "")}, 0);
        QVERIFY(Ecrire(m + "/PSA/119.html", psaumes119[0].toUtf8()));
        QVERIFY(Ecrire(m + "/PSA/120.html", psaumes119[1].toUtf8()));
        const int ruth = data::NumeroLivre("RUT");
        for (int c = 1; c <= 2; ++c)
            QVERIFY(Ecrire(m + QStringLiteral("/RUT/00%1.html").arg(c),
                           ChapitreModele(ruth, c, actuelle, "").replace("<v/>", "<v />").toUtf8()));
        const QString conteneur = d.path() + "/c.xml";
        QVERIFY(Ecrire(conteneur, "ancien conteneur"));
        int resultat = -1;
        const QString journal = outils::JournalCompilation(1, true, m, conteneur, &resultat);
        QCOMPARE(resultat, int(outils::EchecContenu));
        QVERIFY(RienEcrit(d.path()));
        QStringList refus;
        for (const QString& ligne : journal.split('\n'))
            if (ligne.startsWith(QString::fromUtf8("PROBLÈME")))
                refus.append(ligne);
        QCOMPARE(refus.size(), 4);
        QVERIFY2(refus[0].startsWith(QString::fromUtf8("PROBLÈME DE CONTENU : 2 CHAPITRES, DE « RUT/001.html » À "
                                                       "« RUT/002.html », MARQUENT 45 VERSETS PAR « <v /> », DÈS "
                                                       "Ruth 1.1, QUI N'EST PAS LE MARQUEUR DE VERSET")),
                 qPrintable(refus[0]));
        QVERIFY2(refus[1].startsWith(QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « PSA/119.html » FINIT PAR "
                                                       "LE MARQUEUR <v/> QUI OUVRE Psaumes 120.1")),
                 qPrintable(refus[1]));
        QVERIFY2(refus[2].startsWith(QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/001.html » FINIT PAR "
                                                       "LE MARQUEUR <v/> QUI OUVRE Romains 2.1")),
                 qPrintable(refus[2]));
        QVERIFY2(refus[3].startsWith(QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/003.html » COMMENCE "
                                                       "PAR LE DERNIER VERSET DE « ROM/002.html », Romains 2.29")),
                 qPrintable(refus[3]));
        const SurTampon t = CompilerSurTampon(1, m);
        QStringList enCause = Relatifs(m, t.enCause);
        enCause.sort();
        QCOMPARE(enCause, QStringList({"PSA/119.html", "PSA/120.html", "ROM/001.html", "ROM/002.html",
                                       "ROM/003.html", "RUT/001.html", "RUT/002.html"}));
        QCOMPARE(t.probleme, refus.join('\n'));
    }

    // A file that no window of the module will show, stored or left out,
    // compiles at exit 0 with a line of the log before the outcome, one
    // per folder and cause (a line of several files counts them and names
    // the first and the last), that says what no window will do with it
    // and how to name it; the module's own pages in a folder that names no
    // book and the files stored as they are read get none. `lignes` are
    // the log's lines in the listing's order; `stockes`, the files stored.
    void avertissements_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("fichiers");
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QStringList>("stockes");

        const auto dossierHorsCode = [](const QString& f, const QString& dossier, const QString& nommez) {
            return QString::fromUtf8("AVERTISSEMENT : AUCUNE FENÊTRE NE MONTRERA LE FICHIER « %1 » : LE DOSSIER « %2 » "
                                     "N'EST LE CODE D'AUCUN LIVRE ; NOMMEZ-LE %3 !")
                .arg(f, dossier, nommez);
        };
        const auto nomHorsForme = [](const QString& f, const QString& nommez) {
            return QString::fromUtf8("AVERTISSEMENT : AUCUNE FENÊTRE NE MONTRERA LE FICHIER « %1 » : UN CHAPITRE SE "
                                     "NOMME PAR SON NUMÉRO SUR TROIS CHIFFRES, SUIVI DE « .html » ; NOMMEZ-LE %2 !")
                .arg(f, nommez);
        };
        const auto laisse = [](const QString& f, const QString& pourquoi, const QString& manque,
                               const QString& nommez) {
            return QString::fromUtf8("AVERTISSEMENT : LE FICHIER « %1 » EST LAISSÉ HORS DE L'ARCHIVE, %2 : %3 ; "
                                     "NOMMEZ-LE %4 !")
                .arg(f, pourquoi, manque, nommez);
        };
        const auto casse = [](const QString& extension) {
            return QString::fromUtf8("CAR SON EXTENSION « %1 » N'EST PAS EN MINUSCULES").arg(extension);
        };
        const QString jpeg = QString::fromUtf8("CAR LES IMAGES JPEG N'Y ENTRENT QU'EN « .jpg »");
        const QString chapitre = QString::fromUtf8("AUCUNE FENÊTRE NE MONTRERA CE CHAPITRE");
        const QString image = QString::fromUtf8("AUCUNE PAGE NE MONTRERA CETTE IMAGE");
        const QString page = QString::fromUtf8("AUCUNE FENÊTRE NE MONTRERA CETTE PAGE");

        // Folders named by a French abbreviation that is no book code:
        // the word index leaves them out and no window reads them. The
        // name to give is a guess: it is given on condition, since the
        // folder may be the author's own.
        const auto dossierHorsCodeGroupe = [](int nombre, const QString& dossier, const QString& premier,
                                              const QString& dernier, const QString& nommez) {
            return QString::fromUtf8("AVERTISSEMENT : AUCUNE FENÊTRE NE MONTRERA LES %1 FICHIERS DU DOSSIER « %2 », DE "
                                     "« %3 » À « %4 » : LE DOSSIER « %2 » N'EST LE CODE D'AUCUN LIVRE ; NOMMEZ-LE %5 !")
                .arg(QString::number(nombre), dossier, premier, dernier, nommez);
        };
        QTest::newRow("Bible: Numbers under NOM/, one line for the folder")
            << 1 << QStringList{"NOM/001.html", "NOM/002.html", "NOM/036.html"}
            << QStringList{dossierHorsCodeGroupe(3, "NOM", "NOM/001.html", "NOM/036.html",
                                                 "« NUM » S'IL CONTIENT Nombres")}
            << QStringList{"NOM/001.html", "NOM/002.html", "NOM/036.html"};
        QTest::newRow("Bible: two misnamed folders, a line each")
            << 1 << QStringList{"CAN/001.html", "CAN/002.html", "NOM/001.html", "NOM/002.html"}
            << QStringList{dossierHorsCodeGroupe(2, "CAN", "CAN/001.html", "CAN/002.html",
                                                 "« SNG » S'IL CONTIENT Cantique des cantiques"),
                           dossierHorsCodeGroupe(2, "NOM", "NOM/001.html", "NOM/002.html",
                                                 "« NUM » S'IL CONTIENT Nombres")}
            << QStringList{"CAN/001.html", "CAN/002.html", "NOM/001.html", "NOM/002.html"};
        QTest::newRow("Bible: the author's own folder es/, one file")
            << 1 << QStringList{"es/001.html"}
            << QStringList{dossierHorsCode("es/001.html", "es", "« ISA/001.html » S'IL CONTIENT Ésaïe 1")}
            << QStringList{"es/001.html"};
        QTest::newRow("Bible: the Song of Songs under CAN/")
            << 1 << QStringList{"CAN/001.html"}
            << QStringList{dossierHorsCode("CAN/001.html", "CAN",
                                           "« SNG/001.html » S'IL CONTIENT Cantique des cantiques 1")}
            << QStringList{"CAN/001.html"};
        QTest::newRow("Bible: Hosea under OSE/")
            << 1 << QStringList{"OSE/014.html"}
            << QStringList{dossierHorsCode("OSE/014.html", "OSE", "« HOS/014.html » S'IL CONTIENT Osée 14")}
            << QStringList{"OSE/014.html"};
        // Chapter 1 may be either book's; 2 and 3, Philippians' only.
        QTest::newRow("Bible: PHI/ for Philippians or Philemon")
            << 1 << QStringList{"PHI/001.html", "PHI/002.html", "PHI/003.html"}
            << QStringList{dossierHorsCode("PHI/001.html", "PHI",
                                           "« PHP/001.html » S'IL CONTIENT Philippiens 1 OU « PHM/001.html » S'IL "
                                           "CONTIENT Philémon 1"),
                           dossierHorsCodeGroupe(2, "PHI", "PHI/002.html", "PHI/003.html",
                                                 "« PHP » S'IL CONTIENT Philippiens")}
            << QStringList{"PHI/001.html", "PHI/002.html", "PHI/003.html"};
        QTest::newRow("Bible: 1 John under 1JE/")
            << 1 << QStringList{"1JE/005.html"}
            << QStringList{dossierHorsCode("1JE/005.html", "1JE", "« 1JN/005.html » S'IL CONTIENT 1 Jean 5")}
            << QStringList{"1JE/005.html"};
        QTest::newRow("commentary: a book's French name with its blank")
            << 2 << QStringList{"1 Jean/002.html"}
            << QStringList{dossierHorsCode("1 Jean/002.html", "1 Jean", "« 1JN/002.html » S'IL CONTIENT 1 Jean 2")}
            << QStringList{"1 Jean/002.html"};
        QTest::newRow("Bible: a book code in lower case")
            << 1 << QStringList{"rom/008.html"}
            << QStringList{dossierHorsCode("rom/008.html", "rom", "« ROM/008.html » S'IL CONTIENT Romains 8")}
            << QStringList{"rom/008.html"};
        QTest::newRow("Bible: another designation of Mark, with a number of one digit")
            << 1 << QStringList{"MAR/1.html"}
            << QStringList{dossierHorsCode("MAR/1.html", "MAR", "« MRK/001.html » S'IL CONTIENT Marc 1")}
            << QStringList{"MAR/1.html"};
        QTest::newRow("Bible: Mark under MAR/, its chapters on one or two digits")
            << 1 << QStringList{"MAR/1.html", "MAR/16.html"}
            << QStringList{dossierHorsCodeGroupe(2, "MAR", "MAR/1.html", "MAR/16.html",
                                                 "« MRK » S'IL CONTIENT Marc, ET SES CHAPITRES PAR LEUR NUMÉRO SUR "
                                                 "TROIS CHIFFRES, SUIVI DE « .html »")}
            << QStringList{"MAR/1.html", "MAR/16.html"};

        // Chapter files named otherwise than the readers ask for them.
        QTest::newRow("Bible: a chapter on two digits")
            << 1 << QStringList{"ROM/08.html"}
            << QStringList{nomHorsForme("ROM/08.html", "« ROM/008.html » (Romains 8)")} << QStringList{"ROM/08.html"};
        QTest::newRow("Bible: a chapter on one digit, beside the chapters named as read")
            << 1 << QStringList{"ROM/001.html", "ROM/2.html", "ROM/003.html"}
            << QStringList{nomHorsForme("ROM/2.html", "« ROM/002.html » (Romains 2)")}
            << QStringList{"ROM/001.html", "ROM/2.html", "ROM/003.html"};
        QTest::newRow("Bible: chapters on one or two digits, one line from the lowest to the highest")
            << 1 << QStringList{"ROM/1.html", "ROM/10.html", "ROM/2.html"}
            << QStringList{QString::fromUtf8("AVERTISSEMENT : AUCUNE FENÊTRE NE MONTRERA LES 3 FICHIERS DU DOSSIER "
                                             "« ROM », DE « ROM/1.html » À « ROM/10.html » : UN CHAPITRE SE NOMME PAR "
                                             "SON NUMÉRO SUR TROIS CHIFFRES, SUIVI DE « .html » ; NOMMEZ-LES "
                                             "« ROM/001.html » (Romains 1) À « ROM/010.html » (Romains 10) !")}
            << QStringList{"ROM/1.html", "ROM/10.html", "ROM/2.html"};
        QTest::newRow("commentary: a chapter ending in .htm")
            << 2 << QStringList{"ROM/008.htm"}
            << QStringList{nomHorsForme("ROM/008.htm", "« ROM/008.html » (Romains 8)")} << QStringList{"ROM/008.htm"};
        QTest::newRow("Bible: a chapter named beyond its book")
            << 1 << QStringList{"ROM/17.html"}
            << QStringList{QString::fromUtf8("AVERTISSEMENT : AUCUNE FENÊTRE NE MONTRERA LE FICHIER « ROM/17.html » : "
                                             "LE LIVRE « Romains » COMPTE 16 CHAPITRES DANS LA NUMÉROTATION DU "
                                             "PROGRAMME ; PLACEZ SES VERSETS DANS LES CHAPITRES DU LIVRE !")}
            << QStringList{"ROM/17.html"};
        QTest::newRow("Bible: chapters named beyond their book")
            << 1 << QStringList{"ROM/17.html", "ROM/18.html"}
            << QStringList{QString::fromUtf8("AVERTISSEMENT : AUCUNE FENÊTRE NE MONTRERA LES 2 FICHIERS DU DOSSIER "
                                             "« ROM », DE « ROM/17.html » À « ROM/18.html » : LE LIVRE « Romains » "
                                             "COMPTE 16 CHAPITRES DANS LA NUMÉROTATION DU PROGRAMME ; PLACEZ LEURS "
                                             "VERSETS DANS LES CHAPITRES DU LIVRE !")}
            << QStringList{"ROM/17.html", "ROM/18.html"};
        QTest::newRow("library book: pages named on one or two digits")
            << 4 << QStringList{"1.html", "2.html", "12.html"}
            << QStringList{QString::fromUtf8("AVERTISSEMENT : AUCUNE FENÊTRE NE MONTRERA LES 3 FICHIERS DU DOSSIER DU "
                                             "MODULE, DE « 1.html » À « 12.html » : UNE PAGE DE LIVRE SE NOMME PAR SON "
                                             "NUMÉRO SUR TROIS CHIFFRES AU MOINS, SUIVI DE « .html » ; NOMMEZ-LES "
                                             "« 001.html » (PAGE 1) À « 012.html » (PAGE 12) !")}
            << QStringList{"1.html", "12.html", "2.html"};
        QTest::newRow("library book: a page named on one digit")
            << 4 << QStringList{"1.html", "002.html"}
            << QStringList{QString::fromUtf8("AVERTISSEMENT : AUCUNE FENÊTRE NE MONTRERA LE FICHIER « 1.html » : UNE "
                                             "PAGE DE LIVRE SE NOMME PAR SON NUMÉRO SUR TROIS CHIFFRES AU MOINS, "
                                             "SUIVI DE « .html » ; NOMMEZ-LE « 001.html » (PAGE 1) !"),
                           QString::fromUtf8("AVERTISSEMENT : LA PAGE 1 DU LIVRE MANQUE, « 001.html » : SA FENÊTRE "
                                             "MONTRERA UNE PAGE BLANCHE À SA PLACE ; AJOUTEZ-LA, OU NUMÉROTEZ LES "
                                             "PAGES SANS LA SAUTER !")}
            << QStringList{"002.html", "1.html"};

        // Extensions compared as they stand: left out.
        QTest::newRow("Bible: a chapter's extension in capitals")
            << 1 << QStringList{"ROM/010.html", "ROM/011.HTML"}
            << QStringList{laisse("ROM/011.HTML", casse(".HTML"), chapitre, "« ROM/011.html » (Romains 11)")}
            << QStringList{"ROM/010.html"};
        QTest::newRow("Bible: a chapter in capitals in a folder of an abbreviation")
            << 1 << QStringList{"NOM/1.HTM"}
            << QStringList{laisse("NOM/1.HTM", casse(".HTM"), chapitre, "« NUM/001.html » S'IL CONTIENT Nombres 1")}
            << QStringList{};
        const auto laisses = [](int nombre, const QString& dossier, const QString& premier, const QString& dernier,
                                 const QString& pourquoi, const QString& manque, const QString& nommez) {
            return QString::fromUtf8("AVERTISSEMENT : LES %1 FICHIERS DU DOSSIER « %2 », DE « %3 » À « %4 », SONT "
                                     "LAISSÉS HORS DE L'ARCHIVE, %5 : %6 ; NOMMEZ-LES %7 !")
                .arg(QString::number(nombre), dossier, premier, dernier, pourquoi, manque, nommez);
        };
        QTest::newRow("Bible: chapters' extensions in capitals, one line")
            << 1 << QStringList{"ROM/011.HTML", "ROM/012.HTML", "ROM/013.HTML"}
            << QStringList{laisses(3, "ROM", "ROM/011.HTML", "ROM/013.HTML",
                                   QString::fromUtf8("CAR LEUR EXTENSION « .HTML » N'EST PAS EN MINUSCULES"),
                                   QString::fromUtf8("AUCUNE FENÊTRE NE MONTRERA CES CHAPITRES"),
                                   QString::fromUtf8("EN « .html »"))}
            << QStringList{};
        QTest::newRow("library book: pictures in .JPG, one line")
            << 4 << QStringList{"images/a.JPG", "images/b.JPG"}
            << QStringList{laisses(2, "images", "images/a.JPG", "images/b.JPG",
                                   QString::fromUtf8("CAR LEUR EXTENSION « .JPG » N'EST PAS EN MINUSCULES"),
                                   QString::fromUtf8("AUCUNE PAGE NE MONTRERA CES IMAGES"),
                                   QString::fromUtf8("EN « .jpg », ET LES LIENS QUI Y MÈNENT DE MÊME"))}
            << QStringList{};
        QTest::newRow("library book: a photo in .JPG and a map in .jpeg")
            << 4 << QStringList{"photo.JPG", "plan.jpeg"}
            << QStringList{laisse("photo.JPG", casse(".JPG"), image, "« photo.jpg », ET LES LIENS QUI Y MÈNENT DE MÊME"),
                           laisse("plan.jpeg", jpeg, image, "« plan.jpg », ET LES LIENS QUI Y MÈNENT DE MÊME")}
            << QStringList{};
        QTest::newRow("library book: a page in capitals")
            << 4 << QStringList{"001.HTML"}
            << QStringList{laisse("001.HTML", casse(".HTML"), page, "« 001.html » (PAGE 1)")} << QStringList{};
        QTest::newRow("Bible: a style sheet and a picture of the module's own")
            << 1 << QStringList{"styles/bible.Css", "images/carte.PNG"}
            << QStringList{laisse("images/carte.PNG", casse(".PNG"), image,
                                  "« images/carte.png », ET LES LIENS QUI Y MÈNENT DE MÊME"),
                           laisse("styles/bible.Css", casse(".Css"),
                                  QString::fromUtf8("AUCUNE PAGE NE PRENDRA CETTE FEUILLE DE STYLE"),
                                  "« styles/bible.css », ET LES LIENS QUI Y MÈNENT DE MÊME")}
            << QStringList{};
        QTest::newRow("dictionary: an article in capitals")
            << 3 << QStringList{"A/ABBA.HTML"}
            << QStringList{laisse("A/ABBA.HTML", casse(".HTML"),
                                  QString::fromUtf8("LE DICTIONNAIRE NE LISTERA PAS CET ARTICLE"), "« A/ABBA.html »")}
            << QStringList{};

        // Nothing to say.
        QTest::newRow("Bible: the module's own pages in a folder that names no book")
            << 1 << QStringList{"XYZ/001.html", "SAM/002.html", "notes/1.html"} << QStringList{}
            << QStringList{"SAM/002.html", "XYZ/001.html", "notes/1.html"};
        QTest::newRow("Bible: chapters and a book's pages of its own")
            << 1 << QStringList{"GEN/000.html", "GEN/001.html", "GEN/carte.html", "GEN/01a.html"} << QStringList{}
            << QStringList{"GEN/000.html", "GEN/001.html", "GEN/01a.html", "GEN/carte.html"};
        QTest::newRow("Bible: a file in capitals beside the same name stored")
            << 1 << QStringList{"images/carte.png", "images/carte.PNG"} << QStringList{}
            << QStringList{"images/carte.png"};
        QTest::newRow("library book: other extensions are no module's")
            << 4 << QStringList{"notes.txt", "lisezmoi.TXT", "son.mp3", "001.html"} << QStringList{}
            << QStringList{"001.html"};
        // A dictionary's pages named as chapters: no line of a chapter, but
        // its own, as its window lists only the articles of one-byte folders.
        const auto sousInitiale = [](const QString& f, const QString& place) {
            return QString::fromUtf8("AVERTISSEMENT : LE DICTIONNAIRE NE LISTERA PAS « %1 » : SES ARTICLES SE RANGENT "
                                     "DANS DES DOSSIERS D'UN OCTET, CHACUN SOUS SON INITIALE ; PLACEZ-LE SOUS « %2 » !")
                .arg(f, place);
        };
        QTest::newRow("dictionary: articles under three-letter folders")
            << 3 << QStringList{"NOM/001.html", "ROM/08.html"}
            << QStringList{sousInitiale("NOM/001.html", "0/001.html"), sousInitiale("ROM/08.html", "0/08.html")}
            << QStringList{"NOM/001.html", "ROM/08.html"};
        // One folder deeper than a letter's: no letter's list holds it.
        QTest::newRow("dictionary: an article one folder deeper")
            << 3 << QStringList{"A/sous/ADAM.html", "A/ABBA.html"}
            << QStringList{sousInitiale("A/sous/ADAM.html", "A/ADAM.html")}
            << QStringList{"A/ABBA.html", "A/sous/ADAM.html"};
    }
    void avertissements()
    {
        QFETCH(int, type);
        QFETCH(QStringList, fichiers);
        QFETCH(QStringList, lignes);
        QFETCH(QStringList, stockes);
        QTemporaryDir d;
        const QString m = d.path() + "/m";
        QVERIFY(Ecrire(m + "/index.html", "<p>accueil</p>"));
        for (const QString& f : fichiers)
            QVERIFY(Ecrire(m + "/" + f, "<p><v/>" + f.toUtf8() + "</p>"));
        const QString conteneur = d.path() + "/c.xml";

        int resultat = -1;
        const QString journal = outils::JournalCompilation(type, type == 1, m, conteneur, &resultat);
        QCOMPARE(resultat, int(outils::CompilationReussie));
        QCOMPARE(Avertissements(journal), lignes);
        // Before the outcome, each on a line of its own.
        const QString avant = lignes.isEmpty() ? QString() : "\n" + lignes.join('\n') + "\n";
        QVERIFY2(journal.contains("Nom du fichier d'enregistrement : " + conteneur + "\n" + avant
                                  + "\nLes fichiers suivants ont été incorporés dans l'archive :\n"),
                 qPrintable(journal));
        QVERIFY2(!journal.contains("AVERTISSEMENT") || !lignes.isEmpty(), qPrintable(journal));
        // Stored as they are, or left out, as before.
        for (const QString& f : fichiers)
            QCOMPARE(data::LireFichier(conteneur, f.toUtf8()).isNull(), !stockes.contains(f));
        for (const QString& f : stockes)
            QVERIFY2(journal.contains(". " + f + "\n") || journal.endsWith(". " + f), qPrintable(f));
    }

    // A refusal comes first, right after the names of the folder and the
    // container: the warnings after it do not hide why nothing was
    // written.
    void refusEnTete()
    {
        QTemporaryDir d;
        const QString m = d.path() + "/m";
        QVERIFY(Ecrire(m + "/index.html", "<p>accueil</p>"));
        for (const char* f : {"NOM/001.html", "NOM/002.html", "PSA/151.html"})
            QVERIFY(Ecrire(m + "/" + f, "<p><v/>x</p>"));
        const QString conteneur = d.path() + "/c.xml";
        QVERIFY(Ecrire(conteneur, "ancien conteneur"));
        int resultat = -1;
        const QString journal = outils::JournalCompilation(1, true, m, conteneur, &resultat);
        QCOMPARE(resultat, int(outils::EchecNoms));
        QCOMPARE(journal,
                 "Type d'archive : Bible\n\nNom du dossier : " + m + "\n\nNom du fichier d'enregistrement : " + conteneur
                     + QString::fromUtf8(
                         "\n\nPROBLÈME DE NOM : LE CHAPITRE « PSA/151.html » DÉPASSE LE LIVRE « Psaumes », QUI COMPTE "
                         "150 CHAPITRES DANS LA NUMÉROTATION DU PROGRAMME : AUCUNE FENÊTRE NE LE MONTRERAIT ; PLACEZ "
                         "SES VERSETS DANS LES CHAPITRES DU LIVRE !\n\nAVERTISSEMENT : AUCUNE FENÊTRE NE MONTRERA LES 2 "
                         "FICHIERS DU DOSSIER « NOM », DE « NOM/001.html » À « NOM/002.html » : LE DOSSIER « NOM » "
                         "N'EST LE CODE D'AUCUN LIVRE ; NOMMEZ-LE « NUM » S'IL CONTIENT Nombres !"));
        QVERIFY(RienEcrit(d.path()));
    }

    // What a Bible's chapters say of their headings, once all were read:
    // headings that the table of section titles does not take, and a
    // chapter that ends with headings after its last verse (a book cut at
    // its chapter marks in the older layout, where each chapter's headings
    // stand ahead of its mark), which will show at the end of that
    // chapter. A book's last chapter may end so (a colophon); headings
    // ahead of a verse's words are that verse's. `lignes`: the log's
    // warnings; the folder compiles all the same.
    void titres_data()
    {
        QTest::addColumn<QStringList>("fichiers");
        QTest::addColumn<QStringList>("textes");
        QTest::addColumn<QStringList>("lignes");

        // Chapter c of Ruth in the older layout, cut at the chapter marks:
        // `suite` is what follows the words of its last verse.
        const auto chapitre = [](int c, const QString& suite) {
            return QString("<p><span class=\"cn\">%1</span><v/><span class=\"vn\">1</span> Du temps des juges.</p>\n"
                           "<p><v/><span class=\"vn\">2</span> Le nom de cet homme.</p>\n%2")
                .arg(c)
                .arg(suite);
        };
        const auto titre = [](int c) { return QString("<p></p>\n<h3>Titre %1</h3>\n").arg(c); };
        const QString fin = QString::fromUtf8(
            "FINISSENT PAR DES TITRES APRÈS LEUR DERNIER VERSET : ILS S'AFFICHERONT À LA FIN DE CES CHAPITRES, ET NON "
            "EN TÊTE DES SUIVANTS ; PLACEZ-LES AU DÉBUT DU CHAPITRE QUI SUIT CHACUN, DE « RUT/002.html » À "
            "« RUT/004.html », AVANT SA MARQUE DE CHAPITRE !");

        QTest::newRow("a book cut at its chapter marks, its colophon at the end")
            << QStringList{"RUT/001.html", "RUT/002.html", "RUT/003.html", "RUT/004.html"}
            << QStringList{chapitre(1, titre(2)), chapitre(2, titre(3)), chapitre(3, titre(4)),
                           chapitre(4, "<h3>Fin du livre de Ruth</h3>")}
            << QStringList{QString::fromUtf8("AVERTISSEMENT : LES 3 FICHIERS DU DOSSIER « RUT », DE « RUT/001.html » "
                                             "À « RUT/003.html », ")
                           + fin};
        QTest::newRow("one chapter")
            << QStringList{"RUT/001.html", "RUT/002.html", "RUT/003.html"}
            << QStringList{chapitre(1, QString()), chapitre(2, titre(3) + "</div>\n"), chapitre(3, QString())}
            << QStringList{QString::fromUtf8(
                   "AVERTISSEMENT : LE CHAPITRE « RUT/002.html » FINIT PAR DES TITRES APRÈS SON DERNIER VERSET : ILS "
                   "S'AFFICHERONT À LA FIN DE CE CHAPITRE, ET NON EN TÊTE DU SUIVANT ; PLACEZ-LES AU DÉBUT DE "
                   "« RUT/003.html », AVANT SA MARQUE DE CHAPITRE !")};
        QTest::newRow("each chapter's headings at its start") << QStringList{"RUT/001.html", "RUT/002.html"}
                                                              << QStringList{titre(1) + chapitre(1, QString()),
                                                                             titre(2) + chapitre(2, QString())}
                                                              << QStringList{};
        QTest::newRow("the headings of the last verse, ahead of its words")
            << QStringList{"RUT/001.html"}
            << QStringList{"<p><v/><span class=\"vn\">1</span> Du temps.</p>\n<v/><h3>Titre</h3>\n<p><span "
                           "class=\"vn\">2</span> Le nom.</p>"}
            << QStringList{};
        QTest::newRow("a verse's words after the headings") << QStringList{"RUT/001.html"}
                                                            << QStringList{chapitre(1, titre(2) + "<p>Et puis.</p>")}
                                                            << QStringList{};
        // What a comment holds, no window shows.
        QTest::newRow("headings set aside in a comment after the last verse")
            << QStringList{"RUT/001.html", "RUT/002.html"}
            << QStringList{chapitre(1, "<!-- " + titre(2) + " -->\n"), chapitre(2, QString())} << QStringList{};
        QTest::newRow("a chapter without verse marker") << QStringList{"RUT/000.html"}
                                                        << QStringList{"<p>Introduction</p>\n<h3>Ruth</h3>"}
                                                        << QStringList{};

        // A placeholder for a chapter to come compiles: its window shows
        // nothing, which the log says.
        QTest::newRow("an empty chapter")
            << QStringList{"RUT/001.html", "RUT/002.html"} << QStringList{chapitre(1, QString()), QString()}
            << QStringList{QString::fromUtf8("AVERTISSEMENT : LE CHAPITRE « RUT/002.html » EST VIDE : SA FENÊTRE NE "
                                             "MONTRERA RIEN TANT QU'IL N'AURA PAS SES VERSETS !")};
        QTest::newRow("chapters of blanks, empty paragraphs and comments")
            << QStringList{"RUT/001.html", "RUT/002.html", "RUT/003.html", "RUT/004.html"}
            << QStringList{chapitre(1, QString()), "<p>&nbsp;</p>\n", "<p></p><!-- <h3>Booz</h3> --> \xC2\xA0<v/>",
                           "<p>\n</p>"}
            << QStringList{QString::fromUtf8("AVERTISSEMENT : LES 3 FICHIERS DU DOSSIER « RUT », DE « RUT/002.html » "
                                             "À « RUT/004.html », SONT VIDES : LEURS FENÊTRES NE MONTRERONT RIEN TANT "
                                             "QU'ILS N'AURONT PAS LEURS VERSETS !")};
        // A picture that its window shows: one beside the chapter shows
        // nowhere, and is named.
        QTest::newRow("chapters that show a heading, a number or a picture")
            << QStringList{"RUT/001.html", "RUT/002.html", "RUT/003.html"}
            << QStringList{"<h3>Ruth</h3>", "<p><span class=\"cn\">2</span></p>",
                           "<p><img src=\"data:image/png;base64,iVBORw0KGgo=\"></p>"}
            << QStringList{};

        const auto forme = [](const QString& sujet, const QString& balise) {
            return QString::fromUtf8("AVERTISSEMENT : %1 DES TITRES TELS QUE « %2 », QUI NE SONT PAS DES TITRES DE "
                                     "SECTION : LA TABLE DES TITRES NE PREND QUE « <h1> », « <h2> » ET « <h3> », EN "
                                     "MINUSCULES ET SANS ATTRIBUT ; ÉCRIVEZ-LES AINSI !")
                .arg(sujet, balise);
        };
        QTest::newRow("a heading in capitals")
            << QStringList{"RUT/001.html"} << QStringList{"<H3>Noémi</H3><p><v/><span class=\"vn\">1</span> x</p>"}
            << QStringList{forme(QString::fromUtf8("LE FICHIER « RUT/001.html » A"), "<H3>")};
        QTest::newRow("a heading in capitals set aside in a comment")
            << QStringList{"RUT/001.html"}
            << QStringList{"<!-- <H3>Ancien titre</H3> --><h3>Noémi</h3><p><v/><span class=\"vn\">1</span> x</p>"
                           "<!--<h2 class=\"x\">-->"}
            << QStringList{};
        QTest::newRow("headings with attributes in two files")
            << QStringList{"RUT/001.html", "RUT/002.html"}
            << QStringList{"<p><v/><h3 class=\"titre\">Noémi</h3> x</p>", "<p><v/><h2\tid=\"b\">Booz</h2> x</p>"}
            << QStringList{forme(QString::fromUtf8("LES 2 FICHIERS DU DOSSIER « RUT », DE « RUT/001.html » À "
                                                   "« RUT/002.html », ONT"),
                                 "<h3 class=\"titre\">")};
        QTest::newRow("titles as written, and lower headings of any form")
            << QStringList{"RUT/001.html"}
            << QStringList{"<h1>Ruth</h1><h2>Noémi</h2><p><v/><h3>Booz</h3> x <H4>a</H4><h5 class=\"b\">c</h5> "
                           "<hr><header>d</header></p>"}
            << QStringList{};
    }
    void titres()
    {
        QFETCH(QStringList, fichiers);
        QFETCH(QStringList, textes);
        QFETCH(QStringList, lignes);
        QTemporaryDir d;
        const QString m = d.path() + "/m";
        QVERIFY(Ecrire(m + "/index.html", "<p>accueil</p>"));
        for (int i = 0; i < fichiers.size(); ++i)
            QVERIFY(Ecrire(m + "/" + fichiers[i], textes[i].toUtf8()));
        int resultat = -1;
        const QString journal = outils::JournalCompilation(1, true, m, d.path() + "/c.xml", &resultat);
        QCOMPARE(resultat, int(outils::CompilationReussie));
        QCOMPARE(Avertissements(journal), lignes);
        // A commentary's chapters have no table of titles.
        QCOMPARE(Avertissements(outils::JournalCompilation(2, false, m, d.path() + "/k.xml")), QStringList());
    }

    // Every module the program ships compiles again from the source folder
    // the build made it from (build/modules, build/livres), to the same
    // bytes.
    void modulesLivres()
    {
        const QString construction = QStringLiteral(BUNDLE_RES_DIR "/../..");
        int compiles = 0;
        using Genre = QPair<QString, QString>;
        for (const Genre& genre : {Genre{"bibles", "modules"}, Genre{"commentaires", "modules"},
                                   Genre{"dictionnaires", "modules"}, Genre{"livres", "livres"}}) {
            const QDir modules(QStringLiteral(BUNDLE_RES_DIR "/") + genre.first);
            for (const QString& nom : modules.entryList({"*.xml"}, QDir::Files)) {
                const QString chemin = modules.filePath(nom);
                const QString source = construction + "/" + genre.second + "/" + QFileInfo(nom).completeBaseName();
                if (!QFileInfo(source).isDir())
                    continue;
                const QByteArray original = Lire(chemin);
                // The root tag after the XML declaration's line.
                const QByteArray racine = original.mid(40, original.indexOf('>', 40) - 40);
                const int type = QList<QByteArray>{"bible", "commentary", "dictionary", "book"}.indexOf(racine) + 1;
                QVERIFY2(type > 0, qPrintable(chemin));
                const bool index = original.contains("</toc>\n<words>\n");
                // As the dialog compiles it, its log with it.
                QTemporaryDir sortie;
                const QString copie = sortie.path() + "/" + nom;
                int resultat = -1;
                const QString journal = outils::JournalCompilation(type, index, source, copie, &resultat);
                QVERIFY2(resultat == outils::CompilationReussie, qPrintable(chemin + " " + journal.right(2000)));
                QVERIFY2(Lire(copie) == original, qPrintable(chemin));
                // Every file is shown by some window: the log warns of none.
                const QStringList avertissements = Avertissements(journal);
                QVERIFY2(avertissements.isEmpty(), qPrintable(chemin + " " + avertissements.join('\n')));
                ++compiles;
            }
        }
        if (compiles == 0)
            QSKIP("no module source folder beside the bundle");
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

    // What the unpacker writes is the folder compiled, byte for byte: a
    // placeholder of 0 bytes (a chapter, an article or a library book's
    // page not yet written) comes back as an empty file, and the folder
    // unpacked compiles to the same container.
    void compilerPuisDecompiler_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("vide");
        QTest::newRow("Bible") << "bible" << 1 << QString();
        QTest::newRow("commentary") << "commentaire" << 2 << QString();
        QTest::newRow("dictionary") << "dictionnaire" << 3 << QString();
        QTest::newRow("library book") << "livre" << 4 << QString();
        QTest::newRow("Bible, an empty chapter") << "bible" << 1 << "GEN/003.html";
        QTest::newRow("dictionary, an empty article") << "dictionnaire" << 3 << QStringLiteral("G/GRÂCE.html");
        QTest::newRow("library book, an empty page") << "livre" << 4 << "003.html";
    }

    void compilerPuisDecompiler()
    {
        QFETCH(QString, source);
        QFETCH(int, type);
        QFETCH(QString, vide);
        QTemporaryDir d;
        const QString dossier = d.path() + "/source";
        QDirIterator fixture(fixtures + "/" + source, QDir::Files, QDirIterator::Subdirectories);
        while (fixture.hasNext()) {
            const QString chemin = fixture.next();
            QVERIFY(Ecrire(dossier + chemin.mid(fixtures.size() + 1 + source.size()), Lire(chemin)));
        }
        if (!vide.isEmpty())
            QVERIFY(Ecrire(dossier + "/" + vide, QByteArray()));
        const QString conteneur = d.path() + "/c.xml";
        QStringList fichiers;
        outils::ListeFichiersCompilation(dossier, fichiers, conteneur);
        QCOMPARE(outils::Compilation(type, type == 1, conteneur, dossier, fichiers), 0);

        const QString sortie = d.path() + "/sortie/neuf";
        bool reussi = false;
        const QString journal = outils::JournalDecompilation(conteneur, sortie, &reussi);
        QVERIFY2(reussi, qPrintable(journal));
        QVERIFY2(journal.endsWith("\n\nNombre de fichiers décompilés : " + QString::number(fichiers.size())),
                 qPrintable(journal));
        int compares = 0;
        QDirIterator it(sortie, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString chemin = it.next();
            const QString relatif = chemin.mid(sortie.size() + 1);
            QCOMPARE(Lire(chemin), Lire(dossier + "/" + relatif));
            ++compares;
        }
        QCOMPARE(compares, fichiers.size());
        if (!vide.isEmpty())
            QCOMPARE(QFileInfo(sortie + "/" + vide).size(), qint64(0));

        QCOMPARE(Compiler(type, type == 1, sortie, d.path() + "/encore.xml"), 0);
        QCOMPARE(Lire(d.path() + "/encore.xml"), Lire(conteneur));
    }

    // An entry that cannot be read is named in the log, and the others are
    // still written.
    void entreeIllisibleNommee()
    {
        QTemporaryDir d;
        QVERIFY(Ecrire(d.path() + "/m/a.html", "aaaa"));
        QVERIFY(Ecrire(d.path() + "/m/b.html", "bbbb"));
        QVERIFY(Ecrire(d.path() + "/m/c.html", "cccc"));
        QCOMPARE(Compiler(3, false, d.path() + "/m", d.path() + "/c.xml"), 0);
        QByteArray c = Lire(d.path() + "/c.xml");
        // The size of b.html's entry no longer agrees with its frame.
        const int b = c.indexOf("<size>4</size>\n<data>bbbb");
        QVERIFY(b > 0);
        c[b + 6] = '5';
        QVERIFY(Ecrire(d.path() + "/c.xml", c));
        bool reussi = true;
        const QString journal = outils::JournalDecompilation(d.path() + "/c.xml", d.path() + "/o", &reussi);
        QVERIFY(!reussi);
        QVERIFY2(journal.contains("\n\nPROBLÈME DE LECTURE DE L'ENTRÉE « b.html » !\n\nPROBLÈME SURVENU LORS DE LA "
                                  "DÉCOMPILATION !\n\nNombre de fichiers décompilés : 2"),
                 qPrintable(journal));
        QVERIFY(QFile::exists(d.path() + "/o/a.html"));
        QVERIFY(!QFile::exists(d.path() + "/o/b.html"));
        QVERIFY(QFile::exists(d.path() + "/o/c.html"));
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

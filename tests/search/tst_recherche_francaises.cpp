// The French searches on the French Bibles of the bundle (Martin, Darby,
// Crampon), checked against a plain scan of their module sources: the
// plural and verb options find every verse whose text holds one of the
// words searched, and only those, as a reader going through the printed
// text for these words would find them.

#include "search/chapitres.h"
#include "search/index.h"
#include "search/recherche.h"
#include "search/surlignage.h"

#include "model/catalogues.h"
#include "modules/filtre.h"
#include "runtime/globals.h"
#include "runtime/messages.h"

#include "versets_test.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

QString Sources(const QString& abreviation)
{
    return QStringLiteral(BUNDLE_RES_DIR "/../../modules/") + abreviation;
}

} // namespace

class TestRechercheFrancaises : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void recherche_data();
    void recherche();
    void elisions_data();
    void elisions();
    void sansRestesDePagesWeb();
    void concordanceSansMorceaux();

private:
    const QVector<Verset>& Versets(const QString& abreviation);

    QHash<QString, QVector<Verset>> versets;   // by abbreviation
};

// The English Bibles are read when a test asks for them.
const QVector<Verset>& TestRechercheFrancaises::Versets(const QString& abreviation)
{
    if (!versets.contains(abreviation))
        versets[abreviation] = LireVersets(Sources(abreviation));
    return versets[abreviation];
}

void TestRechercheFrancaises::initTestCase()
{
    for (const char* abreviation : {"MAR", "DBY", "CRA"}) {
        if (!QFileInfo::exists(BUNDLE_RES_DIR "/bibles/" + QString(abreviation) + ".xml")
            || !QFileInfo::exists(Sources(abreviation) + "/GEN/001.html"))
            QSKIP("no French Bibles in the bundle (build the modules target first)");
    }
    InitialiserDossiers(QStringLiteral(BUNDLE_BIN_DIR));
    QCOMPARE(data::NumeroVersion("MAR"), 35);
    for (const char* abreviation : {"MAR", "DBY", "CRA"}) {
        QVERIFY(data::VersionDisponible(data::NumeroVersion(abreviation)));
        versets[abreviation] = LireVersets(Sources(abreviation));
        QVERIFY(versets[abreviation].size() > 31000);
    }
    outils::InstallerGestionnaireMessage([](const QString&) {});
}

void TestRechercheFrancaises::cleanupTestCase()
{
    outils::InstallerGestionnaireMessage({});
}

void TestRechercheFrancaises::recherche_data()
{
    QTest::addColumn<QString>("abreviation");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("formes");   // some of the words searched
    QTest::addColumn<QStringList>("connus");   // verses a reader knows hold one of them

    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    // The two searches of a French reader, in each French Bible.
    for (const char* v : {"MAR", "DBY", "CRA"}) {
        QTest::addRow("%s aimer", v) << v << "aimer" << 4 << QStringList{u("aimé"), "aimons", "aimeras"}
                                     << QStringList{"JHN3.16", "JHN21.15", "LEV19.18", "1JN4.19"};
        QTest::addRow("%s lumière", v) << v << u("lumière") << 3 << QStringList{u("lumière"), u("lumières")}
                                       << QStringList{"GEN1.3", "JHN8.12", "JAS1.17"};
    }
    QTest::newRow("MAR créer") << "MAR" << u("créer") << 4 << QStringList{u("créa"), u("créé"), u("créés")}
                               << QStringList{"GEN1.1", "GEN1.27", "ISA45.7"};
    QTest::newRow("MAR reposer") << "MAR" << "reposer" << 4 << QStringList{"reposer", "reposa"}
                                 << QStringList{"PSA23.2", "GEN2.2"};
    // Joel 2.28 of the source is Joel 3.1 of the book model.
    QTest::newRow("MAR répandre") << "MAR" << u("répandre") << 4 << QStringList{u("répandrai")}
                                  << QStringList{"JOL3.1", "JOL3.2"};
    QTest::newRow("MAR dire") << "MAR" << "dire" << 4 << QStringList{"dit", "disant", "dirai"}
                              << QStringList{"GEN1.3", "MAT5.22"};
    QTest::newRow("MAR berger") << "MAR" << "berger" << 3 << QStringList{"berger", "bergers"}
                                << QStringList{"PSA23.1", "JHN10.11", "LUK2.8"};
    QTest::newRow("MAR homme") << "MAR" << "homme" << 3 << QStringList{"homme", "hommes"}
                               << QStringList{"GEN1.26", "GEN2.7"};
    QTest::newRow("MAR ciel") << "MAR" << "ciel" << 3 << QStringList{"ciel", "cieux"} << QStringList{"GEN1.1", "MAT6.9"};
    QTest::newRow("MAR cheval") << "MAR" << "cheval" << 3 << QStringList{"cheval", "chevaux"}
                                << QStringList{"REV6.2", "EXO15.1"};
    // The Martin text writes "Eternel" without its accent; the search
    // dialog hands over the text in lower case.
    // The Martin prints "<i>répon</i>dirent" in Genèse 42.10 and 43.7.
    QTest::newRow("MAR répondirent") << "MAR" << u("répondirent") << 1 << QStringList{u("répondirent")}
                                     << QStringList{"GEN42.10", "GEN43.7", "GEN42.13", "JHN1.38"};
    QTest::newRow("MAR eternel") << "MAR" << "eternel" << 3 << QStringList{"eternel"}
                                 << QStringList{"PSA23.1", "GEN2.4"};
}

void TestRechercheFrancaises::recherche()
{
    QFETCH(QString, abreviation);
    QFETCH(QString, texte);
    QFETCH(int, option);
    QFETCH(QStringList, formes);
    QFETCH(QStringList, connus);

    QStringList mots, refs;
    QVERIFY(find::Rechercher(data::NumeroVersion(abreviation), texte, option, 1, mots, refs));
    for (const QString& forme : formes)
        QVERIFY2(mots.contains(forme), qPrintable(forme));

    QSet<QString> cherches;
    for (const QString& mot : mots)
        if (!mot.isEmpty())
            cherches.insert(mot);
    QStringList attendu;
    for (const Verset& v : versets.value(abreviation)) {
        for (const QString& mot : v.mots) {
            if (cherches.contains(mot)) {
                attendu << v.reference;
                break;
            }
        }
    }
    QCOMPARE(refs.size(), attendu.size());
    QCOMPARE(refs, attendu);
    for (const QString& reference : connus)
        QVERIFY2(refs.contains(reference), qPrintable(reference));
}

void TestRechercheFrancaises::elisions_data()
{
    QTest::addColumn<QString>("abreviation");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("motif");        // what a reader looks for in the verse text
    QTest::addColumn<QStringList>("connus");   // verses a reader knows hold it

    // A word typed with an elided article or pronoun is searched as the
    // page shows it, whatever the option: "l’" glued to the word, not every
    // verse that holds an "l". The motifs are the reader's, over the verse
    // text: an apostrophe of any kind between the two parts, and the
    // brackets around the words a translator supplied, which are no word
    // ("Faisons [l’]homme", the Darby's Genèse 1.26).
    const QString a = QString::fromUtf8("[\\[\\]]*['\u2019\u2018][\\[\\]]*");
    const QString debut = "(?<![\\p{L}\\p{N}])", fin = "(?![\\p{L}\\p{N}])";
    // The endings of a verb conjugated as "aimer" (model of the -er verbs).
    const QString er = QString::fromUtf8("(?:er|ant|é|ée|és|ées|e|es|ons|ez|ent|ais|ait|ions|iez|aient|ai|as|a|"
                                         "âmes|âtes|èrent|erai|eras|era|erons|erez|eront|asse|asses|ât|assions|"
                                         "assiez|assent|erais|erait|erions|eriez|eraient)");
    const QString aimer = "aim" + er;
    const QString lhomme = debut + "l" + a + "homme" + fin;
    QTest::newRow("MAR l'hom*") << "MAR" << "l'hom*" << 1 << debut + "l" + a + "hom"
                                << QStringList{"GEN1.26", "GEN2.7"};
    QTest::newRow("MAR l'homme, l'un des mots") << "MAR" << "l'homme" << 1 << lhomme << QStringList{"GEN1.26"};
    QTest::newRow("MAR l'homme, tous les mots") << "MAR" << "l'homme" << 2 << lhomme << QStringList{"GEN2.7"};
    QTest::newRow("MAR l'homme, pluriel") << "MAR" << "l'homme" << 3 << debut + "l" + a + "hommes?" + fin
                                          << QStringList{"GEN2.7"};
    QTest::newRow("MAR d'homme, pluriel") << "MAR" << "d'homme" << 3 << debut + "d" + a + "hommes?" + fin
                                          << QStringList();
    QTest::newRow("MAR l'aimer, verbe") << "MAR" << "l'aimer" << 4 << debut + "l" + a + aimer + fin
                                        << QStringList{"1JN4.19"};
    QTest::newRow("MAR d'aimer, verbe") << "MAR" << "d'aimer" << 4 << debut + "d" + a + aimer + fin
                                        << QStringList();
    QTest::newRow("MAR fils de l'homme, phrase") << "MAR" << "fils de l'homme" << 5
                                                 << debut + "fils\\s+de\\s+l" + a + "homme" + fin
                                                 << QStringList{"MAT8.20"};
    QTest::newRow("MAR qu'il") << "MAR" << "qu'il" << 1 << debut + "qu" + a + "il" + fin << QStringList{"GEN1.6"};
    // The Darby's elided words in its translator's brackets, 59 pairs in
    // 57 verses ("[l’]Esprit" eight times in Romans 8, "qu’[il le fait]").
    QTest::newRow("DBY l'homme") << "DBY" << "l'homme" << 1 << lhomme << QStringList{"GEN1.26", "1TI2.5", "ISA49.25"};
    QTest::newRow("DBY l'hom*") << "DBY" << "l'hom*" << 1 << debut + "l" + a + "hom"
                                << QStringList{"GEN1.26", "ISA49.25"};
    QTest::newRow("DBY l'esprit, tous les mots") << "DBY" << "l'esprit" << 2 << debut + "l" + a + "esprit" + fin
                                                 << QStringList{"ROM8.4", "ROM8.9", "1JN4.3"};
    QTest::newRow("DBY qu'il") << "DBY" << "qu'il" << 1 << debut + "qu" + a + "il" + fin
                               << QStringList{"ROM4.11", "ROM14.23", "2PE3.16"};
    QTest::newRow("DBY d'homme, pluriel") << "DBY" << "d'homme" << 3 << debut + "d" + a + "hommes?" + fin
                                          << QStringList{"1CO6.5"};
    QTest::newRow("DBY l'oublier, verbe") << "DBY" << "l'oublier" << 4 << debut + "l" + a + "oubli" + er + fin
                                          << QStringList{"PRO4.5"};
    QTest::newRow("DBY l'homme, phrase") << "DBY" << "l'homme" << 5 << lhomme << QStringList{"GEN1.26"};
    // An apostrophe inside an English word: the possessive of the King
    // James and the World English Bible, which sets its quotations in ‘ ’.
    QTest::newRow("KJV lord's") << "KJV" << "lord's" << 1 << debut + "lord" + a + "s" + fin << QStringList();
    QTest::newRow("WEB god's") << "WEB" << "god's" << 1 << debut + "god" + a + "s" + fin << QStringList();
}

void TestRechercheFrancaises::elisions()
{
    QFETCH(QString, abreviation);
    QFETCH(QString, texte);
    QFETCH(int, option);
    QFETCH(QString, motif);
    QFETCH(QStringList, connus);

    const int version = data::NumeroVersion(abreviation);
    if (!data::VersionDisponible(version) || !QFileInfo::exists(Sources(abreviation) + "/GEN/001.html"))
        QSKIP("this Bible is not in the bundle");
    const QRegularExpression cherche(motif);
    QVERIFY(cherche.isValid());
    QStringList attendu;
    for (const Verset& v : Versets(abreviation))
        if (v.texte.contains(cherche))
            attendu << v.reference;
    QVERIFY(!attendu.isEmpty());

    QStringList mots, refs;
    QVERIFY(find::Rechercher(version, texte, option, 1, mots, refs));
    QCOMPARE(refs.size(), attendu.size());
    QCOMPARE(refs, attendu);
    for (const QString& reference : connus)
        QVERIFY2(refs.contains(reference), qPrintable(reference));

    // The highlighting marks the words in every verse found, and in no
    // other: the verse as the container holds it, and as the page shows it
    // with every element kept or every one taken out.
    find::ChapitresConteneur chapitres(data::NomFichierVersion(version));
    for (const Verset& v : Versets(abreviation)) {
        int debut, fin;
        QVERIFY2(chapitres.Verset(v.livre, v.chapitre, v.verset, debut, fin), qPrintable(v.reference));
        const QByteArray source(chapitres.Texte() + debut, fin - debut);
        for (const QByteArray& verset : {source, data::Filtrer(source, "111111111"), data::Filtrer(source, "000000000")}) {
            const QByteArray page = option == 5 ? find::MettreEnGrasPhraseExacte(verset, mots, 1 << 24)
                                                : find::MettreEnGras(verset, mots, 1 << 24);
            QVERIFY2(page.contains("<font class='trouve'>") == refs.contains(v.reference),
                     qPrintable(v.reference + ": " + QString::fromUtf8(verset)));
        }
    }
}

// The web pages the Martin was once taken from closed its chapters with a
// link back to the top of the page, and its books with a rule and the
// host's notice: no chapter shows them, no search finds them.
void TestRechercheFrancaises::sansRestesDePagesWeb()
{
    const QStringList restes = {QStringLiteral("Retournez au D"), QStringLiteral("Retournez au d"),
                                QStringLiteral("This Website"), QString(10, QLatin1Char('='))};
    for (const char* abreviation : {"MAR", "DBY", "CRA"}) {
        QStringList mots, refs;
        // Nothing found answers false, after its message.
        find::Rechercher(data::NumeroVersion(abreviation), QString::fromUtf8("retournez au début"), 5, 1, mots, refs);
        QVERIFY2(refs.isEmpty(), qPrintable(abreviation + (": " + refs.join(' '))));
        QDirIterator it(Sources(abreviation), {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString texte = QString::fromUtf8(f.readAll());
            for (const QString& reste : restes)
                QVERIFY2(!texte.contains(reste), qPrintable(f.fileName() + ": " + reste));
        }
    }
    // The verb of the text stays: "Retournez-vous-en dans vos tentes".
    QStringList mots, refs;
    QVERIFY(find::Rechercher(data::NumeroVersion("MAR"), QStringLiteral("retournez"), 1, 1, mots, refs));
    QVERIFY(refs.contains(QStringLiteral("DEU5.30")));
}

// The concordance lists the words of the page: "répondirent", which an
// italic cuts twice in the Martin, and not its pieces.
void TestRechercheFrancaises::concordanceSansMorceaux()
{
    QFile conteneur(data::NomFichierVersion(data::NumeroVersion("MAR")));
    QVERIFY(conteneur.open(QIODevice::ReadOnly));
    qint64 adresse = 0, taille = 0;
    find::AdresseMots(conteneur, adresse, taille);
    QVERIFY(taille > 0);
    const QStringList mots = find::LectureMots(conteneur, adresse, taille);
    QVERIFY(mots.contains(QString::fromUtf8("répondirent")));
    QVERIFY(!mots.contains(QString::fromUtf8("répon")));
}

QTEST_GUILESS_MAIN(TestRechercheFrancaises)
#include "tst_recherche_francaises.moc"

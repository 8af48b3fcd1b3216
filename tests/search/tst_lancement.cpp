// The search as the dialog starts it, over one version or every installed
// one, with the window side replaced by a log of what would open; and the
// page and record files each window gets, read back as the next start reads
// them.

#include "search/lancement.h"
#include "search/recherche.h"

#include "desktop/enregistrements.h"
#include "model/catalogues.h"
#include "modules/compilateur.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"
#include "runtime/globals.h"
#include "runtime/messages.h"

#include "dossiers_test.h"
#include "modules/dommages_test.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString BibleRecherche = QStringLiteral(FIXTURES_DIR "/search/bible");
const QString BibleModules = QStringLiteral(FIXTURES_DIR "/modules/bible");

bool Compiler(const QString& source, int version, bool index = true)
{
    QStringList fichiers;
    outils::ListeFichiersCompilation(source, fichiers);
    return outils::Compilation(1, index, data::NomFichierVersion(version), source, fichiers)
        == outils::CompilationReussie;
}

// What the window side was asked, in order: "R<version>:<hits>" for a result
// window, "H<version>:<hits>" for a histogram, "M:<text>" for a message.
struct Journal {
    QStringList lignes;
    // Result windows that find their registry full, by version.
    QList<int> pleins;

    find::Ouvreurs Ouvreurs()
    {
        find::Ouvreurs o;
        o.resultats = [this](int v, const QStringList& mots, const QStringList& refs) {
            Q_UNUSED(mots);
            if (pleins.contains(v)) {
                outils::Message(QStringLiteral("DÉPASSEMENT NOMBRE DE FENÊTRES !"));
                return false;
            }
            lignes << QString("R%1:%2").arg(v).arg(refs.size());
            return true;
        };
        o.histogramme = [this](int v, const QStringList& refs) { lignes << QString("H%1:%2").arg(v).arg(refs.size()); };
        return o;
    }
};

} // namespace

class TestLancement : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void uneVersion_data();
    void uneVersion();
    void toutesLesVersions_data();
    void toutesLesVersions();
    void depassement_data();
    void depassement();
    void etoileSeule();
    void versionIllisible();
    void sansIndex_data();
    void sansIndex();
    void chapitreEndommage_data();
    void chapitreEndommage();
    void saisie();
    void fichiersGroupes();
    void fichiersHistogramme();
    void enregistrementRelu_data();
    void enregistrementRelu();
    void pageNonEcrite();

private:
    // The hits of `texte` in each installed version, in catalog order, as
    // the engine finds them alone.
    QList<QPair<int, int>> Attendus(const QString& texte, int option, int gamme);

    QTemporaryDir racine;
    int a = 0, b = 0, c = 0;  // three installed versions, a < b < c
    Journal journal;
};

void TestLancement::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(PreparerDossiers(racine.path(), {"bibles"}));
    QList<int> versions{data::NumeroVersion("CRA"), data::NumeroVersion("MAR"), data::NumeroVersion("DBY")};
    std::sort(versions.begin(), versions.end());
    a = versions[0];
    b = versions[1];
    c = versions[2];
    // The middle version is the smaller Bible, so that some words are
    // found in the first and last versions only.
    QVERIFY(Compiler(BibleRecherche, a));
    QVERIFY(Compiler(BibleModules, b));
    QVERIFY(Compiler(BibleRecherche, c));
    outils::InstallerGestionnaireMessage([this](const QString& texte) { journal.lignes << "M:" + texte; });
}

void TestLancement::cleanupTestCase()
{
    outils::InstallerGestionnaireMessage({});
}

void TestLancement::init()
{
    journal = Journal();
}

QList<QPair<int, int>> TestLancement::Attendus(const QString& texte, int option, int gamme)
{
    QList<QPair<int, int>> attendus;
    outils::InstallerGestionnaireMessage([](const QString&) {});
    for (int v : {a, b, c}) {
        QStringList mots, refs;
        if (find::Rechercher(v, texte, option, gamme, mots, refs))
            attendus.append({v, refs.size()});
    }
    outils::InstallerGestionnaireMessage([this](const QString& t) { journal.lignes << "M:" + t; });
    return attendus;
}

void TestLancement::uneVersion_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("gamme");
    QTest::addColumn<bool>("histogramme");
    QTest::newRow("un mot") << "Lumière" << 1 << 1 << false;
    QTest::newRow("histogramme") << "lumière" << 1 << 1 << true;
    QTest::newRow("tous les mots") << "dieu lumière" << 2 << 1 << true;
    QTest::newRow("pluriel") << "lumière" << 3 << 1 << false;
    QTest::newRow("verbe") << "aimer" << 4 << 1 << true;
    QTest::newRow("phrase") << "que la lumière soit" << 5 << 1 << false;
    QTest::newRow("nouveau testament") << "lumière" << 1 << 8 << true;
    QTest::newRow("rien") << "zzz" << 1 << 1 << true;
    QTest::newRow("rien dans la gamme") << "aimer" << 4 << 3 << true;
    QTest::newRow("vide") << "" << 1 << 1 << false;
}

void TestLancement::uneVersion()
{
    QFETCH(QString, texte);
    QFETCH(int, option);
    QFETCH(int, gamme);
    QFETCH(bool, histogramme);
    const auto attendus = Attendus(texte.toLower(), option, gamme);
    QStringList attendu;
    for (const auto& t : attendus) {
        if (t.first != a)
            continue;
        attendu << QString("R%1:%2").arg(a).arg(t.second);
        if (histogramme)
            attendu << QString("H%1:%2").arg(a).arg(t.second);
    }
    if (attendu.isEmpty())
        attendu << QString::fromUtf8("M:Mot(s) non trouvé(s) !");

    const find::Issue issue =
        find::Lancer(find::DemandeSaisie(a, texte, option, gamme, 1, histogramme), journal.Ouvreurs());
    QCOMPARE(journal.lignes, attendu);
    QCOMPARE(issue, attendu.first().startsWith('M') ? find::Issue::AucunResultat : find::Issue::Ouvert);
}

void TestLancement::toutesLesVersions_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("histogramme");
    QTest::addColumn<int>("versions");  // versions with hits
    QTest::newRow("les trois") << "lumière" << 1 << true << 3;
    QTest::newRow("sans histogramme") << "lumière" << 3 << false << 3;
    QTest::newRow("verbe") << "aimer" << 4 << true << 3;
    QTest::newRow("deux sur trois") << "berger" << 1 << true << 2;
    QTest::newRow("aucune") << "zzz" << 1 << true << 0;
}

void TestLancement::toutesLesVersions()
{
    QFETCH(QString, texte);
    QFETCH(int, option);
    QFETCH(bool, histogramme);
    QFETCH(int, versions);
    const auto attendus = Attendus(texte, option, 1);
    QCOMPARE(attendus.size(), versions);
    // Result window and histogram of each version in turn, in catalog order.
    QStringList attendu;
    for (const auto& t : attendus) {
        attendu << QString("R%1:%2").arg(t.first).arg(t.second);
        if (histogramme)
            attendu << QString("H%1:%2").arg(t.first).arg(t.second);
    }
    if (attendus.isEmpty())
        attendu << QString::fromUtf8("M:Mot(s) non trouvé(s) !");

    const find::Issue issue =
        find::Lancer(find::DemandeSaisie(0, texte, option, 1, 2, histogramme), journal.Ouvreurs());
    QCOMPARE(journal.lignes, attendu);
    QCOMPARE(issue, attendus.isEmpty() ? find::Issue::AucunResultat : find::Issue::Ouvert);
}

void TestLancement::depassement_data()
{
    QTest::addColumn<int>("version");  // 0: all
    QTest::addColumn<QString>("plein");  // which versions find their registry full: "a", "c", "abc"
    QTest::addColumn<QStringList>("attendu");
    const QString m = QString::fromUtf8("M:DÉPASSEMENT NOMBRE DE FENÊTRES !");
    // The histogram of the one version still opens; the dialog then closes.
    QTest::newRow("une version") << 1 << "a" << QStringList{m, "H<a>"};
    // Every slot taken at the first version with hits: the overflow message
    // once, and not followed by the no-hit message.
    QTest::newRow("toutes, premiere") << 0 << "abc" << QStringList{m};
    // The loop ends at the full registry: no histogram for that version and
    // no later version searched.
    QTest::newRow("toutes, deuxieme") << 0 << "b" << QStringList{"R<a>", "H<a>", m};
}

void TestLancement::depassement()
{
    QFETCH(int, version);
    QFETCH(QString, plein);
    QFETCH(QStringList, attendu);
    const auto attendus = Attendus("lumière", 1, 1);
    QCOMPARE(attendus.size(), 3);
    QHash<QString, QString> valeurs;
    const int nombres[3] = {a, b, c};
    for (int k = 0; k < 3; ++k) {
        const QString nom = QString(QChar('a' + k));
        if (plein.contains(nom))
            journal.pleins << nombres[k];
        valeurs.insert(nom, QString("%1:%2").arg(nombres[k]).arg(attendus[k].second));
    }
    for (QString& ligne : attendu) {
        for (auto it = valeurs.cbegin(); it != valeurs.cend(); ++it)
            ligne.replace("<" + it.key() + ">", it.value());
        if (ligne == "R" || ligne == "H")
            QFAIL("bad row");
    }
    const find::Issue issue =
        find::Lancer(find::DemandeSaisie(version ? a : 0, "lumière", 1, 1, 1, true), journal.Ouvreurs());
    QCOMPARE(journal.lignes, attendu);
    QCOMPARE(issue, find::Issue::Depassement);
}

void TestLancement::etoileSeule()
{
    // The engine's own refusal comes for every version searched, then the
    // dialog's no-hit message.
    find::Lancer(find::DemandeSaisie(0, "*", 1, 1, 1, false), journal.Ouvreurs());
    const QString refus = QString::fromUtf8("M:Recherche de tous les mots du texte interdite !");
    QCOMPARE(journal.lignes, (QStringList{refus, refus, refus, QString::fromUtf8("M:Mot(s) non trouvé(s) !")}));
}

// A version whose container cannot be read is said to be so, not to hold
// none of the words; over every version, the others are searched all the
// same and the one that could not be is named after them.
void TestLancement::versionIllisible()
{
    const QString chemin = data::NomFichierVersion(b);
    QVERIFY(Ecrire(chemin, ""));
    const QString illisible = "M:" + data::MessageBibleIllisible(b);
    QCOMPARE(find::Lancer(find::DemandeSaisie(b, "lumière", 1, 1, 1, false), journal.Ouvreurs()),
             find::Issue::AucunResultat);
    QCOMPARE(journal.lignes, QStringList{illisible});

    journal = Journal();
    const auto attendus = Attendus("lumière", 1, 1);
    QCOMPARE(attendus.size(), 2);
    QCOMPARE(find::Lancer(find::DemandeSaisie(0, "lumière", 1, 1, 2, false), journal.Ouvreurs()),
             find::Issue::Ouvert);
    QCOMPARE(journal.lignes, (QStringList{QString("R%1:%2").arg(a).arg(attendus.at(0).second),
                                          QString("R%1:%2").arg(c).arg(attendus.at(1).second), illisible}));

    // Nothing found in the others: that is said too, then the one that
    // could not be searched, as after a search that found something.
    journal = Journal();
    QCOMPARE(find::Lancer(find::DemandeSaisie(0, "zzz", 1, 1, 2, false), journal.Ouvreurs()),
             find::Issue::AucunResultat);
    QCOMPARE(journal.lignes, (QStringList{QString::fromUtf8("M:Mot(s) non trouvé(s) !"), illisible}));

    // No version could be searched: nothing is said to hold none of the
    // words.
    const QString illisibles = "M:" + data::MessageBibleIllisible(a) + "\n" + data::MessageBibleIllisible(b) + "\n"
        + data::MessageBibleIllisible(c);
    for (int v : {a, c})
        QVERIFY(Ecrire(data::NomFichierVersion(v), QByteArray(4096, '\0')));
    for (const QString& texte : {QString("zzz"), QString::fromUtf8("lumière")}) {
        journal = Journal();
        QCOMPARE(find::Lancer(find::DemandeSaisie(0, texte, 1, 1, 2, false), journal.Ouvreurs()),
                 find::Issue::AucunResultat);
        QCOMPARE(journal.lignes, QStringList{illisibles});
    }
    QVERIFY(Compiler(BibleRecherche, a));
    QVERIFY(Compiler(BibleModules, b));
    QVERIFY(Compiler(BibleRecherche, c));
}

// A Bible compiled without its word index is said to have none, not to
// hold none of the words, nor to be damaged; a damaged index keeps saying
// that the version cannot be read, and the prefix search, which reads the
// text, still finds its words.
void TestLancement::sansIndex_data()
{
    QTest::addColumn<QString>("sansIndex");  // the versions compiled without index: "b", "abc"
    QTest::addColumn<QString>("abimees");    // the versions whose index is damaged
    QTest::addColumn<QString>("version");    // the one searched, or "" for all
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");
    // "Ra": the result window of version a with its hits; "-": "Mot(s) non
    // trouvé(s) !"; "Ib Lc": one message naming b as without index, then c
    // as unreadable.
    QTest::addColumn<QStringList>("attendu");
    QTest::newRow("une version") << "b" << "" << "b" << "lumière" << 1 << QStringList{"Ib"};
    QTest::newRow("une version, mot absent") << "b" << "" << "b" << "zzz" << 1 << QStringList{"Ib"};
    QTest::newRow("une version, phrase") << "b" << "" << "b" << "que la lumière soit" << 5 << QStringList{"Ib"};
    QTest::newRow("une version, verbe") << "b" << "" << "b" << "aimer" << 4 << QStringList{"Ib"};
    QTest::newRow("une version, préfixe") << "b" << "" << "b" << "lumi*" << 1 << QStringList{"Rb"};
    QTest::newRow("index abîmé") << "" << "b" << "b" << "lumière" << 1 << QStringList{"Lb"};
    QTest::newRow("toutes") << "b" << "" << "" << "lumière" << 1 << QStringList{"Ra", "Rc", "Ib"};
    QTest::newRow("toutes, rien ailleurs") << "b" << "" << "" << "zzz" << 1 << QStringList{"-", "Ib"};
    QTest::newRow("toutes, préfixe") << "b" << "" << "" << "lumi*" << 1 << QStringList{"Ra", "Rb", "Rc"};
    QTest::newRow("toutes, sans index et abîmée") << "a" << "b" << "" << "lumière" << 1
                                                  << QStringList{"Rc", "Ia Lb"};
    QTest::newRow("aucune avec index") << "abc" << "" << "" << "lumière" << 1 << QStringList{"Ia Ib Ic"};
    QTest::newRow("aucune cherchée") << "ac" << "b" << "" << "zzz" << 1 << QStringList{"Ia Lb Ic"};
}

void TestLancement::sansIndex()
{
    QFETCH(QString, sansIndex);
    QFETCH(QString, abimees);
    QFETCH(QString, version);
    QFETCH(QString, texte);
    QFETCH(int, option);
    QFETCH(QStringList, attendu);
    const QHash<QChar, int> versions{{'a', a}, {'b', b}, {'c', c}};
    const QHash<QChar, QString> sources{{'a', BibleRecherche}, {'b', BibleModules}, {'c', BibleRecherche}};
    // Each version as the other tests expect it afterwards, whatever fails.
    const auto remettre = qScopeGuard([&] {
        for (const QChar v : sansIndex + abimees)
            Compiler(sources.value(v), versions.value(v));
    });
    for (const QChar v : sansIndex)
        QVERIFY(Compiler(sources.value(v), versions.value(v), false));
    for (const QChar v : abimees) {
        // The word list's head written over: the trailer still names the
        // index, which no longer stands where it says.
        const QString chemin = data::NomFichierVersion(versions.value(v));
        QByteArray octets = Lire(chemin);
        const int mots = octets.lastIndexOf("<words>\n<nb>");
        QVERIFY(mots >= 0);
        octets[mots + 10] = '#';
        QVERIFY(Ecrire(chemin, octets));
    }
    const auto attendus = Attendus(texte, option, 1);
    QStringList lignes;
    for (const QString& ligne : attendu) {
        if (ligne == "-") {
            lignes << QString::fromUtf8("M:Mot(s) non trouvé(s) !");
        } else if (ligne.startsWith('R')) {
            const int v = versions.value(ligne.at(1));
            const auto trouve = std::find_if(attendus.begin(), attendus.end(), [&](const auto& t) { return t.first == v; });
            QVERIFY2(trouve != attendus.end(), qPrintable(ligne));
            lignes << QString("R%1:%2").arg(v).arg(trouve->second);
        } else {
            QStringList noms;
            for (const QString& nom : ligne.split(' ')) {
                const int v = versions.value(nom.at(1));
                noms << (nom.startsWith('I') ? QString::fromUtf8("La version « %1 » n'a pas d'index des mots : elle ne "
                                                                 "peut pas être recherchée par mots entiers.")
                                                   .arg(data::NomVersion(v))
                                             : data::MessageBibleIllisible(v));
            }
            lignes << "M:" + noms.join('\n');
        }
    }

    const int cherchee = version.isEmpty() ? 0 : versions.value(version.at(0));
    const find::Issue issue = find::Lancer(find::DemandeSaisie(cherchee, texte, option, 1, 2, false), journal.Ouvreurs());
    QCOMPARE(journal.lignes, lignes);
    QCOMPARE(issue, lignes.first().startsWith('R') ? find::Issue::Ouvert : find::Issue::AucunResultat);
}

void TestLancement::chapitreEndommage_data()
{
    QTest::addColumn<QString>("dommage");  // "zéros" or "nom" (the table's name changed)
    QTest::addColumn<bool>("toutes");      // over every installed version
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");
    // Whether the search reads Genesis 1 (the exact phrase and the prefix
    // read the text; a word is taken from the index, its hit page then
    // saying that the chapter cannot be read).
    QTest::addColumn<bool>("lu");
    for (const QString dommage : {"zéros", "nom"}) {
        const QString d = dommage == "nom" ? ", nom de la table changé" : "";
        QTest::newRow(qPrintable("phrase" + d)) << dommage << false << "la lumière" << 5 << true;
        QTest::newRow(qPrintable("préfixe" + d)) << dommage << false << "lumi*" << 1 << true;
        QTest::newRow(qPrintable("phrase trouvée là seulement" + d))
            << dommage << false << "que la lumière soit" << 5 << true;
        QTest::newRow(qPrintable("préfixe trouvé là seulement" + d)) << dommage << false << "créa*" << 1 << true;
        QTest::newRow(qPrintable("toutes, phrase" + d)) << dommage << true << "la lumière" << 5 << true;
        QTest::newRow(qPrintable("toutes, préfixe" + d)) << dommage << true << "lumi*" << 1 << true;
        QTest::newRow(qPrintable("un mot" + d)) << dommage << false << "lumière" << 1 << false;
    }
}

// A Bible of which one chapter cannot be read (Genesis 1 of version a: 64
// bytes zeroed inside it, or its name in the table changed into one the
// table does not hold while the word index still names it): a phrase or
// prefix search gives the hits of the rest and names the chapter after
// them, or after saying that the rest holds nothing, as a search over all
// versions names the versions it could not read.
void TestLancement::chapitreEndommage()
{
    QFETCH(QString, dommage);
    QFETCH(bool, toutes);
    QFETCH(QString, texte);
    QFETCH(int, option);
    QFETCH(bool, lu);
    const auto remettre = qScopeGuard([&] { Compiler(BibleRecherche, a); });
    // The hits of the sound module, and those outside Genesis 1.
    const auto attendus = Attendus(texte, option, 1);
    QStringList mots, sains;
    QVERIFY(find::Rechercher(a, texte, option, 1, mots, sains));
    QStringList reste;
    for (const QString& r : qAsConst(sains))
        if (!lu || !r.startsWith("GEN1."))
            reste << r;
    QVERIFY(reste.size() < sains.size() || !lu);

    const QString chemin = data::NomFichierVersion(a);
    const QByteArray intact = Lire(chemin);
    const QByteArray abime = dommage == "nom" ? Renommer(intact, "GEN/001.html", "GEN/601.html")
                                              : Zeros(intact, "GEN/001.html", 100, 64);
    QVERIFY(abime != intact);
    QVERIFY(Ecrire(chemin, abime));

    // The engine: the hits of the rest, the chapter named, the version
    // not said to be unreadable.
    QStringList refs;
    bool illisible = false, sansIndex = false;
    data::ChapitreIllisible endommage;
    QCOMPARE(find::Rechercher(a, texte, option, 1, mots, refs, &illisible, &sansIndex, &endommage), !reste.isEmpty());
    QCOMPARE(refs, reste);
    QVERIFY(!illisible);
    QVERIFY(!sansIndex);
    QCOMPARE(endommage.version, lu ? a : 0);
    if (lu) {
        QCOMPARE(endommage.livre, 1);
        QCOMPARE(endommage.chapitre, 1);
    }

    // The dialog: the windows of the hits, then the chapter's message.
    QStringList attendu;
    if (toutes) {
        for (const auto& t : attendus) {
            if (t.first != a)
                attendu << QString("R%1:%2").arg(t.first).arg(t.second);
            else if (!reste.isEmpty())
                attendu << QString("R%1:%2").arg(a).arg(reste.size());
        }
    } else if (!reste.isEmpty()) {
        attendu << QString("R%1:%2").arg(a).arg(reste.size());
    }
    if (attendu.isEmpty())
        attendu << QString::fromUtf8("M:Mot(s) non trouvé(s) !");
    if (lu)
        attendu << "M:" + data::MessageChapitreIllisible(a, 1, 1);
    const find::Issue issue =
        find::Lancer(find::DemandeSaisie(toutes ? 0 : a, texte, option, 1, 2, false), journal.Ouvreurs());
    QCOMPARE(journal.lignes, attendu);
    QCOMPARE(issue, attendu.first().startsWith('R') ? find::Issue::Ouvert : find::Issue::AucunResultat);
    QVERIFY(data::MessageChapitreIllisible(a, 1, 1).contains(QString::fromUtf8("LE CHAPITRE « Genèse 1 » DE LA BIBLE")));
}

void TestLancement::saisie()
{
    // Typed in capitals: searched in lower case, kept as typed.
    find::Demande d = find::DemandeSaisie(a, QString::fromUtf8("LUMIÈRE Du"), 3, 8, 2, true);
    QCOMPARE(d.mot, QString::fromUtf8("LUMIÈRE Du"));
    QCOMPARE(d.texte, QString::fromUtf8("lumière du"));
    QCOMPARE(d.version, a);
    QCOMPARE(d.option, 3);
    QCOMPARE(d.gamme, 8);
    QCOMPARE(d.affichage, 2);
    QVERIFY(d.histogramme);

    // Longer than 255 bytes: the typed text keeps 255 bytes at most, never
    // half a character; the search gets the whole text.
    const QString long_ = QString(100, QChar('a')) + QString(100, QChar(0xE9));  // 300 bytes
    d = find::DemandeSaisie(0, long_, 1, 1, 1, false);
    QCOMPARE(d.mot.toUtf8().size(), 254);
    QCOMPARE(d.mot, long_.left(100 + 77));
    QCOMPARE(d.texte, long_);
    const QString coupe = QString(254, QChar('a')) + QChar(0xE9);  // 256 bytes
    QCOMPARE(find::DemandeSaisie(0, coupe, 1, 1, 1, false).mot, QString(254, QChar('a')));
}

void TestLancement::fichiersGroupes()
{
    const find::Demande d = find::DemandeSaisie(a, QString::fromUtf8("Lumière"), 1, 1, 2, false);
    QStringList mots, refs;
    QVERIFY(find::Rechercher(a, d.texte, 1, 1, mots, refs));
    QVERIFY(find::PreparerGroupes(d, a, mots, refs, 41));
    const QByteArray page = Lire(resDir + "/41.html");
    QVERIFY(page.contains("<title>Lumi\xC3\xA8re (" + data::NomVersionUtf8(a) + ")</title>"));
    QCOMPARE(page.count("<a class='ref' href='r*"), refs.size());
    QVERIFY(page.contains("<font class='trouve'>lumi\xC3\xA8re</font>"));
    QCOMPARE(Lire(resDir + "/41.xml"), "<fenetre>recherche</fenetre>\n<affichage>2</affichage>\n"
                                       "<mot>Lumi\xC3\xA8re</mot>\n<minuscule>lumi\xC3\xA8re</minuscule>\n<version>"
                                           + data::AbbreviationVersion(a).toUtf8()
                                           + "</version>\n<option>1</option>\n<gamme>1</gamme>\n");
}

void TestLancement::fichiersHistogramme()
{
    const find::Demande d = find::DemandeSaisie(c, QString::fromUtf8("Lumière"), 3, 1, 1, true);
    QStringList mots, refs;
    QVERIFY(find::Rechercher(c, d.texte, 3, 1, mots, refs));
    QVERIFY(find::PreparerHistogramme(d, c, refs, 42));
    const QByteArray page = Lire(resDir + "/42.html");
    QVERIFY(page.contains("<title>Histogramme Lumi\xC3\xA8re (" + data::NomVersionUtf8(c) + ")</title>"));
    QVERIFY(page.contains("Singulier et pluriel fran\xC3\xA7" "ais"));
    // One row per book with hits.
    QVector<int> compte;
    int total = 0;
    find::StatistiquesHistogramme(refs, total, compte);
    QCOMPARE(page.count("<td class='db'>"), int(std::count_if(compte.begin(), compte.end(), [](int n) { return n > 0; })));
    QCOMPARE(Lire(resDir + "/42.xml"), "<fenetre>histogramme</fenetre>\n<mot>Lumi\xC3\xA8re</mot>\n"
                                       "<minuscule>lumi\xC3\xA8re</minuscule>\n<version>"
                                           + QByteArray::number(c) + "</version>\n<option>3</option>\n<gamme>1</gamme>\n");
}

void TestLancement::enregistrementRelu_data()
{
    QTest::addColumn<QByteArray>("enregistrement");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("affichage");
    QTest::addColumn<QString>("mot");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("gamme");
    QTest::addColumn<bool>("histogramme");
    QTest::newRow("recherche") << QByteArray("<fenetre>recherche</fenetre>\n<affichage>2</affichage>\n<mot>Grâce</mot>\n"
                                             "<minuscule>grâce</minuscule>\n<version>MAR</version>\n<option>3</option>\n"
                                             "<gamme>8</gamme>\n<x>1</x>\n<y>2</y>\n<width>300</width>\n<height>200</height>\n")
                               << data::NumeroVersion("MAR") << 2 << QString::fromUtf8("Grâce")
                               << QString::fromUtf8("grâce") << 3 << 8 << false;
    // The version of a search record defaults to 1, not 60.
    QTest::newRow("sans version") << QByteArray("<fenetre>recherche</fenetre>\n<mot>a</mot>\n")
                                  << 1 << 1 << "a" << "" << 1 << 1 << false;
    QTest::newRow("version inconnue") << QByteArray("<fenetre>recherche</fenetre>\n<version>ZZZ</version>\n")
                                      << 60 << 1 << "" << "" << 1 << 1 << false;
    // A histogram record holds the version number.
    QTest::newRow("histogramme") << QByteArray("<fenetre>histogramme</fenetre>\n<mot>Amour</mot>\n<minuscule>amour"
                                               "</minuscule>\n<version>12</version>\n<option>4</option>\n<gamme>14</gamme>\n")
                                 << 12 << 1 << "Amour" << "amour" << 4 << 14 << true;
    QTest::newRow("histogramme sans version") << QByteArray("<fenetre>histogramme</fenetre>\n")
                                              << 1 << 1 << "" << "" << 1 << 1 << true;
    // Values keep 63 bytes; a character cut there is dropped.
    QTest::newRow("long") << QByteArray("<fenetre>recherche</fenetre>\n<minuscule>" + QByteArray(62, 'a')
                                        + "\xC3\xA9" "b</minuscule>\n")
                          << 1 << 1 << "" << QString(62, QChar('a')) << 1 << 1 << false;
    // A '<' in the typed text ends its value.
    QTest::newRow("chevron") << QByteArray("<fenetre>recherche</fenetre>\n<mot>a<b</mot>\n") << 1 << 1 << "a" << ""
                             << 1 << 1 << false;
}

void TestLancement::enregistrementRelu()
{
    QFETCH(QByteArray, enregistrement);
    const find::Demande d = find::DemandeEnregistree(enregistrement);
    QTEST(d.version, "version");
    QTEST(d.affichage, "affichage");
    QTEST(d.mot, "mot");
    QTEST(d.texte, "texte");
    QTEST(d.option, "option");
    QTEST(d.gamme, "gamme");
    QTEST(d.histogramme, "histogramme");
}

void TestLancement::pageNonEcrite()
{
    // A page file that cannot be written (the disk full) is removed rather
    // than left half-written for the window to show.
    const QString page = resDir + "/43.html";
    QVERIFY(QFile::link("/dev/full", page));
    const find::Demande d = find::DemandeSaisie(a, "lumière", 1, 1, 2, true);
    QStringList mots, refs;
    QVERIFY(find::Rechercher(a, d.texte, 1, 1, mots, refs));
    QVERIFY(!find::PreparerGroupes(d, a, mots, refs, 43));
    QVERIFY(!QFileInfo::exists(page) && !QFileInfo(page).isSymLink());
    QVERIFY(QFile::link("/dev/full", page));
    QVERIFY(!find::PreparerHistogramme(d, a, refs, 43));
    QVERIFY(!QFileInfo(page).isSymLink());
}

QTEST_GUILESS_MAIN(TestLancement)
#include "tst_lancement.moc"

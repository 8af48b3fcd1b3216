// Links shown in place by the windows that browse with back and forward,
// and the dictionary entry window's own dictionary links.

#include "windows/reference/core/enplace.h"

#include "modules/conteneur.h"
#include "modules/filtre.h"

#include "pages/pages_test.h"

#include <QtTest>

using navigation::DecisionEnPlace;
using navigation::GenreEnPlace;

Q_DECLARE_METATYPE(GenreEnPlace)

namespace {

constexpr int DIC = 7;

QUrl Lien(const QString& chemin)
{
    return QUrl::fromLocalFile(QStringLiteral("/res") + chemin);
}

} // namespace

class TestEnPlace : public QObject
{
    Q_OBJECT
private slots:
    void decisions_data();
    void decisions();
    void restePlusLong();
    void dictionnaireSeul();
    void adresses_data();
    void adresses();
    void affichageEnPlace();
    void glossaireSansModule();
    void messages_data();
    void messages();
    void dictionnaireIntrouvable_data();
    void dictionnaireIntrouvable();
    void entreeLongue();
};

void TestEnPlace::decisions_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<GenreEnPlace>("genre");
    QTest::addColumn<bool>("valide");
    QTest::addColumn<int>("module");
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QByteArray>("repertoire");
    QTest::addColumn<QByteArray>("entree");

    QTest::newRow("dictionnaire") << "/d*DIC*A/ABBA.html" << GenreEnPlace::Dictionnaire << true << DIC
                                  << QByteArray() << QByteArray("A") << QByteArray("ABBA");
    // A further '/' stays in the entry; an unknown dictionary is read as
    // any other, its windows say that they cannot open it.
    QTest::newRow("dictionnaire barre") << "/d*XYZ*B/AB/CD.html" << GenreEnPlace::Dictionnaire << true << 0
                                        << QByteArray() << QByteArray("B") << QByteArray("AB/CD");
    QTest::newRow("commentaire") << "/k*SCO*GEN1.1" << GenreEnPlace::Commentaire << true << SCO
                                 << QByteArray("GEN1.1") << QByteArray() << QByteArray();
    QTest::newRow("commentaire inconnu") << "/k*XYZ*GEN1.1" << GenreEnPlace::Commentaire << true << 0
                                         << QByteArray("GEN1.1") << QByteArray() << QByteArray();
    QTest::newRow("glossaire version") << "/g*KJV*Jour" << GenreEnPlace::GlossaireVersion << true << KJV
                                       << QByteArray("Jour") << QByteArray() << QByteArray();
    // A code that names no version shows nothing, where it showed the
    // default version's glossary (its window says so).
    QTest::newRow("glossaire version inconnue") << "/g*XYZ*Jour" << GenreEnPlace::GlossaireVersion << false << LSG
                                                << QByteArray("Jour") << QByteArray() << QByteArray();
    QTest::newRow("glossaire commentaire") << "/h*STR*H430" << GenreEnPlace::GlossaireCommentaire << true << STR
                                           << QByteArray("H430") << QByteArray() << QByteArray();
    QTest::newRow("glossaire commentaire inconnu") << "/h*XYZ*H430" << GenreEnPlace::GlossaireCommentaire
                                                   << false << 0 << QByteArray("H430") << QByteArray()
                                                   << QByteArray();
    QTest::newRow("glossaire livre inconnu") << "/i*PASUNLIVRE*Toile" << GenreEnPlace::GlossaireLivre << false
                                             << 0 << QByteArray("Toile") << QByteArray() << QByteArray();
    // A glossary named without an entry shows nothing (its window says so).
    QTest::newRow("glossaire version sans entrée") << "/g*KJV*" << GenreEnPlace::GlossaireVersion << false << KJV
                                                   << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("glossaire commentaire sans entrée") << "/h*STR*" << GenreEnPlace::GlossaireCommentaire << false
                                                       << STR << QByteArray() << QByteArray() << QByteArray();
    // The rest keeps its '*' and '/'.
    QTest::newRow("glossaire etoiles") << "/h*STR*a*b/c" << GenreEnPlace::GlossaireCommentaire << true << STR
                                       << QByteArray("a*b/c") << QByteArray() << QByteArray();
    // "/d*" is tried before "/k*", wherever the two stand.
    QTest::newRow("ordre") << "/k*SCO*GEN1.1/d*DIC*A/ABBA.html" << GenreEnPlace::Dictionnaire << true << DIC
                           << QByteArray() << QByteArray("A") << QByteArray("ABBA");
    // Decoded: an escaped accent reaches the entry as UTF-8.
    QTest::newRow("accent") << "/d*DIC*E/%C3%89DEN.html" << GenreEnPlace::Dictionnaire << true << DIC
                            << QByteArray() << QByteArray("E") << QByteArray("\xc3\x89" "DEN");
    // Reference and search links are the dispatcher's.
    QTest::newRow("reference") << "/r*KJV*GEN1.1" << GenreEnPlace::Aucun << false << 0 << QByteArray()
                               << QByteArray() << QByteArray();
    QTest::newRow("aucun") << "/page.html" << GenreEnPlace::Aucun << false << 0 << QByteArray() << QByteArray()
                           << QByteArray();
}

void TestEnPlace::decisions()
{
    QFETCH(QString, chemin);
    QFETCH(GenreEnPlace, genre);
    QFETCH(bool, valide);
    QFETCH(int, module);
    QFETCH(QByteArray, texte);
    QFETCH(QByteArray, repertoire);
    QFETCH(QByteArray, entree);
    QUrl url = Lien(QString());
    url.setPath(QStringLiteral("/res") + chemin, QUrl::TolerantMode);
    const DecisionEnPlace d = navigation::DeciderEnPlace(url);
    QCOMPARE(d.genre, genre);
    QCOMPARE(d.valide, valide);
    QCOMPARE(d.module, module);
    QCOMPARE(d.texte, texte);
    QCOMPARE(d.repertoire, repertoire);
    QCOMPARE(d.entree, entree);
}

void TestEnPlace::restePlusLong()
{
    // The text after the marker is cut to 255 bytes before it is split,
    // never inside a character.
    const QString entree = QString(300, QChar(0x00E9));
    const DecisionEnPlace d = navigation::DeciderEnPlace(Lien(QStringLiteral("/h*STR*") + entree));
    QCOMPARE(d.genre, GenreEnPlace::GlossaireCommentaire);
    // 255 bytes less "STR*" leave 251, 125 whole characters.
    QCOMPARE(d.texte, QString(125, QChar(0x00E9)).toUtf8());
}

void TestEnPlace::dictionnaireSeul()
{
    // A marker at the path's very start does not count.
    QUrl enTete;
    enTete.setPath(QStringLiteral("/d*DIC*A/ABBA.html"));
    QCOMPARE(navigation::DeciderEnPlace(enTete).genre, GenreEnPlace::Aucun);
    QCOMPARE(navigation::DeciderDictionnaire(enTete).genre, GenreEnPlace::Aucun);
    // The dictionary window follows "/d*" only, even where another marker
    // stands.
    QCOMPARE(navigation::DeciderDictionnaire(Lien("/k*SCO*GEN1.1")).genre, GenreEnPlace::Aucun);
    QCOMPARE(navigation::DeciderDictionnaire(Lien("/r*KJV*GEN1.1/d*DIC*B/BETHEL.html")).entree,
             QByteArray("BETHEL"));
    QCOMPARE(navigation::DeciderDictionnaire(QUrl("http://127.0.0.1/x/d*DIC*A/ABBA.html")).genre,
             GenreEnPlace::Dictionnaire);
}

void TestEnPlace::adresses_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("charge");
    QTest::newRow("http") << "http://127.0.0.1/a" << "http://127.0.0.1/a";
    QTest::newRow("https") << "https://127.0.0.1/a" << "https://127.0.0.1/a";
    QTest::newRow("sans schema") << "127.0.0.1:8080/a" << "http://127.0.0.1:8080/a";
    // The scheme is compared case-sensitively.
    QTest::newRow("majuscules") << "HTTP://127.0.0.1" << "http://HTTP://127.0.0.1";
}

void TestEnPlace::adresses()
{
    QFETCH(QString, tape);
    QFETCH(QString, charge);
    QCOMPARE(navigation::CompleterAdresse(tape), charge);
    // Outside addresses are loaded in place, and stay out of the history.
    QCOMPARE(navigation::DeciderEnPlace(QUrl(charge)).genre,
             charge.startsWith(QLatin1String("http")) ? GenreEnPlace::Web : GenreEnPlace::Aucun);
}

void TestEnPlace::affichageEnPlace()
{
    Ressources ressources;
    QVERIFY(ressources.installer());
    QVERIFY(Ecrire(data::NomFichierDictionnaire(DIC), Conteneur({{"A/ABBA.html", "<p>Abba, P\xc3\xa8re</p>"}})));
    QVERIFY(Ressources::commentaire(SCO, {{1, 1, EntreeCommentaire(1, "<p>Au commencement</p>")}}));

    navigation::Historique h(QStringLiteral("3.html"));
    num_fenetre = 12;
    QCOMPARE(navigation::AfficherEnPlace(navigation::DeciderEnPlace(Lien("/d*DIC*A/ABBA.html")), h),
             QStringLiteral("12.html"));
    QCOMPARE(num_fenetre, 13);
    QVERIFY(Ressources::page("12.html").contains("<p>Abba, P\xc3\xa8re</p>"));
    QCOMPARE(h.Actuelle().entree, QByteArray("ABBA"));
    QCOMPARE(h.Actuelle().dictionnaire, DIC);

    QCOMPARE(navigation::AfficherEnPlace(navigation::DeciderEnPlace(Lien("/k*SCO*GEN1.1")), h),
             QStringLiteral("13.html"));
    QVERIFY(Ressources::page("13.html").contains("Au commencement"));
    QCOMPARE(h.Pages(), (QStringList{"3.html", "12.html", "13.html"}));
    QCOMPARE(h.Courant(), 3);
}

void TestEnPlace::glossaireSansModule()
{
    // Handled, but nothing composed: no page, no number, no history.
    Ressources ressources;
    QVERIFY(ressources.installer());
    navigation::Historique h(QStringLiteral("3.html"));
    num_fenetre = 5;
    QVERIFY(navigation::AfficherEnPlace(navigation::DeciderEnPlace(Lien("/h*XYZ*H430")), h).isEmpty());
    QCOMPARE(num_fenetre, 5);
    QCOMPARE(h.Taille(), 1);
    QVERIFY(!QFile::exists(resDir + "/5.html"));
}

// An author's link that the windows showed a blank page for, or the
// default version's glossary, or said a part that was right wrong: what
// each says it lacks, as the dispatcher says it, the link as the page
// writes it.
void TestEnPlace::messages_data()
{
    QTest::addColumn<QByteArray>("href");
    QTest::addColumn<QString>("message");
    QTest::newRow("commentary's glossary, no commentary named")
        << QByteArray("h.php?c=&f=MOT") << QString::fromUtf8("CE LIEN NE NOMME PAS SON COMMENTAIRE !");
    QTest::newRow("commentary's glossary, a code of none")
        << QByteArray("h.php?c=XYZ&f=MOT") << QString::fromUtf8("COMMENTAIRE « XYZ » INEXISTANT !");
    QTest::newRow("version's glossary, no version named")
        << QByteArray("g.php?v=&g=MOT") << QString::fromUtf8("CE LIEN NE NOMME PAS SA VERSION !");
    QTest::newRow("version's glossary, a code of none")
        << QByteArray("g.php?v=XYZ&g=MOT") << QString::fromUtf8("VERSION « XYZ » INEXISTANTE !");
    QTest::newRow("version's glossary, a code that HTML would read")
        << QByteArray("g.php?v=<b>X&g=MOT") << QString::fromUtf8("VERSION « &lt;b&gt;X » INEXISTANTE !");
    QTest::newRow("dictionary's key twice, once empty")
        << QByteArray("d.php?d=&d=DIC&e=A/ABBA.html") << QString::fromUtf8("LIEN INCORRECT : IL A UNE VALEUR DE TROP !");
    QTest::newRow("dictionary's key twice")
        << QByteArray("d.php?d=DIC&d=DIC&e=A/ABBA.html")
        << QString::fromUtf8("LIEN INCORRECT : IL A UNE VALEUR DE TROP !");
    QTest::newRow("a name holding a '*'") << QByteArray("d.php?d=DIC&e=A/AB*BA.html") << QString();
    QTest::newRow("a version's glossary") << QByteArray("g.php?v=KJV&g=MOT") << QString();
}

void TestEnPlace::messages()
{
    QFETCH(QByteArray, href);
    QFETCH(QString, message);
    Ressources ressources;
    QVERIFY(ressources.installer());
    QVERIFY(Ecrire(data::NomFichierDictionnaire(DIC), Conteneur({{"A/ABBA.html", "<p>Abba</p>"}})));
    const QUrl url = QUrl::fromLocalFile(QStringLiteral("/res/1.html")).resolved(QUrl(QString::fromUtf8(Substituer(href))));
    const DecisionEnPlace d = navigation::DeciderEnPlace(url);
    const QString dit = d.message.isEmpty() && d.genre == GenreEnPlace::Dictionnaire
        ? navigation::DictionnaireIntrouvable(d.module, d.code, d.entree)
        : d.message;
    QCOMPARE(dit, message);
    QCOMPARE(d.valide, message.isEmpty());
    // The dictionary window reads its links alike.
    if (d.genre == GenreEnPlace::Dictionnaire)
        QCOMPARE(navigation::DeciderDictionnaire(url).message, d.message);
}

// A dictionary link whose dictionary cannot be opened: what its window
// says, where it showed a blank page; nothing composed, no number used, no
// history.
void TestEnPlace::dictionnaireIntrouvable_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QString>("message");
    QTest::newRow("a code mistyped") << "/d*DIX*A/ABBA.html" << QString::fromUtf8("DICTIONNAIRE « DIX » INEXISTANT !");
    QTest::newRow("a code in lower case") << "/d*dic*A/ABBA.html"
                                          << QString::fromUtf8("DICTIONNAIRE « dic » INEXISTANT !");
    QTest::newRow("a commentary's code") << "/d*STR*H/H430.html"
                                         << QString::fromUtf8("DICTIONNAIRE « STR » INEXISTANT !");
    QTest::newRow("a code that HTML would read") << "/d*<b>X*A/ABBA.html"
                                                 << QString::fromUtf8("DICTIONNAIRE « &lt;b&gt;X » INEXISTANT !");
    // As a library book's link says of a book not installed.
    QTest::newRow("not installed") << "/d*NAV*A/ABEL.html" << QString("Ce dictionnaire n'est pas disponible !");
    QTest::newRow("damaged") << "/d*EAS*S/SUN.html" << data::MessageDictionnaireIllisible(15);
    QTest::newRow("installed") << "/d*DIC*A/ABBA.html" << QString();
    // What the link lacks is said first, whatever is installed: its
    // dictionary, then its article.
    QTest::newRow("no dictionary named") << "/d**A/ABBA.html"
                                         << QString::fromUtf8("CE LIEN NE NOMME PAS SON DICTIONNAIRE !");
    QTest::newRow("no article named") << "/d*DIC*" << QString::fromUtf8("CE LIEN NE NOMME PAS SON ARTICLE !");
    QTest::newRow("a folder, no article") << "/d*DIC*A/" << QString::fromUtf8("CE LIEN NE NOMME PAS SON ARTICLE !");
    QTest::newRow("no article, a code mistyped") << "/d*DIX*"
                                                 << QString::fromUtf8("CE LIEN NE NOMME PAS SON ARTICLE !");
}

void TestEnPlace::dictionnaireIntrouvable()
{
    QFETCH(QString, chemin);
    QFETCH(QString, message);
    Ressources ressources;
    QVERIFY(ressources.installer());
    QVERIFY(Ecrire(data::NomFichierDictionnaire(DIC), Conteneur({{"A/ABBA.html", "<p>Abba</p>"}})));
    QVERIFY(Ecrire(data::NomFichierDictionnaire(15), "pas un conteneur"));
    QUrl url = Lien(QString());
    url.setPath(QStringLiteral("/res") + chemin, QUrl::TolerantMode);
    const DecisionEnPlace d = navigation::DeciderEnPlace(url);
    QCOMPARE(d.genre, GenreEnPlace::Dictionnaire);
    QCOMPARE(navigation::DictionnaireIntrouvable(d.module, d.code, d.entree), message);
    navigation::Historique h(QStringLiteral("3.html"));
    num_fenetre = 5;
    const QString page = navigation::AfficherEnPlace(d, h);
    QCOMPARE(page.isEmpty(), !message.isEmpty());
    QCOMPARE(num_fenetre, message.isEmpty() ? 6 : 5);
    QCOMPARE(h.Taille(), message.isEmpty() ? 2 : 1);
}

void TestEnPlace::entreeLongue()
{
    // A dictionary link keeps what the filter keeps of an href: the
    // longest name a file can bear, 250 bytes and ".html", reaches its
    // entry whole, as any name a container holds.
    Ressources ressources;
    QVERIFY(ressources.installer());
    const QByteArray nom = QByteArray(125, 'e').replace("e", "\xc3\xa9");
    QVERIFY(Ecrire(data::NomFichierDictionnaire(DIC), Conteneur({{"E/" + nom + ".html", "<p>Longue</p>"}})));
    const DecisionEnPlace d =
        navigation::DeciderEnPlace(Lien(QStringLiteral("/d*DIC*E/") + QString::fromUtf8(nom) + ".html"));
    QCOMPARE(d.entree, nom);
    const QByteArray cinqCents = QByteArray(504, 'N');
    QCOMPARE(navigation::DeciderEnPlace(Lien(QStringLiteral("/d*DIC*N/") + cinqCents + ".html")).entree, cinqCents);
    navigation::Historique h(QStringLiteral("3.html"));
    const QString page = navigation::AfficherEnPlace(d, h);
    QVERIFY(Ressources::page(page).contains("<p>Longue</p>"));
}

QTEST_GUILESS_MAIN(TestEnPlace)
#include "tst_enplace.moc"

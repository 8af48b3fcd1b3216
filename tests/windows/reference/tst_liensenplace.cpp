// A window that follows the links of its own page, or steps with its back
// and forward buttons, keeps its record file and what a desktop saves of it
// on what it shows: a run killed afterwards, or the desktop, brings it back
// there. The glossary window is the one that browses without leaving its
// entry: its record names the entry it was opened on, which a change of
// style shows again and the next start reopens, its history starting
// afresh.

#include "windows/reference/reference_test.h"

#include "desktop/enregistrements.h"
#include "library/catalogue_livres.h"
#include "library/pages_livre.h"
#include "library/ui/fenbook.h"
#include "modules/compilateur.h"
#include "windows/reading/core/liens.h"
#include "windows/reading/traiterlien.h"
#include "windows/reference/fencommentaire.h"
#include "windows/reference/fendictionnaire.h"
#include "windows/reference/fenglossairenavigation.h"

#include <QDir>

#include <functional>

namespace {

using Ouvrir = std::function<FenLecture*()>;
// What the user does inside the window.
using Agir = std::function<void(FenLecture*)>;

// A book of the library, installed for the test: an index page linking to
// its second page.
constexpr int Livre = 416;

void InstallerLivre()
{
    const QString source = resDir + "/source-livre";
    QVERIFY(Ecrire(source + "/index.html", "<h1>Index</h1><p><a href=\"l.php?p=2\">deux</a></p>"));
    QVERIFY(Ecrire(source + "/" + QString::fromLatin1(bibliotheque::NomPageBook(1)), "<p>Page une.</p>"));
    QVERIFY(Ecrire(source + "/" + QString::fromLatin1(bibliotheque::NomPageBook(2)), "<p>Page deux.</p>"));
    QDir().mkpath(resDir + "/livres");
    QStringList fichiers;
    outils::ListeFichiersCompilation(source, fichiers);
    QCOMPARE(outils::Compilation(4, false, data::NomFichierBook(Livre), source, fichiers), 0);
}

void Cliquer(FenLecture* fenetre, const QString& lien)
{
    fenetre->Lien(lien::UrlDansPage(lien));
}

QByteArray SansGeometrie(const QByteArray& enregistrement)
{
    const int x = enregistrement.indexOf("<x>");
    return x < 0 ? enregistrement : enregistrement.left(x);
}

} // namespace

Q_DECLARE_METATYPE(Ouvrir)
Q_DECLARE_METATYPE(Agir)

class TestLiensEnPlace : public QObject
{
    Q_OBJECT
private slots:
    void suitCeQuElleMontre_data();
    void suitCeQuElleMontre();
};

void TestLiensEnPlace::suitCeQuElleMontre_data()
{
    QTest::addColumn<Ouvrir>("ouvrir");
    QTest::addColumn<Agir>("agir");
    QTest::addColumn<QByteArray>("attendu");  // the record after, without geometry

    const Ouvrir abba([] { return OuvrirFenDictionnaire(DIC, "A", "ABBA"); });
    QTest::newRow("dictionnaire, lien vers une entrée")
        << abba << Agir([](FenLecture* f) { Cliquer(f, "d*DIC*L/LIGHT.html"); })
        << QByteArray("<fenetre>entree_dictionnaire</fenetre>\n<dictionnaire>DIC</dictionnaire>\n"
                      "<repertoire>L</repertoire>\n<entree>LIGHT</entree>\n");
    QTest::newRow("dictionnaire, lien vers un autre dictionnaire")
        << abba << Agir([](FenLecture* f) {
               Cliquer(f, "d*DIC*L/LIGHT.html");
               Cliquer(f, "d*EAS*S/SUN.html");
           })
        << QByteArray("<fenetre>entree_dictionnaire</fenetre>\n<dictionnaire>EAS</dictionnaire>\n"
                      "<repertoire>S</repertoire>\n<entree>SUN</entree>\n");
    QTest::newRow("dictionnaire, lien puis retour")
        << abba << Agir([](FenLecture* f) {
               Cliquer(f, "d*EAS*S/SUN.html");
               f->Back();
           })
        << QByteArray("<fenetre>entree_dictionnaire</fenetre>\n<dictionnaire>DIC</dictionnaire>\n"
                      "<repertoire>A</repertoire>\n<entree>ABBA</entree>\n");
    QTest::newRow("dictionnaire, retour puis avance")
        << abba << Agir([](FenLecture* f) {
               Cliquer(f, "d*EAS*S/SUN.html");
               f->Back();
               f->Forward();
           })
        << QByteArray("<fenetre>entree_dictionnaire</fenetre>\n<dictionnaire>EAS</dictionnaire>\n"
                      "<repertoire>S</repertoire>\n<entree>SUN</entree>\n");
    const Ouvrir jean316([] {
        return qobject_cast<FenLecture*>(lien::OuvrirEntreeCommentaire(SCO, "JHN3.16"));
    });
    QTest::newRow("entrée de commentaire, avance")
        << jean316 << Agir([](FenLecture* f) { f->Forward(); })
        << QByteArray("<fenetre>entree_commentaire</fenetre>\n<commentaire>SCO</commentaire>\n"
                      "<reference>JHN3.17</reference>\n");
    QTest::newRow("entrée de commentaire, retour")
        << jean316 << Agir([](FenLecture* f) { f->Back(); })
        << QByteArray("<fenetre>entree_commentaire</fenetre>\n<commentaire>SCO</commentaire>\n"
                      "<reference>JHN3.15</reference>\n");
    const Ouvrir livre([] { return OuvrirFenBook(Livre, 0); });
    QTest::newRow("livre, lien de page")
        << livre << Agir([](FenLecture* f) { f->Lien(QUrl::fromLocalFile(resDir + "/l*2")); })
        << "<fenetre>book</fenetre>\n<livre>" + data::AbbreviationBook(Livre).toUtf8()
               + "</livre>\n<chapitre>2</chapitre>\n";
    QTest::newRow("livre, avance")
        << livre << Agir([](FenLecture* f) { f->Forward(); })
        << "<fenetre>book</fenetre>\n<livre>" + data::AbbreviationBook(Livre).toUtf8()
               + "</livre>\n<chapitre>1</chapitre>\n";
    // The Strong lexicon's window, on a definition that links to another.
    QTest::newRow("glossaire, lien vers une autre définition")
        << Ouvrir([] { return OuvrirGlossaire(2, STR, "H430"); })
        << Agir([](FenLecture* f) { Cliquer(f, "h*STR*H410"); })
        << QByteArray("<fenetre>glossaire_navigation</fenetre>\n<type>2</type>\n<version>STR</version>\n"
                      "<entree>H430</entree>\n");
}

void TestLiensEnPlace::suitCeQuElleMontre()
{
    QFETCH(Ouvrir, ouvrir);
    QFETCH(Agir, agir);
    QFETCH(QByteArray, attendu);
    EnvironnementReference env;
    InstallerLivre();
    FenLecture* fenetre = ouvrir();
    QVERIFY(fenetre);
    const QString nom = QString::number(fenetre->Numero()) + ".xml";
    QTRY_VERIFY(!env.Lire(nom).isEmpty());
    const int pages = num_fenetre;

    agir(fenetre);
    QTRY_COMPARE(SansGeometrie(env.Lire(nom)), attendu);
    // Something was shown: a page composed, or the window's own rewritten.
    QVERIFY(num_fenetre >= pages);
    // What a desktop saved now would hold of it.
    QCOMPARE(SansGeometrie(fenetre->EnregistrementBureau()), attendu);

    // A run killed now: the record file alone brings the window back where
    // it stood.
    const QByteArray tenu = env.Lire(nom);
    SousFenetre(fenetre)->close();
    Detruire();
    const int n = num_fenetre;
    bureau::AfficherFichier(tenu);
    QCOMPARE(env.SousFenetres().size(), 1);
    QTRY_COMPARE(SansGeometrie(env.Lire(QString::number(n) + ".xml")), attendu);
}

QTEST_MAIN(TestLiensEnPlace)
#include "tst_liensenplace.moc"

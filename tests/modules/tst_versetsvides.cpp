// A verse that a module lists without text (its marker and its number, then
// nothing but markup and blanks) is a verse the version does not hold: the
// verse and range readers give no text for it, as for a verse past the
// chapter's end, whatever kind of text they start from. A verse that shows
// something to read, be it only a note, an image or its own heading, is
// held; a heading after the number with nothing before it is the next
// verse's, as the older layout sets it.

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/lecteurs.h"
#include "modules/versetsvides.h"
#include "runtime/globals.h"

#include "dossiers_test.h"
#include "modules/conteneur_test.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const int Version = 12;
const int Josue = 6;

QByteArray Numero(int v)
{
    return "<span class=\"vn\">" + QByteArray::number(v) + "</span>";
}

// Joshua 21 as a module lists it, the verses the edition lacks included:
// 1 text; 2 and 3 nothing (2 a Strong link around a blank, as the Darby's
// Matthew 23.14); 4 a note only; 5 its own heading only; 6 text; 7 nothing
// but the heading of 8, in the older layout; 8 text; 9 nothing, at the
// chapter's end. Joshua 22 opens with a verse without text.
const QByteArray Chapitre21 =
    "<h2>Chapitre</h2><p><v/><span class=\"cn\">21</span> Un. <v/>" + Numero(2)
    + " <a class=\"glossaire\" href=\"h.php?c=STR&f=G3759\"> </a> <v/>" + Numero(3) + "&nbsp; <v/>" + Numero(4)
    + " <span class=\"nn\">a</span><span class=\"note\">Ailleurs.</span> </p><v/><h3>Cinq</h3><p>" + Numero(5)
    + " <v/>" + Numero(6) + " Six. <v/>" + Numero(7) + " </p><h3>Huit</h3><p><v/>" + Numero(8) + " Huit. <v/>"
    + Numero(9) + "</p>";
const QByteArray Chapitre22 = "<p><v/><span class=\"cn\">22</span> </p><p><v/>" + Numero(2) + " Deux.</p>";

} // namespace

class TestVersetsVides : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sansTexte_data();
    void sansTexte();
    void lecteurs_data();
    void lecteurs();

private:
    QTemporaryDir racine;
    QString conteneur;
};

void TestVersetsVides::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(PreparerDossiers(racine.path(), {"bibles"}));
    conteneur = data::NomFichierVersion(Version);
    QVERIFY(Ecrire(conteneur, Conteneur({{data::NomFichierChapitre(Josue, 21).toUtf8(), Chapitre21},
                                          {data::NomFichierChapitre(Josue, 22).toUtf8(), Chapitre22}},
                                         "bible")));
    // A personal note and a mark on verse 2: the linked readers put the
    // note's tick and the mark's span around its number.
    QVERIFY(Ecrire(vm3Dir + "/notes/JOS/021.html", "<c v=\"2\"/>Ma note\n"));
    QVERIFY(Ecrire(vm3Dir + "/marques/JOS/021.html", "<c v=\"2\"/>3"));
    const QByteArray lie = data::LireChapitreVersets(conteneur, Josue, 21);
    QVERIFY2(lie.contains("\xE2\x9C\x93") && lie.contains("background-color:#80FF80"), lie.constData());
}

void TestVersetsVides::sansTexte_data()
{
    QTest::addColumn<QByteArray>("tranche");
    QTest::addColumn<bool>("sansTexte");
    const QByteArray v36 = "<v/>" + Numero(36);
    QTest::newRow("aucune") << QByteArray() << true;
    QTest::newRow("vide") << QByteArray("") << true;
    QTest::newRow("le marqueur et le numéro") << v36 + " " << true;
    QTest::newRow("le numéro du chapitre") << QByteArray("<p><v/><span class=\"cn\">22</span> </p>") << true;
    QTest::newRow("la fin du paragraphe") << v36 + "</p>\n" << true;
    QTest::newRow("un lien Strong autour d'un blanc")
        << v36 + " <a class=\"glossaire\" href=\"h.php?c=STR&f=G3759\"> </a> " << true;
    QTest::newRow("des blancs insécables et fins")
        << v36 + "&nbsp;&#160;&#x2009;\xC2\xA0\xE2\x80\xAF\xE2\x80\x89\t\r\n" << true;
    QTest::newRow("le lien du numéro, la coche de la note et la marque")
        << QByteArray("<v/><a href=\"n*19*6*21*36\"><span class=\"vn\">36</span></a> \xE2\x9C\x93 "
                      "<span class=\"marque3\" style=\"background-color:#80FF80\"></span>")
        << true;
    QTest::newRow("un commentaire HTML") << v36 + " <!-- > rien à lire --> " << true;
    // The older layout: the heading of the next verse before its marker.
    QTest::newRow("le titre du verset suivant") << v36 + " </p><h3>Le titre</h3><p>" << true;

    QTest::newRow("un mot") << v36 + " Et" << false;
    QTest::newRow("un mot dans un lien Strong")
        << v36 + " <a class=\"glossaire\" href=\"h.php?c=STR&f=G2532\">Et</a>" << false;
    QTest::newRow("une note seule")
        << v36 + " <span class=\"nn\">c</span><span class=\"note\">Ailleurs.</span>" << false;
    QTest::newRow("son titre seul") << "<v/></p><h3>Le titre</h3><p>" + Numero(36) + " " << false;
    QTest::newRow("un texte après le titre") << v36 + " <h3>Le titre</h3> Et" << false;
    QTest::newRow("une image") << v36 + " <img src=\"carte.png\"/>" << false;
    QTest::newRow("une entité") << v36 + " &mdash;" << false;
    QTest::newRow("un chevron qui n'ouvre pas de balise") << v36 + " < 3" << false;
    QTest::newRow("pas de numéro") << QByteArray("<v/> Et") << false;
    QTest::newRow("la ligne d'un chapitre illisible") << data::LigneChapitreIllisible(Josue, 21) << false;
}

void TestVersetsVides::sansTexte()
{
    QFETCH(QByteArray, tranche);
    QFETCH(bool, sansTexte);
    QCOMPARE(data::VersetSansTexte(tranche), sansTexte);
}

void TestVersetsVides::lecteurs_data()
{
    QTest::addColumn<QString>("lecteur");
    QTest::addColumn<QByteArray>("reference");
    // What the text must hold; null for no text.
    QTest::addColumn<QByteArray>("contenu");
    for (const char* lecteur : {"lié", "sans encoche", "sans marqueurs"}) {
        auto ligne = [&](const char* nom, const QByteArray& reference, const QByteArray& contenu) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromUtf8(lecteur), QString::fromUtf8(nom))))
                << QString::fromUtf8(lecteur) << reference << contenu;
        };
        ligne("un verset", "21.1", "Un.");
        ligne("un verset vide", "21.2", QByteArray());
        ligne("un autre", "21.3", QByteArray());
        ligne("une note seule", "21.4", "Ailleurs.");
        ligne("son titre seul", "21.5", "Cinq");
        ligne("avant le titre du suivant", "21.7", QByteArray());
        ligne("le dernier", "21.9", QByteArray());
        ligne("au-delà du dernier", "21.10", QByteArray());
        ligne("le premier du chapitre", "22.1", QByteArray());
        ligne("des versets vides", "21.2-3", QByteArray());
        // A passage that gives other text keeps the number of each verse.
        ligne("un passage en partie", "21.1-3", Numero(2));
        ligne("un passage sur deux chapitres vides", "21.9-22.1", QByteArray(""));
        ligne("un passage sur deux chapitres en partie", "21.8-22.1", "Huit.");
        ligne("le chapitre", "21", Numero(3));
    }
}

// The readers of a reference part (a verse, a range, a passage) and of a
// verse, as the pages and the copies read them.
void TestVersetsVides::lecteurs()
{
    QFETCH(QString, lecteur);
    QFETCH(QByteArray, reference);
    QFETCH(QByteArray, contenu);
    const QByteArray texte = lecteur == "sans marqueurs" ? data::LireReferenceSansMarqueurs(Version, Josue, reference)
                                                         : data::LireReference(Version, Josue, reference);
    if (contenu.isNull())
        QVERIFY2(texte.isNull(), texte.constData());
    else if (contenu.isEmpty())
        QVERIFY2(texte.isEmpty(), texte.constData());
    else
        QVERIFY2(texte.contains(contenu), texte.constData());
    // The one-verse readers say the same.
    const int point = reference.indexOf('.');
    if (point < 0 || reference.contains('-'))
        return;
    const int chapitre = reference.left(point).toInt(), verset = reference.mid(point + 1).toInt();
    const QByteArray v = lecteur == "lié" ? data::LireVerset(conteneur, Josue, chapitre, verset)
        : lecteur == "sans encoche"       ? data::LireVersetSansEncoche(conteneur, Josue, chapitre, verset)
                                          : data::LireVersetSansMarqueurs(conteneur, Josue, chapitre, verset);
    QCOMPARE(v.isNull(), contenu.isNull());
}

QTEST_GUILESS_MAIN(TestVersetsVides)
#include "tst_versetsvides.moc"

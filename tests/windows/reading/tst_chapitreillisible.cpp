// A chapter that its version's container holds damaged (64 bytes zeroed
// inside it, the table whole; or its name in the table changed into one the
// readers never ask for, while the word index still names it) is said where
// it would stand: every page that would hold it carries one line in its
// place, so that the chapter before never runs into the one after without
// a word; the window says on its line which chapter of which module cannot
// be read; and a copy that would hold it is refused with the message that
// names it, for a copy without it, or with a line in its place, would be
// taken for the text. A commentary's chapter that cannot be read is said
// the same way, in its column or entry window, and refuses no copy of the
// text beside it.

#include "windows/reading/environnement.h"

#include "modules/dommages_test.h"
#include "modules/lecteurs.h"
#include "search/lancement.h"
#include "search/ui/fenrecherche.h"
#include "windows/comparison/fencommentaires.h"
#include "windows/comparison/fenpassage.h"
#include "windows/comparison/fenversions.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reading/fenlivre.h"
#include "windows/reading/fenverset.h"
#include "windows/reading/ligne.h"
#include "windows/reading/traiterlien.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSlider>
#include <QToolButton>
#include <QWebFrame>
#include <QWebView>

namespace {

const QByteArray Filtre = "111111111";

// The fixture Bible as version 31, Genesis 2 zeroed in its middle, or
// (`dommage` "nom") its name in the table changed into GEN/602.html.
bool Endommager(const QString& dommage = QStringLiteral("zéros"))
{
    const QString chemin = data::NomFichierVersion(31);
    const QByteArray octets = Lire(chemin);
    const QByteArray abime = dommage == QStringLiteral("nom") ? Renommer(octets, "GEN/002.html", "GEN/602.html")
                                                               : Zeros(octets, "GEN/002.html", 100, 64);
    return abime != octets && Ecrire(chemin, abime);
}

// The fixture commentary as commentary 26 (SCO), Genesis 2 zeroed inside
// its first entry.
bool EndommagerCommentaire()
{
    const QString chemin = data::NomFichierCommentaire(26);
    const QByteArray octets = Lire(chemin);
    const QByteArray abime = Zeros(octets, "GEN/002.html", 20, 10);
    return abime != octets && Ecrire(chemin, abime);
}

FenLecture* Ouvrir(const QString& genre)
{
    if (genre == "chapitre")
        return OuvrirFenChapitre(31, 1, 2, Filtre, 1, 0);
    if (genre == "livre")
        return OuvrirFenLivre(31, 1, Filtre, 1, 0);
    if (genre == "verset")
        return OuvrirFenVerset(31, 1, 2, 1, Filtre, 1, 0);
    if (genre == "passage")
        return OuvrirFenPassage(31, 1, 1, 4, 2, 1, Filtre, 1, 0);
    if (genre == "deux versions")
        return OuvrirFenVersions({31, 31}, 1, 2, Filtre, 0, false);
    if (genre == "résultat de recherche") {
        find::Demande demande;
        demande.version = 31;
        demande.mot = demande.texte = QStringLiteral("dieu");
        return OuvrirResultatsRecherche(demande, 31, {QStringLiteral("dieu")},
                                        {QStringLiteral("GEN2.1"), QStringLiteral("GEN1.1")});
    }
    return nullptr;
}

const char AvisGenese2[] = "Le chapitre « Genèse 2 » du module « King James Version (1769) » (bibles/KJV.xml) est "
                           "endommagé : cette fenêtre ne peut pas le montrer.";

// A window beside commentaries 2 and 26 (the second one installed), or the
// entry window of commentary 26, on Genesis 2.
FenLecture* OuvrirAvecCommentaire(const QString& genre)
{
    if (genre == "un commentaire")
        return OuvrirFenCommentaires(31, {26}, 1, 2, Filtre, 0, false);
    if (genre == "un commentaire, interlinéaire")
        return OuvrirFenCommentaires(31, {26}, 1, 2, Filtre, 0, true);
    if (genre == "deux commentaires")
        return OuvrirFenCommentaires(31, {2, 26}, 1, 2, Filtre, 0, false);
    if (genre == "deux commentaires, interlinéaire")
        return OuvrirFenCommentaires(31, {2, 26}, 1, 2, Filtre, 0, true);
    if (genre == "chapitre")
        return OuvrirFenChapitre(31, 1, 2, Filtre, 6, 0);
    if (genre == "livre")
        return OuvrirFenLivre(31, 1, Filtre, 6, 0);
    if (genre == "verset")
        return OuvrirFenVerset(31, 1, 2, 1, Filtre, 6, 0);
    if (genre == "entrée de commentaire")
        return qobject_cast<FenLecture*>(lien::OuvrirEntreeCommentaire(26, "GEN2.1"));
    return nullptr;
}

QString TexteVue(FenLecture* f)
{
    return f->Vue()->page()->mainFrame()->toPlainText();
}

} // namespace

class TestChapitreIllisible : public QObject
{
    Q_OBJECT
private slots:
    void ditOuIlSerait_data();
    void ditOuIlSerait();
    void curseur();
    void copieRefusee_data();
    void copieRefusee();
    void copieDUnChapitreSain();
    void commentaireIllisible_data();
    void commentaireIllisible();
    void copieACoteDUnCommentaireIllisible();
};

void TestChapitreIllisible::ditOuIlSerait_data()
{
    QTest::addColumn<QString>("dommage");
    QTest::addColumn<QString>("genre");
    // What the page still shows of the chapters around (none for the
    // windows of Genesis 2 alone).
    QTest::addColumn<QStringList>("autour");
    for (const QString dommage : {"zéros", "nom"}) {
        const QString d = dommage == "nom" ? ", nom de la table changé" : "";
        QTest::newRow(qPrintable("chapitre" + d)) << dommage << "chapitre" << QStringList();
        QTest::newRow(qPrintable("livre" + d)) << dommage << "livre" << QStringList{"Au commencement"};
        QTest::newRow(qPrintable("verset" + d)) << dommage << "verset" << QStringList();
        QTest::newRow(qPrintable("passage sur deux chapitres" + d))
            << dommage << "passage" << QStringList{"Dieu vit que la lumière"};
        QTest::newRow(qPrintable("deux versions" + d)) << dommage << "deux versions" << QStringList();
        QTest::newRow(qPrintable("résultat de recherche" + d)) << dommage << "résultat de recherche" << QStringList();
    }
}

void TestChapitreIllisible::ditOuIlSerait()
{
    QFETCH(QString, dommage);
    QFETCH(QString, genre);
    QFETCH(QStringList, autour);
    Environnement env;
    QVERIFY(Endommager(dommage));
    FenLecture* f = Ouvrir(genre);
    QVERIFY(f);
    const QString ligne = QString::fromUtf8(data::LigneChapitreIllisible(1, 2));
    QVERIFY(ligne.contains("Le chapitre « Genèse 2 » ne peut pas être lu"));
    // The page holds the line where the chapter would stand, once in each
    // column of a comparison.
    const QString page = QString::fromUtf8(env.Lire(f->Page()));
    QCOMPARE(page.count(ligne), genre == "deux versions" ? 2 : 1);
    for (const QString& t : autour)
        QVERIFY2(page.contains(t), qPrintable(t));
    QTRY_VERIFY(TexteVue(f).contains("Le chapitre « Genèse 2 » ne peut pas être lu : le fichier du module est "
                                     "endommagé."));
    // The window's line names the chapter and the module's file.
    QTRY_COMPARE(f->Ligne()->Texte(), QString::fromUtf8(AvisGenese2));
    QVERIFY(f->Ligne()->isVisible() || !f->isVisible());
    QCOMPARE(env.messages, QStringList());
}

// The line follows the page: said on the damaged chapter, gone on the next.
void TestChapitreIllisible::curseur()
{
    Environnement env;
    QVERIFY(Endommager());
    FenChapitre* f = OuvrirFenChapitre(31, 1, 1, Filtre, 1, 0);
    QVERIFY(f);
    QTRY_VERIFY(TexteVue(f).contains("Au commencement"));
    QVERIFY(f->Ligne()->Texte().isEmpty());
    f->Curseur()->setValue(f->Curseur()->value() + 1);
    QTRY_COMPARE(f->Ligne()->Texte(), QString::fromUtf8(AvisGenese2));
    QVERIFY(QString::fromUtf8(env.Lire(f->Page())).contains(QString::fromUtf8(data::LigneChapitreIllisible(1, 2))));
    f->Curseur()->setValue(f->Curseur()->value() - 1);
    QTRY_VERIFY(TexteVue(f).contains("Au commencement"));
    QTRY_VERIFY(f->Ligne()->Texte().isEmpty() || f->Ligne()->isHidden());
    QCOMPARE(env.messages, QStringList());
}

void TestChapitreIllisible::copieRefusee_data()
{
    QTest::addColumn<QString>("dommage");
    QTest::addColumn<QString>("genre");
    for (const QString dommage : {"zéros", "nom"}) {
        const QString d = dommage == "nom" ? ", nom de la table changé" : "";
        QTest::newRow(qPrintable("chapitre" + d)) << dommage << "chapitre";
        QTest::newRow(qPrintable("livre" + d)) << dommage << "livre";
        QTest::newRow(qPrintable("verset" + d)) << dommage << "verset";
        QTest::newRow(qPrintable("passage sur deux chapitres" + d)) << dommage << "passage";
        QTest::newRow(qPrintable("deux versions" + d)) << dommage << "deux versions";
    }
}

// The copy button of a window whose text holds the damaged chapter: the
// message names it, and the clipboard keeps what it held.
void TestChapitreIllisible::copieRefusee()
{
    QFETCH(QString, dommage);
    QFETCH(QString, genre);
    Environnement env;
    QVERIFY(Endommager(dommage));
    FenLecture* f = Ouvrir(genre);
    QVERIFY(f);
    QVERIFY(f->BoutonCopie());
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    env.messages.clear();
    f->BoutonCopie()->click();
    QCOMPARE(env.messages, QStringList{data::MessageChapitreIllisible(31, 1, 2)});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("avant"));
}

// A sound chapter of the same module copies as before.
void TestChapitreIllisible::copieDUnChapitreSain()
{
    Environnement env;
    QVERIFY(Endommager());
    FenChapitre* f = OuvrirFenChapitre(31, 1, 1, Filtre, 1, 0);
    QVERIFY(f);
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    f->BoutonCopie()->click();
    QCOMPARE(env.messages, QStringList{QString::fromUtf8("CHAPITRE COPIÉ DANS LE PRESSE-PAPIERS !")});
    QVERIFY(QGuiApplication::clipboard()->text().contains("Au commencement"));
}

void TestChapitreIllisible::commentaireIllisible_data()
{
    QTest::addColumn<QString>("genre");
    // Whether the page also shows the entries of commentary 2, which reads.
    QTest::addColumn<bool>("autre");
    QTest::newRow("un commentaire") << "un commentaire" << false;
    QTest::newRow("un commentaire, interlinéaire") << "un commentaire, interlinéaire" << false;
    QTest::newRow("deux commentaires, le second endommagé") << "deux commentaires" << true;
    QTest::newRow("deux commentaires, interlinéaire") << "deux commentaires, interlinéaire" << true;
    QTest::newRow("chapitre à côté du commentaire") << "chapitre" << false;
    QTest::newRow("livre à côté du commentaire") << "livre" << false;
    QTest::newRow("verset à côté du commentaire") << "verset" << false;
    QTest::newRow("entrée de commentaire") << "entrée de commentaire" << false;
}

// A commentary chapter that cannot be read out of a damaged commentary: its
// column, or the entry window, shows the line a Bible's chapter gets, once,
// beside the text of the chapter; the window's line names the chapter and
// the commentary's file.
void TestChapitreIllisible::commentaireIllisible()
{
    QFETCH(QString, genre);
    QFETCH(bool, autre);
    Environnement env({31}, {2, 26});
    QVERIFY(EndommagerCommentaire());
    FenLecture* f = OuvrirAvecCommentaire(genre);
    QVERIFY(f);
    const QString ligne = QString::fromUtf8(data::LigneChapitreIllisible(1, 2));
    const QString page = QString::fromUtf8(env.Lire(f->Page()));
    QCOMPARE(page.count(ligne), 1);
    if (genre != "entrée de commentaire")
        QVERIFY(page.contains("Ainsi furent achevés"));
    // The other commentary's entries of the chapter, which reads.
    QCOMPARE(page.contains("une fatigue"), autre);
    QTRY_VERIFY(TexteVue(f).contains("Le chapitre « Genèse 2 » ne peut pas être lu : le fichier du module est "
                                     "endommagé."));
    const QString avis = QStringLiteral("Le chapitre « Genèse 2 » du module « %1 » (commentaires/SCO.xml) est "
                                        "endommagé : cette fenêtre ne peut pas le montrer.")
                             .arg(data::NomCommentaire(26));
    QTRY_COMPARE(f->Ligne()->Texte(), avis);
    QCOMPARE(env.messages, QStringList());
}

// The text beside a damaged commentary copies as before: a commentary's
// chapter is none of the copy.
void TestChapitreIllisible::copieACoteDUnCommentaireIllisible()
{
    Environnement env({31}, {2, 26});
    QVERIFY(EndommagerCommentaire());
    FenLecture* f = OuvrirAvecCommentaire("chapitre");
    QVERIFY(f);
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    f->BoutonCopie()->click();
    QCOMPARE(env.messages, QStringList{QString::fromUtf8("CHAPITRE COPIÉ DANS LE PRESSE-PAPIERS !")});
    QVERIFY(QGuiApplication::clipboard()->text().contains("Ainsi furent achevés"));
}

QTEST_MAIN(TestChapitreIllisible)
#include "tst_chapitreillisible.moc"

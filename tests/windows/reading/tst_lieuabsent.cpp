// A window on a place that its version does not hold (the fixture Bible
// has Genesis 1 and 2 and Jude: Genesis 3, Genesis 2.4 and Exodus are
// places it lacks) shows one sentence that says so where the text would
// stand, once in each column of a comparison, and its copy button says the
// same instead of copying, the clipboard keeping what it held. It is no
// damage: the window's line stays silent.

#include "windows/reading/environnement.h"

#include "search/lancement.h"
#include "search/ui/fenrecherche.h"
#include "windows/comparison/fenpassage.h"
#include "windows/comparison/fenreference.h"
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

FenLecture* Ouvrir(const QString& genre)
{
    if (genre == "chapitre")
        return OuvrirFenChapitre(31, 1, 3, Filtre, 1, 0);
    if (genre == "chapitre avec les notes")
        return OuvrirFenChapitre(31, 1, 3, Filtre, 3, 1);
    if (genre == "livre")
        return OuvrirFenLivre(31, 2, Filtre, 1, 0);
    if (genre == "verset")
        return OuvrirFenVerset(31, 1, 2, 4, Filtre, 1, 0);
    if (genre == "passage")
        return OuvrirFenPassage(31, 1, 3, 1, 3, 5, Filtre, 1, 0);
    if (genre == "référence")
        return qobject_cast<FenLecture*>(lien::OuvrirReference(31, "GEN3.16", Filtre, 0));
    if (genre == "deux versions")
        return OuvrirFenVersions({31, 31}, 1, 3, Filtre, 0, false);
    if (genre == "résultat de recherche") {
        find::Demande demande;
        demande.version = 31;
        demande.mot = demande.texte = QStringLiteral("dieu");
        return OuvrirResultatsRecherche(demande, 31, {QStringLiteral("dieu")}, {QStringLiteral("GEN3.1")});
    }
    return nullptr;
}

QString TexteVue(FenLecture* f)
{
    return f->Vue()->page()->mainFrame()->toPlainText();
}

} // namespace

class TestLieuAbsent : public QObject
{
    Q_OBJECT
private slots:
    void ditCeQuiManque_data();
    void ditCeQuiManque();
    void curseur();
};

void TestLieuAbsent::ditCeQuiManque_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("lieu");      // "<genre> « <place> »" as the sentence names it
    QTest::addColumn<int>("colonnes");      // how many times the page says it
    QTest::addColumn<QString>("refus");     // the copy's message; none for a window without copy
    const QString kjv = QStringLiteral("LA BIBLE « King James Version (1769) » NE CONTIENT PAS LE ");
    QTest::newRow("chapitre") << "chapitre" << "chapitre « Genèse 3 »" << 1 << kjv + "CHAPITRE « Genèse 3 » !";
    QTest::newRow("chapitre avec les notes")
        << "chapitre avec les notes" << "chapitre « Genèse 3 »" << 1 << kjv + "CHAPITRE « Genèse 3 » !";
    QTest::newRow("livre") << "livre" << "livre « Exode »" << 1 << kjv + "LIVRE « Exode » !";
    QTest::newRow("verset") << "verset" << "verset « Genèse 2.4 »" << 1 << kjv + "VERSET « Genèse 2.4 » !";
    QTest::newRow("passage") << "passage" << "passage « Genèse 3.1-5 »" << 1 << kjv + "PASSAGE « Genèse 3.1-5 » !";
    QTest::newRow("référence") << "référence" << "verset « Genèse 3.16 »" << 1 << kjv + "VERSET « Genèse 3.16 » !";
    QTest::newRow("deux versions") << "deux versions" << "chapitre « Genèse 3 »" << 2
                                   << kjv + "CHAPITRE « Genèse 3 » !";
    QTest::newRow("résultat de recherche") << "résultat de recherche" << "verset « Genèse 3.1 »" << 1 << QString();
}

void TestLieuAbsent::ditCeQuiManque()
{
    QFETCH(QString, genre);
    QFETCH(QString, lieu);
    QFETCH(int, colonnes);
    QFETCH(QString, refus);
    Environnement env;
    FenLecture* f = Ouvrir(genre);
    QVERIFY(f);
    const QString phrase = QStringLiteral("La version « King James Version (1769) » ne contient pas le %1.").arg(lieu);
    QCOMPARE(QString::fromUtf8(env.Lire(f->Page())).count(phrase), colonnes);
    QTRY_VERIFY(TexteVue(f).contains(phrase));
    // No damage to tell.
    QVERIFY(f->Ligne()->Texte().isEmpty());
    QCOMPARE(env.messages, QStringList());
    if (refus.isEmpty())
        return;
    // The real copy button: the message, and the clipboard as it was.
    QVERIFY(f->BoutonCopie());
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    f->BoutonCopie()->click();
    QCOMPARE(env.messages, QStringList{refus});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("avant"));
}

// The slider from a chapter the version holds to one it lacks and back:
// the sentence comes and goes with the page, and the copy follows it.
void TestLieuAbsent::curseur()
{
    Environnement env;
    FenChapitre* f = OuvrirFenChapitre(31, 1, 2, Filtre, 1, 0);
    QVERIFY(f);
    QTRY_VERIFY(TexteVue(f).contains("Ainsi furent achevés"));
    f->Curseur()->setValue(f->Curseur()->value() + 1);
    QTRY_VERIFY(TexteVue(f).contains("ne contient pas le chapitre « Genèse 3 »"));
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    f->BoutonCopie()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("avant"));
    f->Curseur()->setValue(f->Curseur()->value() - 1);
    QTRY_VERIFY(TexteVue(f).contains("Ainsi furent achevés"));
    QVERIFY(!TexteVue(f).contains("ne contient pas"));
    env.messages.clear();
    f->BoutonCopie()->click();
    QCOMPARE(env.messages, QStringList{QString::fromUtf8("CHAPITRE COPIÉ DANS LE PRESSE-PAPIERS !")});
    QVERIFY(QGuiApplication::clipboard()->text().contains("Ainsi furent achevés"));
}

QTEST_MAIN(TestLieuAbsent)
#include "tst_lieuabsent.moc"

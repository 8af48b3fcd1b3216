// A page that cannot be written (a full disk, a file-size limit): the
// folder's message is given once in the run, and from then on the window
// whose page could not be written says why on its line, every time, rather
// than showing a blank page under a new title or opening nothing.

#include "windows/reading/environnement.h"

#include "windows/comparison/fenreference.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reading/ligne.h"

#include <QWebFrame>
#include <QWebView>

namespace {

const QString pageNonEcrite = "La page de cette fenêtre n'a pas pu être écrite dans le dossier des ressources : "
                              "la taille permise aux fichiers est dépassée.";

} // namespace

class TestDisquePlein : public QObject
{
    Q_OBJECT
private slots:
    void chaqueFois();
    void referenceSaisie();
};

void TestDisquePlein::chaqueFois()
{
    Environnement env;
    FenChapitre* fenetre = OuvrirFenChapitre(31, 1, 12, "111111111", 1, 1);
    QVERIFY(fenetre);
    QTRY_COMPARE(fenetre->windowTitle(), QString("Genèse 12 (King James Version (1769)) (chapitre)"));
    QCOMPARE(fenetre->Ligne()->Texte(), QString());
    {
        LimiteTailleFichiers plein(0);
        QVERIFY(plein.active);
        fenetre->Forward();
        QTRY_COMPARE(fenetre->Ligne()->Texte(), pageNonEcrite);
        // The page of Genesis 12 is not left under it.
        QTRY_VERIFY(fenetre->Vue()->page()->mainFrame()->toPlainText().isEmpty());
        // The second failure is said as the first.
        fenetre->CacherLigne();
        fenetre->Forward();
        QTRY_COMPARE(fenetre->Ligne()->Texte(), pageNonEcrite);
        QTest::qWait(100);
        QCOMPARE(fenetre->Ligne()->Texte(), pageNonEcrite);
    }
    // The folder's message, once.
    QTest::qWait(50);
    QCOMPARE(env.messages, QStringList{outils::MessageEcritureImpossible()});
    // With room on the disk again, the next page shows and the line goes.
    fenetre->Forward();
    QTRY_COMPARE(fenetre->windowTitle(), QString("Genèse 15 (King James Version (1769)) (chapitre)"));
    QTRY_COMPARE(fenetre->Ligne()->Texte(), QString());
}

void TestDisquePlein::referenceSaisie()
{
    // A reference typed on a full disk opens its window, which says why
    // its page is missing; a reference refused opens nothing, after its
    // own message.
    Environnement env;
    FenReference* fenetre = nullptr;
    {
        LimiteTailleFichiers plein(0);
        QVERIFY(plein.active);
        fenetre = OuvrirReferenceSaisie("Jean 3.16");
    }
    QVERIFY(fenetre);
    QTRY_COMPARE(fenetre->Ligne()->Texte(), pageNonEcrite);
    QVERIFY(!OuvrirReferenceSaisie("Jean 3.20-3.10"));
    QTest::qWait(50);
    QCOMPARE(env.messages.size(), 2);
    QVERIFY(env.messages.contains("PREMIER NUMÉRO DE VERSET SUPÉRIEUR AU DEUXIÈME !"));
    QVERIFY(env.messages.contains(outils::MessageEcritureImpossible()));
    QCOMPARE(env.SousFenetres().size(), 1);
}

QTEST_MAIN(TestDisquePlein)
#include "tst_disqueplein.moc"

// The keys of a reading window answer whatever its width: a narrow window
// puts the last controls of its tool bar in the overflow, where they are
// hidden, and back (Alt+M), forward (Alt+P) and print (Ctrl+P) still do
// what their buttons do, as Alt+R and Alt+V still step through the
// versions or modules; each window kind that has them.

#include "windows/reading/environnement.h"
#include "windows/reading/impression_test.h"

#include "library/ui/fenbibleunan.h"
#include "search/lancement.h"
#include "search/ui/fenrecherche.h"
#include "windows/comparison/fencommentaires.h"
#include "windows/comparison/fenversions.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reading/fenlivre.h"
#include "windows/reading/fenverset.h"
#include "windows/reading/traiterlien.h"

#include <QToolBar>
#include <QToolButton>
#include <QWebView>

namespace {

// A window of kind `genre` on the fixture Bible (versions 31 and 60) and
// the commentaries 12 and 26, the notes shown.
FenLecture* Ouvrir(const QString& genre)
{
    const QByteArray filtre = "111111111";
    if (genre == QStringLiteral("chapitre"))
        return OuvrirFenChapitre(31, 1, 1, filtre, 1, 1);
    if (genre == QStringLiteral("livre"))
        return OuvrirFenLivre(31, 1, filtre, 1, 1);
    if (genre == QStringLiteral("verset"))
        return OuvrirFenVerset(31, 1, 1, 1, filtre, 1, 1);
    if (genre == QStringLiteral("versions"))
        return OuvrirFenVersions({31, 60}, 1, 1, filtre, 1, false);
    if (genre == QStringLiteral("commentaire"))
        return OuvrirFenCommentaires(31, {26}, 1, 1, filtre, 1, false);
    if (genre == QStringLiteral("deux commentaires"))
        return OuvrirFenCommentaires(31, {12, 26}, 1, 1, filtre, 1, false);
    if (genre == QStringLiteral("résultats")) {
        find::Demande demande;
        demande.version = 31;
        demande.mot = demande.texte = QStringLiteral("dieu");
        return OuvrirResultatsRecherche(demande, 31, {QStringLiteral("dieu")},
                                        {QStringLiteral("GEN1.1"), QStringLiteral("GEN1.2")});
    }
    if (genre == QStringLiteral("la Bible en un an"))
        return OuvrirFenBibleUnAn(31, 1);
    if (genre == QStringLiteral("entrée de commentaire"))
        return qobject_cast<FenLecture*>(lien::OuvrirEntreeCommentaire(26, "GEN1.1"));
    return nullptr;
}

// The tool button that `touches` clicks; null when there is none.
QToolButton* Bouton(FenLecture* fenetre, const char* touches)
{
    for (QToolButton* b : fenetre->BarreOutils()->findChildren<QToolButton*>()) {
        if (b->property(FenLecture::ProprieteRaccourci).value<QKeySequence>() == QKeySequence(touches))
            return b;
    }
    return nullptr;
}

// The key as the user gives it, to the control that has the focus.
void Appuyer(Qt::Key touche, Qt::KeyboardModifiers modificateurs)
{
    QWidget* cible = QApplication::focusWidget();
    QVERIFY(cible);
    QTest::keyClick(cible, touche, modificateurs);
}

// The window alone in a subwindow `largeur` pixels wide of a main window
// shown and active, the focus in its page, as after a click there.
bool Montrer(Environnement& env, FenLecture* fenetre, int largeur)
{
    env.principale->resize(qMax(1000, largeur + 100), 700);
    env.principale->show();
    auto* sous = qobject_cast<QMdiSubWindow*>(fenetre->parentWidget());
    if (!sous || !QTest::qWaitForWindowExposed(env.principale.get()))
        return false;
    sous->setGeometry(0, 0, largeur, 400);
    zoneCentrale->setActiveSubWindow(sous);
    env.principale->activateWindow();
    if (!QTest::qWaitForWindowActive(env.principale.get()))
        return false;
    fenetre->Vue()->setFocus();
    return QTest::qWaitFor([&] { return QApplication::focusWidget() == fenetre->Vue(); });
}

QByteArray Page(const FenLecture* fenetre)
{
    return Lire(resDir + QLatin1Char('/') + fenetre->Page());
}

} // namespace

class TestRaccourcis : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { closeWindows = false; }

    void fenetreEtroite_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<bool>("retourAvance");
        QTest::addColumn<bool>("precedentSuivant");
        QTest::addColumn<bool>("impression");
        QTest::newRow("chapitre") << "chapitre" << true << true << true;
        QTest::newRow("livre") << "livre" << true << true << true;
        QTest::newRow("verset") << "verset" << true << true << true;
        QTest::newRow("versions") << "versions" << true << true << true;
        QTest::newRow("commentaire") << "commentaire" << true << true << true;
        QTest::newRow("deux commentaires") << "deux commentaires" << true << true << true;
        QTest::newRow("résultats") << "résultats" << true << true << true;
        QTest::newRow("la Bible en un an") << "la Bible en un an" << true << true << true;
        // Alt+R and Alt+V step through the commentaries there.
        QTest::newRow("entrée de commentaire") << "entrée de commentaire" << false << true << true;
    }
    void fenetreEtroite()
    {
        QFETCH(QString, genre);
        QFETCH(bool, retourAvance);
        QFETCH(bool, precedentSuivant);
        QFETCH(bool, impression);
        Environnement env({31, 60}, {12, 26});
        FenLecture* fenetre = Ouvrir(genre);
        QVERIFY2(fenetre, qPrintable(env.messages.join(QLatin1Char('|'))));
        // Narrow: the combos leave no room for the buttons.
        QVERIFY(Montrer(env, fenetre, 180));

        if (retourAvance) {
            QToolButton* avance = Bouton(fenetre, "Alt+P");
            QToolButton* retour = Bouton(fenetre, "Alt+M");
            QVERIFY(avance && retour);
            QTRY_VERIFY2(!avance->isVisible(), "the forward button is not in the overflow");
            const QByteArray depart = Page(fenetre);
            Appuyer(Qt::Key_P, Qt::AltModifier);
            QTRY_VERIFY(Page(fenetre) != depart);
            Appuyer(Qt::Key_M, Qt::AltModifier);
            QTRY_COMPARE(Page(fenetre), depart);
        }
        if (precedentSuivant) {
            const QByteArray depart = Page(fenetre);
            Appuyer(Qt::Key_V, Qt::AltModifier);
            QTRY_VERIFY(Page(fenetre) != depart);
            Appuyer(Qt::Key_R, Qt::AltModifier);
            QTRY_COMPARE(Page(fenetre), depart);
        }
        if (impression) {
            QToolButton* imprimer = Bouton(fenetre, "Ctrl+P");
            QVERIFY(imprimer);
            QTRY_VERIFY(!imprimer->isVisible());
            QCOMPARE(TitreDialogueImpression([] { Appuyer(Qt::Key_P, Qt::ControlModifier); }),
                     QString("Impression"));
        }
        QCOMPARE(env.messages, QStringList());
    }

    // A button that cannot act (nothing to print, nothing further) is not
    // clicked by its key either; and with the buttons in sight the key
    // acts once, not once for the button and once for the window.
    void boutonInactif()
    {
        Environnement env({31});
        FenChapitre* fenetre = OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
        QVERIFY(fenetre);
        QVERIFY(Montrer(env, fenetre, 1500));
        QToolButton* avance = Bouton(fenetre, "Alt+P");
        QVERIFY(avance);
        QTRY_VERIFY(avance->isVisible());
        Appuyer(Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(fenetre->Chapitre(), 2);
        QTest::qWait(50);
        QCOMPARE(fenetre->Chapitre(), 2);
        avance->setEnabled(false);
        Appuyer(Qt::Key_P, Qt::AltModifier);
        QTest::qWait(50);
        QCOMPARE(fenetre->Chapitre(), 2);
        QCOMPARE(env.messages, QStringList());
    }
};

QTEST_MAIN(TestRaccourcis)
#include "tst_raccourcis.moc"

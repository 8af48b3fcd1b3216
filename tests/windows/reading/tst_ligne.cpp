// The line a reading window shows above its view: one sentence, at most one
// button that does what it offers, gone when a new page loads; in the
// pages' font and size, whole at every text size in a narrow window.

#include "windows/reading/environnement.h"

#include "runtime/polices.h"
#include "windows/reading/ligne.h"
#include "windows/reference/fenwebimprimer.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QWebView>

class TestLigne : public QObject
{
    Q_OBJECT
private slots:
    void montrerCacher();
    void tailles_data();
    void tailles();
};

namespace {

FenWebImprimer* Fenetre()
{
    Ecrire(resDir + "/7.html", "<html><head><title>Sept</title></head><body>sept</body></html>");
    auto* f = new FenWebImprimer("7.html", 7);
    f->resize(400, 500);
    f->show();
    return f;
}

} // namespace

void TestLigne::montrerCacher()
{
    Environnement env;
    std::unique_ptr<FenWebImprimer> f(Fenetre());
    QTRY_COMPARE(f->windowTitle(), QString("Sept"));
    LigneAvis* ligne = f->Ligne();
    QVERIFY(ligne->isHidden());
    QVERIFY(ligne->Texte().isEmpty());
    QVERIFY(!ligne->Bouton());

    int faits = 0;
    f->MontrerLigne(QString::fromUtf8("Une phrase à dire."), "Faire", [&] { ++faits; });
    QVERIFY(!ligne->isHidden());
    QCOMPARE(ligne->Texte(), QString::fromUtf8("Une phrase à dire."));
    QVERIFY(ligne->Bouton());
    QCOMPARE(ligne->Bouton()->text(), QString("Faire"));
    ligne->Bouton()->click();
    QCOMPARE(faits, 1);

    // Another sentence replaces it, without a button of its own.
    f->MontrerLigne("Une autre.");
    QCOMPARE(ligne->Texte(), QString("Une autre."));
    QVERIFY(!ligne->Bouton());

    // A new page: the line goes.
    QSignalSpy fin(f->Vue(), &QWebView::loadFinished);
    f->Vue()->reload();
    QVERIFY(fin.wait(10000));
    QVERIFY(ligne->isHidden());
    QVERIFY(ligne->Texte().isEmpty());

    f->MontrerLigne("Encore.", "Faire", [&] { ++faits; });
    f->CacherLigne();
    QVERIFY(ligne->isHidden());
    QCOMPARE(faits, 1);
}

void TestLigne::tailles_data()
{
    QTest::addColumn<int>("taille");
    for (int t = 1; t <= 12; ++t)
        QTest::newRow(qPrintable(QString::number(t))) << t;
}

void TestLigne::tailles()
{
    QFETCH(int, taille);
    Environnement env;
    std::unique_ptr<FenWebImprimer> f(Fenetre());
    f->MontrerLigne(QString::fromUtf8(
                        "Cette page n'a pas fini de se charger lors de la dernière exécution : elle n'a pas été rechargée."),
                    "Charger la page", [] {});
    selections.selectedTaille = taille;
    f->UpdatePolice();
    auto* texte = f->Ligne()->findChild<QLabel*>();
    QVERIFY(texte);
    QCOMPARE(texte->font().pixelSize(), TaillePolice(taille));
    QCOMPARE(f->Ligne()->Bouton()->font().pixelSize(), TaillePolice(taille));
    QTRY_VERIFY(texte->width() > 0);
    QCoreApplication::processEvents();
    // The sentence wraps within the narrow window, none of it cut.
    QVERIFY2(texte->height() >= texte->heightForWidth(texte->width()),
             qPrintable(QStringLiteral("%1 < %2").arg(texte->height()).arg(texte->heightForWidth(texte->width()))));
    QVERIFY(f->Ligne()->geometry().right() <= f->width());
    // The button too, whole, within the line.
    QPushButton* bouton = f->Ligne()->Bouton();
    QVERIFY(f->Ligne()->rect().contains(bouton->geometry()));
    QVERIFY(bouton->width() >= bouton->sizeHint().width());
}

QTEST_MAIN(TestLigne)
#include "tst_ligne.moc"

// The grouped hits of a word found in every verse of a module whose author
// left two thousand formatting tags open in each, each with attributes of
// its own: the window shows its page, every hit's text in it, its tags
// nesting no deeper than a piece's limit. The web view took minutes for a
// page of a hundred such hits, the tags piling up from hit to hit;
// bench_ui_imbrication times such pages.

#include "search/ui/recherche_test.h"

#include "modules/filtre.h"
#include "search/lancement.h"
#include "search/ui/fenrecherche.h"

#include <QSignalSpy>

namespace {

constexpr int Balises = 2000;

// Genesis 1 to 3 (80 verses), each verse its tags, then the searched word
// and its own text.
QString SourceHostile(const QString& dossier)
{
    const QString source = dossier + "/hostile";
    const int versets[] = {31, 25, 24};
    int numero = 0;
    for (int c = 1; c <= 3; ++c) {
        QByteArray chapitre = "<p>";
        for (int v = 1; v <= versets[c - 1]; ++v) {
            chapitre += "<v/><span class=\"vn\">" + QByteArray::number(v) + "</span>";
            for (int k = 0; k < Balises; ++k)
                chapitre += "<b class=\"k" + QByteArray::number(++numero) + "\">";
            chapitre += " zorglub V" + QByteArray::number(c) + "." + QByteArray::number(v) + " ";
        }
        chapitre += "</p>\n";
        if (!Ecrire(source + QString("/GEN/%1.html").arg(c, 3, 10, QLatin1Char('0')), chapitre))
            return QString();
    }
    return source;
}

} // namespace

class TestResultatsProfonds : public QObject
{
    Q_OBJECT
private slots:
    void regroupes();
};

void TestResultatsProfonds::regroupes()
{
    QTemporaryDir dossier;
    const QString source = SourceHostile(dossier.path());
    QVERIFY(!source.isEmpty());
    EnvironnementRecherche env({"MAR"}, {source});
    const find::Demande d = find::DemandeSaisie(env.versions.first(), "zorglub", 1, 1, 2, false);
    QStringList mots, refs;
    QVERIFY(find::Rechercher(d.version, d.texte, d.option, d.gamme, mots, refs));
    QCOMPARE(refs.size(), 80);

    FenLecture* fenetre = OuvrirResultatsRecherche(d, d.version, mots, refs);
    QVERIFY(fenetre && fenetre->Vue());
    QSignalSpy charge(fenetre->Vue(), &QWebView::loadFinished);
    QVERIFY(charge.wait(60000));
    // Laid out and painted, as the window shows it.
    QWebFrame* cadre = fenetre->Vue()->page()->mainFrame();
    cadre->contentsSize();
    fenetre->Vue()->grab();

    const QString texte = cadre->toPlainText();
    const int versets[] = {31, 25, 24};
    for (int c = 1; c <= 3; ++c) {
        for (int v = 1; v <= versets[c - 1]; ++v) {
            const QString verset = QString(" V%1.%2").arg(c).arg(v);
            QVERIFY2(texte.contains(verset), qPrintable(verset));
        }
    }
    const QByteArray page = env.Lire(fenetre->Page());
    QVERIFY(data::ProfondeurImbrication(page) <= data::ImbricationPieceMax + 8);
}

QTEST_MAIN(TestResultatsProfonds)
#include "tst_resultatsprofonds.moc"

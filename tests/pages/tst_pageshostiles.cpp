// Pages that set many pieces of module text one after the other (grouped
// hits, comparisons, references in several parts, commentaries, the
// reading plan, the search in a library book), over modules whose every
// verse, entry and block leaves two thousand formatting tags open, each
// with attributes of its own so that the web engine caps none of them.
// Each piece is bounded on its own by the display filter; unbalanced, the
// pieces of a page piled up to tens of thousands of open elements, which
// the web view takes minutes to lay out. The page as a whole nests no
// deeper than one piece may, plus the page's own few levels, and every
// verse's text is there.

#include "library/catalogue_livres.h"
#include "library/plan.h"
#include "modules/compilateur.h"
#include "modules/filtre.h"
#include "pages/commentaires.h"
#include "pages/pagesreferences.h"
#include "pages/speciales.h"
#include "pages/versions.h"
#include "runtime/horloge.h"
#include "search/recherche_livre.h"

#include "pages/pages_test.h"

#include <QtTest>

namespace {

constexpr int Balises = 2000;
constexpr int Versets = 12;
// A library book of the catalog, of two pages, compiled by the test.
constexpr int Livre = 416;

// `Balises` formatting tags left open, each of its own class.
QByteArray Ouvertes(const QByteArray& prefixe)
{
    static int numero = 0;
    QByteArray t;
    for (int k = 0; k < Balises; ++k)
        t += "<b class=\"" + prefixe + QByteArray::number(++numero) + "\">";
    return t;
}

// Verse v of chapter c: the tags, then its text `lettre` + "c.v".
QByteArray Texte(char lettre, int c, int v)
{
    return QByteArray(1, lettre) + QByteArray::number(c) + "." + QByteArray::number(v);
}

QByteArray ChapitreHostile(char lettre, int c)
{
    QByteArray t = "<p>";
    for (int v = 1; v <= Versets; ++v)
        t += Verset(v, Ouvertes(QByteArray(1, lettre)) + " " + Texte(lettre, c, v) + " ");
    return t + "</p>\n";
}

QStringList TextesChapitre(char lettre, int c, int premier = 1, int dernier = Versets)
{
    QStringList textes;
    for (int v = premier; v <= dernier; ++v)
        textes << QString::fromLatin1(" " + Texte(lettre, c, v) + " ");
    return textes;
}

enum Page {
    Regroupes,
    Passage,
    Versions2,
    Versions2Interlineaires,
    Versions4,
    ReferenceChapitres,
    ReferenceVersets,
    Commentaire,
    CommentaireInterlineaire,
    PassageCommentaire,
    ReferenceCommentaire,
    LivreCommentaire,
    PlanDeLecture,
    RechercheLivre,
};

} // namespace

Q_DECLARE_METATYPE(Page)

class TestPagesHostiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void pages_data();
    void pages();

private:
    Ressources ressources;
};

void TestPagesHostiles::initTestCase()
{
    QVERIFY(ressources.installer());
    // Genesis 1 and 2 and the first readings of the plan's first day.
    const int chapitres[][2] = {{1, 1}, {1, 2}, {19, 1}, {20, 1}, {41, 1}};
    QList<Ressources::ChapitreSource> kjv, web;
    for (const auto& c : chapitres) {
        kjv.append({c[0], c[1], ChapitreHostile('T', c[1])});
        web.append({c[0], c[1], ChapitreHostile('W', c[1])});
    }
    QVERIFY(Ressources::bible(KJV, kjv));
    QVERIFY(Ressources::bible(WEB, web));
    QByteArray entrees;
    for (int v = 1; v <= Versets; ++v)
        entrees += EntreeCommentaire(v, Ouvertes("E") + " " + Texte('E', 1, v) + " ");
    QVERIFY(Ressources::commentaire(SCO, {{1, 1, entrees}}));

    // The library book: two pages of six blocks.
    const QString source = ressources.chemin() + "/livre";
    QVERIFY(Ecrire(source + "/index.html", "<h1>Livre</h1>\n"));
    for (int p = 1; p <= 2; ++p) {
        QByteArray page;
        for (int b = 1; b <= 6; ++b)
            page += "<p>" + Ouvertes("L") + " lumière " + Texte('L', p, b) + " </p>\n";
        QVERIFY(Ecrire(source + QString("/%1.html").arg(p, 3, 10, QLatin1Char('0')), page));
    }
    QStringList fichiers;
    outils::ListeFichiersCompilation(source, fichiers);
    QCOMPARE(outils::Compilation(4, false, data::NomFichierBook(Livre), source, fichiers), 0);
}

void TestPagesHostiles::init()
{
    ReinitialiserGlobales();
    InitialiserDossiers(ressources.chemin() + "/bin");
}

void TestPagesHostiles::pages_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<int>("borne");
    QTest::addColumn<QStringList>("textes");

    const int pieces = data::ImbricationPieceMax + 8;
    const QStringList genese = TextesChapitre('T', 1) + TextesChapitre('T', 2);
    QTest::newRow("versets regroupés") << Regroupes << pieces << genese;
    // One piece: the display filter bounds it as the chapter window.
    QTest::newRow("passage") << Passage << data::ImbricationMax + 3 << genese;
    QTest::newRow("2 versions") << Versions2 << pieces << TextesChapitre('T', 1) + TextesChapitre('W', 1);
    QTest::newRow("2 versions interlinéaires")
        << Versions2Interlineaires << pieces << TextesChapitre('T', 1) + TextesChapitre('W', 1);
    QTest::newRow("4 versions") << Versions4 << pieces << TextesChapitre('T', 1) + TextesChapitre('W', 1);
    QTest::newRow("référence de deux chapitres") << ReferenceChapitres << pieces << genese;
    QTest::newRow("référence verset par verset") << ReferenceVersets << pieces << TextesChapitre('T', 1);
    QTest::newRow("commentaire") << Commentaire << pieces << TextesChapitre('T', 1) + TextesChapitre('E', 1);
    QTest::newRow("commentaire interlinéaire")
        << CommentaireInterlineaire << pieces << TextesChapitre('T', 1) + TextesChapitre('E', 1);
    QTest::newRow("passage et commentaire")
        << PassageCommentaire << pieces << TextesChapitre('T', 1) + TextesChapitre('E', 1);
    QTest::newRow("référence et commentaire")
        << ReferenceCommentaire << pieces << genese + TextesChapitre('E', 1);
    QTest::newRow("livre et commentaire") << LivreCommentaire << pieces << genese + TextesChapitre('E', 1);
    QTest::newRow("plan de lecture") << PlanDeLecture << pieces
                                     << genese + TextesChapitre('T', 1, 1, 6) + TextesChapitre('T', 1);
    QStringList blocs;
    for (int p = 1; p <= 2; ++p)
        blocs += TextesChapitre('L', p, 1, 6);
    QTest::newRow("recherche dans un livre") << RechercheLivre << pieces << blocs;
}

void TestPagesHostiles::pages()
{
    QFETCH(Page, page);
    QFETCH(int, borne);
    QFETCH(QStringList, textes);
    const QByteArray f = "111111111";
    QStringList hits;
    for (int c = 1; c <= 2; ++c) {
        for (int v = 1; v <= Versets; ++v)
            hits << QString("GEN%1.%2").arg(c).arg(v);
    }
    QByteArray versetParVerset = "GEN1.1";
    for (int v = 2; v <= Versets; ++v)
        versetParVerset += "," + QByteArray::number(v);

    bool ecrite = false;
    QByteArray html;
    switch (page) {
    case Regroupes:
        ecrite = data::AfficherVersetsRegroupes("mot", KJV, 1, {"mot"}, hits, "1.html");
        break;
    case Passage:
        ecrite = data::AfficherPassage(KJV, 1, 1, 1, 2, Versets, f, "1.html");
        break;
    case Versions2:
        ecrite = data::Afficher2Versions(KJV, WEB, 1, 1, f, false, "1.html");
        break;
    case Versions2Interlineaires:
        ecrite = data::Afficher2Versions(KJV, WEB, 1, 1, f, true, "1.html");
        break;
    case Versions4:
        ecrite = data::Afficher4Versions(KJV, WEB, KJV, WEB, 1, 1, f, false, "1.html");
        break;
    case ReferenceChapitres:
        ecrite = data::AfficherReference(KJV, "GEN1;2", f, 1, "1.html");
        break;
    case ReferenceVersets:
        ecrite = data::AfficherReference(KJV, versetParVerset, f, 1, "1.html");
        break;
    case Commentaire:
        ecrite = data::Afficher1Commentaire("commentaire", KJV, SCO, 1, 1, f, false, "1.html");
        break;
    case CommentaireInterlineaire:
        ecrite = data::Afficher1Commentaire("commentaire", KJV, SCO, 1, 1, f, true, "1.html");
        break;
    case PassageCommentaire:
        ecrite = data::AfficherPassageCommentaire(KJV, SCO, 1, 1, 1, 1, Versets, f, false, "1.html");
        break;
    case ReferenceCommentaire:
        ecrite = data::AfficherReferenceCommentaire(KJV, SCO, "GEN1;2", f, false, 1, "1.html");
        break;
    case LivreCommentaire:
        ecrite = data::AfficherLivreCommentaire(KJV, SCO, 1, f, false, "1.html");
        break;
    case PlanDeLecture:
        // The first day reads Genesis 1-2, Psalm 1, Proverbs 1.1-6 and
        // Mark 1.1-28.
        outils::FixerAujourdhui(QDate(2024, 1, 1));
        ecrite = data::AfficherBibleUnAn(KJV, f, "1.html", 0);
        outils::FixerAujourdhui(QDate());
        break;
    case RechercheLivre: {
        const find::RechercheLivre r = find::RechercherLivre(Livre, QStringLiteral("lumière"), 1);
        ecrite = r.issue == find::IssueRechercheLivre::Trouve;
        html = r.page;
        break;
    }
    }
    QVERIFY(ecrite);
    if (html.isNull())
        html = Ressources::page("1.html");
    // Unbalanced, the pieces piled up: 24 verses gave 48,000 open elements.
    const int profondeur = data::ProfondeurImbrication(html);
    QVERIFY2(profondeur <= borne, qPrintable(QString::number(profondeur)));
    // The pieces keep their own tags up to the limit.
    QVERIFY(html.count("<b class=") >= data::ImbricationPieceMax);
    const QString texte = QString::fromUtf8(html);
    for (const QString& t : textes)
        QVERIFY2(texte.contains(t), qPrintable(t));
}

QTEST_APPLESS_MAIN(TestPagesHostiles)
#include "tst_pageshostiles.moc"

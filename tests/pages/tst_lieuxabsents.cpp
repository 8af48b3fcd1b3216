// A place that the version does not hold (a verse past the chapter's end
// or one its module lists without text, a chapter or a book its module
// lacks, a book its catalog line leaves out): every page that would show
// nothing but its heading says so in one sentence, a column of a
// comparison and a part of a reference keep their place with it, and a
// copy that would hold nothing is refused with the same words. A book or a
// passage that gives some text leaves its absent parts out without a word
// (a verse without text keeps its number there); a chapter the module
// names but cannot read keeps its own line.

#include "modules/conteneur.h"
#include "pages/commentaires.h"
#include "pages/copie.h"
#include "pages/lieuxabsents.h"
#include "pages/pagesentrees.h"
#include "pages/pagesreferences.h"
#include "pages/pagessimples.h"
#include "pages/versions.h"
#include "runtime/messages.h"

#include "modules/dommages_test.h"
#include "modules/lecteurs.h"
#include "pages/pages_test.h"
#include "windows/comparison/core/copieversions.h"

#include <QFile>
#include <QtTest>

namespace {

const QByteArray F = "111111111";

// Joshua 21 of the KJV as a module lists it with verses its edition lacks:
// 1 text; 2 and 3 nothing; 4 a note only; 5 its own heading only; 6 text;
// 7 nothing but the heading of 8, in the older layout; 8 text; 9 nothing, at
// the chapter's end. Its Joshua 22 opens with a verse without text.
const QByteArray Josue21 = Verset(1, " T21.1 ") + Verset(2, " ") + Verset(3, "&nbsp;")
    + Verset(4, " <span class=\"nn\">a</span><span class=\"note\">Note T21.4</span> ")
    + "<v/><h3>Titre T21.5</h3><span class=\"vn\">5</span> " + Verset(6, " T21.6 ")
    + Verset(7, " </p><h3>Titre T21.8</h3><p>") + Verset(8, " T21.8 ") + Verset(9, "</p>");
const QByteArray Josue22 = Verset(1, " ") + Verset(2, " T22.2 ");

int Livre(const QString& code)
{
    return data::NumeroLivre(code);
}

// "La version « King James Version (1769) » ne contient pas le <genre> « <lieu> »."
QByteArray Phrase(const char* genre, const QByteArray& lieu)
{
    return "La version « King James Version (1769) » ne contient pas le " + QByteArray(genre) + " « " + lieu + " ».";
}

QString Message(const char* genre, const QString& lieu)
{
    return QStringLiteral("LA BIBLE « King James Version (1769) » NE CONTIENT PAS LE %1 « %2 » !")
        .arg(QString::fromLatin1(genre), lieu);
}

// The page kinds that show Bible text of one place, the KJV's; the two-
// version pages set the WEB, which holds the place, in the first column.
bool Composer(const QString& genre, int l, int c1, int v1, int c2, int v2, const QByteArray& reference)
{
    const QString p = QStringLiteral("1.html");
    if (genre == "chapitre")
        return data::AfficherChapitre(KJV, l, c1, F, p);
    if (genre == "livre")
        return data::AfficherLivre(KJV, l, F, p);
    if (genre == "verset")
        return data::AfficherVerset(KJV, l, c1, v1, F, p);
    if (genre == "résultat de recherche")
        return data::AfficherVerset(KJV, l, c1, v1, 1, F, {QStringLiteral("T")}, p);
    if (genre == "passage")
        return data::AfficherPassage(KJV, l, c1, v1, c2, v2, F, p);
    if (genre == "référence")
        return data::AfficherReference(KJV, reference, F, 1, p);
    if (genre == "deux versions")
        return data::Afficher2Versions(WEB, KJV, l, c1, F, false, p);
    if (genre == "deux fois la version")
        return data::Afficher2Versions(KJV, KJV, l, c1, F, false, p);
    if (genre == "deux versions, interlinéaire")
        return data::Afficher2Versions(WEB, KJV, l, c1, F, true, p);
    if (genre == "quatre versions")
        return data::Afficher4Versions(WEB, KJV, WEB, WEB, l, c1, F, false, p);
    if (genre == "chapitre et commentaire")
        return data::Afficher1Commentaire("1 commentaire", KJV, SCO, l, c1, F, false, p);
    if (genre == "chapitre et notes, interlinéaire")
        return data::Afficher1Commentaire("chapitre", KJV, 0, l, c1, F, true, p);
    if (genre == "chapitre et deux commentaires")
        return data::Afficher2Commentaires(KJV, SCO, SCO, l, c1, F, false, p);
    if (genre == "livre et commentaire")
        return data::AfficherLivreCommentaire(KJV, SCO, l, F, false, p);
    if (genre == "verset et commentaire")
        return data::AfficherVersetCommentaire(KJV, SCO, l, c1, v1, F, false, p);
    if (genre == "passage et commentaire")
        return data::AfficherPassageCommentaire(KJV, SCO, l, c1, v1, c2, v2, F, false, p);
    if (genre == "référence et commentaire")
        return data::AfficherReferenceCommentaire(KJV, SCO, reference, F, false, 1, p);
    return false;
}

data::CopieBible Copier(const QString& genre, int l, int c1, int v1, int c2, int v2, const QByteArray& reference)
{
    if (genre == "chapitre")
        return data::CopieChapitre(KJV, l, c1);
    if (genre == "livre")
        return data::CopieLivre(KJV, l);
    if (genre == "verset")
        return data::CopieVerset(KJV, l, c1, v1);
    if (genre == "passage")
        return data::CopiePassage(KJV, l, c1, v1, c2, v2);
    if (genre == "référence")
        return data::CopieReference(KJV, reference, true);
    if (genre == "deux versions")
        return comparaison::CopieVersions({WEB, KJV}, l, c1);
    if (genre == "deux versions qui n'ont pas le chapitre" || genre == "deux fois la version")
        return comparaison::CopieVersions({KJV, KJV}, l, c1);
    return {};
}

} // namespace

class TestLieuxAbsents : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void noms_data();
    void noms();
    void pages_data();
    void pages();
    void copies_data();
    void copies();
    void moduleManquant();
    void chapitreEndommage();
    void crampon_data();
    void crampon();
    void commentaireAbsent_data();
    void commentaireAbsent();
    void pagesCommentaireAbsent();
    void plagesCommentaireAbsent_data();
    void plagesCommentaireAbsent();
    void colonnesCommentaireAbsent_data();
    void colonnesCommentaireAbsent();
    void colonneCommentaireEndommage();

private:
    Ressources ressources;
};

void TestLieuxAbsents::initTestCase()
{
    QVERIFY(ressources.installer());
    // The KJV holds Romans 8 (3 verses), Jude (2 verses) and Joshua 21 and
    // 22, with verses it lists without text, nothing else: Romans 9,
    // Matthew, Romans 8.4 and Jude 5 are places it does not hold; its
    // catalog line leaves Tobit out. The WEB holds Romans 8 and 9 and
    // Joshua 21 (10 verses); the Scofield comments on every verse of
    // Romans 8 and 9.
    // Joshua 23 is there as an empty file, 24 as a blank paragraph, and
    // Ruth as four empty files: the placeholders of a version in progress.
    QVERIFY(Ressources::bible(KJV, {{Livre("ROM"), 8, Chapitre(8, 3)}, {Livre("JUD"), 1, Chapitre(1, 2)},
                                    {Livre("JOS"), 21, Josue21}, {Livre("JOS"), 22, Josue22},
                                    {Livre("JOS"), 23, ""}, {Livre("JOS"), 24, "<p>&nbsp;</p>"},
                                    {Livre("RUT"), 1, ""}, {Livre("RUT"), 2, ""}, {Livre("RUT"), 3, ""},
                                    {Livre("RUT"), 4, ""}}));
    QVERIFY(Ressources::bible(WEB, {{Livre("ROM"), 8, Chapitre(8, 3)}, {Livre("ROM"), 9, Chapitre(9, 3)},
                                    {Livre("MAT"), 5, Chapitre(5, 4)}, {Livre("JOS"), 21, Chapitre(21, 10)}}));
    // The Crampon and the Darby the build made, when it made them.
    for (const char* v : {"CRA", "DBY"}) {
        const QString module = QStringLiteral(BUNDLE_RES_DIR "/bibles/") + v + ".xml";
        if (QFile::exists(module))
            QVERIFY(QFile::link(module, data::NomFichierVersion(data::NumeroVersion(v))));
    }
    QByteArray entrees;
    for (int v = 1; v <= 4; ++v)
        entrees += EntreeCommentaire(v, "<p>Sur le verset " + QByteArray::number(v) + "</p>");
    QVERIFY(Ressources::commentaire(SCO, {{Livre("ROM"), 8, entrees}, {Livre("ROM"), 9, entrees},
                                          {Livre("MAT"), 5, entrees}}));
}

void TestLieuxAbsents::noms_data()
{
    QTest::addColumn<int>("genre");
    QTest::addColumn<QByteArray>("nom");
    const auto rom = Livre("ROM"), jud = Livre("JUD");
    QTest::newRow("livre") << int(pages::LieuLivre(rom).genre) << pages::LieuLivre(rom).nom;
    QTest::newRow("chapitre") << int(pages::LieuChapitre(rom, 9).genre) << pages::LieuChapitre(rom, 9).nom;
    QTest::newRow("chapitre d'un livre d'un chapitre")
        << int(pages::LieuChapitre(jud, 1).genre) << pages::LieuChapitre(jud, 1).nom;
    QTest::newRow("verset") << int(pages::LieuVerset(rom, 8, 39).genre) << pages::LieuVerset(rom, 8, 39).nom;
    QTest::newRow("verset d'un livre d'un chapitre")
        << int(pages::LieuVerset(jud, 1, 5).genre) << pages::LieuVerset(jud, 1, 5).nom;
    QTest::newRow("passage d'un verset") << int(pages::LieuPassage(rom, 8, 39, 8, 39).genre)
                                         << pages::LieuPassage(rom, 8, 39, 8, 39).nom;
    QTest::newRow("passage") << int(pages::LieuPassage(rom, 8, 38, 8, 39).genre)
                             << pages::LieuPassage(rom, 8, 38, 8, 39).nom;
    QTest::newRow("passage sur deux chapitres")
        << int(pages::LieuPassage(rom, 8, 38, 9, 2).genre) << pages::LieuPassage(rom, 8, 38, 9, 2).nom;
    QTest::newRow("référence, livre") << int(pages::LieuReference(rom, "").genre)
                                      << pages::LieuReference(rom, "").nom;
    QTest::newRow("référence, chapitre")
        << int(pages::LieuReference(rom, "9").genre) << pages::LieuReference(rom, "9").nom;
    QTest::newRow("référence, chapitres")
        << int(pages::LieuReference(rom, "9-11").genre) << pages::LieuReference(rom, "9-11").nom;
    QTest::newRow("référence, verset")
        << int(pages::LieuReference(rom, "8.39").genre) << pages::LieuReference(rom, "8.39").nom;
    QTest::newRow("référence, versets")
        << int(pages::LieuReference(rom, "8.38-39").genre) << pages::LieuReference(rom, "8.38-39").nom;
    QTest::newRow("référence, verset de Jude")
        << int(pages::LieuReference(jud, "1.5").genre) << pages::LieuReference(jud, "1.5").nom;
}

// Each place is named as the page headings name it.
void TestLieuxAbsents::noms()
{
    QFETCH(int, genre);
    QFETCH(QByteArray, nom);
    static const QHash<QString, QPair<int, QByteArray>> attendus = {
        {"livre", {pages::Lieu::Livre, "Romains"}},
        {"chapitre", {pages::Lieu::Chapitre, "Romains 9"}},
        {"chapitre d'un livre d'un chapitre", {pages::Lieu::Livre, "Jude"}},
        {"verset", {pages::Lieu::Verset, "Romains 8.39"}},
        {"verset d'un livre d'un chapitre", {pages::Lieu::Verset, "Jude 5"}},
        {"passage d'un verset", {pages::Lieu::Verset, "Romains 8.39"}},
        {"passage", {pages::Lieu::Passage, "Romains 8.38-39"}},
        {"passage sur deux chapitres", {pages::Lieu::Passage, "Romains 8.38–9.2"}},
        {"référence, livre", {pages::Lieu::Livre, "Romains"}},
        {"référence, chapitre", {pages::Lieu::Chapitre, "Romains 9"}},
        {"référence, chapitres", {pages::Lieu::Passage, "Romains 9–11"}},
        {"référence, verset", {pages::Lieu::Verset, "Romains 8.39"}},
        {"référence, versets", {pages::Lieu::Passage, "Romains 8.38-39"}},
        {"référence, verset de Jude", {pages::Lieu::Verset, "Jude 5"}},
    };
    const auto attendu = attendus.value(QString::fromUtf8(QTest::currentDataTag()));
    QCOMPARE(genre, attendu.first);
    QCOMPARE(nom, attendu.second);
}

void TestLieuxAbsents::pages_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("livre");
    QTest::addColumn<QVector<int>>("nombres");  // c1, v1, c2, v2
    QTest::addColumn<QByteArray>("reference");
    // The sentence the page holds (once), or none for a place that gives
    // some text.
    QTest::addColumn<QByteArray>("phrase");
    // What the page still shows.
    QTest::addColumn<QByteArray>("texte");

    const QByteArray chapitre = Phrase("chapitre", "Romains 9"), verset = Phrase("verset", "Romains 8.4"),
                     livre = Phrase("livre", "Matthieu");
    auto ligne = [](const char* nom, const char* genre, const char* livreCode, QVector<int> n, const QByteArray& phrase,
                    const QByteArray& texte = QByteArray(), const QByteArray& reference = QByteArray()) {
        QTest::newRow(nom) << genre << livreCode << n << reference << phrase << texte;
    };
    // A chapter, a verse, a book the module lacks, through every kind.
    ligne("chapitre", "chapitre", "ROM", {9, 0, 0, 0}, chapitre);
    ligne("chapitre d'un livre absent", "chapitre", "MAT", {5, 0, 0, 0}, Phrase("chapitre", "Matthieu 5"));
    ligne("livre", "livre", "MAT", {0, 0, 0, 0}, livre);
    ligne("verset", "verset", "ROM", {8, 4, 0, 0}, verset);
    ligne("verset d'un chapitre absent", "verset", "ROM", {9, 1, 0, 0}, Phrase("verset", "Romains 9.1"));
    ligne("verset de Jude", "verset", "JUD", {1, 5, 0, 0}, Phrase("verset", "Jude 5"));
    ligne("résultat de recherche", "résultat de recherche", "ROM", {8, 4, 0, 0}, verset);
    ligne("passage", "passage", "ROM", {9, 1, 9, 3}, Phrase("passage", "Romains 9.1-3"));
    ligne("passage sur deux chapitres", "passage", "MAT", {5, 3, 6, 2}, Phrase("passage", "Matthieu 5.3–6.2"));
    ligne("passage d'un verset", "passage", "ROM", {8, 4, 8, 4}, verset);
    ligne("référence, verset", "référence", "ROM", {}, verset, QByteArray(), "ROM8.4");
    ligne("référence, chapitre", "référence", "ROM", {}, chapitre, QByteArray(), "ROM9");
    ligne("référence, livre", "référence", "MAT", {}, livre, QByteArray(), "MAT");
    ligne("référence, chapitres", "référence", "ROM", {}, Phrase("passage", "Romains 9–11"), QByteArray(), "ROM9-11");
    ligne("deux versions", "deux versions", "ROM", {9, 0, 0, 0}, chapitre, "T9.3");
    ligne("deux versions, interlinéaire", "deux versions, interlinéaire", "ROM", {9, 0, 0, 0}, chapitre, "T9.3");
    ligne("quatre versions", "quatre versions", "MAT", {5, 0, 0, 0}, Phrase("chapitre", "Matthieu 5"), "T5.4");
    ligne("chapitre et commentaire", "chapitre et commentaire", "ROM", {9, 0, 0, 0}, chapitre);
    ligne("chapitre et notes, interlinéaire", "chapitre et notes, interlinéaire", "ROM", {9, 0, 0, 0}, chapitre);
    ligne("chapitre et deux commentaires", "chapitre et deux commentaires", "ROM", {9, 0, 0, 0}, chapitre);
    ligne("livre et commentaire", "livre et commentaire", "MAT", {0, 0, 0, 0}, livre);
    ligne("verset et commentaire", "verset et commentaire", "ROM", {8, 4, 0, 0}, verset);
    ligne("passage et commentaire", "passage et commentaire", "ROM", {9, 1, 9, 3}, Phrase("passage", "Romains 9.1-3"));
    ligne("référence et commentaire", "référence et commentaire", "ROM", {}, verset, QByteArray(), "ROM8.4");
    // A part of a list keeps its place among the others.
    ligne("référence, un verset sur deux", "référence", "ROM", {}, verset, "T8.3", "ROM8.3,4");
    ligne("référence, une partie sur deux", "référence", "ROM", {}, Phrase("verset", "Matthieu 5.3"), "T8.3",
          "ROM8.3;MAT5.3");
    ligne("référence et commentaire, une partie sur deux", "référence et commentaire", "ROM", {},
          Phrase("chapitre", "Romains 9"), "T8.3", "ROM8.3;9");
    // A book the catalog line leaves out: the sentence of old, which names
    // the versions that hold it.
    ligne("chapitre d'un livre hors catalogue", "chapitre", "TOB", {3, 0, 0, 0},
          Phrase("livre", "Tobie"));
    // What gives some text leaves the rest out without a word.
    ligne("livre en partie", "livre", "ROM", {0, 0, 0, 0}, QByteArray(), "T8.3");
    ligne("passage en partie", "passage", "ROM", {8, 2, 8, 4}, QByteArray(), "T8.3");
    ligne("passage en partie sur deux chapitres", "passage", "ROM", {8, 3, 9, 2}, QByteArray(), "T8.3");
    ligne("référence en partie", "référence", "ROM", {}, QByteArray(), "T8.3", "ROM8-9");
    ligne("deux versions qui ont le chapitre", "deux versions", "ROM", {8, 0, 0, 0}, QByteArray(), "T8.3");

    // A verse the module lists without text is a verse the version lacks.
    const QByteArray vide = Phrase("verset", "Josué 21.2"), vides = Phrase("passage", "Josué 21.2-3");
    ligne("verset sans texte", "verset", "JOS", {21, 2, 0, 0}, vide);
    ligne("dernier verset sans texte", "verset", "JOS", {21, 9, 0, 0}, Phrase("verset", "Josué 21.9"));
    ligne("verset sans texte avant le titre du suivant", "verset", "JOS", {21, 7, 0, 0},
          Phrase("verset", "Josué 21.7"));
    ligne("résultat de recherche, verset sans texte", "résultat de recherche", "JOS", {21, 2, 0, 0}, vide);
    ligne("verset et commentaire, verset sans texte", "verset et commentaire", "JOS", {21, 2, 0, 0}, vide);
    ligne("passage sans texte", "passage", "JOS", {21, 2, 21, 3}, vides);
    ligne("passage d'un verset sans texte", "passage", "JOS", {21, 2, 21, 2}, vide);
    ligne("passage sans texte sur deux chapitres", "passage", "JOS", {21, 9, 22, 1},
          Phrase("passage", "Josué 21.9–22.1"));
    ligne("passage et commentaire, sans texte", "passage et commentaire", "JOS", {21, 2, 21, 3}, vides);
    ligne("référence, verset sans texte", "référence", "JOS", {}, vide, QByteArray(), "JOS21.2");
    ligne("référence, versets sans texte", "référence", "JOS", {}, vides, QByteArray(), "JOS21.2-3");
    ligne("référence, un verset sans texte sur deux", "référence", "JOS", {}, vide, "T21.1", "JOS21.1,2");
    ligne("référence et commentaire, verset sans texte", "référence et commentaire", "JOS", {}, vide, QByteArray(),
          "JOS21.2");
    // A verse that shows something to read is held.
    ligne("verset d'une note seule", "verset", "JOS", {21, 4, 0, 0}, QByteArray(), "Note T21.4");
    ligne("verset de son seul titre", "verset", "JOS", {21, 5, 0, 0}, QByteArray(), "Titre T21.5");
    // A chapter or a passage that gives other text keeps its number.
    const QByteArray numero = "21*2\"><span class=\"vn\">2</span>";
    ligne("chapitre aux versets sans texte", "chapitre", "JOS", {21, 0, 0, 0}, QByteArray(), numero);
    ligne("passage en partie sans texte", "passage", "JOS", {21, 1, 21, 3}, QByteArray(), numero);
    // Its cell in a comparison stays empty, as past the chapter's end.
    ligne("deux versions, verset sans texte", "deux versions", "JOS", {21, 0, 0, 0}, QByteArray(),
          "T21.2 </td><td></td></tr>");
    ligne("deux versions, au-delà du dernier verset", "deux versions", "JOS", {21, 0, 0, 0}, QByteArray(),
          "T21.10 </td><td></td></tr>");
    ligne("deux versions, interlinéaire, verset sans texte", "deux versions, interlinéaire", "JOS", {21, 0, 0, 0},
          QByteArray(), "T21.2 </p>\n<p><b style='color: maroon'>");

    // A chapter held without text, an empty file, opens as one that holds
    // a blank paragraph: its page with its heading, no sentence of absence.
    ligne("chapitre vide", "chapitre", "JOS", {23, 0, 0, 0}, QByteArray(),
          "<title>Josué 23 (King James Version (1769)) (chapitre)</title>\n</head>\n<body>\n<h1>Josué 23</h1>\n\n"
          "</body>");
    ligne("chapitre d'un paragraphe blanc", "chapitre", "JOS", {24, 0, 0, 0}, QByteArray(),
          "<h1>Josué 24</h1>\n<p>&nbsp;</p>\n</body>");
    ligne("chapitre vide et notes, interlinéaire", "chapitre et notes, interlinéaire", "JOS", {23, 0, 0, 0},
          QByteArray(), "<h1>Josué 23</h1>");
    // So do a reference, a book and a passage made of such chapters alone,
    // and a part of them beside others.
    ligne("référence, chapitre vide", "référence", "JOS", {}, QByteArray(), "<h1>Josué 23</h1>\n\n</body>", "JOS23");
    ligne("référence, chapitres vides", "référence", "RUT", {}, QByteArray(), "<h1>Ruth 2–3</h1>\n\n</body>",
          "RUT2-3");
    ligne("référence, livre vide", "référence", "RUT", {}, QByteArray(), "<h1>Ruth</h1>\n\n</body>", "RUT");
    ligne("référence, une partie vide sur deux", "référence", "JOS", {}, QByteArray(), "<h1>Josué 23</h1>\n\n</body>",
          "JOS21.1;23");
    ligne("référence, une partie vide, une absente", "référence", "JOS", {}, Phrase("chapitre", "Matthieu 5"),
          "<h1>Josué 23</h1>\n<h1>Matthieu 5</h1>", "JOS23;MAT5");
    ligne("livre vide", "livre", "RUT", {0, 0, 0, 0}, QByteArray(),
          "<title>Ruth (King James Version (1769)) (livre)</title>\n</head>\n<body>\n\n</body>");
    ligne("livre vide et commentaire", "livre et commentaire", "RUT", {0, 0, 0, 0}, QByteArray(),
          "<title>Ruth (King James Version (1769)) (livre)</title>");
    ligne("passage sur un chapitre vide", "passage", "JOS", {22, 5, 24, 1}, QByteArray(),
          "<h1>Josué 22.5–24.1</h1>\n\n</body>");
    ligne("passage et commentaire sur un chapitre vide", "passage et commentaire", "JOS", {22, 5, 24, 1},
          QByteArray(), "<h1>Josué 22.5–24.1</h1>");
    ligne("référence et commentaire, chapitre vide", "référence et commentaire", "JOS", {}, QByteArray(),
          "<h1>Josué 23</h1>\n</body>", "JOS23");
    ligne("chapitre vide et commentaire", "chapitre et commentaire", "JOS", {23, 0, 0, 0}, QByteArray(),
          "<h1>Josué 23</h1>");
    ligne("chapitre vide, deux fois la version", "deux fois la version", "JOS", {23, 0, 0, 0}, QByteArray(),
          "Josué 23");
}

void TestLieuxAbsents::pages()
{
    QFETCH(QString, genre);
    QFETCH(QString, livre);
    QFETCH(QVector<int>, nombres);
    QFETCH(QByteArray, reference);
    QFETCH(QByteArray, phrase);
    QFETCH(QByteArray, texte);
    nombres.resize(4);
    Ressources::effacer("1.html");
    QVERIFY(Composer(genre, Livre(livre), nombres[0], nombres[1], nombres[2], nombres[3], reference));
    const QByteArray page = Ressources::page("1.html");
    if (phrase.isEmpty())
        QVERIFY2(!page.contains("ne contient pas"), page.constData());
    else
        QVERIFY2(page.count(phrase) == 1, page.constData());
    if (!texte.isEmpty())
        QVERIFY2(page.contains(texte), page.constData());
    // Nothing stands beside the sentence of a place the version lacks: no
    // commentary entry, no verse of another place, no verse number.
    if (!phrase.isEmpty() && texte.isEmpty()) {
        QVERIFY2(!page.contains("Sur le verset"), page.constData());
        for (const char* t : {" T1.", " T5.", " T8.", " T9.", " T21.", " T22.", "class=\"vn\""})
            QVERIFY2(!page.contains(t), page.constData());
    }
}

void TestLieuxAbsents::copies_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("livre");
    QTest::addColumn<QVector<int>>("nombres");
    QTest::addColumn<QByteArray>("reference");
    // The refusal, or none for a copy made.
    QTest::addColumn<QString>("refus");
    // What the copy holds, when it is made.
    QTest::addColumn<QByteArray>("copie");
    auto ligne = [](const char* nom, const char* genre, const char* livreCode, QVector<int> n, const QString& refus,
                    const QByteArray& copie = QByteArray(), const QByteArray& reference = QByteArray()) {
        QTest::newRow(nom) << genre << livreCode << n << reference << refus << copie;
    };
    const QString chapitre = Message("CHAPITRE", "Romains 9"), verset = Message("VERSET", "Romains 8.4");
    ligne("chapitre", "chapitre", "ROM", {9}, chapitre);
    ligne("chapitre de Jude", "chapitre", "JUD", {1}, QString(), "<<<King James Version (1769) – Jude 1>>>");
    ligne("chapitre d'un livre hors catalogue", "chapitre", "TOB", {3}, Message("LIVRE", "Tobie"));
    ligne("livre", "livre", "MAT", {}, Message("LIVRE", "Matthieu"));
    ligne("livre en partie", "livre", "ROM", {}, QString(), "T8.3");
    ligne("verset", "verset", "ROM", {8, 4}, verset);
    ligne("verset de Jude", "verset", "JUD", {1, 5}, Message("VERSET", "Jude 5"));
    ligne("verset d'un chapitre absent", "verset", "MAT", {5, 3}, Message("VERSET", "Matthieu 5.3"));
    ligne("passage", "passage", "ROM", {9, 1, 9, 3}, Message("PASSAGE", "Romains 9.1-3"));
    ligne("passage en partie", "passage", "ROM", {8, 3, 9, 2}, QString(), "T8.3");
    // The copy of old: the sentence, confirmed.
    ligne("passage d'un livre hors catalogue", "passage", "TOB", {3, 5, 3, 7}, QString(),
          "<<<King James Version (1769) – Tobie 3.5–3.7>>>\nLa version « King James Version (1769) » ne contient pas "
          "le livre « Tobie ».");
    ligne("référence, verset", "référence", "ROM", {}, verset, QByteArray(), "ROM8.4");
    ligne("référence, chapitre", "référence", "ROM", {}, chapitre, QByteArray(), "ROM9");
    ligne("référence, livre", "référence", "MAT", {}, Message("LIVRE", "Matthieu"), QByteArray(), "MAT");
    ligne("référence, versets", "référence", "MAT", {}, Message("PASSAGE", "Matthieu 5.3-12"), QByteArray(),
          "MAT5.3-12");
    ligne("référence, deux parties absentes", "référence", "MAT", {}, Message("VERSET", "Matthieu 5.3"),
          QByteArray(), "MAT5.3;ROM9");
    ligne("référence, une partie sur deux", "référence", "ROM", {}, QString(),
          "T8.3\n\n<<<King James Version (1769) – Matthieu 5.3>>>" + Phrase("verset", "Matthieu 5.3"),
          "ROM8.3;MAT5.3");
    ligne("deux versions", "deux versions", "ROM", {9}, QString(),
          "T9.3\n\n<<<King James Version (1769) – Romains 9>>>\n" + Phrase("chapitre", "Romains 9"));
    ligne("deux versions qui n'ont pas le chapitre", "deux versions qui n'ont pas le chapitre", "ROM", {9}, chapitre);

    // A verse the module lists without text is a verse the version lacks.
    ligne("verset sans texte", "verset", "JOS", {21, 2}, Message("VERSET", "Josué 21.2"));
    ligne("passage sans texte", "passage", "JOS", {21, 2, 21, 3}, Message("PASSAGE", "Josué 21.2-3"));
    ligne("passage sans texte sur deux chapitres", "passage", "JOS", {21, 9, 22, 1},
          Message("PASSAGE", "Josué 21.9–22.1"));
    ligne("référence, verset sans texte", "référence", "JOS", {}, Message("VERSET", "Josué 21.2"), QByteArray(),
          "JOS21.2");
    ligne("référence, un verset sans texte sur deux", "référence", "JOS", {}, QString(),
          "T21.1\n\n<<<King James Version (1769) – Josué 21.2>>>" + Phrase("verset", "Josué 21.2"), "JOS21.1;21.2");
    ligne("verset d'une note seule", "verset", "JOS", {21, 4}, QString(), "[Note T21.4]");
    ligne("verset de son seul titre", "verset", "JOS", {21, 5}, QString(), "<Titre T21.5>");
    ligne("passage en partie, verset sans texte", "passage", "JOS", {21, 1, 21, 3}, QString(), "T21.1 2 3");
    // A chapter held as an empty file: nothing to copy, and no refusal, as
    // the version does hold it.
    ligne("chapitre vide", "chapitre", "JOS", {23}, QString(), QByteArray());
    // So do a book, a passage, a reference and a comparison made of such
    // chapters alone; a part the version lacks beside them is still said.
    ligne("livre vide", "livre", "RUT", {}, QString(), QByteArray());
    ligne("passage sur un chapitre vide", "passage", "JOS", {22, 5, 24, 1}, QString(), QByteArray());
    ligne("référence, chapitre vide", "référence", "JOS", {}, QString(), QByteArray(), "JOS23");
    ligne("référence, chapitres vides", "référence", "RUT", {}, QString(), QByteArray(), "RUT2-3");
    ligne("référence, livre vide", "référence", "RUT", {}, QString(), QByteArray(), "RUT");
    ligne("référence, une partie vide, une absente", "référence", "JOS", {}, Message("CHAPITRE", "Matthieu 5"),
          QByteArray(), "JOS23;MAT5");
    ligne("référence, une partie vide sur deux", "référence", "JOS", {}, QString(),
          "T21.1\n\n<<<King James Version (1769) – Josué 23>>>", "JOS21.1;23");
    ligne("chapitre vide, deux fois la version", "deux fois la version", "JOS", {23}, QString(), QByteArray());
    ligne("deux versions, chapitre vide dans l'une", "deux versions", "JOS", {23},
          QStringLiteral("LA BIBLE « World English Bible (2000) » NE CONTIENT PAS LE CHAPITRE « Josué 23 » !"));
}

// A copy that would hold nothing says why, in the words of the page; one
// that holds some text is made as ever.
void TestLieuxAbsents::copies()
{
    QFETCH(QString, genre);
    QFETCH(QString, livre);
    QFETCH(QVector<int>, nombres);
    QFETCH(QByteArray, reference);
    QFETCH(QString, refus);
    QFETCH(QByteArray, copie);
    nombres.resize(4);
    const data::CopieBible c = Copier(genre, Livre(livre), nombres[0], nombres[1], nombres[2], nombres[3], reference);
    QCOMPARE(c.refus, refus);
    if (refus.isEmpty() && copie.isEmpty()) {
        QVERIFY2(c.texte.isEmpty(), c.texte.constData());
    } else if (refus.isEmpty()) {
        QVERIFY2(c.texte.contains(copie), c.texte.constData());
    } else {
        QVERIFY(c.texte.isEmpty());
        QVERIFY(!c.refus.isEmpty());
    }
}

// A version whose module is not installed says nothing on its page (its
// window's line names the missing module), and its copy says that the
// version cannot be read.
void TestLieuxAbsents::moduleManquant()
{
    QVERIFY(!data::VersionDisponible(LSG));
    QVERIFY(data::AfficherChapitre(LSG, Livre("ROM"), 9, F, "2.html"));
    QVERIFY(!Ressources::page("2.html").contains("ne contient pas"));
    QVERIFY(data::Afficher2Versions(WEB, LSG, Livre("ROM"), 9, F, false, "2.html"));
    QVERIFY(!Ressources::page("2.html").contains("ne contient pas"));
    QCOMPARE(data::CopieChapitre(LSG, Livre("ROM"), 9).refus, data::MessageBibleIllisible(LSG));
    // Its piece of a comparison's copy stays empty, in its place.
    const data::CopieBible versions = comparaison::CopieVersions({WEB, LSG}, Livre("ROM"), 9);
    QVERIFY(versions.refus.isEmpty());
    QVERIFY2(versions.texte.endsWith("T9.3\n\n"), versions.texte.constData());
}

// A chapter the module names but cannot read is damage: its line, never
// the sentence of a place the version lacks.
void TestLieuxAbsents::chapitreEndommage()
{
    const QString chemin = data::NomFichierVersion(KJV);
    const QByteArray intact = Lire(chemin);
    const QByteArray abime = Zeros(intact, "ROM/008.html", 10, 16);
    QVERIFY(abime != intact);
    QVERIFY(Ecrire(chemin, abime));
    const bool ecrit = data::AfficherChapitre(KJV, Livre("ROM"), 8, F, "3.html");
    const bool ecritVerset = data::AfficherVerset(KJV, Livre("ROM"), 8, 2, F, "4.html");
    QVERIFY(Ecrire(chemin, intact));
    QVERIFY(ecrit && ecritVerset);
    for (const QString& p : {QStringLiteral("3.html"), QStringLiteral("4.html")}) {
        const QByteArray page = Ressources::page(p);
        QVERIFY2(page.contains(data::LigneChapitreIllisible(Livre("ROM"), 8)), page.constData());
        QVERIFY2(!page.contains("ne contient pas"), page.constData());
    }
}

void TestLieuxAbsents::crampon_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("versions");
    QTest::addColumn<QString>("livre");
    QTest::addColumn<int>("chapitre");
    QTest::addColumn<int>("verset");
    // What the page or the copy holds, or the copy's refusal.
    QTest::addColumn<QString>("attendu");
    const QString phrase = QStringLiteral("La version « Crampon (1923) » ne contient pas le verset « Josué 21.%1 ».");
    const QString refus = QStringLiteral("LA BIBLE « %1 » NE CONTIENT PAS LE VERSET « %2 » !");
    auto ligne = [](const char* nom, const char* genre, const char* versions, const char* livre, int c, int v,
                    const QString& attendu) { QTest::newRow(nom) << genre << versions << livre << c << v << attendu; };
    // Joshua 21.36-37, which the edition lacks as the Hebrew text does, are
    // said as 21.46, past the chapter's end.
    ligne("verset 36", "page", "CRA", "JOS", 21, 36, phrase.arg(36));
    ligne("verset 37", "page", "CRA", "JOS", 21, 37, phrase.arg(37));
    ligne("au-delà du chapitre", "page", "CRA", "JOS", 21, 46, phrase.arg(46));
    ligne("copie du verset 36", "copie", "CRA", "JOS", 21, 36, refus.arg("Crampon (1923)", "Josué 21.36"));
    ligne("copie au-delà du chapitre", "copie", "CRA", "JOS", 21, 46, refus.arg("Crampon (1923)", "Josué 21.46"));
    ligne("copie du verset 38", "copie", "CRA", "JOS", 21, 38, "38 Et de la tribu de Gad");
    ligne("Matthieu 23.14 du Darby", "copie", "DBY", "MAT", 23, 14, refus.arg("Darby (1885)", "Matthieu 23.14"));
    // The chapter keeps their numbers; the comparison leaves their cells
    // empty beside the Darby's verses.
    ligne("chapitre", "chapitre", "CRA", "JOS", 21, 0,
          "<span class=\"vn\">36</span></a> <a href=\"n*19*6*21*37\"><span class=\"vn\">37</span></a> "
          "<a href=\"n*19*6*21*38\">");
    ligne("deux versions", "deux versions", "CRA,DBY", "JOS", 21, 0,
          "<tr><td></td><td valign='top'><a href=\"n*20*6*21*36\">");
}

// The Crampon's Joshua 21.36-37 and the Darby's Matthew 23.14, as the build
// makes them.
void TestLieuxAbsents::crampon()
{
    QFETCH(QString, genre);
    QFETCH(QString, versions);
    QFETCH(QString, livre);
    QFETCH(int, chapitre);
    QFETCH(int, verset);
    QFETCH(QString, attendu);
    const QStringList abreviations = versions.split(',');
    QVector<int> v;
    for (const QString& a : abreviations) {
        v << data::NumeroVersion(a);
        if (!QFile::exists(data::NomFichierVersion(v.last())))
            QSKIP("the build made no Crampon or Darby");
    }
    const QString page = QStringLiteral("5.html");
    Ressources::effacer(page);
    QString texte;
    if (genre == "copie") {
        const data::CopieBible c = data::CopieVerset(v[0], Livre(livre), chapitre, verset);
        texte = c.refus.isEmpty() ? QString::fromUtf8(c.texte) : c.refus;
    } else {
        if (genre == "page")
            QVERIFY(data::AfficherVerset(v[0], Livre(livre), chapitre, verset, F, page));
        else if (genre == "chapitre")
            QVERIFY(data::AfficherChapitre(v[0], Livre(livre), chapitre, F, page));
        else
            QVERIFY(data::Afficher2Versions(v[0], v[1], Livre(livre), chapitre, F, false, page));
        texte = QString::fromUtf8(Ressources::page(page));
    }
    QVERIFY2(texte.contains(attendu), qPrintable(texte.left(2000)));
}

// A verse or a chapter a commentary has nothing for: its page says so, and
// names the nearest verses it comments on, before and after, across
// chapters and books (the deuterocanonical ones too); a commentary without
// verse entries says so, and the Strong lexicon says what it holds.
void TestLieuxAbsents::commentaireAbsent_data()
{
    QTest::addColumn<int>("commentaire");
    QTest::addColumn<QString>("livre");
    QTest::addColumn<int>("chapitre");
    QTest::addColumn<int>("verset");   // 0: the chapter
    QTest::addColumn<QByteArray>("phrase");
    const QByteArray sle = "Le commentaire « Sondez les Écritures » ne commente ";
    const int SLE = data::NumeroCommentaire("SLE"), TDA = data::NumeroCommentaire("TDA");
    QTest::newRow("entre deux versets") << SLE << "GEN" << 1 << 2
        << sle + "pas le verset « Genèse 1.2 ». Verset commenté le plus proche avant : Genèse 1.1 ; après : Genèse 1.3.";
    QTest::newRow("par-dessus un chapitre") << SLE << "GEN" << 1 << 4
        << sle + "pas le verset « Genèse 1.4 ». Verset commenté le plus proche avant : Genèse 1.3 ; après : Genèse 3.5.";
    QTest::newRow("chapitre") << SLE << "GEN" << 2 << 0
        << sle + "aucun verset du chapitre « Genèse 2 ». Verset commenté le plus proche avant : Genèse 1.3 ; après : "
                 "Genèse 3.5.";
    QTest::newRow("jusqu'aux deutérocanoniques") << SLE << "MAL" << 3 << 1
        << sle + "pas le verset « Malachie 3.1 ». Verset commenté le plus proche avant : Genèse 3.5 ; après : Tobie 1.2.";
    QTest::newRow("livre d'un chapitre") << SLE << "JUD" << 1 << 0
        << sle + "aucun verset du livre « Jude ». Verset commenté le plus proche avant : Matthieu 1.1 ; après : "
                 "Apocalypse 22.20.";
    QTest::newRow("verset de Jude") << SLE << "JUD" << 1 << 5
        << sle + "pas le verset « Jude 5 ». Verset commenté le plus proche avant : Matthieu 1.1 ; après : "
                 "Apocalypse 22.20.";
    QTest::newRow("après le dernier") << SLE << "REV" << 22 << 21
        << sle + "pas le verset « Apocalypse 22.21 ». Verset commenté le plus proche avant : Apocalypse 22.20.";
    QTest::newRow("avant le premier verset commenté") << SLE << "GEN" << 1 << 0
        << sle + "aucun verset du chapitre « Genèse 1 ». Verset commenté le plus proche après : Genèse 3.5.";
    QTest::newRow("sans entrée de verset") << TDA << "PSA" << 23 << 1
        << QByteArray("Le commentaire « Trésor de David (Spurgeon, 1885) » ne commente aucun verset.");
    const QByteArray strong = "Le commentaire « Lexique Strong » ne commente pas les versets : il définit les mots "
                              "hébreux et grecs de la Bible, un article par numéro Strong (H430, G3056…). Un clic sur "
                              "un mot d'une Bible qui porte ces numéros ouvre son article, et « Rechercher une "
                              "définition Strong » (Ctrl+S, menu Bible) celui d'un numéro.";
    QTest::newRow("lexique Strong") << STR << "GEN" << 1 << 1 << strong;
    QTest::newRow("lexique Strong, chapitre") << STR << "ROM" << 8 << 0 << strong;
    // Nothing to say of a module that is not there (the window's line says
    // it), nor of a place outside the book model.
    QTest::newRow("module absent") << 2 << "GEN" << 1 << 2 << QByteArray();
    QTest::newRow("chapitre hors du modèle") << SLE << "GEN" << 51 << 1 << QByteArray();
    QTest::newRow("verset hors du modèle") << SLE << "GEN" << 1 << 32 << QByteArray();
}

void TestLieuxAbsents::commentaireAbsent()
{
    QFETCH(int, commentaire);
    QFETCH(QString, livre);
    QFETCH(int, chapitre);
    QFETCH(int, verset);
    QFETCH(QByteArray, phrase);
    // Sondez les Écritures on Genesis 1.1 and 1.3, 3.5, Tobit 1.2, Matthew
    // 1.1 and Revelation 22.20; a damaged chapter between them is passed
    // over. The Trésor de David has its front page and no verse entry; the
    // lexicon only its articles.
    QVERIFY(Ressources::commentaire(data::NumeroCommentaire("SLE"),
                                    {{Livre("GEN"), 1, EntreeCommentaire(1, "a") + EntreeCommentaire(3, "b")},
                                     {Livre("GEN"), 3, EntreeCommentaire(5, "c")},
                                     {Livre("TOB"), 1, EntreeCommentaire(2, "d")},
                                     {Livre("MAT"), 1, EntreeCommentaire(1, "e")},
                                     {Livre("REV"), 22, EntreeCommentaire(20, "f")}}));
    QVERIFY(Ressources::commentaire(data::NumeroCommentaire("TDA"), {}, {{"index.html", "<h1>Trésor</h1>"}}));
    QVERIFY(Ressources::commentaire(STR, {}, {{"glossaire/H430.html", "<p>elohim</p>"}}));
    // Set as the Bible pages set their signs: a narrow no-break space
    // inside « » and before : and ;.
    const QByteArray fine = outils::Typographier(QString::fromUtf8(phrase)).toUtf8();
    QVERIFY(phrase.isEmpty() || fine.contains("\xc2\xab\xe2\x80\xaf"));
    QCOMPARE(pages::TexteCommentaireAbsent(commentaire, Livre(livre), chapitre, verset), fine);
    QCOMPARE(pages::AvisCommentaireAbsent(commentaire, Livre(livre), chapitre, verset),
             fine.isEmpty() ? QByteArray() : "<p>" + fine + "</p>\n");
    // The same from the container a page has open, read from the first
    // chapter on as the page reads it.
    data::Conteneur ouvert(data::NomFichierCommentaire(commentaire));
    ouvert.Lire("GEN/001.html");
    QCOMPARE(pages::TexteCommentaireAbsent(ouvert, commentaire, Livre(livre), chapitre, verset), fine);
    QCOMPARE(pages::AvisCommentaireAbsent(ouvert, commentaire, Livre(livre), chapitre, verset),
             fine.isEmpty() ? QByteArray() : "<p>" + fine + "</p>\n");
}

// The pages that showed nothing in place of a commentary's missing entry:
// the entry window's, the column beside a chapter, the verse beside its
// commentary.
void TestLieuxAbsents::pagesCommentaireAbsent()
{
    const int sle = data::NumeroCommentaire("SLE");
    QVERIFY(Ressources::commentaire(sle, {{Livre("ROM"), 9, EntreeCommentaire(2, "<p>Sur 9.2</p>")}}));
    QVERIFY(Ressources::commentaire(STR, {}, {{"glossaire/H430.html", "<p>elohim</p>"}}));
    const QByteArray verset = pages::TexteCommentaireAbsent(sle, Livre("ROM"), 8, 2);
    const QByteArray chapitre = pages::TexteCommentaireAbsent(sle, Livre("ROM"), 8, 0);
    const QByteArray strong = pages::TexteCommentaireAbsent(STR, Livre("ROM"), 8, 0);
    QVERIFY(verset.contains("Romains 8.2") && chapitre.contains("Romains 8") && strong.contains("Strong"));

    QVERIFY(data::AfficherCommentaire(sle, "ROM8.2", "1.html"));
    QVERIFY(Ressources::page("1.html").contains("<body>\n<p>" + verset + "</p>\n"));
    QVERIFY(data::AfficherCommentaire(sle, "ROM9.2", "1.html"));
    QVERIFY(Ressources::page("1.html").contains("<body>\n<c v=\"2\"/><p>Sur 9.2</p>"));

    QVERIFY(data::Afficher1Commentaire("chapitre", KJV, sle, Livre("ROM"), 8, F, false, "1.html"));
    QVERIFY(Ressources::page("1.html").contains("</tr>\n<tr><td valign='top'></td><td valign='top'>" + chapitre
                                                + "</td></tr>\n<tr><td valign='top'>"));
    QVERIFY(data::Afficher2Commentaires(KJV, STR, sle, Livre("ROM"), 8, F, true, "1.html"));
    QVERIFY(Ressources::page("1.html").contains("<b style='color: chocolate'>Lexique Strong</b> " + strong + "</p>"));
    QVERIFY(Ressources::page("1.html").contains("<b style='color: chocolate'>Sondez les Écritures</b> " + chapitre));
    // The personal notes say nothing of a chapter without notes.
    QVERIFY(data::Afficher1Commentaire("chapitre", KJV, 0, Livre("ROM"), 8, F, false, "1.html"));
    QVERIFY(!Ressources::page("1.html").contains("ne commente"));
    // Nor does a commentary beside a chapter the version lacks.
    QVERIFY(data::Afficher1Commentaire("chapitre", KJV, sle, Livre("ROM"), 9, F, false, "1.html"));
    QVERIFY(!Ressources::page("1.html").contains("ne commente"));

    QVERIFY(data::AfficherVersetCommentaire(KJV, sle, Livre("ROM"), 8, 2, F, false, "1.html"));
    QVERIFY(Ressources::page("1.html").contains("</td><td valign='top'>" + verset + "</td></tr>"));
    QVERIFY(data::AfficherVersetCommentaire(KJV, sle, Livre("ROM"), 8, 2, F, true, "1.html"));
    QVERIFY(Ressources::page("1.html").contains("<b style='color: chocolate'>Sondez les Écritures</b> " + verset));
}

// The sentence of a passage or a reference part the commentary has nothing
// for: the place named as the page heads it, the nearest verses commented
// on before its first verse and after its last.
void TestLieuxAbsents::plagesCommentaireAbsent_data()
{
    QTest::addColumn<QString>("livre");
    QTest::addColumn<QVector<int>>("passage");  // c1, v1, c2, v2; empty: the reference part
    QTest::addColumn<QByteArray>("partie");
    QTest::addColumn<QByteArray>("phrase");
    const QByteArray sle = "Le commentaire « Sondez les Écritures » ne commente ";
    auto passage = [](const char* nom, const char* livre, QVector<int> n, const QByteArray& phrase) {
        QTest::newRow(nom) << livre << n << QByteArray() << phrase;
    };
    auto partie = [](const char* nom, const char* livre, const QByteArray& p, const QByteArray& phrase) {
        QTest::newRow(nom) << livre << QVector<int>() << p << phrase;
    };
    passage("passage dans un chapitre", "GEN", {3, 1, 3, 4},
            sle + "aucun verset du passage « Genèse 3.1-4 ». Verset commenté le plus proche avant : Genèse 1.3 ; "
                  "après : Genèse 3.5.");
    passage("passage sur trois chapitres", "GEN", {1, 4, 3, 4},
            sle + "aucun verset du passage « Genèse 1.4–3.4 ». Verset commenté le plus proche avant : Genèse 1.3 ; "
                  "après : Genèse 3.5.");
    passage("passage d'un verset", "GEN", {1, 2, 1, 2},
            sle + "pas le verset « Genèse 1.2 ». Verset commenté le plus proche avant : Genèse 1.1 ; après : "
                  "Genèse 1.3.");
    passage("passage de Jude", "JUD", {1, 3, 1, 5},
            sle + "aucun verset du passage « Jude 3-5 ». Verset commenté le plus proche avant : Matthieu 1.1 ; "
                  "après : Apocalypse 22.20.");
    passage("passage à l'envers", "GEN", {3, 4, 3, 1}, QByteArray());
    passage("passage hors du modèle", "GEN", {1, 2, 1, 40}, QByteArray());
    partie("livre", "EXO", "", sle + "aucun verset du livre « Exode ». Verset commenté le plus proche avant : Genèse 3.5 ; "
                                     "après : Tobie 1.2.");
    partie("chapitre", "GEN", "2", sle + "aucun verset du chapitre « Genèse 2 ». Verset commenté le plus proche avant : "
                                         "Genèse 1.3 ; après : Genèse 3.5.");
    partie("chapitres", "MAT", "2-28", sle + "aucun verset du passage « Matthieu 2–28 ». Verset commenté le plus "
                                             "proche avant : Matthieu 1.1 ; après : Apocalypse 22.20.");
    partie("chapitres jusqu'à la fin", "GEN", "4-", sle + "aucun verset du passage « Genèse 4– ». Verset commenté le plus "
                                                          "proche avant : Genèse 3.5 ; après : Tobie 1.2.");
    partie("verset", "GEN", "1.2", sle + "pas le verset « Genèse 1.2 ». Verset commenté le plus proche avant : "
                                         "Genèse 1.1 ; après : Genèse 1.3.");
    partie("versets", "GEN", "3.1-4", sle + "aucun verset du passage « Genèse 3.1-4 ». Verset commenté le plus proche "
                                            "avant : Genèse 1.3 ; après : Genèse 3.5.");
    partie("versets jusqu'à la fin du chapitre", "GEN", "3.6-",
           sle + "aucun verset du passage « Genèse 3.6- ». Verset commenté le plus proche avant : Genèse 3.5 ; après : "
                 "Tobie 1.2.");
    partie("passage", "GEN", "1.4-3.4", sle + "aucun verset du passage « Genèse 1.4–3.4 ». Verset commenté le plus "
                                              "proche avant : Genèse 1.3 ; après : Genèse 3.5.");
    partie("verset de Jude", "JUD", "1.5", sle + "pas le verset « Jude 5 ». Verset commenté le plus proche avant : "
                                                 "Matthieu 1.1 ; après : Apocalypse 22.20.");
    partie("forme incorrecte", "GEN", "1.2.3", QByteArray());
    partie("verset 0", "GEN", "1.0", QByteArray());
}

void TestLieuxAbsents::plagesCommentaireAbsent()
{
    QFETCH(QString, livre);
    QFETCH(QVector<int>, passage);
    QFETCH(QByteArray, partie);
    QFETCH(QByteArray, phrase);
    const int sle = data::NumeroCommentaire("SLE");
    QVERIFY(Ressources::commentaire(sle, {{Livre("GEN"), 1, EntreeCommentaire(1, "a") + EntreeCommentaire(3, "b")},
                                          {Livre("GEN"), 3, EntreeCommentaire(5, "c")},
                                          {Livre("TOB"), 1, EntreeCommentaire(2, "d")},
                                          {Livre("MAT"), 1, EntreeCommentaire(1, "e")},
                                          {Livre("REV"), 22, EntreeCommentaire(20, "f")}}));
    const QByteArray texte = passage.isEmpty()
        ? pages::TexteCommentaireAbsentReference(sle, Livre(livre), partie)
        : pages::TexteCommentaireAbsentPassage(sle, Livre(livre), passage[0], passage[1], passage[2], passage[3]);
    QCOMPARE(texte, Fines(phrase.constData()));
}

// Every page that sets a commentary beside the text says where the
// commentary has nothing for what it shows, in the words of the entry's
// page: beside the first verse of a chapter without entries, over its
// rows, on the book page (once for a book the commentary has nothing
// for); beside the first verse of a passage or of a reference part. What
// the commentary comments on is shown as before, and the personal notes
// leave their column empty.
void TestLieuxAbsents::colonnesCommentaireAbsent_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<int>("commentaire");
    QTest::addColumn<QString>("livre");
    QTest::addColumn<QVector<int>>("nombres");  // c1, v1, c2, v2
    QTest::addColumn<QByteArray>("reference");
    // What the page holds once: the cell or paragraph that says it; none
    // when the page says nothing of the commentary's absence.
    QTest::addColumn<QByteArray>("dit");
    // What the page still shows.
    QTest::addColumn<QByteArray>("texte");

    const int sle = data::NumeroCommentaire("SLE");
    // Verse 9.2's entry over verses 2 and 3, as ever.
    const QByteArray sur = "<td valign='top' rowspan='2'>Sur 9.2</p></td>";
    const QByteArray surPassage = "<td valign='top'  width='50%' rowspan='2'><p>Sur 9.2</p></td>";
    auto phrase = [](const char* suite) {
        return Fines(("Le commentaire « Sondez les Écritures » ne commente " + QByteArray(suite)).constData());
    };
    const QByteArray romains8 = phrase("aucun verset du chapitre « Romains 8 ». Verset commenté le plus proche "
                                       "avant : Josué 22.1 ; après : Romains 9.2.");
    const QByteArray passage8 = phrase("aucun verset du passage « Romains 8.1-3 ». Verset commenté le plus proche "
                                       "avant : Josué 22.1 ; après : Romains 9.2.");
    const QByteArray matthieu = phrase("aucun verset du livre « Matthieu ». Verset commenté le plus proche avant : "
                                       "Josué 22.1 ; après : Romains 9.2.");
    const QByteArray verset93 = phrase("pas le verset « Romains 9.3 ». Verset commenté le plus proche avant : "
                                       "Romains 9.2.");
    const QByteArray paragraphe = "<p><b style='color: chocolate'>Sondez les Écritures</b> ";
    auto ligne = [](const char* nom, const char* genre, int commentaire, const char* livre, QVector<int> n,
                    const QByteArray& reference, const QByteArray& dit, const QByteArray& texte) {
        QTest::newRow(nom) << genre << commentaire << livre << n << reference << dit << texte;
    };

    // The book: Romans 8 says it over its three verses, Romans 9 shows its
    // entry; the commentary has nothing for Matthew but a head, which the
    // book page does not show.
    ligne("livre, chapitre sans entrée", "livre", sle, "ROM", {}, {},
          "T8.1 </td><td valign='top' rowspan='3'>" + romains8 + "</td></tr>\n<tr><td valign='top'>", sur);
    ligne("livre, interlinéaire", "livre, interlinéaire", sle, "ROM", {}, {},
          "T8.1 </p>\n" + paragraphe + romains8 + "</p>\n<p><b style='color: maroon'>", "Sur 9.2");
    ligne("livre sans entrée", "livre", sle, "MAT", {}, {},
          "T5.1 </td><td valign='top' rowspan='4'>" + matthieu + "</td></tr>", "T5.4");
    ligne("livre, notes personnelles", "livre", 0, "ROM", {}, {}, {}, "T9.3");
    // Its entries in a chapter the version lacks: the book is not said.
    ligne("livre commenté dans un chapitre absent", "livre", sle, "JOS", {}, {},
          "T21.1 </td><td valign='top' rowspan='10'>"
              + phrase("aucun verset du chapitre « Josué 21 ». Verset commenté le plus proche après : Josué 22.1.")
              + "</td></tr>",
          "T21.10");
    // The chapter page shows a head where the commentary has one.
    ligne("chapitre et sa tête sans entrée", "chapitre", sle, "MAT", {5}, {}, {},
          "<tr><td valign='top'></td><td valign='top'>Sur Matthieu 5</p></td></tr>");
    ligne("chapitre sans entrée", "chapitre", sle, "ROM", {8}, {},
          "<tr><td valign='top'></td><td valign='top'>" + romains8 + "</td></tr>", "T8.3");
    ligne("chapitre qui a une entrée", "chapitre", sle, "ROM", {9}, {}, {}, sur);
    ligne("chapitre, notes personnelles", "chapitre", 0, "ROM", {8}, {}, {}, "T8.3");

    // A passage.
    const QByteArray cellule = "<td valign='top'  width='50%' rowspan='3'>";
    ligne("passage sans entrée", "passage", sle, "ROM", {8, 1, 8, 3}, {},
          "T8.1 </td>" + cellule + passage8 + "</td></tr>\n", "T8.3");
    ligne("passage d'un verset", "passage", sle, "ROM", {9, 3, 9, 3}, {},
          "T9.3 </td><td valign='top' width='50%'>" + verset93 + "</td></tr>\n", {});
    ligne("passage qui a une entrée", "passage", sle, "ROM", {9, 1, 9, 3}, {}, {}, surPassage);
    ligne("passage, interlinéaire", "passage, interlinéaire", sle, "ROM", {8, 1, 8, 3}, {},
          "T8.1 </p>\n" + paragraphe + passage8 + "</p>\n", "T8.3");
    ligne("passage, notes personnelles", "passage", 0, "ROM", {8, 1, 8, 3}, {}, {}, "T8.3");

    // A reference, and the section titles' page, part by part.
    ligne("référence, chapitre sans entrée", "référence", sle, "ROM", {}, "ROM8",
          "T8.1 </td>" + cellule + romains8 + "</td></tr>\n", "T8.3");
    ligne("référence, une partie sur deux", "référence", sle, "ROM", {}, "ROM8;9",
          "T8.1 </td>" + cellule + romains8 + "</td></tr>\n", surPassage);
    ligne("référence, livre sans entrée", "référence", sle, "MAT", {}, "MAT",
          "T5.1 </td><td valign='top'  width='50%' rowspan='4'>" + matthieu + "</td></tr>\n", "T5.4");
    ligne("référence, verset sans entrée", "référence", sle, "ROM", {}, "ROM9.3",
          "T9.3 </td><td valign='top' width='50%'>" + verset93 + "</td></tr>\n", {});
    ligne("référence qui a une entrée", "référence", sle, "ROM", {}, "ROM9", {}, surPassage);
    ligne("référence, notes personnelles", "référence", 0, "ROM", {}, "ROM8", {}, "T8.3");
    ligne("titres, chapitre sans entrée", "titres", sle, "ROM", {}, "ROM8",
          "T8.1 </td>" + cellule + romains8 + "</td></tr>\n", "T8.3");
}

void TestLieuxAbsents::colonnesCommentaireAbsent()
{
    QFETCH(QString, genre);
    QFETCH(int, commentaire);
    QFETCH(QString, livre);
    QFETCH(QVector<int>, nombres);
    QFETCH(QByteArray, reference);
    QFETCH(QByteArray, dit);
    QFETCH(QByteArray, texte);
    nombres.resize(4);
    // The WEB holds Romans 8 and 9 (three verses each), Matthew 5 (four)
    // and Joshua 21 (ten), not Joshua 22.
    QVERIFY(Ressources::commentaire(data::NumeroCommentaire("SLE"),
                                    {{Livre("JOS"), 22, EntreeCommentaire(1, "<p>Sur Josué 22.1</p>")},
                                     {Livre("ROM"), 9, EntreeCommentaire(2, "<p>Sur 9.2</p>")},
                                     {Livre("MAT"), 5, "<p>Sur Matthieu 5</p>"}}));
    Ressources::effacerNotes();
    const int l = Livre(livre), c1 = nombres[0], v1 = nombres[1], c2 = nombres[2], v2 = nombres[3];
    const bool interlineaire = genre.endsWith(QStringLiteral(", interlinéaire"));
    const QString p = QStringLiteral("1.html");
    Ressources::effacer(p);
    bool ecrit = false;
    if (genre.startsWith(QStringLiteral("livre")))
        ecrit = data::AfficherLivreCommentaire(WEB, commentaire, l, F, interlineaire, p);
    else if (genre == "chapitre")
        ecrit = data::Afficher1Commentaire("chapitre", WEB, commentaire, l, c1, F, false, p);
    else if (genre.startsWith(QStringLiteral("passage")))
        ecrit = data::AfficherPassageCommentaire(WEB, commentaire, l, c1, v1, c2, v2, F, interlineaire, p);
    else
        ecrit = data::AfficherReferenceCommentaire(WEB, commentaire, reference, F, false, genre == "titres" ? 2 : 1, p);
    QVERIFY(ecrit);
    const QByteArray page = Ressources::page(p);
    if (dit.isEmpty())
        QVERIFY2(!page.contains("ne commente"), page.constData());
    else
        QVERIFY2(page.count(dit) == 1 && page.count("ne commente") == 1, page.constData());
    QVERIFY2(page.contains(texte), page.constData());
}

// A chapter of the commentary that cannot be read, beside a passage or a
// reference, says so, and never that the commentary has nothing there.
void TestLieuxAbsents::colonneCommentaireEndommage()
{
    const int sle = data::NumeroCommentaire("SLE");
    QVERIFY(Ressources::commentaire(sle, {{Livre("ROM"), 8, EntreeCommentaire(1, "<p>Sur 8.1</p>")},
                                          {Livre("ROM"), 9, EntreeCommentaire(2, "<p>Sur 9.2</p>")}}));
    const QString chemin = data::NomFichierCommentaire(sle);
    const QByteArray intact = Lire(chemin);
    const QByteArray abime = Zeros(intact, "ROM/008.html", 2, 8);
    QVERIFY(abime != intact);
    QVERIFY(Ecrire(chemin, abime));
    const bool passage = data::AfficherPassageCommentaire(WEB, sle, Livre("ROM"), 8, 1, 8, 3, F, false, "3.html");
    const bool reference = data::AfficherReferenceCommentaire(WEB, sle, "ROM8", F, false, 1, "4.html");
    QVERIFY(Ecrire(chemin, intact));
    QVERIFY(passage && reference);
    for (const QString& p : {QStringLiteral("3.html"), QStringLiteral("4.html")}) {
        const QByteArray page = Ressources::page(p);
        QVERIFY2(page.contains("T8.1 </td><td valign='top'  width='50%' rowspan='3'>"
                               + data::LigneChapitreIllisible(Livre("ROM"), 8) + "</td>"),
                 page.constData());
        QVERIFY2(!page.contains("ne commente"), page.constData());
    }
}

QTEST_GUILESS_MAIN(TestLieuxAbsents)
#include "tst_lieuxabsents.moc"

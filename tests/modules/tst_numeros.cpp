// A chapter that sets its verse numbers ahead of their markers
// (`<span class="vn">2</span><v/>`): every reader gives a number the verse
// of the marker right after it, as the compiler reads it, and so the verse
// links, the note ticks, the marks, the verses cut out of the chapter, the
// copies and the pages are those of the same chapter written with its
// markers first.

#include "model/catalogues.h"
#include "modules/lecteurs.h"
#include "pages/commentaires.h"
#include "pages/copie.h"
#include "pages/pagesreferences.h"
#include "pages/pagessimples.h"
#include "pages/sommaire.h"
#include "pages/speciales.h"
#include "pages/versions.h"

#include "pages/pages_test.h"

#include <QtTest>

namespace {

const int Jude = 73;

// The fixture: Jude 1 with its numbers ahead of their markers (verse 5's
// heading ahead of its number), but for verse 3, which the edition heads
// with its marker, a heading and then its number, as the other layout does.
QByteArray Avant()
{
    QFile f(QStringLiteral(FIXTURES_DIR "/modules/numeros_avant/JUD/001.html"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fixture as the shipped Bibles open a chapter 1: the marker of verse
// 1 at the file's first byte, ahead of the book's name, the section's
// title and the chapter's mark.
QByteArray AvantMarqueurEnTete()
{
    QByteArray t = Avant();
    t.replace("<span class=\"cn\">1</span><v/>", "<span class=\"cn\">1</span>");
    return "<v/>" + t;
}

// The fixture with either head: its first marker after the chapter's mark,
// or at its first byte.
QByteArray ChapitreTete(int tete)
{
    return tete == 0 ? Avant() : AvantMarqueurEnTete();
}
const char* Nom(const char* nom, int tete)
{
    static QByteArray n;
    n = QByteArray(nom) + (tete == 0 ? "" : " (premier marqueur au début du fichier)");
    return n.constData();
}

// The same chapter with each marker ahead of its number and of its verse's
// headings, the layout of the shipped modules.
const QByteArray EnTete =
    "<v/><h2>Jude</h2>\n"
    "<h3>Adresse et salutation</h3>\n"
    "<p><span class=\"cn\">1</span> Jude, serviteur de Jésus-Christ, à ceux qui sont appelés : <v/><span "
    "class=\"vn\">2</span> que la miséricorde et la paix vous soient multipliées !</p>\n"
    "<v/><h3>Les faux docteurs</h3>\n"
    "<p><span class=\"vn\">3</span> Bien-aimés, je vous exhorte à combattre pour la foi. <v/><span "
    "class=\"vn\">4</span> Car il s'est glissé parmi vous certains hommes.</p>\n"
    "<v/><h3>Rappel</h3>\n"
    "<p><span class=\"vn\">5</span> Je veux vous rappeler ce que vous savez.</p>\n";

const QByteArray Coche = " \xE2\x9C\x93";

QByteArray Lien(int verset, const char* classe = "vn")
{
    return "<a href=\"n*" + QByteArray::number(LSG) + "*73*1*" + QByteArray::number(verset)
        + "\"><span class=\"" + classe + "\">";
}

// Mark 1 (yellow) and mark 4 (#00BFFF), as the readers open them.
const QByteArray Jaune = "<span class=\"marque1\" style=\"background-color:yellow\">";
const QByteArray Bleu = "<span class=\"marque4\" style=\"background-color:#00BFFF\">";

enum class Lecteur {
    Chapitre,
    ChapitreSansEncoche,
    ChapitreTelQuel,
    Verset,
    VersetSansMarqueurs,
    VersetSansEncoche,
    GammeVersets,
    ReferenceLiee,
    PassageSansMarqueurs,
    Livre,
    Versets,
    CopieVerset,
    CopiePassage,
    CopieReference,
};

// What reader `lecteur` gives of Jude 1 in version LSG.
QByteArray Lire(Lecteur lecteur)
{
    const QString conteneur = data::NomFichierVersion(LSG);
    switch (lecteur) {
    case Lecteur::Chapitre:
        return data::LireChapitreVersets(conteneur, Jude, 1);
    case Lecteur::ChapitreSansEncoche:
        return data::LireChapitreVersetsSansEncoche(conteneur, Jude, 1);
    case Lecteur::ChapitreTelQuel:
        return data::LireChapitre(conteneur, Jude, 1);
    case Lecteur::Verset:
        return data::LireVerset(conteneur, Jude, 1, 2);
    case Lecteur::VersetSansMarqueurs:
        return data::LireVersetSansMarqueurs(conteneur, Jude, 1, 4);
    case Lecteur::VersetSansEncoche:
        return data::LireVersetSansEncoche(conteneur, Jude, 1, 5);
    case Lecteur::GammeVersets:
        return data::LireGammeVersets(conteneur, Jude, 1, 1, 2);
    case Lecteur::ReferenceLiee:
        return data::LireReference(LSG, Jude, QByteArray("1.4-5"));
    case Lecteur::PassageSansMarqueurs:
        return data::LireReferenceSansMarqueurs(LSG, Jude, 1, 2, 1, 3);
    case Lecteur::Livre:
        return data::LireLivre(conteneur, Jude);
    case Lecteur::Versets: {
        // Each verse as the comparison and commentary pages cut it, from
        // the starts the reader gives.
        QByteArray texte;
        QVector<qint64> debuts;
        const int n = data::LireVersets(conteneur, Jude, 1, texte, debuts);
        QByteArray coupes;
        for (int v = 0; v < n; ++v)
            coupes += "[" + texte.mid(int(debuts.at(v)), int(debuts.at(v + 1) - debuts.at(v))) + "]";
        return coupes;
    }
    case Lecteur::CopieVerset:
        return data::CopieVerset(LSG, Jude, 1, 2).texte;
    case Lecteur::CopiePassage:
        return data::CopiePassage(LSG, Jude, 1, 4, 1, 5).texte;
    case Lecteur::CopieReference:
        return data::CopieReference(LSG, "JUD1.3-4", false).texte;
    }
    return QByteArray();
}

} // namespace

class TestNumeros : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void lecteurs_data();
    void lecteurs();
    void pages_data();
    void pages();

private:
    Ressources ressources;
    void installer(const QByteArray& chapitre);
};

void TestNumeros::init()
{
    QVERIFY(ressources.installer());
    // A note on verses 2 and 5, verse 1 marked yellow, verse 4 blue.
    QVERIFY(Ressources::notes(Jude, 1, "<c v=\"2\"/>Deux\n<c v=\"5\"/>Cinq\n"));
    QVERIFY(Ecrire(vm3Dir + "/marques/JUD/001.html", "<c v=\"1\"/>1\n<c v=\"4\"/>4\n"));
}

void TestNumeros::installer(const QByteArray& chapitre)
{
    QVERIFY(Ressources::bible(LSG, {{Jude, 1, chapitre}}));
    QVERIFY(Ressources::bible(KJV, {{Jude, 1, EnTete}}));
    QVERIFY(Ressources::commentaire(SCO, {{Jude, 1, "<c v=\"2\"/>Sur deux.<c v=\"4\"/>Sur quatre."}}));
}

void TestNumeros::lecteurs_data()
{
    QTest::addColumn<int>("lecteur");
    QTest::addColumn<int>("tete");
    QTest::addColumn<QByteArray>("attendu");
    for (int tete = 0; tete < 2; ++tete) {
    const QByteArray un = "<v/><h2>Jude</h2>\n<h3>Adresse et salutation</h3>\n<p>";
    const QByteArray deux = " que la miséricorde et la paix vous soient multipliées !</p>\n";
    const QByteArray trois = "<v/><h3>Les faux docteurs</h3>\n<p>";
    const QByteArray quatre = " Car il s'est glissé parmi vous certains hommes.</p>\n";
    const QByteArray cinq = "<v/><h3>Rappel</h3>\n<p>";
    const QByteArray fin = " Je veux vous rappeler ce que vous savez.</p>\n";
    // Each number links to its own verse; the ticks stand after the numbers
    // of verses 2 and 5; each mark colours its verse's words, from after
    // its number to the next verse's marker.
    const QByteArray chapitre = un + Lien(1, "cn") + "1</span></a> " + Jaune
            + "Jude, serviteur de Jésus-Christ, à ceux qui sont appelés :</span> <v/>" + Lien(2) + "2</span></a>"
            + Coche + deux + trois + Lien(3) + "3</span></a> Bien-aimés, je vous exhorte à combattre pour la foi. <v/>"
            + Lien(4) + "4</span></a> " + Bleu + "Car il s'est glissé parmi vous certains hommes.</p>\n</span>" + cinq
            + Lien(5) + "5</span></a>" + Coche + fin;
    QTest::newRow(Nom("chapitre : liens, coches, marques", tete)) << int(Lecteur::Chapitre) << tete << chapitre;
    QTest::newRow(Nom("chapitre sans coche : liens", tete))
        << int(Lecteur::ChapitreSansEncoche) << tete
        << un + Lien(1, "cn") + "1</span></a> Jude, serviteur de Jésus-Christ, à ceux qui sont appelés : <v/>"
            + Lien(2) + "2</span></a>" + deux + trois + Lien(3)
            + "3</span></a> Bien-aimés, je vous exhorte à combattre pour la foi. <v/>" + Lien(4) + "4</span></a>"
            + quatre + cinq + Lien(5) + "5</span></a>" + fin;
    QTest::newRow(Nom("chapitre tel quel : chaque marqueur devant son numéro", tete)) << int(Lecteur::ChapitreTelQuel) << tete << EnTete;
    QTest::newRow(Nom("verset 2 : son numéro, sa coche, ses mots", tete))
        << int(Lecteur::Verset) << tete << "<v/>" + Lien(2) + "2</span></a>" + Coche + deux;
    QTest::newRow(Nom("verset 4 sans marqueurs", tete))
        << int(Lecteur::VersetSansMarqueurs) << tete << "<v/><span class=\"vn\">4</span>" + quatre;
    QTest::newRow(Nom("verset 5 sans coche", tete)) << int(Lecteur::VersetSansEncoche) << tete << cinq + Lien(5) + "5</span></a>" + fin;
    QTest::newRow(Nom("versets 1 à 2", tete))
        << int(Lecteur::GammeVersets) << tete
        << un + Lien(1, "cn") + "1</span></a> " + Jaune
            + "Jude, serviteur de Jésus-Christ, à ceux qui sont appelés :</span> <v/>" + Lien(2) + "2</span></a>"
            + Coche + deux;
    QTest::newRow(Nom("référence 1.4-5", tete))
        << int(Lecteur::ReferenceLiee) << tete
        << "<v/>" + Lien(4) + "4</span></a> " + Bleu + "Car il s'est glissé parmi vous certains hommes.</p>\n</span>"
            + cinq + Lien(5) + "5</span></a>" + Coche + fin;
    QTest::newRow(Nom("passage 1.2 à 1.3 sans marqueurs", tete))
        << int(Lecteur::PassageSansMarqueurs) << tete
        << "<v/><span class=\"vn\">2</span>" + deux + trois
            + "<span class=\"vn\">3</span> Bien-aimés, je vous exhorte à combattre pour la foi. ";
    QTest::newRow(Nom("livre", tete)) << int(Lecteur::Livre) << tete << chapitre;
    QTest::newRow(Nom("versets coupés aux marqueurs", tete))
        << int(Lecteur::Versets) << tete
        << "[" + un + Lien(1, "cn") + "1</span></a> " + Jaune
            + "Jude, serviteur de Jésus-Christ, à ceux qui sont appelés :</span> ][<v/>" + Lien(2) + "2</span></a>"
            + Coche + deux + "][" + trois + Lien(3) + "3</span></a> Bien-aimés, je vous exhorte à combattre pour la "
            + "foi. ][<v/>" + Lien(4) + "4</span></a> " + Bleu + "Car il s'est glissé parmi vous certains hommes."
            + "</p>\n</span>][" + cinq + Lien(5) + "5</span></a>" + Coche + fin + "]";
    const QByteArray version = data::NomVersionUtf8(LSG);
    QTest::newRow(Nom("copie du verset 2", tete))
        << int(Lecteur::CopieVerset) << tete
        << "<<<" + version + " – Jude 1.2>>>\n2 que la miséricorde et la paix vous soient multipliées !";
    QTest::newRow(Nom("copie du passage 1.4 à 1.5", tete))
        << int(Lecteur::CopiePassage) << tete
        << "<<<" + version + " – Jude 1.4–1.5>>>\n4 Car il s'est glissé parmi vous certains hommes.\n<Rappel>\n"
            "5 Je veux vous rappeler ce que vous savez.";
    QTest::newRow(Nom("copie de la référence 1.3-4", tete))
        << int(Lecteur::CopieReference) << tete
        << QByteArray("<<<Jude 1.3-4>>>\n<Les faux docteurs>\n3 Bien-aimés, je vous exhorte à combattre pour la "
                      "foi. 4 Car il s'est glissé parmi vous certains hommes.");
    }
}

void TestNumeros::lecteurs()
{
    QFETCH(int, lecteur);
    QFETCH(int, tete);
    QFETCH(QByteArray, attendu);
    installer(ChapitreTete(tete));
    QCOMPARE(Lire(Lecteur(lecteur)), attendu);
}

void TestNumeros::pages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("tete");
    const char* const noms[] = {
        "chapitre", "livre", "verset", "verset trouvé", "versets regroupés", "deux versions", "deux versions, "
        "interlinéaire", "passage", "référence", "texte à côté d'un commentaire", "texte à côté des notes",
        "verset à côté d'un commentaire", "table des titres"};
    for (int tete = 0; tete < 2; ++tete)
        for (int k = 0; k < int(sizeof(noms) / sizeof(noms[0])); ++k)
            QTest::newRow(Nom(noms[k], tete)) << k << tete;
}

// Every page of the chapter written with its numbers ahead of their
// markers is, byte for byte, the page of the chapter written with its
// markers first.
void TestNumeros::pages()
{
    QFETCH(int, page);
    QFETCH(int, tete);
    const QByteArray f = "111111111";
    const auto composer = [&]() -> QByteArray {
        const QString nom = QStringLiteral("p.html");
        Ressources::effacer(nom);
        bool fait = false;
        switch (page) {
        case 0: fait = data::AfficherChapitre(LSG, Jude, 1, f, nom); break;
        case 1: fait = data::AfficherLivre(LSG, Jude, f, nom); break;
        case 2: fait = data::AfficherVerset(LSG, Jude, 1, 4, f, nom); break;
        case 3: fait = data::AfficherVerset(LSG, Jude, 1, 2, 1, f, {"paix"}, nom); break;
        case 4: fait = data::AfficherVersetsRegroupes("paix", LSG, 1, {"paix"}, {"JUD1.2", "JUD1.4"}, nom); break;
        case 5: fait = data::Afficher2Versions(LSG, KJV, Jude, 1, f, false, nom); break;
        case 6: fait = data::Afficher2Versions(KJV, LSG, Jude, 1, f, true, nom); break;
        case 7: fait = data::AfficherPassage(LSG, Jude, 1, 2, 1, 4, f, nom); break;
        case 8: fait = data::AfficherReference(LSG, "JUD1.2-3;1.5", f, 1, nom); break;
        case 9: fait = data::Afficher1Commentaire("1 commentaire", LSG, SCO, Jude, 1, f, false, nom); break;
        case 10: fait = data::Afficher1Commentaire("chapitre", LSG, 0, Jude, 1, f, true, nom); break;
        case 11: fait = data::AfficherVersetCommentaire(LSG, SCO, Jude, 1, 4, f, false, nom); break;
        case 12:
            fait = data::AfficherSommaireTitre(LSG, 7);
            return fait ? Ressources::page(QStringLiteral("7.html")) : QByteArray();
        }
        return fait ? Ressources::page(nom) : QByteArray();
    };
    installer(EnTete);
    const QByteArray attendue = composer();
    QVERIFY(!attendue.isEmpty());
    installer(ChapitreTete(tete));
    QCOMPARE(composer(), attendue);
}

QTEST_GUILESS_MAIN(TestNumeros)
#include "tst_numeros.moc"

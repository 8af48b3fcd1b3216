// The dictionary entry window: its entry list, entry and dictionary
// choices, dictionary links in place, back and forward through the pages it
// showed (the entry line always naming the entry shown), its record and the
// selections its close leaves.

#include "windows/reference/reference_test.h"

#include "desktop/enregistrements.h"
#include "desktop/restauration.h"
#include "modules/compilateur.h"
#include "modules/conteneur.h"
#include "windows/reading/core/liens.h"
#include "windows/reference/fendictionnaire.h"
#include "windows/reference/fenwebimprimer.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace {

QString Page(int n)
{
    return QString::number(n) + QStringLiteral(".html");
}

QStringList Items(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// A window on DIC's entry `entree` (folder its first letter), its list filled.
FenDictionnaire* Ouvrir(const QByteArray& entree, int dictionnaire = DIC)
{
    FenDictionnaire* f = OuvrirFenDictionnaire(dictionnaire, entree.left(1), entree);
    if (f && !QTest::qWaitFor([f] { return f->NombreEntrees() > 0 || f->ComboEntrees()->count() != 1; }, 5000))
        return nullptr;
    return f;
}

void Cliquer(FenLecture* fenetre, const QString& lien)
{
    fenetre->Lien(lien::UrlDansPage(lien));
}

// The letters of a name as a French dictionary files it, found apart from
// the program's order: its letters and digits alone, in lower case,
// without their accents, a ligature as its two letters. Compared as text,
// digits come before the letters a to z and these before the others.
QString Lettres(const QString& nom)
{
    QString lettres;
    for (const QChar c : nom.normalized(QString::NormalizationForm_D)) {
        if (!c.isLetterOrNumber())
            continue;
        const QChar minuscule = c.toLower();
        if (minuscule == QChar(0x153))
            lettres += QStringLiteral("oe");
        else if (minuscule == QChar(0xE6))
            lettres += QStringLiteral("ae");
        else if (minuscule == QChar(0xDF))
            lettres += QStringLiteral("ss");
        else
            lettres += minuscule;
    }
    return lettres;
}

} // namespace

class TestDictionnaire : public QObject
{
    Q_OBJECT
private slots:
    void ouverture();
    void preferencesSansDictionnaireInstalle();
    void entreeAbsenteALOuverture();
    void choixEtHistorique();
    void lienVersUnAutreDictionnaire();
    void lienVersUneEntreeHorsListe();
    void autresLiens();
    void lienVersUnDictionnaireIntrouvable_data();
    void lienVersUnDictionnaireIntrouvable();
    void dictionnairesVoisins();
    void choixDuDictionnaire();
    void nomTape_data();
    void nomTape();
    void entreeDeLaListe();
    void nomEntier_data();
    void nomEntier();
    void rafraichissement();
    void fermetures();
    void allerRetour();
    void entreeLongue();
    void naveLivre();
    void nomsLivresEntiers();
    void ordreDesLivres();
    void registrePlein();
};

void TestDictionnaire::ouverture()
{
    EnvironnementReference env;
    selections.selectedDictionnaire = DIC;
    selections.selectedRepertoireDictionnaire = "L";
    selections.selectedEntreeDictionnaire = "LIGHT";
    const int n = num_fenetre;
    env.principale->Actions("AfficherDictionnaire").first()->trigger();
    auto* fenetre = env.Fenetre<FenDictionnaire>();
    QVERIFY(fenetre);
    QCOMPARE(fen_dictionnaire[0].data(), fenetre);
    QCOMPARE(fenetre->Page(), Page(n));
    QCOMPARE(num_fenetre, n + 1);
    QVERIFY(env.Lire(Page(n)).contains("<h3>LIGHT</h3>"));
    QCOMPARE(Items(fenetre->ComboDictionnaires()), (QStringList{data::NomDictionnaire(DIC), data::NomDictionnaire(EAS)}));
    // The placeholder until the list is filled, then the entries with the
    // entry shown; no page composed.
    QCOMPARE(fenetre->ComboEntrees()->count(), 1);
    QTRY_COMPARE(fenetre->NombreEntrees(), 4);
    QCOMPARE(Items(fenetre->ComboEntrees()), (QStringList{"ABBA", "ALLIANCE", "LIGHT", "MOSES"}));
    QCOMPARE(fenetre->ComboEntrees()->currentText(), QString("LIGHT"));
    QCOMPARE(num_fenetre, n + 1);
    QCOMPARE(fenetre->Historique().Taille(), 1);
    QTRY_COMPARE(fenetre->windowTitle(), "LIGHT (" + data::NomDictionnaire(DIC) + ") (dictionnaire)");

    // The tool bar button runs the same command.
    auto* seconde = OuvrirParBarreOutils<FenDictionnaire>(env, "AfficherDictionnaire");
    QVERIFY(seconde);
    QCOMPARE(seconde->Entree(), QByteArray("LIGHT"));
    QCOMPARE(fen_dictionnaire[1].data(), seconde);
}

void TestDictionnaire::preferencesSansDictionnaireInstalle()
{
    // A first start: the presets name dictionary 2 and its entry " A-Z",
    // which are not installed. The entry command shows the first installed
    // dictionary at its first entry, the one its lists show.
    EnvironnementReference env;
    QCOMPARE(selections.selectedDictionnaire, DIC);
    QCOMPARE(selections.selectedRepertoireDictionnaire, QString("A"));
    QCOMPARE(selections.selectedEntreeDictionnaire, QString("ABBA"));
    env.principale->Actions("AfficherDictionnaire").first()->trigger();
    auto* fenetre = env.Fenetre<FenDictionnaire>();
    QVERIFY(fenetre);
    QCOMPARE(fenetre->Dictionnaire(), DIC);
    QCOMPARE(fenetre->ComboDictionnaires()->currentText(), data::NomDictionnaire(DIC));
    QTRY_COMPARE(fenetre->NombreEntrees(), 4);
    QCOMPARE(fenetre->ComboEntrees()->currentText(), QString("ABBA"));
    QVERIFY(env.Lire(fenetre->Page()).contains("<h3>Abba</h3>"));

    // A record of a dictionary that is not installed is not turned into
    // another one's: its window waits for the dictionary, its record kept.
    const QByteArray ndb = "<fenetre>entree_dictionnaire</fenetre>\n<dictionnaire>NDB</dictionnaire>\n"
                           "<repertoire>A</repertoire>\n<entree> A-Z</entree>\n";
    bureau::AfficherFichier(ndb);
    QCOMPARE(env.SousFenetres().size(), 2);
    auto* attente = env.Fenetre<FenWebImprimer>(1);
    QVERIFY(attente);
    QCOMPARE(bureau::SansGeometrie(env.Lire(QString::number(attente->Numero()) + ".xml")), ndb);
}

void TestDictionnaire::entreeAbsenteALOuverture()
{
    // An entry the list does not hold: the line names it, not another one.
    EnvironnementReference env;
    auto* fenetre = Ouvrir("ZION");
    QVERIFY(fenetre);
    QCOMPARE(fenetre->ComboEntrees()->currentText(), QString("ZION"));
    QCOMPARE(fenetre->Historique().Taille(), 1);
    // The user's next choice acts.
    fenetre->ComboEntrees()->setCurrentIndex(1);
    QCOMPARE(fenetre->Entree(), QByteArray("ALLIANCE"));
    QCOMPARE(fenetre->Historique().Taille(), 2);
}

void TestDictionnaire::choixEtHistorique()
{
    EnvironnementReference env;
    auto* fenetre = Ouvrir("ABBA");
    QVERIFY(fenetre);
    const int n = fenetre->Numero();
    fenetre->ComboEntrees()->setCurrentIndex(2);   // LIGHT
    fenetre->ComboEntrees()->setCurrentIndex(3);   // MOSES
    QVERIFY(Affiche(fenetre->Vue(), Page(n + 2)));
    QCOMPARE(fenetre->Historique().Pages(), (QStringList{Page(n), Page(n + 1), Page(n + 2)}));
    QVERIFY(env.Lire(Page(n + 2)).contains("<h3>MOSES</h3>"));

    // Forward at the end and back at the start do nothing.
    fenetre->Forward();
    QCOMPARE(fenetre->Historique().Courant(), 3);
    fenetre->Back();
    QVERIFY(Affiche(fenetre->Vue(), Page(n + 1)));
    QCOMPARE(fenetre->ComboEntrees()->currentText(), QString("LIGHT"));
    QCOMPARE(fenetre->Entree(), QByteArray("LIGHT"));
    fenetre->Back();
    QVERIFY(Affiche(fenetre->Vue(), Page(n)));
    QCOMPARE(fenetre->ComboEntrees()->currentText(), QString("ABBA"));
    fenetre->Back();
    QCOMPARE(fenetre->Historique().Courant(), 1);
    fenetre->Forward();
    QCOMPARE(fenetre->ComboEntrees()->currentText(), QString("LIGHT"));
    QCOMPARE(fenetre->Repertoire(), QByteArray("L"));
    // Nothing was composed by moving.
    QCOMPARE(num_fenetre, n + 3);

    // A choice from an earlier position drops the page ahead, file too.
    fenetre->ComboEntrees()->setCurrentIndex(1);   // ALLIANCE
    QCOMPARE(fenetre->Historique().Pages(), (QStringList{Page(n), Page(n + 1), Page(n + 3)}));
    QVERIFY(!env.Existe(Page(n + 2)));
}

void TestDictionnaire::lienVersUnAutreDictionnaire()
{
    EnvironnementReference env;
    auto* fenetre = Ouvrir("LIGHT");
    QVERIFY(fenetre);
    const int n = fenetre->Numero();
    Cliquer(fenetre, "d*EAS*S/SUN.html");
    QVERIFY(Affiche(fenetre->Vue(), Page(n + 1)));
    // The dictionary combo and the list follow; the entry is the linked one,
    // not the first of the list.
    QCOMPARE(fenetre->Dictionnaire(), EAS);
    QCOMPARE(fenetre->ComboDictionnaires()->currentIndex(), 1);
    QCOMPARE(Items(fenetre->ComboEntrees()), (QStringList{"MOON", "SUN"}));
    QCOMPARE(fenetre->ComboEntrees()->currentText(), QString("SUN"));
    QCOMPARE(fenetre->Historique().Taille(), 2);

    // Back into the first dictionary: its combo item and list again.
    fenetre->Back();
    QCOMPARE(fenetre->Dictionnaire(), DIC);
    QCOMPARE(fenetre->ComboDictionnaires()->currentIndex(), 0);
    QCOMPARE(fenetre->NombreEntrees(), 4);
    QCOMPARE(fenetre->ComboEntrees()->currentText(), QString("LIGHT"));
    // The user's next choice in either combo acts.
    fenetre->Forward();
    fenetre->ComboEntrees()->setCurrentIndex(0);
    QCOMPARE(fenetre->Entree(), QByteArray("MOON"));
    QCOMPARE(fenetre->Dictionnaire(), EAS);
    QVERIFY(env.Lire(fenetre->Historique().Actuelle().page).contains("<h3>MOON</h3>"));
}

void TestDictionnaire::lienVersUneEntreeHorsListe()
{
    // A link to an entry the list lacks: shown, and its name stays on the
    // entry line whenever back and forward come to it again.
    EnvironnementReference env;
    auto* fenetre = Ouvrir("LIGHT");
    QVERIFY(fenetre);
    Cliquer(fenetre, "d*DIC*Z/ZION.html");
    QCOMPARE(fenetre->Historique().Taille(), 2);
    QCOMPARE(fenetre->ComboEntrees()->currentText(), QString("ZION"));
    fenetre->Back();
    QCOMPARE(fenetre->ComboEntrees()->currentText(), QString("LIGHT"));
    fenetre->Forward();
    QCOMPARE(fenetre->ComboEntrees()->currentText(), QString("ZION"));
    QCOMPARE(fenetre->Entree(), QByteArray("ZION"));
    QCOMPARE(fenetre->Repertoire(), QByteArray("Z"));
    // Its close leaves that entry for the next opening.
    SousFenetre(fenetre)->close();
    QCOMPARE(selections.selectedEntreeDictionnaire, QString("ZION"));
    QCOMPARE(selections.selectedRepertoireDictionnaire, QString("Z"));
    QCOMPARE(selections.selectedDictionnaire, DIC);
}

void TestDictionnaire::autresLiens()
{
    // A marker at the path's start, and every other link, go to the
    // dispatcher; the window does not change.
    EnvironnementReference env;
    auto* fenetre = Ouvrir("LIGHT");
    QVERIFY(fenetre);
    fenetre->Lien(QUrl::fromLocalFile("/d*DIC*A/ABBA.html"));
    QCOMPARE(fenetre->Historique().Taille(), 1);
    Cliquer(fenetre, "h*STR*H430");
    QCOMPARE(fenetre->Historique().Taille(), 1);
    QCOMPARE(env.SousFenetres().size(), 2);
}

// A link whose dictionary cannot be opened says why, and the window stays
// on its entry: no page, no history position, its combos as they were.
void TestDictionnaire::lienVersUnDictionnaireIntrouvable_data()
{
    QTest::addColumn<QString>("lien");
    QTest::addColumn<QString>("message");
    QTest::newRow("a code mistyped") << "d*DIX*A/ABBA.html" << QString::fromUtf8("DICTIONNAIRE « DIX » INEXISTANT !");
    // As a library book's link says of a book not installed.
    QTest::newRow("not installed") << "d*NAV*A/ABEL.html" << QString("Ce dictionnaire n'est pas disponible !");
}

void TestDictionnaire::lienVersUnDictionnaireIntrouvable()
{
    QFETCH(QString, lien);
    QFETCH(QString, message);
    EnvironnementReference env;
    auto* fenetre = Ouvrir("LIGHT");
    QVERIFY(fenetre);
    const int n = num_fenetre;
    Cliquer(fenetre, lien);
    QCOMPARE(env.messages, QStringList{message});
    QCOMPARE(num_fenetre, n);
    QCOMPARE(fenetre->Historique().Taille(), 1);
    QCOMPARE(fenetre->Dictionnaire(), DIC);
    QCOMPARE(fenetre->Entree(), QByteArray("LIGHT"));
    QCOMPARE(fenetre->ComboDictionnaires()->currentIndex(), 0);
    QCOMPARE(fenetre->ComboEntrees()->currentText(), QString("LIGHT"));
    QCOMPARE(env.SousFenetres().size(), 1);
}

void TestDictionnaire::dictionnairesVoisins()
{
    EnvironnementReference env;
    auto* fenetre = Ouvrir("LIGHT");
    QVERIFY(fenetre);
    // At the lowest installed dictionary Alt+R does nothing.
    fenetre->DictionnairePrecedent();
    QCOMPARE(fenetre->Historique().Taille(), 1);
    fenetre->DictionnaireSuivant();
    QCOMPARE(fenetre->Dictionnaire(), EAS);
    QCOMPARE(fenetre->Entree(), QByteArray("MOON"));
    QCOMPARE(fenetre->Historique().Taille(), 2);
    // At the highest Alt+V does nothing.
    fenetre->DictionnaireSuivant();
    QCOMPARE(fenetre->Historique().Taille(), 2);
    fenetre->DictionnairePrecedent();
    QCOMPARE(fenetre->Dictionnaire(), DIC);
    QCOMPARE(fenetre->Entree(), QByteArray("ABBA"));
    QCOMPARE(fenetre->ComboEntrees()->currentText(), QString("ABBA"));
}

void TestDictionnaire::choixDuDictionnaire()
{
    EnvironnementReference env;
    auto* fenetre = Ouvrir("LIGHT");
    QVERIFY(fenetre);
    fenetre->ComboDictionnaires()->setCurrentIndex(1);
    QCOMPARE(Items(fenetre->ComboEntrees()), (QStringList{"MOON", "SUN"}));
    QCOMPARE(fenetre->ComboEntrees()->currentText(), QString("MOON"));
    QCOMPARE(fenetre->Historique().Taille(), 2);
    QVERIFY(env.Lire(fenetre->Historique().Actuelle().page).contains("<h3>MOON</h3>"));
}

void TestDictionnaire::nomTape_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("entree");    // the entry shown after Enter
    QTest::addColumn<QString>("message");   // empty: none
    const QString refus = QString::fromUtf8("ENTRÉE « %1 » INEXISTANTE DANS LE DICTIONNAIRE « %2 » !");
    const QString dic = data::NomDictionnaire(DIC);
    QTest::newRow("une entrée") << "MOSES" << "MOSES" << "";
    QTest::newRow("une entrée, casse ignorée") << "moses" << "MOSES" << "";
    QTest::newRow("aucune entrée") << "Zzzz" << "LIGHT" << refus.arg("Zzzz", dic);
    QTest::newRow("une entrée d'un autre dictionnaire") << "SUN" << "LIGHT" << refus.arg("SUN", dic);
    QTest::newRow("du balisage") << "<b>x</b>" << "LIGHT" << refus.arg("&lt;b&gt;x&lt;/b&gt;", dic);
}

void TestDictionnaire::nomTape()
{
    // A typed name that is an entry shows it; any other is refused with
    // the message, and the line is back on the entry shown, the list as it
    // was.
    QFETCH(QString, tape);
    QFETCH(QString, entree);
    QFETCH(QString, message);
    EnvironnementReference env;
    auto* fenetre = Ouvrir("LIGHT");
    QVERIFY(fenetre);
    QLineEdit* ligne = fenetre->ComboEntrees()->lineEdit();
    ligne->selectAll();
    QTest::keyClicks(ligne, tape);
    QTest::keyClick(ligne, Qt::Key_Return);
    if (!message.isEmpty())
        QTRY_COMPARE(env.messages, QStringList{message});
    else
        QTest::qWait(50);
    QCOMPARE(env.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(fenetre->Entree(), entree.toUtf8());
    QCOMPARE(Items(fenetre->ComboEntrees()), (QStringList{"ABBA", "ALLIANCE", "LIGHT", "MOSES"}));
    QCOMPARE(fenetre->ComboEntrees()->currentText(), entree);
    QCOMPARE(fenetre->Historique().Taille(), message.isEmpty() ? 2 : 1);
    // Found or refused, the entry shown is offered whole: the next name
    // typed replaces it.
    QCOMPARE(ligne->selectedText(), entree);
}

void TestDictionnaire::entreeDeLaListe()
{
    // An entry chosen in the list is offered whole in the line, as a name
    // typed is: the next name typed replaces it.
    EnvironnementReference env;
    auto* fenetre = Ouvrir("LIGHT");
    QVERIFY(fenetre);
    QTRY_COMPARE(fenetre->NombreEntrees(), 4);
    fenetre->ComboEntrees()->setCurrentIndex(fenetre->ComboEntrees()->findText("MOSES"));
    QCOMPARE(fenetre->Entree(), QByteArray("MOSES"));
    QCOMPARE(fenetre->ComboEntrees()->lineEdit()->selectedText(), QString("MOSES"));
    QCOMPARE(env.messages, QStringList());
}

void TestDictionnaire::nomEntier_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("entree");    // the entry shown after Enter
    // The name typed whole opens it, not a longer name it begins, nor a
    // name that differs from it in case only. (What the line completes as
    // it is typed is the keyboard test's.)
    QTest::newRow("un nom avant ses composés") << "abel" << "ABEL";
    QTest::newRow("en capitales") << "ABEL" << "ABEL";
    QTest::newRow("un composé") << "abel-meholah" << "ABEL-MEHOLAH";
    QTest::newRow("un nom avant son sous-article") << "agency" << "AGENCY";
    QTest::newRow("un sous-article") << "agency, free moral" << "AGENCY, FREE MORAL";
    QTest::newRow("un nom avant un nom en deux mots") << "baal" << "BAAL";
    QTest::newRow("un numéro avant ceux qu'il commence") << "h1" << "H1";
    QTest::newRow("un nom accentué") << QString::fromUtf8("éden") << QString::fromUtf8("ÉDEN");
    QTest::newRow("en minuscules, de deux noms que la casse sépare") << "Pierre" << "Pierre";
    QTest::newRow("en capitales, de deux noms que la casse sépare") << "PIERRE" << "PIERRE";
}

void TestDictionnaire::nomEntier()
{
    QFETCH(QString, tape);
    QFETCH(QString, entree);
    EnvironnementReference env;
    // The table of a container lists its files in byte order, as the
    // compiler writes it: "ABEL-..." and "ABEL BERITH" before "ABEL.html".
    const int smi = data::NumeroDictionnaire(QStringLiteral("SMI"));
    QVERIFY(Ecrire(data::NomFichierDictionnaire(smi),
                   Conteneur({{"index.html", "<h2>Noms</h2>"},
                              {"A/ABEL-BETH-MAACHAH.html", "<h3>ABEL-BETH-MAACHAH</h3>"},
                              {"A/ABEL-MEHOLAH.html", "<h3>ABEL-MEHOLAH</h3>"},
                              {"A/ABEL.html", "<h3>ABEL</h3>"},
                              {"A/AGENCY, FREE MORAL.html", "<h3>AGENCY, FREE MORAL</h3>"},
                              {"A/AGENCY.html", "<h3>AGENCY</h3>"},
                              {"B/BAAL BERITH.html", "<h3>BAAL BERITH</h3>"},
                              {"B/BAAL.html", "<h3>BAAL</h3>"},
                              {"E/EDOM.html", "<h3>EDOM</h3>"},
                              {"E/\xc3\x89" "DEN.html", "<h3>\xc3\x89" "DEN</h3>"},
                              {"H/H1.html", "<h3>H1</h3>"},
                              {"H/H10.html", "<h3>H10</h3>"},
                              {"H/H2.html", "<h3>H2</h3>"},
                              {"P/PIERRE.html", "<h3>PIERRE</h3>"},
                              {"P/Pierre.html", "<h3>Pierre</h3>"}})));
    auto* fenetre = Ouvrir("EDOM", smi);
    QVERIFY(fenetre);
    QTRY_COMPARE(fenetre->NombreEntrees(), 14);
    // A name before the longer names it begins, the accented letter with
    // its letter, lower case before capitals.
    QCOMPARE(Items(fenetre->ComboEntrees()),
             (QStringList{"ABEL", "ABEL-BETH-MAACHAH", "ABEL-MEHOLAH", "AGENCY", "AGENCY, FREE MORAL", "BAAL",
                          "BAAL BERITH", QString::fromUtf8("ÉDEN"), "EDOM", "H1", "H10", "H2", "Pierre",
                          "PIERRE"}));
    QLineEdit* ligne = fenetre->ComboEntrees()->lineEdit();
    ligne->selectAll();
    // Put in whole ("é" has no key of the test's).
    ligne->insert(tape);
    QTest::keyClick(ligne, Qt::Key_Return);
    QTRY_COMPARE(QString::fromUtf8(fenetre->Entree()), entree);
    QCOMPARE(fenetre->ComboEntrees()->currentText(), entree);
    QVERIFY(env.Lire(fenetre->Historique().Actuelle().page).contains("<h3>" + entree.toUtf8() + "</h3>"));
    QCOMPARE(fenetre->Historique().Taille(), 2);
    QCOMPARE(env.messages, QStringList());
}

void TestDictionnaire::rafraichissement()
{
    // A change of style shows the same entry as a new position; back shows
    // the page as it was written.
    EnvironnementReference env;
    auto* fenetre = Ouvrir("LIGHT");
    QVERIFY(fenetre);
    const int n = fenetre->Numero();
    bureau::UpdateWindows();
    QCOMPARE(fenetre->Historique().Pages(), (QStringList{Page(n), Page(n + 1)}));
    QCOMPARE(fenetre->Historique().Actuelle().entree, QByteArray("LIGHT"));
    fenetre->Back();
    QVERIFY(Affiche(fenetre->Vue(), Page(n)));
}

void TestDictionnaire::fermetures()
{
    EnvironnementReference env;
    selections.selectedEntreeDictionnaire = "avant";
    auto* fenetre = Ouvrir("ABBA");
    QVERIFY(fenetre);
    const int n = fenetre->Numero();
    fenetre->ComboEntrees()->setCurrentIndex(2);
    SousFenetre(fenetre)->setGeometry(7, 8, 640, 480);

    // A desktop save: the record, nothing deleted, no selection changed.
    QBuffer bureau;
    bureau.open(QIODevice::WriteOnly);
    file_desktop = &bureau;
    SousFenetre(fenetre)->close();
    file_desktop = nullptr;
    QCOMPARE(bureau.data(), QByteArray("<fenetre>entree_dictionnaire</fenetre>\n<dictionnaire>DIC</dictionnaire>\n"
                                       "<repertoire>L</repertoire>\n<entree>LIGHT</entree>\n"
                                       "<x>7</x>\n<y>8</y>\n<width>640</width>\n<height>480</height>\n"));
    QVERIFY(env.Existe(Page(n)) && env.Existe(Page(n + 1)));
    QCOMPARE(selections.selectedEntreeDictionnaire, QString("avant"));

    // A normal close: every page of the history, the slot; the selections.
    QPointer<FenDictionnaire> garde = fenetre;
    SousFenetre(fenetre)->close();
    Detruire();
    QVERIFY(!garde);
    QVERIFY(!env.Existe(Page(n)));
    QVERIFY(!env.Existe(Page(n + 1)));
    QCOMPARE(selections.selectedEntreeDictionnaire, QString("LIGHT"));
    QCOMPARE(bureau::PremierEmplacementLibre(bureau::RegistreDictionnaire), 0);
}

void TestDictionnaire::allerRetour()
{
    EnvironnementReference env;
    auto* fenetre = Ouvrir("SUN", EAS);
    QVERIFY(fenetre);
    const int n = fenetre->Numero();
    SousFenetre(fenetre)->setGeometry(11, 12, 600, 500);
    closeWindows = true;
    SousFenetre(fenetre)->close();
    QCOMPARE(env.Lire(QString::number(n) + ".xml"),
             QByteArray("<fenetre>entree_dictionnaire</fenetre>\n<dictionnaire>EAS</dictionnaire>\n"
                        "<repertoire>S</repertoire>\n<entree>SUN</entree>\n"
                        "<x>11</x>\n<y>12</y>\n<width>600</width>\n<height>500</height>\n"));
    Redemarrer();
    auto* rouverte = env.Fenetre<FenDictionnaire>();
    QVERIFY(rouverte);
    QCOMPARE(rouverte->Dictionnaire(), EAS);
    QCOMPARE(rouverte->Entree(), QByteArray("SUN"));
    QCOMPARE(bureau::GeometrieSousFenetre(rouverte), QRect(11, 12, 600, 500));
    QVERIFY(env.Lire(rouverte->Page()).contains("<h3>SUN</h3>"));
}

void TestDictionnaire::entreeLongue()
{
    // An entry name longer than any a file can bear (600 bytes), as long
    // as a container's names run: reached by a link, held whole by the
    // window, its record and the selections, and read back from its record.
    EnvironnementReference env;
    const QByteArray longue = QByteArray(300, 'e').replace("e", "\xc3\xa9");
    auto* fenetre = Ouvrir("LIGHT");
    QVERIFY(fenetre);
    Cliquer(fenetre, "d*DIC*E/" + QString::fromUtf8(longue) + ".html");
    // A link keeps 1023 bytes after its marker, room for any name a
    // container holds: the 600 bytes whole.
    QCOMPARE(fenetre->Entree(), longue);
    QCOMPARE(fenetre->ComboEntrees()->currentText(), QString::fromUtf8(longue));
    closeWindows = true;
    const int n = fenetre->Numero();
    SousFenetre(fenetre)->close();
    QVERIFY(env.Lire(QString::number(n) + ".xml").contains("<entree>" + longue + "</entree>"));
    QCOMPARE(selections.selectedEntreeDictionnaire.toUtf8(), longue);
    Redemarrer();
    auto* rouverte = env.Fenetre<FenDictionnaire>();
    QVERIFY(rouverte);
    // Its record keeps 1023 bytes of the entry too.
    QCOMPARE(rouverte->Entree(), longue);
}

void TestDictionnaire::naveLivre()
{
    // The dictionary the build ships: its entry LIGHT, its list, a link of
    // the entry to another one.
    const QString nave = QStringLiteral(BUNDLE_RES_DIR "/dictionnaires/NAV.xml");
    if (!QFile::exists(nave))
        QSKIP("the bundle's Nave dictionary is not built");
    EnvironnementReference env;
    const int nav = data::NumeroDictionnaire("NAV");
    QVERIFY(nav > 0);
    QVERIFY(QFile::link(nave, data::NomFichierDictionnaire(nav)));
    auto* fenetre = OuvrirFenDictionnaire(nav, "L", "LIGHT");
    QVERIFY(fenetre);
    QTRY_VERIFY(fenetre->NombreEntrees() > 5000);
    QCOMPARE(fenetre->ComboEntrees()->currentText(), QString("LIGHT"));
    const QByteArray page = env.Lire(fenetre->Page());
    QVERIFY(page.contains("<title>LIGHT (Nave's Topical Bible (1896)) (dictionnaire)</title>"));
    // Its references open reference windows.
    QVERIFY(page.contains("href=\"r*KJV*GEN1.3-5\""));
    fenetre->ComboEntrees()->setCurrentIndex(fenetre->ComboEntrees()->findText("LIGHTNING"));
    QVERIFY(env.Lire(fenetre->Historique().Actuelle().page).contains("LIGHTNING"));
    fenetre->Back();
    QCOMPARE(fenetre->ComboEntrees()->currentText(), QString("LIGHT"));
}

void TestDictionnaire::nomsLivresEntiers()
{
    // Each name of each dictionary the build ships, typed whole, is
    // completed to itself: the entry line completes a name to the first
    // name of the list that begins with it, whatever the case.
    const QFileInfoList livres =
        QDir(QStringLiteral(BUNDLE_RES_DIR "/dictionnaires")).entryInfoList({QStringLiteral("*.xml")}, QDir::Files);
    if (livres.isEmpty())
        QSKIP("the bundle's dictionaries are not built");
    EnvironnementReference env;
    for (const QFileInfo& livre : livres) {
        const int d = data::NumeroDictionnaire(livre.completeBaseName());
        QVERIFY2(d > 0, qPrintable(livre.fileName()));
        QFile::remove(data::NomFichierDictionnaire(d));
        QVERIFY(QFile::link(livre.absoluteFilePath(), data::NomFichierDictionnaire(d)));
        QStringList noms;
        for (const entrees::EntreeDictionnaire& e : entrees::EntreesDictionnaire(d))
            noms << QString::fromUtf8(e.entree);
        QVERIFY(noms.size() > 1);
        QStringList autres;
        for (int i = 0; i < noms.size(); ++i) {
            for (int j = 0; j < i; ++j) {
                if (noms.at(j).startsWith(noms.at(i), Qt::CaseInsensitive)
                    && noms.at(j).compare(noms.at(i), Qt::CaseInsensitive) != 0) {
                    autres << noms.at(i) + QStringLiteral(" → ") + noms.at(j);
                    break;
                }
            }
        }
        QVERIFY2(autres.isEmpty(), qPrintable(QStringLiteral("%1: %2 names completed to a longer one: %3")
                                                  .arg(livre.fileName())
                                                  .arg(autres.size())
                                                  .arg(autres.mid(0, 5).join(QStringLiteral(", ")))));
    }
}

// Each dictionary the build ships, and the test dictionaries, lists its
// entries in French order: no name comes after the next one by its
// letters, hyphens, apostrophes and blanks weighing nothing against them
// (Nave's BEN-HADAD before BENO, ABI-ALBON before ABIUD).
void TestDictionnaire::ordreDesLivres()
{
    EnvironnementReference env;
    QList<QPair<QString, int>> livres;
    const QFileInfoList livrees =
        QDir(QStringLiteral(BUNDLE_RES_DIR "/dictionnaires")).entryInfoList({QStringLiteral("*.xml")}, QDir::Files);
    for (const QFileInfo& livre : livrees) {
        const int d = data::NumeroDictionnaire(livre.completeBaseName());
        QVERIFY2(d > 0, qPrintable(livre.fileName()));
        QFile::remove(data::NomFichierDictionnaire(d));
        QVERIFY(QFile::link(livre.absoluteFilePath(), data::NomFichierDictionnaire(d)));
        livres.append({livre.fileName(), d});
    }
    const QString essais[] = {QStringLiteral("dictionnaire"), QStringLiteral("dictionnaire_francais")};
    const char* const codes[] = {"DBT", "NDB"};
    for (int k = 0; k < 2; ++k) {
        const int d = data::NumeroDictionnaire(QString::fromLatin1(codes[k]));
        int code = -1;
        const QString journal = outils::JournalCompilation(3, false, QStringLiteral(FIXTURES_DIR "/modules/") + essais[k],
                                                           data::NomFichierDictionnaire(d), &code);
        QVERIFY2(code == outils::CompilationReussie, qPrintable(journal));
        livres.append({essais[k], d});
    }
    for (const auto& livre : livres) {
        QStringList noms;
        for (const entrees::EntreeDictionnaire& e : entrees::EntreesDictionnaire(livre.second))
            noms << QString::fromUtf8(e.entree);
        QVERIFY2(noms.size() > 1, qPrintable(livre.first));
        QStringList desordres;
        for (int i = 1; i < noms.size(); ++i) {
            if (Lettres(noms.at(i - 1)) > Lettres(noms.at(i)))
                desordres << noms.at(i - 1) + QStringLiteral(" › ") + noms.at(i);
        }
        QVERIFY2(desordres.isEmpty(), qPrintable(QStringLiteral("%1: %2 names before a name that comes first: %3")
                                                     .arg(livre.first)
                                                     .arg(desordres.size())
                                                     .arg(desordres.mid(0, 5).join(QStringLiteral(", ")))));
    }
}

void TestDictionnaire::registrePlein()
{
    // With every slot taken, "Afficher une entrée" says so, writes no page
    // and uses no window number.
    EnvironnementReference env;
    const RegistrePlein r = OuvrirRegistrePlein(
        env, fen_dictionnaire, [&] { env.principale->Actions("AfficherDictionnaire").first()->trigger(); });
    QVERIFY(r.rienOuvert);
    QCOMPARE(r.messages, QStringList{QString::fromUtf8("DÉPASSEMENT NOMBRE DE FENÊTRES !")});
    QVERIFY(!env.Existe(Page(r.numero)));
}

QTEST_MAIN(TestDictionnaire)
#include "tst_dictionnaire.moc"

// The commentary entry window: its openers (menu command, links, the verse
// popup, records), stepping verse by verse over chapters and books, the
// book, chapter and verse combos, the commentary wrap, its close.

#include "windows/reference/reference_test.h"

#include "desktop/enregistrements.h"
#include "desktop/restauration.h"
#include "model/livres.h"
#include "windows/reading/core/liens.h"
#include "windows/reading/dialcommentaires.h"
#include "windows/reading/traiterlien.h"
#include "windows/reference/fencommentaire.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QPushButton>
#include <QWebFrame>
#include <QWebView>

namespace {

QString Page(int n)
{
    return QString::number(n) + QStringLiteral(".html");
}

FenCommentaire* Ouvrir(int commentaire, const QByteArray& reference)
{
    return qobject_cast<FenCommentaire*>(lien::OuvrirEntreeCommentaire(commentaire, reference));
}

} // namespace

class TestCommentaire : public QObject
{
    Q_OBJECT
private slots:
    void commande();
    void preferencesSansCommentaireInstalle();
    void pas_data();
    void pas();
    void pasAuxBouts();
    void versetSansEntree();
    void combos();
    void referencesHorsVersification();
    void commentairesVoisins();
    void liens();
    void popup();
    void fermetures();
    void allerRetour();
    void referenceLongue();
    void registrePlein();
    void copie_data();
    void copie();
};

void TestCommentaire::commande()
{
    EnvironnementReference env;
    selections.selectedCommentaireCommentaire = SCO;
    selections.selectedReferenceCommentaire = "GEN1.3";
    const int n = num_fenetre;
    env.principale->Actions("AfficherCommentaire").first()->trigger();
    auto* fenetre = env.Fenetre<FenCommentaire>();
    QVERIFY(fenetre);
    QCOMPARE(fen_commentaire[0].data(), fenetre);
    QCOMPARE(fenetre->Page(), Page(n));
    QCOMPARE(fenetre->windowTitle(), QString::fromUtf8("fenêtre commentaire"));
    QVERIFY(env.Lire(Page(n)).contains("La lumière vient de la parole"));
    QCOMPARE(fenetre->ComboCommentaires()->currentText(), data::NomCommentaire(SCO));
    QCOMPARE(fenetre->ComboLivres()->currentText(), data::NomLivre(1));
    QCOMPARE(fenetre->ComboChapitres()->count(), 50);
    QCOMPARE(fenetre->ComboVersets()->currentText(), QString("3"));
    QTRY_COMPARE(fenetre->windowTitle(), QString::fromUtf8("Genèse 1.3 (") + data::NomCommentaire(SCO) + ") (commentaire)");
    // The tool bar button runs the same command.
    auto* seconde = OuvrirParBarreOutils<FenCommentaire>(env, "AfficherCommentaire");
    QVERIFY(seconde);
    QCOMPARE(seconde->Reference(), QByteArray("GEN1.3"));
    QCOMPARE(fen_commentaire[1].data(), seconde);
}

// A first start: the presets name commentary 9, which is not installed; the
// entry command shows the first installed one, which its combo shows.
void TestCommentaire::preferencesSansCommentaireInstalle()
{
    EnvironnementReference env;
    QCOMPARE(selections.selectedCommentaireCommentaire, SCO);
    env.principale->Actions("AfficherCommentaire").first()->trigger();
    auto* fenetre = env.Fenetre<FenCommentaire>();
    QVERIFY(fenetre);
    QCOMPARE(fenetre->Commentaire(), SCO);
    QCOMPARE(fenetre->ComboCommentaires()->currentText(), data::NomCommentaire(SCO));
    QTRY_COMPARE(fenetre->windowTitle(), QString::fromUtf8("Genèse 1.1 (") + data::NomCommentaire(SCO) + ") (commentaire)");
}

void TestCommentaire::pas_data()
{
    QTest::addColumn<QByteArray>("depart");
    QTest::addColumn<bool>("avance");
    QTest::addColumn<QByteArray>("arrivee");
    QTest::addColumn<int>("versets");
    QTest::newRow("verset suivant") << QByteArray("GEN1.5") << true << QByteArray("GEN1.6") << 31;
    QTest::newRow("chapitre suivant") << QByteArray("GEN1.31") << true << QByteArray("GEN2.1") << 25;
    QTest::newRow("chapitre précédent") << QByteArray("GEN2.1") << false << QByteArray("GEN1.31") << 31;
    QTest::newRow("livre précédent") << QByteArray("EXO1.1") << false << QByteArray("GEN50.26") << 26;
    QTest::newRow("après Malachie") << QByteArray("MAL3.24") << true << QByteArray("JDT1.1") << data::NombreVersets(40, 1);
    QTest::newRow("avant Matthieu") << QByteArray("MAT1.1") << false << QByteArray("LJE1.72") << 72;
}

void TestCommentaire::pas()
{
    QFETCH(QByteArray, depart);
    QFETCH(bool, avance);
    QFETCH(QByteArray, arrivee);
    QFETCH(int, versets);
    EnvironnementReference env;
    auto* fenetre = Ouvrir(SCO, depart);
    QVERIFY(fenetre);
    if (avance)
        fenetre->Forward();
    else
        fenetre->Back();
    QCOMPARE(fenetre->Reference(), arrivee);
    const entrees::Position p = entrees::LireReference(arrivee);
    QCOMPARE(fenetre->Livre(), p.livre);
    QCOMPARE(fenetre->ComboLivres()->currentIndex(), p.livre - 1 + (p.livre >= 40) + (p.livre >= 48));
    QCOMPARE(fenetre->ComboLivres()->currentText(), data::NomLivre(p.livre));
    QCOMPARE(fenetre->ComboChapitres()->currentIndex(), p.chapitre - 1);
    QCOMPARE(fenetre->ComboVersets()->count(), versets);
    QCOMPARE(fenetre->ComboVersets()->currentIndex(), p.verset - 1);
    QCOMPARE(fenetre->ComboVersets()->maxVisibleItems(), versets);
    QVERIFY(env.Lire(fenetre->Page()).contains("<title>" + data::NomLivre(p.livre).toUtf8()));
}

void TestCommentaire::pasAuxBouts()
{
    // At the ends the position stays, and the page is written again.
    EnvironnementReference env;
    auto* fenetre = Ouvrir(SCO, "GEN1.1");
    QVERIFY(QFile::remove(env.Res() + "/" + fenetre->Page()));
    fenetre->Back();
    QCOMPARE(fenetre->Reference(), QByteArray("GEN1.1"));
    QVERIFY(env.Existe(fenetre->Page()));
    auto* fin = Ouvrir(SCO, "REV22.21");
    QVERIFY(QFile::remove(env.Res() + "/" + fin->Page()));
    fin->Forward();
    QCOMPARE(fin->Reference(), QByteArray("REV22.21"));
    QVERIFY(env.Existe(fin->Page()));
}

// Stepping onto a verse the commentary has nothing for: the page says so,
// and where its nearest entries are, instead of staying blank; the Strong
// lexicon, among the commentaries of the combo, says what it holds.
void TestCommentaire::versetSansEntree()
{
    EnvironnementReference env;
    auto* fenetre = Ouvrir(SCO, "GEN1.3");
    QVERIFY(fenetre);
    fenetre->Forward();
    QCOMPARE(fenetre->Reference(), QByteArray("GEN1.4"));
    const QString phrase = "Le commentaire « " + data::NomCommentaire(SCO) + QString::fromUtf8(
                               " » ne commente pas le verset « Genèse 1.4 ». Verset commenté le plus proche avant : "
                               "Genèse 1.3 ; après : Genèse 1.5.");
    QVERIFY(env.Lire(fenetre->Page()).contains("<body>\n<p>" + outils::Typographier(phrase).toUtf8() + "</p>"));
    QTRY_VERIFY(fenetre->Vue()->page()->mainFrame()->toPlainText().contains("ne commente pas le verset"));
    fenetre->Forward();
    QVERIFY(!env.Lire(fenetre->Page()).contains("ne commente"));

    fenetre->ComboCommentaires()->setCurrentIndex(fenetre->ComboCommentaires()->findText(data::NomCommentaire(STR)));
    QCOMPARE(fenetre->Commentaire(), STR);
    QVERIFY(env.Lire(fenetre->Page()).contains(outils::Typographier(QString::fromUtf8(
        "<p>Le commentaire « Lexique Strong » ne commente pas les versets : il définit les mots hébreux et grecs de la "
        "Bible")).toUtf8()));
}

void TestCommentaire::combos()
{
    EnvironnementReference env;
    auto* fenetre = Ouvrir(SCO, "GEN1.3");
    // A book shows its chapter 1, verse 1.
    fenetre->ComboLivres()->setCurrentIndex(49);
    QCOMPARE(fenetre->Reference(), QByteArray("MAT1.1"));
    QCOMPARE(fenetre->ComboChapitres()->count(), 28);
    QCOMPARE(fenetre->ComboChapitres()->maxVisibleItems(), 28);
    QCOMPARE(fenetre->ComboVersets()->currentIndex(), 0);
    // A chapter shows its verse 1; a verse itself.
    fenetre->ComboChapitres()->setCurrentIndex(4);
    QCOMPARE(fenetre->Reference(), QByteArray("MAT5.1"));
    QCOMPARE(fenetre->ComboVersets()->count(), data::NombreVersets(48, 5));
    fenetre->ComboVersets()->setCurrentIndex(8);
    QCOMPARE(fenetre->Reference(), QByteArray("MAT5.9"));
    QVERIFY(env.Lire(fenetre->Page()).contains("<title>Matthieu 5.9"));
}

void TestCommentaire::referencesHorsVersification()
{
    EnvironnementReference env;
    // A chapter outside the book: the combo shows 1, the reference stays
    // the opener's until the first move.
    auto* fenetre = Ouvrir(SCO, "GEN0.3");
    QCOMPARE(fenetre->ComboChapitres()->currentText(), QString("1"));
    QCOMPARE(fenetre->Reference(), QByteArray("GEN0.3"));
    fenetre->Forward();
    QCOMPARE(fenetre->Reference(), QByteArray("GEN1.4"));
    // A book code that names no book: no book, no chapter, the verse 1.
    auto* inconnu = Ouvrir(SCO, "XYZ3.4");
    QCOMPARE(inconnu->ComboLivres()->currentIndex(), -1);
    QCOMPARE(inconnu->ComboChapitres()->count(), 0);
    QCOMPARE(inconnu->ComboVersets()->count(), 1);
    inconnu->ComboLivres()->setCurrentIndex(0);
    QCOMPARE(inconnu->Reference(), QByteArray("GEN1.1"));
}

void TestCommentaire::commentairesVoisins()
{
    // SCO (26) and STR (28) installed: the wrap goes round.
    EnvironnementReference env;
    auto* fenetre = Ouvrir(SCO, "GEN1.1");
    QCOMPARE(fenetre->ComboCommentaires()->count(), 2);
    fenetre->CommentairePrecedent();
    QCOMPARE(fenetre->Commentaire(), STR);
    QCOMPARE(fenetre->ComboCommentaires()->currentIndex(), 1);
    fenetre->CommentaireSuivant();
    QCOMPARE(fenetre->Commentaire(), SCO);
    fenetre->CommentaireSuivant();
    QCOMPARE(fenetre->Commentaire(), STR);
    QVERIFY(env.Lire(fenetre->Page()).contains("(Lexique Strong) (commentaire)"));
}

void TestCommentaire::liens()
{
    EnvironnementReference env;
    const int n = num_fenetre;
    // A commentary link opens a window; one that names no installed
    // commentary opens one on the first installed, which its combo shows.
    QVERIFY(TraiterLien(lien::UrlDansPage("k*SCO*GEN1.5"), "111111111"));
    auto* fenetre = env.Fenetre<FenCommentaire>();
    QVERIFY(fenetre);
    QCOMPARE(fenetre->Reference(), QByteArray("GEN1.5"));
    QVERIFY(env.Lire(Page(n)).contains("commence au soir"));
    // Every link of its page goes to the dispatcher: another window.
    fenetre->Lien(lien::UrlDansPage("k*XYZ*GEN1.1"));
    auto* autre = env.Fenetre<FenCommentaire>(1);
    QVERIFY(autre);
    QCOMPARE(autre->Commentaire(), SCO);
    QCOMPARE(autre->ComboCommentaires()->currentIndex(), 0);
    QCOMPARE(fenetre->Reference(), QByteArray("GEN1.5"));
}

void TestCommentaire::popup()
{
    // The verse popup's commentary button opens the entry on that verse.
    EnvironnementReference env;
    QVERIFY(TraiterLien(lien::UrlDansPage("n*31*1*1*3"), "111111111"));
    QList<DialCommentaires*> popups = env.Fenetres<DialCommentaires>();
    QCOMPARE(popups.size(), 1);
    QPushButton* bouton = popups.first()->BoutonCommentaire(SCO);
    QVERIFY(bouton && bouton->isEnabled());
    bouton->click();
    auto* fenetre = env.Fenetre<FenCommentaire>();
    QVERIFY(fenetre);
    QCOMPARE(fenetre->Commentaire(), SCO);
    QCOMPARE(fenetre->Reference(), QByteArray("GEN1.3"));
}

void TestCommentaire::fermetures()
{
    EnvironnementReference env;
    selections.selectedReferenceCommentaire = "avant";
    auto* fenetre = Ouvrir(SCO, "GEN1.3");
    const QString page = fenetre->Page();
    fenetre->Forward();
    SousFenetre(fenetre)->setGeometry(1, 2, 300, 200);
    QBuffer bureau;
    bureau.open(QIODevice::WriteOnly);
    file_desktop = &bureau;
    SousFenetre(fenetre)->close();
    file_desktop = nullptr;
    QCOMPARE(bureau.data(), QByteArray("<fenetre>entree_commentaire</fenetre>\n<commentaire>SCO</commentaire>\n"
                                       "<reference>GEN1.4</reference>\n"
                                       "<x>1</x>\n<y>2</y>\n<width>300</width>\n<height>200</height>\n"));
    QVERIFY(env.Existe(page));
    QCOMPARE(selections.selectedReferenceCommentaire, QString("avant"));

    QPointer<FenCommentaire> garde = fenetre;
    SousFenetre(fenetre)->close();
    Detruire();
    QVERIFY(!garde);
    QVERIFY(!env.Existe(page));
    QCOMPARE(selections.selectedReferenceCommentaire, QString("GEN1.4"));
    QCOMPARE(selections.selectedCommentaireCommentaire, SCO);
    QCOMPARE(bureau::PremierEmplacementLibre(bureau::RegistreCommentaire), 0);
}

void TestCommentaire::allerRetour()
{
    EnvironnementReference env;
    auto* fenetre = Ouvrir(SCO, "JHN3.16");
    const int n = fenetre->Numero();
    SousFenetre(fenetre)->setGeometry(9, 9, 500, 400);
    closeWindows = true;
    SousFenetre(fenetre)->close();
    QCOMPARE(env.Lire(QString::number(n) + ".xml"),
             QByteArray("<fenetre>entree_commentaire</fenetre>\n<commentaire>SCO</commentaire>\n"
                        "<reference>JHN3.16</reference>\n<x>9</x>\n<y>9</y>\n<width>500</width>\n<height>400</height>\n"));
    Redemarrer();
    auto* rouverte = env.Fenetre<FenCommentaire>();
    QVERIFY(rouverte);
    QCOMPARE(rouverte->Commentaire(), SCO);
    QCOMPARE(rouverte->Reference(), QByteArray("JHN3.16"));
    QCOMPARE(bureau::GeometrieSousFenetre(rouverte), QRect(9, 9, 500, 400));
    // A record without commentary names commentary 2, which is not
    // installed: the entry of the first installed one opens.
    bureau::AfficherFichier("<fenetre>entree_commentaire</fenetre><reference>GEN1.1</reference>");
    auto* defaut = env.Fenetre<FenCommentaire>(1);
    QVERIFY(defaut);
    QCOMPARE(defaut->Commentaire(), SCO);
    QVERIFY(env.Lire(defaut->Page()).contains(data::NomCommentaireUtf8(SCO) + ") (commentaire)</title>"));
}

void TestCommentaire::referenceLongue()
{
    // A reference longer than the old 31-byte field, from a link: held
    // whole, written whole, nothing cut inside a character.
    EnvironnementReference env;
    const QByteArray suite = QByteArray(40, 'e').replace("e", "\xc3\xa9");
    QVERIFY(TraiterLien(lien::UrlDansPage("k*SCO*GEN1.1" + QString::fromUtf8(suite)), "111111111"));
    auto* fenetre = env.Fenetre<FenCommentaire>();
    QVERIFY(fenetre);
    QCOMPARE(fenetre->Reference(), "GEN1.1" + suite);
    QCOMPARE(fenetre->Verset(), 1);
    SousFenetre(fenetre)->close();
    QCOMPARE(selections.selectedReferenceCommentaire.toUtf8(), "GEN1.1" + suite);
}

void TestCommentaire::registrePlein()
{
    // With every slot taken, the command and a commentary link say so and
    // open nothing. The page, written before the slot is looked for, stays
    // until the end of the run or the next page of that number.
    EnvironnementReference env;
    const RegistrePlein r = OuvrirRegistrePlein(env, fen_commentaire, [&] {
        env.principale->Actions("AfficherCommentaire").first()->trigger();
        QVERIFY(TraiterLien(lien::UrlDansPage("k*SCO*GEN1.5"), "111111111"));
    });
    QVERIFY(r.rienOuvert);
    const QString message = QString::fromUtf8("DÉPASSEMENT NOMBRE DE FENÊTRES !");
    QCOMPARE(r.messages, (QStringList{message, message}));
    QVERIFY(env.Lire(Page(r.numero)).contains("commence au soir"));
}


// The copy of the entry shown: its text and the message, or, when the
// entry gives nothing, why, and the clipboard as it was.
void TestCommentaire::copie_data()
{
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");
    QTest::newRow("une entrée") << QByteArray("GEN1.3") << QStringLiteral("La lumière vient de la parole")
                                << QString::fromUtf8("ENTRÉE COMMENTAIRE COPIÉE DANS LE PRESSE-PAPIERS !");
    QTest::newRow("un verset sans entrée")
        << QByteArray("GEN1.2") << QString()
        << QString::fromUtf8("ENTRÉE « GEN1.2 » INEXISTANTE DANS LE COMMENTAIRE « %1 » !").arg(data::NomCommentaire(SCO));
}

void TestCommentaire::copie()
{
    QFETCH(QByteArray, reference);
    QFETCH(QString, texte);
    QFETCH(QString, message);
    EnvironnementReference env;
    FenCommentaire* fenetre = Ouvrir(SCO, reference);
    QVERIFY(fenetre);
    QClipboard* pressePapiers = QGuiApplication::clipboard();
    pressePapiers->setText("avant");
    env.messages.clear();
    fenetre->Copier();
    QCOMPARE(env.messages, QStringList{message});
    if (texte.isEmpty())
        QCOMPARE(pressePapiers->text(), QString("avant"));
    else
        QVERIFY2(pressePapiers->text().contains(texte), qPrintable(pressePapiers->text()));
}

QTEST_MAIN(TestCommentaire)
#include "tst_commentaire.moc"

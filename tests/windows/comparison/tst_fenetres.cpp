// The comparison windows (two to four versions) and the windows of a chapter
// beside one or two commentaries: opening, paging, the choice of versions
// and commentaries, the presentation, the notes, the copy, the recording,
// and the record through which they come back at the next start.

#include "windows/reading/environnement.h"

#include "desktop/enregistrements.h"
#include "desktop/restauration.h"
#include "model/livres.h"
#include "windows/comparison/fencommentaires.h"
#include "windows/comparison/fenversions.h"
#include "windows/reading/parties.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMediaPlaylist>
#include <QSlider>

namespace {

// Versions and commentaries installed from the fixture modules (Genesis 1
// and 2, Jude 1): KJV 31, WEB 24, LSG 60, DBY 20; SCO 26, GIL 12.
const QList<int> Versions = {20, 24, 31, 60};
const QList<int> Commentaires = {12, 26};

QMdiSubWindow* SousFenetre(QWidget* fenetre)
{
    return qobject_cast<QMdiSubWindow*>(fenetre->parentWidget());
}

void Detruire()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QByteArray Page(const FenLecture* fenetre)
{
    return Lire(resDir + QLatin1Char('/') + fenetre->Page());
}

bool Effacer(const FenLecture* fenetre)
{
    return QFile::remove(resDir + QLatin1Char('/') + fenetre->Page());
}

// Opens a window of the kind on Genesis 1 with notes on.
FenLecture* Ouvrir(const QString& genre, bool inter = false, int livre = 1, int chapitre = 1)
{
    if (genre == QLatin1String("2versions"))
        return OuvrirFenVersions({31, 24}, livre, chapitre, "111111111", 1, inter);
    if (genre == QLatin1String("3versions"))
        return OuvrirFenVersions({31, 24, 60}, livre, chapitre, "111111111", 1, inter);
    if (genre == QLatin1String("4versions"))
        return OuvrirFenVersions({31, 24, 60, 20}, livre, chapitre, "111111111", 1, inter);
    if (genre == QLatin1String("1commentaire"))
        return OuvrirFenCommentaires(31, {26}, livre, chapitre, "111111111", 1, inter);
    return OuvrirFenCommentaires(31, {26, 12}, livre, chapitre, "111111111", 1, inter);
}

// What a window shows, in one line.
QString Etat(FenLecture* fenetre)
{
    QStringList parties;
    if (auto* v = qobject_cast<FenVersions*>(fenetre)) {
        QStringList versions;
        for (int n : v->Versions())
            versions << QString::number(n);
        parties << "versions " + versions.join(',') << QString("livre %1.%2").arg(v->Livre()).arg(v->Chapitre())
                << QString("inter %1").arg(v->Interlineaire());
    } else if (auto* c = qobject_cast<FenCommentaires*>(fenetre)) {
        QStringList commentaires;
        for (int n : c->Commentaires())
            commentaires << QString::number(n);
        parties << QString("version %1").arg(c->Version()) << "commentaires " + commentaires.join(',')
                << QString("livre %1.%2").arg(c->Livre()).arg(c->Chapitre())
                << QString("inter %1").arg(c->Interlineaire());
    }
    parties << "filtre " + QString::fromLatin1(fenetre->Filtre()) << QString("notes %1").arg(fenetre->Notes())
            << QString("curseur %1").arg(fenetre->Curseur()->value());
    return parties.join(QLatin1String(", "));
}

} // namespace

class TestFenetresComparaison : public QObject
{
    Q_OBJECT

    static void Genres()
    {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QString>("classe");
        QTest::newRow("two versions") << "2versions" << "Fen2Versions";
        QTest::newRow("three versions") << "3versions" << "Fen3Versions";
        QTest::newRow("four versions") << "4versions" << "Fen4Versions";
        QTest::newRow("one commentary") << "1commentaire" << "Fen1Commentaire";
        QTest::newRow("two commentaries") << "2commentaires" << "Fen2Commentaires";
    }

private slots:
    void cleanup()
    {
        closeWindows = false;
    }

    // The opener composes the page, the window shows it in its registry's
    // slot; the first title names the book and chapter only.
    void ouverture_data() { Genres(); }
    void ouverture()
    {
        QFETCH(QString, genre);
        QFETCH(QString, classe);
        Environnement env(Versions, Commentaires);
        const int n = num_fenetre;
        FenLecture* fenetre = Ouvrir(genre, false, 19, 23);
        QVERIFY(fenetre);
        QCOMPARE(fenetre->metaObject()->className(), classe.toLatin1().constData());
        QCOMPARE(fenetre->Page(), QString::number(n) + ".html");
        QCOMPARE(num_fenetre, n + 1);
        QCOMPARE(bureau::Descripteur(fenetre->Registre()).fenetres[fenetre->Emplacement()].data(), fenetre);
        QCOMPARE(QString(bureau::Descripteur(fenetre->Registre()).classe), classe);
        QCOMPARE(env.SousFenetres().size(), 1);
        QVERIFY(env.Existe(fenetre->Page()));
        QCOMPARE(fenetre->windowTitle(), QString("Psaumes 23"));
        QCOMPARE(fenetre->Curseur()->minimum(), 1);
        QCOMPARE(fenetre->Curseur()->maximum(), 1334);
        QCOMPARE(fenetre->Curseur()->value(), data::NumeroChapitre(19, 23));
        QVERIFY(fenetre->CaseNotes()->isChecked());
        // No display combo: the page always shows the comparison.
        QVERIFY(!fenetre->ComboAffichage());
    }

    // Both presentations: a table of columns, or verse by verse under each
    // version's or commentary's name. The flag stays through every change.
    void presentation_data() { Genres(); }
    void presentation()
    {
        QFETCH(QString, genre);
        Environnement env(Versions, Commentaires);
        FenLecture* colonnes = Ouvrir(genre, false);
        FenLecture* lignes = Ouvrir(genre, true);
        QVERIFY(colonnes && lignes);
        QVERIFY(Page(colonnes).contains("<table"));
        QVERIFY(!Page(lignes).contains("<table"));
        QVERIFY(Page(lignes).contains("King James Version (1769)"));
        lignes->Forward();
        QVERIFY(!Page(lignes).contains("<table"));
        QVERIFY(Etat(lignes).contains("inter 1"));
    }

    // The slider runs over the 1334 chapters; back at the first and forward
    // at the last change nothing and write no page.
    void curseur_data()
    {
        Genres();
    }
    void curseur()
    {
        QFETCH(QString, genre);
        Environnement env(Versions, Commentaires);
        FenLecture* fenetre = Ouvrir(genre);
        QVERIFY(fenetre);
        QVERIFY(Effacer(fenetre));
        fenetre->Back();
        QVERIFY(!QFile::exists(resDir + "/" + fenetre->Page()));
        fenetre->Forward();
        QVERIFY(Etat(fenetre).contains("livre 1.2"));
        QVERIFY(Page(fenetre).contains("<title>Genèse 2 ("));
        fenetre->Curseur()->setValue(1334);
        QVERIFY(Etat(fenetre).contains("livre 74.22"));
        QVERIFY(Effacer(fenetre));
        fenetre->Forward();
        QVERIFY(!QFile::exists(resDir + "/" + fenetre->Page()));
        fenetre->Curseur()->setValue(data::NumeroChapitre(73, 1));
        QVERIFY(Etat(fenetre).contains("livre 73.1"));
        // Jude has one chapter: its number is left out of the title.
        QVERIFY(Page(fenetre).contains("<title>Jude ("));
    }

    // The first version swapped in the tool bar recomposes the page on it,
    // at the same chapter, with the other places and the presentation
    // unchanged; the last place of a comparison swaps alone.
    void echangeDeVersion_data() { Genres(); }
    void echangeDeVersion()
    {
        QFETCH(QString, genre);
        Environnement env(Versions, Commentaires);
        FenLecture* fenetre = Ouvrir(genre, true, 1, 2);
        QVERIFY(fenetre);
        QVERIFY(Page(fenetre).contains("<title>Genèse 2 (King James Version (1769))"));
        const QString avant = Etat(fenetre);
        fenetre->ComboVersion()->setCurrentIndex(3);   // LSG
        QVERIFY(Page(fenetre).contains("<title>Genèse 2 (Louis Segond (1910))"));
        QCOMPARE(Etat(fenetre), QString(avant).replace("versions 31,", "versions 60,").replace("version 31,", "version 60,"));
        if (auto* v = qobject_cast<FenVersions*>(fenetre)) {
            QVector<int> attendues = v->Versions();
            attendues.last() = 31;
            v->Choix().last()->Combo()->setCurrentIndex(2);   // KJV
            QCOMPARE(v->Versions(), attendues);
            QVERIFY(Page(v).contains("<title>Genèse 2 (Louis Segond (1910))"));
            QVERIFY(Page(v).contains("King James Version (1769)"));
        }
    }

    // Each version combo changes its own place; Alt+R and Alt+V step the
    // first version only, wrapping over the installed versions.
    void choixDesVersions()
    {
        Environnement env(Versions, Commentaires);
        auto* fenetre = qobject_cast<FenVersions*>(Ouvrir("3versions"));
        QVERIFY(fenetre);
        QCOMPARE(fenetre->Choix().size(), 3);
        QCOMPARE(fenetre->Versions(), QVector<int>({31, 24, 60}));
        fenetre->Choix().at(1)->Combo()->setCurrentIndex(0);   // DBY in the second place
        QCOMPARE(fenetre->Versions(), QVector<int>({31, 20, 60}));
        QVERIFY(Page(fenetre).contains("<title>Genèse 1 (King James Version (1769)) (3 versions)</title>"));
        fenetre->VersionSuivante();                            // 31 → 60
        QCOMPARE(fenetre->Versions(), QVector<int>({60, 20, 60}));
        fenetre->VersionSuivante();                            // wraps to 20
        QCOMPARE(fenetre->Versions(), QVector<int>({20, 20, 60}));
        fenetre->VersionPrecedente();                          // wraps to 60
        QCOMPARE(fenetre->Versions(), QVector<int>({60, 20, 60}));
        QVERIFY(Page(fenetre).contains("(3 versions)</title>"));
    }

    // The version and each commentary of a commentary window have their own
    // combo; Alt+V steps the version.
    void choixDesCommentaires()
    {
        Environnement env(Versions, Commentaires);
        auto* fenetre = qobject_cast<FenCommentaires*>(Ouvrir("2commentaires"));
        QVERIFY(fenetre);
        QCOMPARE(fenetre->Commentaires(), QVector<int>({26, 12}));
        QVERIFY(Page(fenetre).contains("(2 commentaires)</title>"));
        // The commentary combos list the installed commentaries only.
        QComboBox* premier = fenetre->ChoixCommentaires().first()->Combo();
        QCOMPARE(premier->count(), 2);
        QCOMPARE(premier->itemText(0), QString("Gill (1763)"));
        premier->setCurrentIndex(0);
        QCOMPARE(fenetre->Commentaires(), QVector<int>({12, 12}));
        fenetre->VersionSuivante();
        QCOMPARE(fenetre->Version(), 60);
        QCOMPARE(fenetre->Commentaires(), QVector<int>({12, 12}));
        QVERIFY(Page(fenetre).contains("Louis Segond"));
    }

    // A commentary that is not installed shows the first item while the
    // window keeps showing it, until the user picks one.
    void commentaireAbsent()
    {
        Environnement env(Versions, Commentaires);
        auto* fenetre = qobject_cast<FenCommentaires*>(OuvrirFenCommentaires(31, {3}, 1, 1, "111111111", 1, false));
        QVERIFY(fenetre);
        QCOMPARE(fenetre->ChoixCommentaires().first()->Combo()->currentIndex(), 0);
        QCOMPARE(fenetre->Commentaires(), QVector<int>({3}));
        fenetre->Forward();
        QCOMPARE(fenetre->Commentaires(), QVector<int>({3}));
    }

    // "Notes" sets options 3 and 4 and recomposes; ticked by hand it holds 2.
    void notes_data() { Genres(); }
    void notes()
    {
        QFETCH(QString, genre);
        Environnement env(Versions, Commentaires);
        FenLecture* fenetre = Ouvrir(genre);
        QVERIFY(fenetre);
        QCOMPARE(fenetre->Filtre(), QByteArray("111111111"));
        QVERIFY(Effacer(fenetre));
        fenetre->CaseNotes()->setChecked(false);
        QCOMPARE(fenetre->Filtre(), QByteArray("111001111"));
        QCOMPARE(fenetre->Notes(), 0);
        QVERIFY(QFile::exists(resDir + "/" + fenetre->Page()));
        fenetre->CaseNotes()->setChecked(true);
        QCOMPARE(fenetre->Notes(), 2);
        QCOMPARE(fenetre->Filtre(), QByteArray("111111111"));
    }

    // The copy of a comparison holds every version's chapter; it is
    // confirmed only when something was copied, and refused with what the
    // versions lack otherwise.
    void copieVersions()
    {
        Environnement env(Versions, Commentaires);
        QApplication::clipboard()->setText("avant");
        auto* fenetre = Ouvrir("2versions");
        QVERIFY(fenetre);
        fenetre->Copier();
        QCOMPARE(env.messages, QStringList({QString::fromUtf8("CHAPITRES COPIÉS DANS LE PRESSE-PAPIERS !")}));
        const QString copie = QApplication::clipboard()->text();
        QVERIFY(copie.startsWith(QString::fromUtf8("<<<King James Version (1769) – Genèse 1>>>\n")));
        QVERIFY(copie.contains(QString::fromUtf8("\n\n<<<World English Bible (2000) – Genèse 1>>>\n")));

        // Exodus is in no version: nothing copied, and the first version's
        // lack said.
        env.messages.clear();
        QApplication::clipboard()->setText("avant");
        fenetre->Curseur()->setValue(data::NumeroChapitre(2, 1));
        fenetre->Copier();
        QCOMPARE(env.messages, QStringList{QString::fromUtf8("LA BIBLE « King James Version (1769) » NE CONTIENT PAS "
                                                             "LE CHAPITRE « Exode 1 » !")});
        QCOMPARE(QApplication::clipboard()->text(), QString("avant"));
    }

    // The commentary windows copy the Bible text of the chapter alone.
    void copieCommentaires_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::newRow("one commentary") << "1commentaire";
        QTest::newRow("two commentaries") << "2commentaires";
    }
    void copieCommentaires()
    {
        QFETCH(QString, genre);
        Environnement env(Versions, Commentaires);
        FenLecture* fenetre = Ouvrir(genre);
        QVERIFY(fenetre);
        fenetre->Copier();
        QCOMPARE(env.messages, QStringList({QString::fromUtf8("CHAPITRE COPIÉ DANS LE PRESSE-PAPIERS !")}));
        const QString copie = QApplication::clipboard()->text();
        QVERIFY(copie.startsWith(QString::fromUtf8("<<<King James Version (1769) – Genèse 1>>>\n")));
        QVERIFY(!copie.contains("point de départ"));
        env.messages.clear();
        fenetre->Curseur()->setValue(data::NumeroChapitre(2, 1));
        fenetre->Copier();
        QCOMPARE(env.messages, QStringList{QString::fromUtf8("LA BIBLE « King James Version (1769) » NE CONTIENT PAS "
                                                             "LE CHAPITRE « Exode 1 » !")});
    }

    // Paging leaves a recording playing; the next click stops it, the one
    // after plays the chapter now shown.
    void enregistrement_data() { Genres(); }
    void enregistrement()
    {
        QFETCH(QString, genre);
        Environnement env(Versions, Commentaires);
        FenLecture* fenetre = Ouvrir(genre);
        QVERIFY(fenetre);
        fenetre->Audio();
        QVERIFY(fenetre->EnLecture());
        fenetre->Forward();
        QVERIFY(fenetre->EnLecture());
        fenetre->Audio();
        QVERIFY(!fenetre->EnLecture());
        fenetre->Audio();
        QCOMPARE(fenetre->ListeLecture()->media(0).request().url().toLocalFile(), resDir + "/audio/GEN/002.mp3");
    }

    // A desktop save appends the record and keeps the window open.
    void bureau()
    {
        Environnement env(Versions, Commentaires);
        FenLecture* fenetre = Ouvrir("4versions", true);
        QVERIFY(fenetre);
        SousFenetre(fenetre)->setGeometry(10, 20, 500, 300);
        QBuffer bureau;
        bureau.open(QIODevice::WriteOnly);
        file_desktop = &bureau;
        SousFenetre(fenetre)->close();
        file_desktop = nullptr;
        QVERIFY(fenetre->isVisible());
        QCOMPARE(bureau.data(), QByteArray("<fenetre>4versions</fenetre>\n<version1>KJV</version1>\n"
                                           "<version2>WEB</version2>\n<version3>LSG</version3>\n"
                                           "<version4>DBY</version4>\n<livre>1</livre>\n<chapitre>1</chapitre>\n"
                                           "<filtre>111111111</filtre>\n<notes>1</notes>\n<inter>1</inter>\n"
                                           "<x>10</x>\n<y>20</y>\n<width>500</width>\n<height>300</height>\n"));
    }

    // The record written at exit brings the window back at the next start
    // with its versions, commentaries, chapter, notes and presentation.
    void allerRetour_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<bool>("inter");
        QTest::addColumn<QByteArray>("enregistrement");
        QTest::newRow("two versions, interlinear")
            << "2versions" << true
            << QByteArray("<fenetre>2versions</fenetre>\n<version1>LSG</version1>\n<version2>DBY</version2>\n"
                          "<livre>19</livre>\n<chapitre>23</chapitre>\n<filtre>111111111</filtre>\n"
                          "<notes>2</notes>\n<inter>1</inter>\n");
        QTest::newRow("three versions") << "3versions" << false
                                        << QByteArray("<fenetre>3versions</fenetre>\n<version1>LSG</version1>\n"
                                                      "<version2>DBY</version2>\n<version3>LSG</version3>\n"
                                                      "<livre>19</livre>\n<chapitre>23</chapitre>\n"
                                                      "<filtre>111111111</filtre>\n<notes>2</notes>\n"
                                                      "<inter>0</inter>\n");
        QTest::newRow("four versions") << "4versions" << true
                                       << QByteArray("<fenetre>4versions</fenetre>\n<version1>LSG</version1>\n"
                                                     "<version2>DBY</version2>\n<version3>LSG</version3>\n"
                                                     "<version4>DBY</version4>\n<livre>19</livre>\n"
                                                     "<chapitre>23</chapitre>\n<filtre>111111111</filtre>\n"
                                                     "<notes>2</notes>\n<inter>1</inter>\n");
        QTest::newRow("one commentary") << "1commentaire" << false
                                        << QByteArray("<fenetre>1commentaire</fenetre>\n<version>LSG</version>\n"
                                                      "<commentaire>GIL</commentaire>\n<livre>19</livre>\n"
                                                      "<chapitre>23</chapitre>\n<filtre>111111111</filtre>\n"
                                                      "<notes>2</notes>\n<inter>0</inter>\n");
        QTest::newRow("two commentaries, interlinear")
            << "2commentaires" << true
            << QByteArray("<fenetre>2commentaires</fenetre>\n<version>LSG</version>\n"
                          "<commentaire1>GIL</commentaire1>\n<commentaire2>GIL</commentaire2>\n<livre>19</livre>\n"
                          "<chapitre>23</chapitre>\n<filtre>111111111</filtre>\n<notes>2</notes>\n<inter>1</inter>\n");
    }
    void allerRetour()
    {
        QFETCH(QString, genre);
        QFETCH(bool, inter);
        QFETCH(QByteArray, enregistrement);
        Environnement env(Versions, Commentaires);
        FenLecture* fenetre = Ouvrir(genre, inter);
        QVERIFY(fenetre);
        fenetre->CaseNotes()->setChecked(false);
        fenetre->Curseur()->setValue(data::NumeroChapitre(19, 23));
        // Every combo takes another item: the first version and the
        // commentaries their first item, the other versions alternately.
        fenetre->ComboVersion()->setCurrentIndex(3);             // LSG
        for (int k = 1; k < fenetre->Choix().size(); ++k)
            fenetre->Choix().at(k)->Combo()->setCurrentIndex(k % 2 == 1 ? 0 : 3);   // DBY, LSG, DBY
        if (auto* c = qobject_cast<FenCommentaires*>(fenetre)) {
            for (ChoixCommentaire* choix : c->ChoixCommentaires())
                choix->Combo()->setCurrentIndex(0);              // GIL
        }
        fenetre->CaseNotes()->setChecked(true);
        SousFenetre(fenetre)->setGeometry(15, 25, 640, 480);
        const QString avant = Etat(fenetre);
        const int n = fenetre->Numero();
        const QString page = fenetre->Page();

        closeWindows = true;
        SousFenetre(fenetre)->close();
        QVERIFY(!env.Existe(page));
        QCOMPARE(env.Lire(QString::number(n) + ".xml"),
                 enregistrement + "<x>15</x>\n<y>25</y>\n<width>640</width>\n<height>480</height>\n");
        Detruire();

        // The next start.
        closeWindows = false;
        bureau::InitialiserFenetres();
        bureau::RestaurerBureau();
        QCOMPARE(env.SousFenetres().size(), 1);
        auto* rouverte = qobject_cast<FenLecture*>(env.SousFenetres().first()->widget());
        QVERIFY(rouverte);
        QCOMPARE(Etat(rouverte), avant);
        QVERIFY(rouverte->CaseNotes()->isChecked());
        QCOMPARE(env.SousFenetres().first()->geometry(), QRect(15, 25, 640, 480));
        QCOMPARE(bureau::Descripteur(rouverte->Registre()).fenetres[rouverte->Emplacement()].data(), rouverte);
        QCOMPARE(Page(rouverte).contains("<table"), !inter);
        QVERIFY(Page(rouverte).contains("<title>Psaumes 23 (Louis Segond"));
    }

    // Records from an old or damaged file reopen a sound window: missing
    // tags take their defaults, numbers out of the tables are brought back.
    void enregistrementsEndommages_data()
    {
        QTest::addColumn<QByteArray>("enregistrement");
        QTest::addColumn<QString>("etat");
        QTest::newRow("two versions, empty")
            << QByteArray("<fenetre>2versions</fenetre>\n")
            << "versions 60,60, livre 1.1, inter 0, filtre 111111111, notes 1, curseur 1";
        QTest::newRow("four versions, out of the tables")
            << QByteArray("<fenetre>4versions</fenetre>\n<version1>XYZ</version1><version4>KJV</version4>"
                          "<livre>99</livre><chapitre>500</chapitre><filtre>11111111111111111111</filtre>"
                          "<notes>7</notes><inter>2</inter>")
            << "versions 60,60,60,31, livre 1.1, inter 0, filtre 111111111, notes 7, curseur 1";
        QTest::newRow("one commentary, unknown abbreviation")
            << QByteArray("<fenetre>1commentaire</fenetre>\n<commentaire>XYZ</commentaire><livre>65</livre>"
                          "<chapitre>2</chapitre><notes>0</notes><inter>1</inter>")
            << "version 60, commentaires 0, livre 65.1, inter 1, filtre 111001111, notes 0, curseur 1278";
        QTest::newRow("two commentaries, defaults")
            << QByteArray("<fenetre>2commentaires</fenetre>\n<chapitre>2</chapitre>")
            << "version 60, commentaires 2,2, livre 1.2, inter 0, filtre 111111111, notes 1, curseur 2";
    }
    void enregistrementsEndommages()
    {
        QFETCH(QByteArray, enregistrement);
        QFETCH(QString, etat);
        Environnement env(Versions, Commentaires);
        bureau::AfficherFichier(enregistrement);
        QCOMPARE(env.SousFenetres().size(), 1);
        auto* fenetre = qobject_cast<FenLecture*>(env.SousFenetres().first()->widget());
        QVERIFY(fenetre);
        QCOMPARE(Etat(fenetre), etat);
        QVERIFY(env.Existe(fenetre->Page()));
    }

    // A registry with no free slot: the message, no page, no number used.
    void registrePlein()
    {
        Environnement env(Versions, Commentaires);
        QObject occupant;
        for (int i = 0; i < bureau::NombreEmplacements; ++i)
            fen_2versions[i] = &occupant;
        const int n = num_fenetre;
        QVERIFY(!Ouvrir("2versions"));
        QCOMPARE(env.messages, QStringList({QString::fromUtf8("DÉPASSEMENT NOMBRE DE FENÊTRES !")}));
        QCOMPARE(num_fenetre, n);
        QVERIFY(!env.Existe(QString::number(n) + ".html"));
        // The other comparison kinds have their own registries.
        QVERIFY(Ouvrir("3versions"));
        bureau::InitialiserFenetres();
    }
};

QTEST_MAIN(TestFenetresComparaison)
#include "tst_fenetres.moc"

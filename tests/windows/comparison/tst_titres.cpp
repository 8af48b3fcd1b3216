// Reading a version section by section, and the summary of its section
// titles: stepping, the place kept across versions, a version without
// titles, the copy, the records.

#include "windows/reading/environnement.h"

#include "desktop/enregistrements.h"
#include "desktop/restauration.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/conteneur_test.h"
#include "pages/copie.h"
#include "pages/pagesreferences.h"
#include "pages/sommaire.h"
#include "pages/versions.h"
#include "pages/squelette.h"
#include "windows/comparison/dialsommaire.h"
#include "windows/comparison/fentitres.h"
#include "windows/reading/parties.h"
#include "windows/reference/fenwebimprimer.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSlider>

namespace {

// A chapter of `n` verses, a title after the marker of each verse listed.
QByteArray Chapitre(int n, const QMap<int, QByteArray>& titres)
{
    QByteArray t;
    for (int v = 1; v <= n; ++v)
        t += "<v/>" + (titres.contains(v) ? "<h2>" + titres[v] + "</h2>" : QByteArray())
            + "<span class=\"vn\">" + QByteArray::number(v) + "</span> v" + QByteArray::number(v) + " ";
    return t;
}

// WEB (24) and DBY (20): Genesis 1 and 2 with sections of their own; LSG
// (60): no title at all. KJV (31) is the fixture Bible, its titles ahead of
// the first verse of their chapter.
bool Installer()
{
    return Ecrire(data::NomFichierVersion(24),
                  Conteneur({{"GEN/001.html", Chapitre(31, {{1, "Création"}, {10, "Les eaux"}})},
                             {"GEN/002.html", Chapitre(25, {{4, "Eden"}})}},
                            "bible"))
        && Ecrire(data::NomFichierVersion(20),
                  Conteneur({{"GEN/001.html", Chapitre(31, {{1, "Au commencement"}, {20, "Les animaux"}})},
                             {"GEN/002.html", Chapitre(25, {{1, "Le repos"}})}},
                            "bible"))
        && Ecrire(data::NomFichierVersion(60), Conteneur({{"GEN/001.html", Chapitre(31, {})}}, "bible"));
}

FenTitres* Fenetre()
{
    const QList<QMdiSubWindow*> liste = zoneCentrale->subWindowList(QMdiArea::CreationOrder);
    return liste.isEmpty() ? nullptr : qobject_cast<FenTitres*>(liste.last()->widget());
}

QByteArray Page(const FenLecture* fenetre)
{
    return Lire(resDir + QLatin1Char('/') + fenetre->Page());
}

QStringList Sections(int version)
{
    QStringList liste;
    data::ListeReferencesTitres(version, liste);
    return liste;
}

// Chapters of the Martin as the build ships it, for a version in progress:
// `parties` names whole books ("ROM") or single chapters ("PSA/023"). The
// names of the chapters taken go to `tenus`.
bool InstallerDuMartin(int version, const QStringList& parties, QSet<QString>& tenus)
{
    data::Conteneur martin(QStringLiteral(BUNDLE_RES_DIR "/bibles/MAR.xml"));
    Entrees entrees;
    for (const QString& partie : parties) {
        const int livre = data::NumeroLivre(partie.left(3));
        const int seul = partie.size() > 3 ? partie.mid(4).toInt() : 0;
        for (int c = seul ? seul : 1; c <= (seul ? seul : data::NombreChapitres(livre)); ++c) {
            const QString nom = data::NomFichierChapitre(livre, c);
            const QByteArray texte = martin.Lire(nom.toUtf8());
            if (texte.isNull())
                return false;
            entrees.append({nom.toUtf8(), texte});
            tenus.insert(nom);
        }
    }
    return Ecrire(data::NomFichierVersion(version), Conteneur(entrees, "bible"));
}

// The chapters a section range starts and ends in, as container names.
QStringList ChapitresExtremes(const QString& reference)
{
    static const QRegularExpression forme(QStringLiteral("^(\\w{3})(\\d+)\\.(\\d+)(?:-(\\d+)(?:\\.(\\d+))?)?$"));
    const QRegularExpressionMatch m = forme.match(reference);
    if (!m.hasMatch())
        return {};
    const int livre = data::NumeroLivre(m.captured(1));
    const int c1 = m.captured(2).toInt();
    const int c2 = m.capturedLength(5) > 0 ? m.captured(4).toInt() : c1;
    return {data::NomFichierChapitre(livre, c1), data::NomFichierChapitre(livre, c2)};
}

// (c1, v1, c2, v2) of a section range; false when it has none of the three
// forms.
bool Etendue(const QString& reference, int& c1, int& v1, int& c2, int& v2)
{
    static const QRegularExpression forme(QStringLiteral("^\\w{3}(\\d+)\\.(\\d+)(?:-(\\d+)(?:\\.(\\d+))?)?$"));
    const QRegularExpressionMatch m = forme.match(reference);
    if (!m.hasMatch())
        return false;
    c1 = m.captured(1).toInt();
    v1 = m.captured(2).toInt();
    c2 = m.capturedLength(4) ? m.captured(3).toInt() : c1;
    v2 = m.capturedLength(4) ? m.captured(4).toInt() : m.capturedLength(3) ? m.captured(3).toInt() : v1;
    return true;
}

// Whether a title is the letter of an acrostic's stanza, as the French
// Bibles write them ("BETH.", "Beth.", "He. Vau.", "SIN, SCHIN.", "Mem").
bool Lettre(const QString& titre)
{
    static const QSet<QString> noms = {
        "ALEPH", "BETH", "GUIMEL", "GHIMEL", "DALETH", "HE", "HÉ", "VAU", "VAV", "WAV", "ZAIN", "ZAÏN", "ZAJIN",
        "HETH", "TETH", "THETH", "TET", "JOD", "YOD", "CAPH", "KAPH", "LAMED", "MEM", "NUN", "SAMECH", "HAJIN",
        "AÏN", "AIN", "PE", "PHÉ", "TSADE", "TSADÉ", "TSADI", "KOPH", "QOPH", "RESCH", "RESH", "RES", "SCIN",
        "SIN", "SCHIN", "SEIN", "THAU", "THAV", "TAU"};
    const QStringList mots = titre.toUpper().split(QRegularExpression(QStringLiteral("[ ,.]+")), Qt::SkipEmptyParts);
    if (mots.isEmpty())
        return false;
    for (const QString& mot : mots)
        if (!noms.contains(mot))
            return false;
    return true;
}

// A Bible of the build, installed for the test under its own number; 0
// when the build made none.
int BibleLivree(const QString& abreviation)
{
    const QString chemin = QStringLiteral(BUNDLE_RES_DIR "/bibles/") + abreviation + ".xml";
    const int version = data::NumeroVersion(abreviation);
    if (!QFileInfo::exists(chemin) || !QFile::link(chemin, data::NomFichierVersion(version)))
        return 0;
    return version;
}

} // namespace

class TestTitres : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { closeWindows = false; }

    // "Afficher la Bible par titres": the current version from its first
    // section, the text alone, notes off.
    void menu()
    {
        Environnement env({31});
        QVERIFY(Installer());
        selections.selectedVersion = 24;
        const int n = num_fenetre;
        env.principale->Actions("AfficherTitres").first()->trigger();
        FenTitres* f = Fenetre();
        QVERIFY(f);
        QCOMPARE(f->Page(), QString::number(n) + ".html");
        QCOMPARE(num_fenetre, n + 1);
        QCOMPARE(f->Version(), 24);
        QCOMPARE(f->Affichage(), 1);
        QCOMPARE(f->Notes(), 0);
        QCOMPARE(f->Filtre(), QByteArray("111001111"));
        QCOMPARE(f->Valeur(), 1);
        QCOMPARE(f->Parcours().References(), Sections(24));
        QCOMPARE(f->Parcours().References().first(), QString("GEN1.1-9"));
        QCOMPARE(f->Curseur()->maximum(), 3);
        QVERIFY(Page(f).contains("(titres)</title>"));
        QVERIFY(Page(f).contains("v9 "));
        QVERIFY(!Page(f).contains("v10 "));
        QCOMPARE(fen_titres[f->Emplacement()].data(), f);
    }

    // Back on the first section and forward on the last change nothing;
    // a step composes the section.
    void pas()
    {
        Environnement env;
        QVERIFY(Installer());
        FenTitres* f = OuvrirFenTitres(24, 1, 0, 1);
        QVERIFY(f);
        QVERIFY(QFile::remove(resDir + "/" + f->Page()));
        f->Back();
        QCOMPARE(f->Valeur(), 1);
        QVERIFY(!env.Existe(f->Page()));
        f->Forward();
        QCOMPARE(f->Valeur(), 2);
        QVERIFY(Page(f).contains("v10 "));
        QVERIFY(Page(f).contains("Eden") == false);
        f->Forward();
        QCOMPARE(f->Valeur(), 3);
        QVERIFY(QFile::remove(resDir + "/" + f->Page()));
        f->Forward();
        QCOMPARE(f->Valeur(), 3);
        QVERIFY(!env.Existe(f->Page()));
        f->Curseur()->setValue(1);
        QCOMPARE(f->Valeur(), 1);
        QVERIFY(env.messages.isEmpty());
    }

    // A change of version keeps the reading place: the section of the new
    // version that holds the start of the one shown.
    void changerVersion_data()
    {
        QTest::addColumn<int>("depart");
        QTest::addColumn<int>("valeur");
        QTest::addColumn<int>("arrivee");
        QTest::addColumn<int>("attendu");
        QTest::newRow("1.10 lies in 1.1-19") << 24 << 2 << 20 << 1;
        QTest::newRow("2.4 lies in the last") << 24 << 3 << 20 << 3;
        QTest::newRow("1.20 lies in 1.10-2.3") << 20 << 2 << 24 << 2;
        QTest::newRow("to a version without titles") << 24 << 2 << 60 << 1;
        QTest::newRow("from a version without titles") << 60 << 1 << 24 << 1;
    }
    void changerVersion()
    {
        QFETCH(int, depart);
        QFETCH(int, valeur);
        QFETCH(int, arrivee);
        QFETCH(int, attendu);
        Environnement env;
        QVERIFY(Installer());
        FenTitres* f = OuvrirFenTitres(depart, 1, 0, valeur);
        QVERIFY(f);
        const int index = f->ComboVersion()->findData(arrivee);
        QVERIFY(index >= 0);
        f->ComboVersion()->setCurrentIndex(index);
        QCOMPARE(f->Version(), arrivee);
        QCOMPARE(f->Parcours().References(), Sections(arrivee));
        QCOMPARE(f->Valeur(), attendu);
        QCOMPARE(f->Curseur()->value(), attendu);
        QCOMPARE(f->Curseur()->maximum(), qMax(1, Sections(arrivee).size()));
        // The slider goes on from there.
        f->Back();
        QCOMPARE(f->Valeur(), qMax(1, attendu - 1));
    }

    // Alt+V moves to the next version, keeping the place too.
    void versionSuivante()
    {
        Environnement env;
        QVERIFY(Installer());
        FenTitres* f = OuvrirFenTitres(20, 1, 0, 3);
        QVERIFY(f);
        f->VersionSuivante();
        QCOMPARE(f->Version(), 24);
        QCOMPARE(f->Valeur(), 2);
    }

    // A version without any title: the blank page titled with its name,
    // a slider with nowhere to go, no copy.
    void sansTitres()
    {
        Environnement env;
        QVERIFY(Installer());
        FenTitres* f = OuvrirFenTitres(60, 1, 0, 1);
        QVERIFY(f);
        QCOMPARE(f->Valeur(), 0);
        QCOMPARE(f->Curseur()->minimum(), 1);
        QCOMPARE(f->Curseur()->maximum(), 1);
        QCOMPARE(Page(f), QByteArray("<!doctype html>\n<html>\n<head>\n<meta http-equiv='content-type' "
                                     "content='text/html; charset=utf-8' />\n")
                              + data::LinkStyle() + "<title>Louis Segond (1910) (titres)</title>\n"
                              + "</head>\n<body>\n</body>\n</html>");
        f->Forward();
        f->Back();
        QApplication::clipboard()->setText("avant");
        f->Copier();
        QCOMPARE(QApplication::clipboard()->text(), QString("avant"));
        QVERIFY(env.messages.isEmpty());
    }

    // The fixture Bible sets its verse markers after their titles, as
    // modules were written before: Genesis 1's title heads its verse 1;
    // Genesis 2's stands ahead of an introduction, before the chapter's
    // first verse. That section is shown from verse 1, without a message.
    void sectionAvantLePremierVerset()
    {
        Environnement env({31});
        FenTitres* f = OuvrirFenTitres(31, 1, 0, 1);
        QVERIFY(f);
        QCOMPARE(f->Parcours().References().mid(0, 2), QStringList({"GEN1.1-31", "GEN2.0-25"}));
        QVERIFY(Page(f).contains("La création"));
        QVERIFY(Page(f).contains("Au commencement"));
        f->Forward();
        QVERIFY(env.messages.isEmpty());
        QVERIFY(Page(f).contains("Le septième jour"));
        QVERIFY(Page(f).contains("Ainsi furent achevés"));
        f->Copier();
        QCOMPARE(env.messages, QStringList{QString::fromUtf8("RÉFÉRENCE COPIÉE DANS LE PRESSE-PAPIERS !")});
        QVERIFY(QApplication::clipboard()->text().contains("Ainsi furent achevés"));
    }

    // Titles ahead of their chapter's first verse marker, with nothing but
    // markup between them, as modules were written before: they head the
    // chapter's first verse, as when the marker stands ahead of them; the
    // titles of one verse, one ahead of the marker and one after it, open
    // one section.
    void titresEnTeteDeChapitre()
    {
        Environnement env;
        QVERIFY(Ecrire(data::NomFichierVersion(24),
                       Conteneur({{"GEN/001.html", "<h3>Création</h3>" + Chapitre(31, {})},
                                  {"GEN/002.html", "<h3>Le repos</h3>" + Chapitre(25, {{1, "Eden"}})}},
                                 "bible")));
        FenTitres* f = OuvrirFenTitres(24, 1, 0, 1);
        QVERIFY(f);
        QCOMPARE(f->Parcours().References(), QStringList({"GEN1.1-31", "GEN2.1-25"}));
        QVERIFY(Page(f).contains("Création"));
        QVERIFY(Page(f).contains("v31 "));
        f->Forward();
        QVERIFY(Page(f).contains("Le repos"));
        QVERIFY(Page(f).contains("Eden"));
        QVERIFY(Page(f).contains("v25 "));
        QVERIFY(!Page(f).contains("v31 "));
        QVERIFY(env.messages.isEmpty());
        // The summary's links read the sections the same way.
        QVERIFY(data::AfficherSommaireTitre(24, 90));
        const QByteArray sommaire = env.Lire("90.html");
        QVERIFY(sommaire.contains("<a href=\"r*WEB*GEN1.1-31\">1.1-31</a>"));
        QVERIFY(sommaire.contains("<a href=\"r*WEB*GEN2.1-25\">2.1-25</a>"));
        QVERIFY(sommaire.contains("<td valign=\"top\" width=\"25%\">Eden</td>\n<td valign=\"top\" "
                                  "width=\"35%\">Le repos</td>"));
    }

    // The Martin as the build ships it: every heading with the verse it
    // heads, in the titles, the summary, the copies and the comparisons.
    void martin()
    {
        if (!QFileInfo::exists(BUNDLE_RES_DIR "/bibles/MAR.xml"))
            QSKIP("the build made no Martin");
        Environnement env(QList<int>{});
        const int mar = data::NumeroVersion("MAR");
        QVERIFY(QFile::link(BUNDLE_RES_DIR "/bibles/MAR.xml", data::NomFichierVersion(mar)));
        const QVector<data::TitreSection> titres = data::ListeTitres(mar);
        QMap<QString, QString> section;
        static const QRegularExpression forme(QStringLiteral("^\\w{3}(\\d+)\\.(\\d+)(?:-(\\d+)(?:\\.(\\d+))?)?$"));
        for (const data::TitreSection& t : titres) {
            const QString reference = QString::fromUtf8(t.reference);
            // (a title met again, an acrostic's letter, keeps its first place)
            if (!section.contains(QString::fromUtf8(t.titre)))
                section.insert(QString::fromUtf8(t.titre), reference);
            // No section starts ahead of a verse or ends before it starts.
            const QRegularExpressionMatch m = forme.match(reference);
            QVERIFY2(m.hasMatch() && m.captured(2).toInt() >= 1, qPrintable(reference));
            const int c1 = m.captured(1).toInt(), v1 = m.captured(2).toInt();
            const int c2 = m.capturedLength(4) ? m.captured(3).toInt() : c1;
            const int v2 = m.capturedLength(4) ? m.captured(4).toInt() : m.capturedLength(3) ? m.captured(3).toInt() : v1;
            QVERIFY2(c2 > c1 || (c2 == c1 && v2 >= v1), qPrintable(reference));
        }
        // The front page counts what the titles window lists.
        QString nombre = QString::number(titres.size());
        for (int i = nombre.size() - 3; i > 0; i -= 3)
            nombre.insert(i, QLatin1Char(' '));
        QVERIFY(QString::fromUtf8(data::LireFichier(data::NomFichierVersion(mar), "index.html"))
                    .contains("Les " + nombre + " titres de section"));

        // (title, its section)
        const QList<QPair<QString, QString>> attendues = {
            {"Seconde, troisième, et quatrième plaie.", "EXO7.26-8.28"},
            {"Deux miracles que Moïse fait sont contrefaits des Magiciens.", "EXO7.1-25"},
            {"Beth.", "PSA25.2"},
            {"Le Prophète expose ici son innocence eu égard aux persécutions qu’il souffrait.", "PSA26.1-12"},
            {"Livre 2", "PSA42.1-12"},
            {"Complainte de David dans le temps qu’il était privé d’assister aux saintes Assemblées.", "PSA42.1-12"},
            // The narrow no-break space of French typography before ';'.
            {"L’apparition de l’Ange à Zacharie\u202f; l’Annonciation, Visitation et Cantique de Marie\u202f; "
             "La naissance de Jean, et la Prophétie de Zacharie.",
             "LUK1.1-80"},
            {"Diverses salutations, avec exhortation contre les partialités.", "ROM16.1-27"},
            {"Avis sur la vie Chrétienne et la pure doctrine.", "HEB13.1-25"},
        };
        for (const auto& a : attendues)
            QCOMPARE(section.value(a.first), a.second);
        // The colophons open no section.
        QVERIFY(!section.contains("Ecrite de Corinthe aux Romains par Phoebe Diaconnesse de l’Eglise de Cenchrée."));

        // A verse is copied with its own heading, not the next verse's.
        const int exode = data::NumeroLivre(QStringLiteral("EXO"));
        const QByteArray entete = "<<<Martin (1744) – Exode 7.";
        QCOMPARE(data::CopieVerset(mar, exode, 7, 25).texte,
                 entete + "25>>>\n25 Et il se passa sept jours depuis que l’Eternel eut frappé le fleuve.");
        QVERIFY(data::CopieVerset(mar, exode, 7, 26).texte.startsWith(
            entete + "26>>>\n<Seconde, troisième, et quatrième plaie.>\n26 Après cela l’Eternel dit à Moïse"));
        // A chapter's summary is its heading, no longer words of verse 1.
        const int luc = data::NumeroLivre(QStringLiteral("LUK"));
        QVERIFY(data::CopieChapitre(mar, luc, 1).texte.startsWith(
            "<<<Martin (1744) – Luc 1>>>\n<<Le Saint Evangile de Notre Seigneur Jésus-Christ selon Saint Luc>>\n"
            "<L’apparition de l’Ange à Zacharie\u202f;"));
        QVERIFY(data::CopieChapitre(mar, luc, 1).texte.contains(">\n#1 Parce que plusieurs"));
        // The colophon stays after the book's last verse.
        QVERIFY(data::CopieVerset(mar, data::NumeroLivre(QStringLiteral("ROM")), 16, 27)
                    .texte.endsWith("Amen\u202f!\nEcrite de Corinthe aux Romains par Phoebe Diaconnesse de l’Eglise de "
                                    "Cenchrée."));
        // The letters of Psalm 119 head their stanzas' first verses, where
        // the source ended the verse before with them.
        const int psaumes = data::NumeroLivre(QStringLiteral("PSA"));
        QCOMPARE(section.value("BETH."), QStringLiteral("PSA119.9-16"));
        QCOMPARE(section.value("THAU."), QStringLiteral("PSA119.169-176"));
        QVERIFY(data::CopieVerset(mar, psaumes, 119, 8).texte.endsWith("ne me délaisse point entièrement."));
        QVERIFY(data::CopieVerset(mar, psaumes, 119, 9).texte.contains(">>>\n<BETH.>\n9 Par quel moyen"));
        // A comparison shows the heading in the row of the verse it heads.
        QVERIFY(data::Afficher2Versions(mar, mar, exode, 7, "111111111", false, "92.html"));
        const QByteArray page = env.Lire("92.html");
        const int ligne26 = page.indexOf("<tr><td valign='top'><h3>Seconde, troisième, et quatrième plaie.</h3>");
        QVERIFY(ligne26 > page.indexOf("Et il se passa sept jours"));
        QVERIFY(page.indexOf("Après cela", ligne26) > ligne26);
    }

    // The six Bibles as the build ships them: no section runs backwards, a
    // section closed within its own verse being that verse, and none under
    // a stanza's letter runs past its chapter.
    void biblesLivrees_data()
    {
        QTest::addColumn<QString>("abreviation");
        for (const char* abreviation : {"KJV", "WEB", "RVA", "MAR", "DBY", "CRA"})
            QTest::newRow(abreviation) << QString::fromLatin1(abreviation);
    }
    void biblesLivrees()
    {
        QFETCH(QString, abreviation);
        Environnement env(QList<int>{});
        const int version = BibleLivree(abreviation);
        if (!version)
            QSKIP("the build made no such Bible");
        const QVector<data::TitreSection> titres = data::ListeTitres(version);
        QVERIFY(!titres.isEmpty());
        for (const data::TitreSection& t : titres) {
            const QString reference = QString::fromUtf8(t.reference);
            const QString titre = QString::fromUtf8(t.titre);
            int c1 = 0, v1 = 0, c2 = 0, v2 = 0;
            QVERIFY2(Etendue(reference, c1, v1, c2, v2), qPrintable(reference));
            QVERIFY2(c2 > c1 || (c2 == c1 && v2 >= v1), qPrintable(reference + ' ' + titre));
            if (Lettre(titre))
                QVERIFY2(c2 == c1, qPrintable(reference + ' ' + titre));
        }
        // The Crampon's letters are no section titles.
        if (abreviation == "CRA") {
            for (const data::TitreSection& t : titres)
                QVERIFY2(!Lettre(QString::fromUtf8(t.titre)), t.titre.constData());
        }
    }

    // The sections of the Psalms and the Proverbs in the Crampon and the
    // Martin as the build ships them. The Crampon's psalms have no heading
    // of their own: its book divisions cover their psalms, the letters
    // heading their stanzas without opening a section; a title after the
    // first words of a verse that another title heads ("AUTRES PAROLES DES
    // SAGES." then "Ce qui suit vient encore des sages :" and "— La justice
    // dans le jugement. —") leaves that verse to the first. The Martin sets
    // its letters as sections of their own, each psalm with its title.
    void psaumesEtProverbes_data()
    {
        QTest::addColumn<QString>("abreviation");
        QTest::addColumn<QString>("livre");
        // The sections of the book, in their order; with `toutes` false,
        // some of them.
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<bool>("toutes");
        QTest::newRow("Crampon, Psaumes")
            << "CRA" << "PSA"
            << QStringList{"PSA1.1-41.14", "PSA42.1-72.20", "PSA73.1-89.53", "PSA90.1-106.48", "PSA107.1-150.6"}
            << true;
        QTest::newRow("Crampon, Proverbes")
            << "CRA" << "PRO" << QStringList{"PRO24.21-22", "PRO24.23", "PRO24.23-25", "PRO27.23-29.27", "PRO30.1", "PRO30.1-4", "PRO31.10-31"}
            << false;
        QTest::newRow("Martin, Psaumes")
            << "MAR" << "PSA"
            << QStringList{"PSA1.1-6", "PSA24.1-10", "PSA25.1", "PSA25.2", "PSA25.22", "PSA26.1-12", "PSA37.1-2",
                           "PSA37.39-40", "PSA42.1-12", "PSA111.1", "PSA111.10", "PSA119.169-176", "PSA145.1",
                           "PSA145.21", "PSA146.1-10"}
            << false;
        // The summary of Proverbs 31 covers the praise it names, its letters
        // opening no section.
        QTest::newRow("Martin, Proverbes") << "MAR" << "PRO" << QStringList{"PRO30.1-33", "PRO31.1-31"} << false;
    }
    void psaumesEtProverbes()
    {
        QFETCH(QString, abreviation);
        QFETCH(QString, livre);
        QFETCH(QStringList, sections);
        QFETCH(bool, toutes);
        Environnement env(QList<int>{});
        const int version = BibleLivree(abreviation);
        if (!version)
            QSKIP("the build made no such Bible");
        QStringList liste;
        for (const QString& r : Sections(version))
            if (r.startsWith(livre))
                liste << r;
        if (toutes) {
            QCOMPARE(liste, sections);
            return;
        }
        int depuis = 0;
        for (const QString& r : sections) {
            const int i = liste.indexOf(r, depuis);
            QVERIFY2(i >= 0, qPrintable(r + " / " + liste.join(' ')));
            depuis = i + 1;
        }
    }

    // The Martin's letters where its source sets them: after the psalm's
    // title in its first verse (Psalms 25, 111, 112, 145), as the Crampon
    // sets them; in Proverbs 31, under the chapter's summary, which covers
    // the whole chapter, without opening a section; every letter with its
    // point.
    void lettresDuMartin_data()
    {
        QTest::addColumn<int>("psaume");
        QTest::addColumn<QString>("resume");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("suite");
        QTest::newRow("25") << 25 << "Prière de David dans le vif sentiment de ses péchés." << "Psaume de David."
                            << "Eternel, j’élève mon âme à toi.";
        QTest::newRow("111") << 111 << "Exhortation à célébrer les œuvres admirables de Dieu." << "Louez l’Eternel."
                             << "Je célébrerai l’Eternel de tout mon coeur, Beth. dans";
        QTest::newRow("112") << 112 << "Le bonheur de l’homme charitable." << "Louez l’Eternel."
                             << "Bienheureux est l’homme qui craint l’Eternel, Beth. et";
        QTest::newRow("145") << 145 << "David célèbre dans ce Psaume la Majesté de Dieu."
                             << "Psaume de louange, composé par David." << "Mon Dieu, mon Roi, je t’exalterai,";
    }
    void lettresDuMartin()
    {
        QFETCH(int, psaume);
        QFETCH(QString, resume);
        QFETCH(QString, titre);
        QFETCH(QString, suite);
        Environnement env(QList<int>{});
        const int mar = BibleLivree("MAR");
        if (!mar)
            QSKIP("the build made no Martin");
        const int psaumes = data::NumeroLivre(QStringLiteral("PSA"));
        // The summary, the title's words, the letter, the verse's words.
        const QString copie = QString::fromUtf8(data::CopieVerset(mar, psaumes, psaume, 1).texte);
        const QString attendu = QStringLiteral("<%1>\n#%2 %3\n<Aleph.>\n%4").arg(resume).arg(psaume).arg(titre, suite);
        QVERIFY2(copie.contains(attendu), qPrintable(copie));
        // Both sections open at verse 1, the summary's first.
        QStringList sections;
        for (const data::TitreSection& t : data::ListeTitres(mar))
            if (t.reference.startsWith(QStringLiteral("PSA%1.").arg(psaume).toUtf8()))
                sections << QString::fromUtf8(t.reference + ' ' + t.titre);
        QCOMPARE(sections.mid(0, 2),
                 QStringList({QStringLiteral("PSA%1.1 %2").arg(psaume).arg(resume),
                              QStringLiteral("PSA%1.1 Aleph.").arg(psaume)}));

        if (psaume != 25)
            return;
        const QVector<data::TitreSection> titres = data::ListeTitres(mar);
        for (const data::TitreSection& t : titres) {
            // The summary of Proverbs 31 covers the praise it names.
            if (t.titre.contains("Eloge de la femme vertueuse"))
                QCOMPARE(t.reference, QByteArray("PRO31.1-31"));
            QVERIFY2(!(t.reference.startsWith("PRO31") && Lettre(QString::fromUtf8(t.titre))), t.titre.constData());
            // Every letter with its point.
            if (Lettre(QString::fromUtf8(t.titre)))
                QVERIFY2(t.titre.endsWith('.'), t.reference.constData());
        }
        const int proverbes = data::NumeroLivre(QStringLiteral("PRO"));
        QVERIFY(data::CopieVerset(mar, proverbes, 31, 10).texte.endsWith(
            ">>>\nAleph.\n10 Qui est-ce qui trouvera une vaillante femme\u202f? car son prix surpasse de beaucoup les "
            "perles."));
        QVERIFY(data::CopieVerset(mar, data::NumeroLivre(QStringLiteral("LAM")), 2, 13).texte.contains(">>>\n<Mem.>\n13 Qui"));
    }

    // The Crampon's Greek fragments of Esther: each heading opens the
    // section of the verses it names, the edition's 10.4-13 within 10.3,
    // where the program's numbering leaves them; the editor's words open
    // none; a verse is copied without the next fragment's heading.
    void estherDuCrampon()
    {
        Environnement env(QList<int>{});
        const int cra = BibleLivree("CRA");
        if (!cra)
            QSKIP("the build made no Crampon");
        QStringList sections;
        for (const data::TitreSection& t : data::ListeTitres(cra))
            if (QString::fromUtf8(t.reference).contains(QRegularExpression(QStringLiteral("^EST1\\d\\."))))
                sections << QString::fromUtf8(t.reference) + ' ' + QString::fromUtf8(t.titre).section(' ', 0, 1);
        QCOMPARE(sections, QStringList({"EST10.3 Fragments complémentaires", "EST10.3 I —", "EST11.1 II —",
                                        "EST11.2-12.6 III —", "EST13.1-7 IV —", "EST13.8-14.19 V —",
                                        "EST15.1-3 VI —", "EST15.4-19 VII —", "EST16.1-24 VIII —"}));
        const int esther = data::NumeroLivre(QStringLiteral("EST"));
        const QByteArray dix = data::CopieVerset(cra, esther, 10, 3).texte;
        QVERIFY2(dix.contains("toute sa race.\nIci finit le texte hébreu\n<Fragments complémentaires conservés "
                              "seulement dans la version grecque>\n<I — Conclusion du livre"),
                 dix.constData());
        QVERIFY2(dix.contains("(Est 10, 4-13)>\n[4] Alors Mardochée dit"), dix.constData());
        QVERIFY2(dix.endsWith("[13] Et ces jours du mois d’Adar, le quatorzième et le quinzième de ce mois, seront "
                              "célébrés par eux en assemblée, avec joie et allégresse devant Dieu, durant les "
                              "générations, à perpétuité, dans Israël, son peuple.\u202f»"),
                 dix.constData());
        const QByteArray onze = data::CopieVerset(cra, esther, 11, 1).texte;
        QVERIFY2(onze.startsWith("<<<Crampon (1923) – Esther 11.1>>>\n<II — Apostille de la version grecque. "
                                 "(Est 11, 1)>\n#11 La quatrième année"),
                 onze.constData());
        QVERIFY2(onze.endsWith("résidant à Jérusalem."), onze.constData());
        // The link of the first fragment's heading leads to the verse that
        // holds it.
        QVERIFY(data::AfficherReference(cra, "EST10.3", "111111111", 1, "91.html"));
        QVERIFY(env.Lire("91.html").contains("[4] Alors Mardochée dit"));
    }

    // The Crampon's letters head their stanza in every page and copy, as
    // its other headings do, though they open no section.
    void lettresDuCrampon()
    {
        Environnement env(QList<int>{});
        const int cra = BibleLivree("CRA");
        if (!cra)
            QSKIP("the build made no Crampon");
        const int psaumes = data::NumeroLivre(QStringLiteral("PSA"));
        const int lamentations = data::NumeroLivre(QStringLiteral("LAM"));
        QVERIFY(data::CopieVerset(cra, psaumes, 119, 8).texte.endsWith("ne me délaisse pas complètement."));
        QVERIFY(data::CopieVerset(cra, psaumes, 119, 9).texte.contains(">>>\nBETH.\n9 Comment le jeune homme"));
        QVERIFY(data::CopieVerset(cra, psaumes, 37, 1).texte.contains(">>>\n#37 De David.\nALEPH.\nNe t’irrite pas"));
        QVERIFY(data::CopieVerset(cra, lamentations, 2, 21).texte.contains(">>>\nSIN.\n21 Ils sont couchés"));
        // The verse's page and the comparison show the letter with its verse.
        QVERIFY(data::AfficherReference(cra, "PSA119.9", "111111111", 1, "91.html"));
        QVERIFY(env.Lire("91.html").contains("<h4>BETH.</h4>"));
        QVERIFY(data::Afficher2Versions(cra, cra, psaumes, 119, "111111111", false, "92.html"));
        const QByteArray page = env.Lire("92.html");
        const int ligne9 = page.indexOf("<tr><td valign='top'><h4>BETH.</h4>");
        QVERIFY(ligne9 > page.indexOf("ne me délaisse pas complètement"));
        QVERIFY(page.indexOf("Comment le jeune homme", ligne9) > ligne9);
    }

    // A version in progress, from the Martin: its New Testament, Romans and
    // Jude alone, thirteen psalms with gaps. Every section stays within the
    // chapters the version holds, and every one opens its passage, stepped
    // through in the window and followed from the summary's links, without
    // a message: a book's name and its first section's title open one
    // section at the book's first verse, and a section before a gap ends
    // with the last chapter the version holds before it. The sections of a
    // book held whole are the whole Martin's.
    void versionPartielle_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("parties");
        QTest::addColumn<QStringList>("debut");
        QTest::addColumn<QStringList>("fin");
        QTest::addColumn<bool>("commeLeMartin");
        const QStringList nt = {"MAT", "MRK", "LUK", "JHN", "ACT", "ROM", "1CO", "2CO", "GAL",
                                "EPH", "PHP", "COL", "1TH", "2TH", "1TI", "2TI", "TIT", "PHM",
                                "HEB", "JAS", "1PE", "2PE", "1JN", "2JN", "3JN", "JUD", "REV"};
        QTest::newRow("N.T.") << 33 << nt << QStringList{"MAT1.1-25", "MAT2.1-23"}
                              << QStringList{"REV21.1-27", "REV22.1-21"} << true;
        QTest::newRow("Romains et Jude") << 33 << QStringList{"ROM", "JUD"} << QStringList{"ROM1.1-32"}
                                         << QStringList{"JUD1.1-25"} << true;
        QStringList psaumes;
        for (int p : {1, 2, 8, 19, 22, 23, 42, 51, 73, 90, 103, 121, 139})
            psaumes << QString("PSA/%1").arg(p, 3, 10, QLatin1Char('0'));
        // Each psalm opens a section, which ends with it, before the gap up
        // to the next one. Psalm 139 ends the book for this version.
        QTest::newRow("13 psaumes, des lacunes")
            << 60 << psaumes
            << QStringList{"PSA1.1-6", "PSA2.1-12", "PSA8.1-10", "PSA19.1-15", "PSA22.1-32", "PSA23.1-6",
                           "PSA42.1-12", "PSA51.1-21", "PSA73.1-28", "PSA90.1-17"}
            << QStringList{"PSA103.1-22", "PSA121.1-8", "PSA139.1-24"} << false;
    }
    void versionPartielle()
    {
        QFETCH(int, version);
        QFETCH(QStringList, parties);
        QFETCH(QStringList, debut);
        QFETCH(QStringList, fin);
        QFETCH(bool, commeLeMartin);
        if (!QFileInfo::exists(BUNDLE_RES_DIR "/bibles/MAR.xml"))
            QSKIP("the build made no Martin");
        Environnement env(QList<int>{});
        QSet<QString> tenus;
        QVERIFY(InstallerDuMartin(version, parties, tenus));
        const QStringList sections = Sections(version);
        QVERIFY(sections.size() > debut.size());
        QCOMPARE(sections.mid(0, debut.size()), debut);
        QCOMPARE(sections.mid(sections.size() - fin.size()), fin);
        if (commeLeMartin) {
            const int mar = data::NumeroVersion("MAR");
            QVERIFY(QFile::link(BUNDLE_RES_DIR "/bibles/MAR.xml", data::NomFichierVersion(mar)));
            QStringList martin;
            for (const QString& r : Sections(mar))
                if (parties.contains(r.left(3)))
                    martin << r;
            QCOMPARE(sections, martin);
        }
        for (const QString& r : sections) {
            const QStringList extremes = ChapitresExtremes(r);
            QVERIFY2(extremes.size() == 2, qPrintable(r));
            QVERIFY2(tenus.contains(extremes.first()) && tenus.contains(extremes.last()), qPrintable(r));
        }

        FenTitres* f = OuvrirFenTitres(version, 1, 0, 1);
        QVERIFY(f);
        QCOMPARE(f->Parcours().References(), sections);
        for (int i = 1; i <= sections.size(); ++i) {
            if (i > 1)
                f->Forward();
            QCOMPARE(f->Valeur(), i);
            const QByteArray page = Page(f);
            QVERIFY2(page.contains("<span class=\"vn\">") || page.contains("<span class=\"cn\">"),
                     qPrintable(sections.at(i - 1)));
        }
        QVERIFY2(env.messages.isEmpty(), qPrintable(env.messages.join('\n')));

        // The summary's links open the same passages.
        QVERIFY(data::AfficherSommaireTitre(version, 90));
        const QByteArray sommaire = env.Lire("90.html");
        const QByteArray lien = "<a href=\"r*" + data::AbbreviationVersion(version).toUtf8() + "*";
        int liens = 0;
        for (int i = sommaire.indexOf(lien); i >= 0; i = sommaire.indexOf(lien, i + 1)) {
            const int debutReference = i + lien.size();
            const QByteArray reference = sommaire.mid(debutReference, sommaire.indexOf('"', debutReference) - debutReference);
            QVERIFY2(data::AfficherReference(version, reference, "111111111", 1, "91.html"), reference.constData());
            QVERIFY2(env.Lire("91.html").contains("<span class=\"vn\">"), reference.constData());
            ++liens;
        }
        QVERIFY(liens >= sections.size() - 1);
        QVERIFY2(env.messages.isEmpty(), qPrintable(env.messages.join('\n')));
    }

    // The display choices.
    void affichage()
    {
        Environnement env({}, {26});
        QVERIFY(Installer());
        FenTitres* f = OuvrirFenTitres(24, 1, 0, 1);
        QVERIFY(f);
        f->ComboAffichage()->setCurrentIndex(2);
        QCOMPARE(f->Affichage(), 3);
        QVERIFY(Page(f).contains("Notes personnelles"));
        f->ComboAffichage()->setCurrentIndex(4);
        QCOMPARE(f->Affichage(), 5);
        QVERIFY(Page(f).contains("Scofield"));
        f->CaseNotes()->setChecked(true);
        QCOMPARE(f->Notes(), 2);
        QCOMPARE(f->Filtre(), QByteArray("111111111"));
    }

    // The record at exit and the window it reopens, at the same section.
    void allerRetour()
    {
        Environnement env({}, {26});
        QVERIFY(Installer());
        FenTitres* f = OuvrirFenTitres(24, 1, 0, 1);
        QVERIFY(f);
        f->Forward();
        f->ComboAffichage()->setCurrentIndex(4);
        f->CaseNotes()->setChecked(true);
        auto* sous = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        sous->setGeometry(2, 3, 640, 400);
        const int n = f->Numero();
        closeWindows = true;
        sous->close();
        QVERIFY(!env.Existe(QString::number(n) + ".html"));
        QCOMPARE(env.Lire(QString::number(n) + ".xml"),
                 QByteArray("<fenetre>titres</fenetre>\n<version>WEB</version>\n<affichage>5</affichage>\n"
                            "<notes>2</notes>\n<valeur>2</valeur>\n<x>2</x>\n<y>3</y>\n<width>640</width>\n"
                            "<height>400</height>\n"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        closeWindows = false;
        bureau::InitialiserFenetres();
        bureau::RestaurerBureau();
        FenTitres* r = Fenetre();
        QVERIFY(r);
        QCOMPARE(r->Version(), 24);
        QCOMPARE(r->Valeur(), 2);
        QCOMPARE(r->Affichage(), 5);
        QCOMPARE(r->Notes(), 2);
        QVERIFY(r->CaseNotes()->isChecked());
        QVERIFY(Page(r).contains("Scofield"));
        QCOMPARE(qobject_cast<QMdiSubWindow*>(r->parentWidget())->geometry(), QRect(2, 3, 640, 400));
    }

    // Recorded positions out of range come back within the sections;
    // missing tags take the kind's defaults.
    void enregistrements_data()
    {
        QTest::addColumn<QByteArray>("enregistrement");
        QTest::addColumn<QString>("etat");
        QTest::newRow("empty") << QByteArray("<fenetre>titres</fenetre>\n") << "60 1 0 0";
        QTest::newRow("past the last") << QByteArray("<fenetre>titres</fenetre>\n<version>WEB</version><valeur>40</valeur>")
                                       << "24 1 0 3";
        QTest::newRow("below the first") << QByteArray("<fenetre>titres</fenetre>\n<version>DBY</version><valeur>-2</valeur>"
                                                       "<affichage>77</affichage><notes>1</notes>")
                                         << "20 1 1 1";
    }
    void enregistrements()
    {
        QFETCH(QByteArray, enregistrement);
        QFETCH(QString, etat);
        Environnement env;
        QVERIFY(Installer());
        bureau::AfficherFichier(enregistrement);
        FenTitres* f = Fenetre();
        QVERIFY(f);
        QCOMPARE(QString("%1 %2 %3 %4").arg(f->Version()).arg(f->Affichage()).arg(f->Notes()).arg(f->Valeur()), etat);
    }

    // The summary: the version chosen in the dialog, the page in a
    // printable page window, its record written at once with the version's
    // number, and reopened from it.
    void sommaire()
    {
        Environnement env;
        QVERIFY(Installer());
        selections.selectedVersion = 60;
        QPointer<DialSommaire> d = new DialSommaire;
        d->show();
        QCOMPARE(d->windowTitle(), QString("Sommaire des titres d'une version de la Bible"));
        QCOMPARE(d->VersionChoisie(), 60);
        d->ComboVersion()->setCurrentIndex(d->ComboVersion()->findData(24));
        QCOMPARE(d->VersionChoisie(), 24);
        QCOMPARE(selections.selectedVersion, 60);
        const int n = num_fenetre;
        d->BoutonCalculer()->click();
        QTRY_VERIFY(!d);
        QCOMPARE(env.SousFenetres().size(), 1);
        auto* page = qobject_cast<FenWebImprimer*>(env.SousFenetres().first()->widget());
        QVERIFY(page);
        QCOMPARE(page->Page(), QString::number(n) + ".html");
        QVERIFY(env.Lire(page->Page()).contains("Sommaire de World English Bible (2000)"));
        QVERIFY(env.Lire(page->Page()).contains("Les eaux"));
        QCOMPARE(bureau::SansGeometrie(env.Lire(QString::number(n) + ".xml")), QByteArray("<fenetre>sommaire</fenetre>\n<version>24</version>\n"));

        // A record whose version lies outside the catalog reopens the
        // default version's summary.
        bureau::AfficherFichier("<fenetre>sommaire</fenetre>\n<version>99</version>\n");
        QCOMPARE(env.SousFenetres().size(), 2);
        auto* defaut = qobject_cast<FenWebImprimer*>(env.SousFenetres().last()->widget());
        QVERIFY(env.Lire(defaut->Page()).contains("Sommaire de Louis Segond (1910)"));
    }

    // With the current version not installed, the first installed one is
    // current and chosen.
    void sommaireVersionAbsente()
    {
        Environnement env;
        QVERIFY(Installer());
        selections.selectedVersion = 3;
        DialSommaire d;
        QCOMPARE(d.ComboVersion()->currentIndex(), 0);
        QCOMPARE(d.VersionChoisie(), 20);
    }
};

QTEST_MAIN(TestTitres)
#include "tst_titres.moc"

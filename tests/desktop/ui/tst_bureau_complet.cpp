// The whole program's desktop: one window of every kind that has a record,
// on the sample modules the build ships, saved as a desktop, closed,
// restored and saved again. Every kind must come back, each at its place,
// and the second desktop must hold the very records of the first.

#include "windows/reading/environnement.h"

#include "echantillons_test.h"

#include "desktop/bureaux.h"
#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "desktop/ui/bureaux.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "tools/ui/cadre.h"

#include <QAction>
#include <QMenu>


namespace {

// The record of each kind but the address book's (a window of its own,
// outside the area, never recorded), in the order of the dispatch. The
// values name what the sample modules hold; `%1` is the user data folder,
// `%2` the resources folder.
const char* const enregistrements[][2] = {
    {"reference", "<reference>JHN3.16-17</reference>\n<version>KJV</version>\n<affichage>1</affichage>\n"},
    {"version", "<version>WEB</version>\n"},
    {"commentaire", "<commentaire>SCO</commentaire>\n"},
    {"entree_commentaire", "<commentaire>SCO</commentaire>\n<reference>GEN1.1</reference>\n"},
    {"dictionnaire", "<dictionnaire>NAV</dictionnaire>\n"},
    {"entree_dictionnaire", "<dictionnaire>NAV</dictionnaire>\n<repertoire>L</repertoire>\n<entree>LIGHT</entree>\n"},
    {"html", "<fichier>html/historique_des_versions.html</fichier>\n"},
    {"navigation", "<fichier>%1/bibliotheque/index.html</fichier>\n"},
    {"web", "<url>about:blank</url>\n"},
    {"recherche", "<affichage>1</affichage>\n<mot>light</mot>\n<minuscule>light</minuscule>\n<version>KJV</version>\n"
                  "<option>1</option>\n<gamme>1</gamme>\n"},
    {"histogramme", "<mot>shepherd</mot>\n<minuscule>shepherd</minuscule>\n<version>31</version>\n"
                    "<option>1</option>\n<gamme>1</gamme>\n"},
    {"bibleunan", "<version>KJV</version>\n<notes>1</notes>\n"},
    {"promesse", "<version>31</version>\n<r>5</r>\n<notes>1</notes>\n"},
    {"chapitre", "<version>KJV</version>\n<livre>51</livre>\n<chapitre>3</chapitre>\n<filtre>111111111</filtre>\n"
                 "<affichage>1</affichage>\n<notes>1</notes>\n"},
    {"livre", "<version>WEB</version>\n<livre>57</livre>\n<filtre>111111111</filtre>\n<affichage>1</affichage>\n"
              "<notes>1</notes>\n"},
    {"verset", "<version>KJV</version>\n<livre>19</livre>\n<chapitre>23</chapitre>\n<verset>4</verset>\n"},
    {"passage", "<version>KJV</version>\n<livre>1</livre>\n<chapitre1>1</chapitre1>\n<verset1>1</verset1>\n"
                "<chapitre2>2</chapitre2>\n<verset2>3</verset2>\n"},
    {"2versions", "<version1>KJV</version1>\n<version2>WEB</version2>\n<livre>19</livre>\n<chapitre>23</chapitre>\n"},
    {"3versions", "<version1>KJV</version1>\n<version2>WEB</version2>\n<version3>DBY</version3>\n<livre>51</livre>\n"
                  "<chapitre>1</chapitre>\n<inter>1</inter>\n"},
    {"4versions", "<version1>KJV</version1>\n<version2>WEB</version2>\n<version3>DBY</version3>\n"
                  "<version4>MAR</version4>\n<livre>19</livre>\n<chapitre>1</chapitre>\n"},
    {"1commentaire", "<version>KJV</version>\n<commentaire>SCO</commentaire>\n<livre>1</livre>\n<chapitre>1</chapitre>\n"},
    {"2commentaires", "<version>KJV</version>\n<commentaire1>SCO</commentaire1>\n<commentaire2>TDA</commentaire2>\n"
                      "<livre>19</livre>\n<chapitre>23</chapitre>\n"},
    {"concordance", "<version>KJV</version>\n"},
    {"note", "<livre>51</livre>\n<chapitre>3</chapitre>\n<verset>16</verset>\n"},
    {"note_html", "<livre>51</livre>\n<chapitre>3</chapitre>\n<verset>16</verset>\n"},
    {"note_html_navigation", "<livre>51</livre>\n<chapitre>3</chapitre>\n<verset>16</verset>\n"},
    {"glossaire_navigation", "<type>2</type>\n<version>STR</version>\n<entree>H430</entree>\n"},
    {"base64", "<image>%2/images/app.png</image>\n"},
    {"sommaire", "<version>31</version>\n"},
    {"titres", "<version>KJV</version>\n<affichage>1</affichage>\n<notes>0</notes>\n<valeur>1</valeur>\n"},
    {"book", "<livre>TK_IJC</livre>\n<chapitre>2</chapitre>\n"},
    {"modules", ""},
};

// The kinds of a desktop's records, in their order, one line.
QString Genres(const QList<QByteArray>& liste)
{
    QStringList genres;
    for (const QByteArray& e : liste)
        genres << QString::fromLatin1(bureau::GenreEnregistrement(e));
    return genres.join(' ');
}

// The four geometry lines that end a record.
QByteArray Geometrie(const QByteArray& enregistrement)
{
    const int x = enregistrement.lastIndexOf("<x>");
    return x < 0 ? QByteArray() : enregistrement.mid(x);
}

} // namespace

class TestBureauComplet : public QObject
{
    Q_OBJECT

    QString reponse;

    // The sample modules, and the note that the note preview shows.
    static bool InstallerModules(Environnement& env)
    {
        bool fait = InstallerEchantillons();
        fait = Ecrire(vm3Dir + "/notes/" + data::NomFichierChapitre(51, 3), "<c v=\"16\"/><p>Dieu a tant aimé le monde.</p>\n")
            && fait;
        // The menus list what was installed when the main window was built.
        env.principale = std::make_unique<FenPrincipale>(nullptr);
        mainwindow = env.principale.get();
        return fait;
    }

    QByteArray BureauInitial() const
    {
        QByteArray bureau = "Tout ce qui précède le premier enregistrement est ignoré.\n";
        int i = 0;
        for (const auto& e : enregistrements) {
            QByteArray champs(e[1]);
            champs.replace("%1", QDir(vm3Dir).absolutePath().toUtf8()).replace("%2", QDir(resDir).absolutePath().toUtf8());
            bureau += bureau::LigneGenre(e[0]) + champs
                + bureau::LignesGeometrie(QRect(4 + 9 * i, 3 + 7 * i, 420 + 5 * i, 310 + 3 * i));
            ++i;
        }
        return bureau;
    }

    // Saves the area's windows into `nom` and gives the desktop's records.
    QList<QByteArray> Sauvegarder(Environnement& env, const QString& nom)
    {
        reponse = vm3Dir + "/" + nom;
        env.principale->SauvegarderBureau();
        return bureau::DecouperBureau(::Lire(reponse));
    }

    // Lets the pages load: a window's record must not depend on whether
    // its page has arrived.
    static void AttendreLesPages() { QTest::qWait(300); }

private slots:
    void init()
    {
        reponse.clear();
        outils::ui::InstallerChoixFichier([this](const QString&, const QString&) { return reponse; });
        outils::InstallerGestionnaireQuestion([](const QString&) { return false; });
    }

    void cleanup()
    {
        outils::ui::InstallerChoixFichier(nullptr);
        outils::InstallerGestionnaireQuestion({});
    }

    void chaqueGenreRevient()
    {
        if (!EchantillonsPresents())
            QSKIP("the bundle's sample modules are not built");
        Environnement env({}, {});
        QVERIFY(InstallerModules(env));
        selections.selectedVersion = data::NumeroVersion("KJV");

        // Every kind that has a record, each in the dispatch's order.
        QStringList attendus;
        for (const QString& g : bureau::GenresFenetres()) {
            if (bureau::Description(g.toLatin1())->ecriture != bureau::Ecriture::Jamais)
                attendus << g;
        }
        QCOMPARE(attendus.size(), int(sizeof enregistrements / sizeof enregistrements[0]));

        const QByteArray initial = BureauInitial();
        QVERIFY(Ecrire(vm3Dir + "/initial.dkt", initial));
        QVERIFY(bureau::RestaurerBureauFichier(vm3Dir + "/initial.dkt"));
        QCOMPARE(env.messages, QStringList());
        AttendreLesPages();

        const QList<QByteArray> avant = Sauvegarder(env, "avant.dkt");
        QCOMPARE(Genres(avant), attendus.join(' '));
        const QList<QByteArray> donnes = bureau::DecouperBureau(initial);
        // Each window is back at its place, with every value it was given.
        for (int i = 0; i < avant.size(); ++i) {
            QCOMPARE(Geometrie(avant.at(i)), Geometrie(donnes.at(i)));
            for (const QByteArray& ligne : donnes.at(i).split('\n'))
                QVERIFY2(avant.at(i).contains(ligne), (avant.at(i) + " lacks " + ligne).constData());
        }

        // Closed, then restored from the submenu.
        env.principale->FermerFenetres();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(env.SousFenetres().size(), 0);
        const QList<QAction*> entrees = env.principale->menuBureaux->actions();
        QStringList libelles;
        for (QAction* a : entrees)
            libelles << a->text();
        QCOMPARE(libelles, (QStringList{"avant", "initial"}));
        entrees.first()->trigger();
        QCOMPARE(env.SousFenetres().size(), attendus.size());
        AttendreLesPages();

        const QList<QByteArray> apres = Sauvegarder(env, "apres.dkt");
        QCOMPARE(Genres(apres), attendus.join(' '));
        for (int i = 0; i < avant.size(); ++i)
            QCOMPARE(apres.at(i), avant.at(i));
        QCOMPARE(env.messages, QStringList());
    }
};

QTEST_MAIN(TestBureauComplet)
#include "tst_bureau_complet.moc"

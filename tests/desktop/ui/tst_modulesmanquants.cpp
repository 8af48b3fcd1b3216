// A window whose module cannot be read at the start (taken away, emptied,
// a pipe or a folder in its place) is not lost: it comes back, where it
// stood, saying on its line what is missing, and its record stays as it
// was, so that once the module is back the next start reopens the window
// itself. The windows of a Bible text open as they are and show what they
// can; the others (a module's front page, a search, an entry, a library
// book...) come back as a page that waits for their module. Nothing is
// said in a box.

#include "windows/reference/reference_test.h"

#include "desktop/enregistrements.h"
#include "desktop/manquants.h"
#include "desktop/ui/bureaux.h"
#include "library/catalogue_livres.h"
#include "modules/compilateur.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reading/ligne.h"
#include "windows/reference/fenwebimprimer.h"

#include <sys/stat.h>

namespace {

constexpr int livre = 416;

// The run of the reference windows with a library book installed too.
struct EnvironnementModules : EnvironnementReference {
    EnvironnementModules()
    {
        const QString source = resDir + "/source-livre";
        Ecrire(source + "/index.html", "<h1>Index</h1><p>Dieu</p>");
        Ecrire(source + "/001.html", "<p>Page une.</p>");
        QStringList fichiers;
        outils::ListeFichiersCompilation(source, fichiers);
        QDir().mkpath(resDir + "/livres");
        outils::Compilation(4, false, data::NomFichierBook(livre), source, fichiers);
    }
};

QStringList Chemins(const QByteArray& enregistrement)
{
    QStringList chemins;
    for (const bureau::ModuleNomme& m : bureau::ModulesNommes(enregistrement))
        chemins << m.chemin;
    return chemins;
}

// Puts `sorte` in place of the module at `chemin` (its file kept aside),
// or takes it back.
bool Deranger(const QString& chemin, const QString& sorte)
{
    if (!QFile::rename(chemin, chemin + ".de-cote"))
        return false;
    if (sorte == "absent")
        return true;
    if (sorte == "vide")
        return Ecrire(chemin, QByteArray());
    if (sorte == "tube")
        return ::mkfifo(QFile::encodeName(chemin).constData(), 0600) == 0;
    if (sorte == "dossier")
        return QDir().mkpath(chemin);
    // A file of the same size, all zeros: there, but damaged throughout.
    if (sorte == "zéros")
        return Ecrire(chemin, QByteArray(int(QFileInfo(chemin + ".de-cote").size()), '\0'));
    // The word list of a Bible written over in its first line: the index is
    // named where it should be, but no longer whole.
    if (sorte == "mots abîmés") {
        QByteArray octets = Lire(chemin + ".de-cote");
        const int mots = octets.lastIndexOf("<words>\n<nb>");
        const int milieu = octets.indexOf("</n><r>", mots);
        if (mots < 0 || milieu < 0)
            return false;
        octets.replace(milieu, 7, "#######");
        return Ecrire(chemin, octets);
    }
    // A sound module without a front page, or with an empty one.
    if (sorte == "sans page d'index")
        return Ecrire(chemin, Conteneur({{"A/ABBA.html", "<h3>Abba</h3>"}}));
    if (sorte == "page d'index vide")
        return Ecrire(chemin, Conteneur({{"index.html", ""}, {"A/ABBA.html", "<h3>Abba</h3>"}}));
    return false;
}

bool Remettre(const QString& chemin)
{
    QFile::remove(chemin);
    QDir(chemin).removeRecursively();
    return QFile::rename(chemin + ".de-cote", chemin);
}

const QRect place(15, 25, 520, 410);

} // namespace

class TestModulesManquants : public QObject
{
    Q_OBJECT
private slots:
    void fenetreGardee_data();
    void fenetreGardee();
    void bureauAvecModuleManquant();
};

void TestModulesManquants::fenetreGardee_data()
{
    QTest::addColumn<QByteArray>("enregistrement");
    QTest::addColumn<QString>("module");   // relative to resDir
    QTest::addColumn<QString>("sorte");    // what stands in its place
    QTest::addColumn<QString>("classe");   // the window without its module
    QTest::addColumn<QString>("retour");   // the window once it is back

    const QByteArray recherche = "<fenetre>recherche</fenetre>\n<affichage>1</affichage>\n<mot>Dieu</mot>\n"
                                 "<minuscule>dieu</minuscule>\n<version>KJV</version>\n<option>1</option>\n"
                                 "<gamme>1</gamme>\n";
    for (const char* sorte : {"absent", "vide", "tube", "dossier", "zéros"})
        QTest::newRow(qPrintable(QString("recherche, module ") + QString::fromUtf8(sorte)))
            << recherche << "bibles/KJV.xml" << sorte << "FenWebImprimer"
            << "FenRecherche";
    const QByteArray groupes = QByteArray(recherche).replace("<affichage>1<", "<affichage>2<");
    for (const char* sorte : {"absent", "vide", "tube"})
        QTest::newRow(qPrintable(QString("versets groupés, module ") + sorte))
            << groupes << "bibles/KJV.xml" << sorte << "FenWebImprimer" << "FenGroupes";
    for (const char* sorte : {"absent", "zéros"})
        QTest::newRow(qPrintable(QString("histogramme, module ") + QString::fromUtf8(sorte)))
            << QByteArray("<fenetre>histogramme</fenetre>\n<mot>Dieu</mot>\n<minuscule>dieu</minuscule>\n"
                          "<version>31</version>\n<option>1</option>\n<gamme>1</gamme>\n")
            << "bibles/KJV.xml" << sorte << "FenWebImprimer" << "FenWebImprimer";
    for (const char* sorte : {"vide", "zéros", "mots abîmés"})
        QTest::newRow(qPrintable(QString("concordance, module ") + QString::fromUtf8(sorte)))
            << QByteArray("<fenetre>concordance</fenetre>\n<version>KJV</version>\n") << "bibles/KJV.xml" << sorte
            << "FenWebImprimer" << "FenConcordance";
    for (const char* sorte : {"absent", "zéros"})
        QTest::newRow(qPrintable(QString("page d'accueil d'une version, module ") + QString::fromUtf8(sorte)))
            << QByteArray("<fenetre>version</fenetre>\n<version>KJV</version>\n") << "bibles/KJV.xml" << sorte
            << "FenWebImprimer" << "FenWebImprimer";
    for (const char* sorte : {"sans page d'index", "page d'index vide"})
        QTest::newRow(qPrintable(QString("page d'accueil d'une version ") + QString::fromUtf8(sorte)))
            << QByteArray("<fenetre>version</fenetre>\n<version>KJV</version>\n") << "bibles/KJV.xml" << sorte
            << "FenWebImprimer" << "FenWebImprimer";
    QTest::newRow("page d'accueil d'un dictionnaire sans page d'index")
        << QByteArray("<fenetre>dictionnaire</fenetre>\n<dictionnaire>DIC</dictionnaire>\n")
        << "dictionnaires/DIC.xml" << "sans page d'index" << "FenWebImprimer" << "FenNavigation";
    QTest::newRow("page d'accueil d'un commentaire")
        << QByteArray("<fenetre>commentaire</fenetre>\n<commentaire>SCO</commentaire>\n")
        << "commentaires/SCO.xml" << "absent" << "FenWebImprimer" << "FenWebImprimer";
    QTest::newRow("page d'accueil d'un dictionnaire")
        << QByteArray("<fenetre>dictionnaire</fenetre>\n<dictionnaire>DIC</dictionnaire>\n")
        << "dictionnaires/DIC.xml" << "tube" << "FenWebImprimer" << "FenNavigation";
    QTest::newRow("page d'accueil d'un dictionnaire, module zéros")
        << QByteArray("<fenetre>dictionnaire</fenetre>\n<dictionnaire>DIC</dictionnaire>\n")
        << "dictionnaires/DIC.xml" << "zéros" << "FenWebImprimer" << "FenNavigation";
    QTest::newRow("entrée de dictionnaire")
        << QByteArray("<fenetre>entree_dictionnaire</fenetre>\n<dictionnaire>EAS</dictionnaire>\n"
                      "<repertoire>S</repertoire>\n<entree>SUN.html</entree>\n")
        << "dictionnaires/EAS.xml" << "absent" << "FenWebImprimer" << "FenDictionnaire";
    QTest::newRow("entrée de commentaire")
        << QByteArray("<fenetre>entree_commentaire</fenetre>\n<commentaire>SCO</commentaire>\n"
                      "<reference>JHN3.16</reference>\n")
        << "commentaires/SCO.xml" << "absent" << "FenWebImprimer" << "FenCommentaire";
    QTest::newRow("glossaire") << QByteArray("<fenetre>glossaire_navigation</fenetre>\n<type>2</type>\n"
                                             "<version>STR</version>\n<entree>H430</entree>\n")
                               << "commentaires/STR.xml" << "absent" << "FenWebImprimer"
                               << "FenGlossaireNavigation";
    QTest::newRow("livre de la bibliothèque")
        << QByteArray("<fenetre>book</fenetre>\n<livre>") + data::AbbreviationBook(livre).toUtf8()
            + "</livre>\n<chapitre>1</chapitre>\n"
        << "livres/" + data::AbbreviationBook(livre) + ".xml" << "absent" << "FenWebImprimer" << "FenBook";
    // The windows of a Bible text open all the same.
    QTest::newRow("chapitre") << QByteArray("<fenetre>chapitre</fenetre>\n<version>KJV</version>\n<livre>43</livre>\n"
                                            "<chapitre>3</chapitre>\n")
                              << "bibles/KJV.xml" << "absent" << "FenChapitre" << "FenChapitre";
    QTest::newRow("chapitre, module vide")
        << QByteArray("<fenetre>chapitre</fenetre>\n<version>KJV</version>\n<livre>43</livre>\n") << "bibles/KJV.xml"
        << "vide" << "FenChapitre" << "FenChapitre";
    QTest::newRow("référence") << QByteArray("<fenetre>reference</fenetre>\n<reference>JN3.16</reference>\n"
                                             "<version>KJV</version>\n")
                               << "bibles/KJV.xml" << "absent" << "FenReference" << "FenReference";
    QTest::newRow("passage") << QByteArray("<fenetre>passage</fenetre>\n<version>KJV</version>\n<livre>43</livre>\n"
                                           "<chapitre1>3</chapitre1>\n<verset1>1</verset1>\n"
                                           "<chapitre2>3</chapitre2>\n<verset2>5</verset2>\n")
                             << "bibles/KJV.xml" << "tube" << "FenPassage" << "FenPassage";
    QTest::newRow("deux versions") << QByteArray("<fenetre>2versions</fenetre>\n<version1>KJV</version1>\n"
                                                 "<version2>KJV</version2>\n<livre>43</livre>\n")
                                   << "bibles/KJV.xml" << "absent" << "Fen2Versions" << "Fen2Versions";
    QTest::newRow("chapitre et commentaire")
        << QByteArray("<fenetre>1commentaire</fenetre>\n<version>KJV</version>\n<commentaire>SCO</commentaire>\n"
                      "<livre>43</livre>\n")
        << "commentaires/SCO.xml" << "absent" << "Fen1Commentaire" << "Fen1Commentaire";
    QTest::newRow("sommaire des titres")
        << QByteArray("<fenetre>sommaire</fenetre>\n<version>31</version>\n") << "bibles/KJV.xml" << "vide"
        << "FenWebImprimer" << "FenWebImprimer";
    QTest::newRow("titres un à un") << QByteArray("<fenetre>titres</fenetre>\n<version>KJV</version>\n")
                                    << "bibles/KJV.xml" << "absent" << "FenTitres" << "FenTitres";
    QTest::newRow("livre") << QByteArray("<fenetre>livre</fenetre>\n<version>KJV</version>\n<livre>57</livre>\n")
                           << "bibles/KJV.xml" << "dossier" << "FenLivre" << "FenLivre";
    QTest::newRow("verset") << QByteArray("<fenetre>verset</fenetre>\n<version>KJV</version>\n<livre>43</livre>\n"
                                          "<chapitre>3</chapitre>\n<verset>16</verset>\n")
                            << "bibles/KJV.xml" << "absent" << "FenVerset" << "FenVerset";
    QTest::newRow("quatre versions") << QByteArray("<fenetre>4versions</fenetre>\n<version1>KJV</version1>\n"
                                                   "<version2>KJV</version2>\n<version3>KJV</version3>\n"
                                                   "<version4>KJV</version4>\n<livre>43</livre>\n")
                                     << "bibles/KJV.xml" << "vide" << "Fen4Versions" << "Fen4Versions";
    QTest::newRow("chapitre et deux commentaires")
        << QByteArray("<fenetre>2commentaires</fenetre>\n<version>KJV</version>\n<commentaire1>SCO</commentaire1>\n"
                      "<commentaire2>SCO</commentaire2>\n<livre>43</livre>\n")
        << "commentaires/SCO.xml" << "tube" << "Fen2Commentaires" << "Fen2Commentaires";
    QTest::newRow("promesse") << QByteArray("<fenetre>promesse</fenetre>\n<version>31</version>\n<r>3</r>\n")
                              << "bibles/KJV.xml" << "absent" << "FenPromesse" << "FenPromesse";
    QTest::newRow("plan de lecture") << QByteArray("<fenetre>bibleunan</fenetre>\n<version>KJV</version>\n")
                                     << "bibles/KJV.xml" << "absent" << "FenBibleUnAn" << "FenBibleUnAn";
}

void TestModulesManquants::fenetreGardee()
{
    QFETCH(QByteArray, enregistrement);
    QFETCH(QString, module);
    QFETCH(QString, sorte);
    QFETCH(QString, classe);
    QFETCH(QString, retour);
    EnvironnementModules env;
    const QString chemin = env.Res() + "/" + module;
    QVERIFY(QFileInfo(chemin).isFile());
    QVERIFY(Deranger(chemin, sorte));
    QVERIFY(Ecrire(env.Res() + "/1.xml", enregistrement + bureau::LignesGeometrie(place)));
    const QStringList modules = Chemins(enregistrement);
    QVERIFY(modules.contains(chemin));

    bureau::InitialiserFenetres();
    bureau::RestaurerBureau();
    QCOMPARE(env.SousFenetres().size(), 1);
    auto* fenetre = env.Fenetre<FenLecture>(0);
    QVERIFY(fenetre);
    QCOMPARE(QString(fenetre->metaObject()->className()), classe);
    QCOMPARE(SousFenetre(fenetre)->geometry(), place);
    // Its line names the module and its file.
    QTRY_VERIFY2(fenetre->Ligne()->Texte().contains("(" + module + ")"), qPrintable(fenetre->Ligne()->Texte()));
    QVERIFY(fenetre->Ligne()->Texte().endsWith("cette fenêtre ne peut pas en montrer le texte."));
    if (sorte == QString::fromUtf8("zéros") || sorte == QString::fromUtf8("mots abîmés"))
        QVERIFY(fenetre->Ligne()->Texte().contains(") est endommagé : "));
    // A module that is sound is not said to be damaged: it has no front
    // page, and its window waits for one all the same.
    if (sorte.contains("page d'index")) {
        QVERIFY2(fenetre->Ligne()->Texte().contains(") n'a pas de page d'index (index.html) : "),
                 qPrintable(fenetre->Ligne()->Texte()));
        QVERIFY(!fenetre->Ligne()->Texte().contains("endommagé"));
        QVERIFY(env.Lire(fenetre->Page()).contains("n'a pas de page d'index (index.html)"));
    }
    // Nor is a page said not to be written into a folder that takes it.
    QVERIFY(!fenetre->Ligne()->Texte().contains("n'a pas pu être écrite"));
    QTest::qWait(50);
    QCOMPARE(env.messages, QStringList());
    // Its record on the disk names the same modules, with its place: a run
    // killed now keeps it as well.
    const QString nom = QString::number(fenetre->Numero()) + ".xml";
    QTRY_COMPARE(Chemins(env.Lire(nom)), modules);
    QCOMPARE(bureau::ChampsEnregistrement(env.Lire(nom)).geometrie(), place);

    // The end of the run, the module put back, the next start.
    closeWindows = true;
    for (QMdiSubWindow* s : env.SousFenetres())
        s->close();
    QVERIFY(Remettre(chemin));
    Redemarrer();
    QCOMPARE(env.SousFenetres().size(), 1);
    auto* revenue = env.Fenetre<FenLecture>(0);
    QVERIFY(revenue);
    QCOMPARE(QString(revenue->metaObject()->className()), retour);
    QCOMPARE(SousFenetre(revenue)->geometry(), place);
    QTest::qWait(50);
    QCOMPARE(revenue->Ligne()->Texte(), QString());
    QCOMPARE(env.messages, QStringList());
}

void TestModulesManquants::bureauAvecModuleManquant()
{
    // A desktop brings the windows of a missing module back the same way,
    // beside the others.
    EnvironnementModules env;
    const QString bureau = env.Res() + "/vm3/m.dkt";
    QVERIFY(Ecrire(bureau, "<fenetre>dictionnaire</fenetre>\n<dictionnaire>EAS</dictionnaire>\n"
                           "<x>1</x>\n<y>2</y>\n<width>300</width>\n<height>200</height>\n"
                           "<fenetre>chapitre</fenetre>\n<version>KJV</version>\n<livre>43</livre>\n"
                           "<x>3</x>\n<y>4</y>\n<width>300</width>\n<height>200</height>\n"));
    QVERIFY(Deranger(env.Res() + "/dictionnaires/EAS.xml", "absent"));
    QVERIFY(bureau::RestaurerBureauFichier(bureau));
    QCOMPARE(env.SousFenetres().size(), 2);
    auto* attente = env.Fenetre<FenWebImprimer>(0);
    QVERIFY(attente);
    QTRY_VERIFY(attente->Ligne()->Texte().contains("(dictionnaires/EAS.xml) n'est pas installé"));
    QVERIFY(env.Lire(attente->Page()).contains("Module manquant"));
    QVERIFY(env.Fenetre<FenChapitre>(1));
    QCOMPARE(env.messages, QStringList());
    // Saved again, the desktop keeps the window waiting for its module.
    QVERIFY(bureau::EnregistrerBureau(bureau));
    QVERIFY(::Lire(bureau).startsWith("<fenetre>dictionnaire</fenetre>\n<dictionnaire>EAS</dictionnaire>\n<x>1</x>"));
}

QTEST_MAIN(TestModulesManquants)
#include "tst_modulesmanquants.moc"

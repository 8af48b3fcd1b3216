// What the user waits for when a page of text an author buried under deep
// markup opens (offscreen, the main window at 1366 × 768), from the
// opener's call to the window's page loaded, laid out and painted:
//  - a chapter window on the Martin's John 3, from the sample module's
//    source, compiled back with 100,000 nested <div> at its head, with
//    200,000 unclosed <b>, with 100,000 self-closed <div/>, and as it is.
//    The display filter keeps such a page within its nesting limit
//    (data::ImbricationMax); the web engine alone took 45 s and more than
//    a minute on the first two;
//  - the pages that set many pieces one after the other, on the Martin
//    compiled back with N unclosed <b>, each of a class of its own, and the
//    word "zorglub" in every verse of John 1 to 9 and of the other readings
//    of the plan's day 301 (twice over, as a second version for the
//    comparisons): grouped hits of "zorglub" over John 1-3 and John 1-9, the
//    passage John 1.1-9.41 (one piece), John 1 in two versions in columns
//    and interlinear, the references "Jean 1;2;3" and "Jean 1.1,2,…,51",
//    the reading plan of day 301. N is 5,000, or the program's first
//    argument; a second argument stops each page after that many seconds.
//    Each piece closes what it opens and nests at most
//    data::ImbricationPieceMax deep (data::Equilibrer); before, the pieces'
//    tags piled up across the page.
// Prints the medians in milliseconds.

#include "app/ui/fenprincipale.h"
#include "model/catalogues.h"
#include "modules/compilateur.h"
#include "runtime/globals.h"
#include "runtime/horloge.h"
#include "search/lancement.h"
#include "search/recherche.h"
#include "search/ui/fenrecherche.h"
#include "library/ui/fenbibleunan.h"
#include "windows/comparison/fenpassage.h"
#include "windows/comparison/fenversions.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reading/traiterlien.h"

#include "mesures.h"
#include "ouverture_bench.h"
#include "principale_bench.h"

#include "../tests/echantillons_test.h"

#include <QApplication>
#include <QDirIterator>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

#include <functional>

namespace {

// Right after each verse's number, `balises` unclosed <b> of classes of
// their own, then the word "zorglub".
QByteArray Empoisonner(const QByteArray& texte, int balises, const QByteArray& prefixe, int& numero)
{
    QByteArray r;
    r.reserve(texte.size() + balises * 20 * texte.count("<v/>"));
    int i = 0;
    for (int v = texte.indexOf("<v/>"); v >= 0; v = texte.indexOf("<v/>", i)) {
        const int f = texte.indexOf("</span>", v);
        if (f < 0)
            break;
        r += texte.mid(i, f + 7 - i);
        for (int k = 0; k < balises; ++k)
            r += "<b class=\"" + prefixe + QByteArray::number(++numero) + "\">";
        r += " zorglub ";
        i = f + 7;
    }
    return r + texte.mid(i);
}

// Opens John 3 and waits until its page, with the chapter's text, is
// shown; closes it.
double UneOuverture(int version)
{
    return OuvertureAffichee([version] { return OuvrirFenChapitre(version, 51, 3, "111111111", 1, 1); },
                             QString::fromUtf8("tant aimé le monde"));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTextStream out(stdout);
    const int balises = argc > 1 ? QByteArray(argv[1]).toInt() : 5000;
    const int limite = argc > 2 ? QByteArray(argv[2]).toInt() : 600;
    if (balises < 1 || limite < 1) {
        out << "usage: bench_ui_imbrication [TAGS_PER_VERSE [SECONDS]]\n";
        return 2;
    }
    const QString martin = DossierEchantillons() + "/../../modules/MAR";
    if (!QFile::exists(martin + "/JHN/003.html")) {
        out << "the source of the sample module MAR is not in " << martin << "\n";
        return 1;
    }
    QTemporaryDir racine;
    if (!PreparerDossiers(racine.path(), {QStringLiteral("bibles")})) {
        out << "cannot make the resources folder\n";
        return 1;
    }
    // The module's source, copied to be edited.
    const QString source = racine.path() + "/MAR";
    const QDir original(martin);
    QStringList fichiers;
    outils::ListeFichiersCompilation(original.path(), fichiers);
    for (const QString& f : fichiers) {
        if (!Ecrire(source + "/" + original.relativeFilePath(f), Lire(original.absoluteFilePath(f)))) {
            out << "cannot copy " << f << "\n";
            return 1;
        }
    }
    fichiers.clear();
    outils::ListeFichiersCompilation(source, fichiers);
    const QByteArray chapitre = Lire(source + "/JHN/003.html");
    FenPrincipale principale(nullptr);
    PreparerPrincipale(principale, out, QSize(1366, 768));
    const int version = data::NumeroVersion(QStringLiteral("MAR"));

    struct Cas {
        const char* nom;
        QByteArray balise;
        int repetitions;
    };
    const Cas cas[] = {{"as it is", QByteArray(), 0},
                       {"100,000 nested <div>", "<div>", 100000},
                       {"200,000 unclosed <b>", "<b>", 200000},
                       {"100,000 self-closed <div/>", "<div/>", 100000}};
    out << "Martin, John 3, chapter window: opened to page shown, median of 5\n";
    bool echec = false;
    for (const Cas& c : cas) {
        QByteArray tete;
        for (int k = 0; k < c.repetitions; ++k)
            tete += c.balise;
        if (!Ecrire(source + "/JHN/003.html", tete + chapitre)
            || outils::Compilation(1, false, data::NomFichierVersion(version), source, fichiers) != 0) {
            out << "cannot compile " << c.nom << "\n";
            return 1;
        }
        UneOuverture(version);  // warms the file cache and the fonts
        std::vector<double> temps;
        for (int k = 0; k < 5 && !echec; ++k) {
            const double t = UneOuverture(version);
            echec = t < 0;
            temps.push_back(t);
        }
        out << "  " << c.nom << ": " << Millisecondes(echec ? -1 : Mediane(temps), 0) << "\n";
        out.flush();
    }
    if (!Ecrire(source + "/JHN/003.html", chapitre))
        return 1;

    // The pages of many pieces, on the poisoned Martin and a second version
    // (the King James Version's number) poisoned with other classes.
    const int deuxieme = data::NumeroVersion(QStringLiteral("KJV"));
    const QStringList empoisonnes = {"JHN/001.html", "JHN/002.html", "JHN/003.html", "JHN/004.html",
                                     "JHN/005.html", "JHN/006.html", "JHN/007.html", "JHN/008.html",
                                     "JHN/009.html", "SNG/005.html", "SNG/006.html", "SNG/007.html",
                                     "SNG/008.html", "PSA/096.html", "PRO/026.html"};
    int numero = 0;
    for (const int v : {version, deuxieme}) {
        for (const QString& f : empoisonnes) {
            const QByteArray texte = Lire(original.absoluteFilePath(f));
            if (texte.isEmpty()
                || !Ecrire(source + "/" + f, Empoisonner(texte, balises, v == version ? "k" : "q", numero))) {
                out << "cannot poison " << f << "\n";
                return 1;
            }
        }
        if (outils::Compilation(1, true, data::NomFichierVersion(v), source, fichiers) != 0) {
            out << "cannot compile the poisoned module\n";
            return 1;
        }
    }
    const find::Demande demande = find::DemandeSaisie(version, QStringLiteral("zorglub"), 1, 1, 2, false);
    QStringList mots, refs, refs13;
    find::Rechercher(version, demande.texte, demande.option, demande.gamme, mots, refs);
    QStringList refs19;
    for (const QString& r : refs) {
        if (!r.startsWith(QLatin1String("JHN")))
            continue;
        refs19 << r;
        if (r.startsWith(QLatin1String("JHN1.")) || r.startsWith(QLatin1String("JHN2."))
            || r.startsWith(QLatin1String("JHN3.")))
            refs13 << r;
    }
    QByteArray versets = "JEAN1.1";
    for (int v = 2; v <= 51; ++v)
        versets += "," + QByteArray::number(v);
    const QByteArray f = "111111111";
    struct Page {
        QString nom;
        std::function<FenLecture*()> ouvrir;
        QString texte;  // shown near the page's end
    };
    const QString nicodeme = QString::fromUtf8("tant aimé le monde");
    const QList<Page> pages = {
        {QString("grouped hits, John 1-3 (%1 hits)").arg(refs13.size()),
         [&] { return OuvrirResultatsRecherche(demande, version, mots, refs13); }, nicodeme},
        {QString("grouped hits, John 1-9 (%1 hits)").arg(refs19.size()),
         [&] { return OuvrirResultatsRecherche(demande, version, mots, refs19); }, "aveugle"},
        {"passage John 1.1-9.41 (one piece)",
         [&] { return OuvrirFenPassage(version, 51, 1, 1, 9, 41, f, 1, 0); }, "aveugle"},
        {"John 1 in 2 versions, columns",
         [&] { return OuvrirFenVersions({version, deuxieme}, 51, 1, f, 0, false); }, "Philippe"},
        {"John 1 in 2 versions, interlinear",
         [&] { return OuvrirFenVersions({version, deuxieme}, 51, 1, f, 0, true); }, "Philippe"},
        {"reference \"Jean 1;2;3\"",
         [&] { return qobject_cast<FenLecture*>(lien::OuvrirReference(version, "JEAN1;2;3", f, 0)); }, nicodeme},
        {"reference \"Jean 1.1,2,...,51\"",
         [&] { return qobject_cast<FenLecture*>(lien::OuvrirReference(version, versets, f, 0)); }, "Philippe"},
        {"reading plan, day 301",
         [&] {
             outils::FixerAujourdhui(QDate(2025, 10, 28));
             return OuvrirFenBibleUnAn(version, 0);
         },
         "baptises-tu"},
    };
    out << "Martin, " << balises << " unclosed <b> in every verse, pages of many pieces: opened to page shown, "
        << "median of 5\n";
    for (const Page& p : pages) {
        const double premiere = OuvertureAffichee(p.ouvrir, p.texte, limite);
        std::vector<double> temps{premiere};
        // A page that failed or took minutes is not opened again.
        for (int k = 0; k < 5 && premiere >= 0 && premiere < 60000; ++k)
            temps.push_back(OuvertureAffichee(p.ouvrir, p.texte, limite));
        if (temps.size() > 1)
            temps.erase(temps.begin());  // the first one warms the file cache and the fonts
        const bool rate = std::any_of(temps.begin(), temps.end(), [](double t) { return t < 0; });
        echec = echec || rate;
        out << "  " << p.nom << ": " << Millisecondes(rate ? -1 : Mediane(temps), 0) << "\n";
        out.flush();
    }
    outils::FixerAujourdhui(QDate());
    return echec ? 1 : 0;
}

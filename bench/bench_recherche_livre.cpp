// The search inside a library book, over the bundle's "L'Imitation de
// Jésus-Christ" (117 pages, every one read, filtered, cut into blocks and
// scanned): a plain word, a prefix, a noun with its plural, the 51 forms of
// a verb, all of two words, a phrase of two common words, and a word typed
// with its elided article, alone and in a phrase. Then the search of a
// book of one page made here, whose paragraphs holding the word call 2,000,
// 4,000 and 8,000 notes, written after them as an annotated book writes
// them: the result page shows every note a paragraph found calls, and the
// time taken to find them on the page counts in the figure. Prints the
// median time of each search, its occurrences and the size of its result
// page.
//
// With --once, each search runs once: the run to give valgrind
// --tool=callgrind, with --toggle-collect='find::RechercherLivre*' to count
// the searches alone; the name of a row after --once ("verb") runs that
// row alone.

#include "library/catalogue_livres.h"
#include "modules/compilateur.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "search/recherche_livre.h"

#include "mesures.h"

#include "../tests/dossiers_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

struct Requete {
    const char* nom;
    const char* texte;
    int option;
};

const Requete Requetes[] = {
    {"word", "dieu", 1},
    {"prefix", "sanct*", 1},
    {"plural", "péché", 3},
    {"verb", "aimer", 4},
    {"all words", "dieu homme", 2},
    {"phrase", "de la", 5},
    {"elided word", "l'âme", 1},
    {"elided phrase", "de l'âme", 5},
};

// The books of one annotated page: its notes, and the catalogue's book
// whose container the bench writes for it.
struct PageAnnotee {
    const char* nom;
    int notes;
    int livre;
};

const PageAnnotee PagesAnnotees[] = {
    {"notes 2000", 2000, 316},
    {"notes 4000", 4000, 317},
    {"notes 8000", 8000, 318},
};

// Paragraphs of ten note calls each, every one holding the word searched,
// then the notes, each leading back to its call.
QByteArray PageDeNotes(int notes)
{
    QByteArray page = "<h1>Notes</h1>\n";
    for (int k = 1; k <= notes; ++k) {
        if (k % 10 == 1)
            page += "<p>La charit\xc3\xa9 est patiente";
        const QByteArray n = QByteArray::number(k);
        page += ", pleine de bont\xc3\xa9<sup><a href=\"#note" + n + "\" id=\"appel" + n + "\">[" + n + "]</a></sup>";
        if (k % 10 == 0 || k == notes)
            page += ".</p>\n";
    }
    for (int k = 1; k <= notes; ++k) {
        const QByteArray n = QByteArray::number(k);
        page += "<p id=\"note" + n + "\"><a href=\"#appel" + n + "\">[" + n + "]</a> Voir 1 Corinthiens 13." + n +
                ".</p>\n";
    }
    return page;
}

// Writes the container of book `p.livre`, its page 1 that of `p.notes`
// notes; false when it cannot.
bool EcrireLivreAnnote(const PageAnnotee& p, const QString& dossier)
{
    const QString source = dossier + QStringLiteral("/source-") + QString::number(p.notes);
    QFile page(source + QStringLiteral("/001.html"));
    if (!QDir().mkpath(source) || !page.open(QIODevice::WriteOnly) || page.write(PageDeNotes(p.notes)) < 0)
        return false;
    page.close();
    QStringList fichiers;
    outils::ListeFichiersCompilation(source, fichiers);
    return outils::Compilation(4, false, data::NomFichierBook(p.livre), source, fichiers) ==
           int(outils::CompilationReussie);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    const QString conteneur = QStringLiteral(BUNDLE_RES_DIR "/livres/TK_IJC.xml");
    if (!QFile::exists(conteneur)) {
        out << "the library book is not in the bundle (the data step builds it with python3): " << conteneur << "\n";
        return 1;
    }
    QTemporaryDir racine;
    PreparerDossiers(racine.path(), {"livres"});
    outils::InstallerGestionnaireMessage([](const QString&) {});
    const int livre = 315;
    if (!QFile::link(conteneur, data::NomFichierBook(livre))) {
        out << "cannot link the book into " << racine.path() << "\n";
        return 1;
    }

    const QStringList arguments = application.arguments();
    const int once = arguments.indexOf(QStringLiteral("--once"));
    const QString seule = once >= 0 ? arguments.value(once + 1) : QString();
    const int essais = once >= 0 ? 1 : 20, echauffement = once >= 0 ? 0 : 1;
    bool echec = false;
    const auto ecrire = [&](const char* nom, const char* texte, int option, const Mesure& m,
                            const find::RechercheLivre& resultat) {
        echec = echec || m.mur < 0;
        out << QString("  %1 \"%2\" option %3: %4, %5 occurrences, page of %6 bytes\n")
                   .arg(QString::fromUtf8(nom), -14)
                   .arg(QString::fromUtf8(texte))
                   .arg(option)
                   .arg(Texte(m))
                   .arg(resultat.total)
                   .arg(resultat.page.size());
    };
    out << QString::fromUtf8("search in \"L'Imitation de Jésus-Christ\", median of ") << essais << " runs\n";
    for (const Requete& r : Requetes) {
        if (!seule.isEmpty() && seule != QLatin1String(r.nom))
            continue;
        find::RechercheLivre resultat;
        const Mesure m = Mesurer(
            [&] {
                resultat = find::RechercherLivre(livre, QString::fromUtf8(r.texte), r.option);
                return resultat.issue == find::IssueRechercheLivre::Trouve;
            },
            essais, echauffement);
        ecrire(r.nom, r.texte, r.option, m, resultat);
    }

    const char* mot = "charit\xc3\xa9";
    bool titre = false;
    for (const PageAnnotee& p : PagesAnnotees) {
        if (!seule.isEmpty() && seule != QLatin1String(p.nom))
            continue;
        if (!titre) {
            out << "search in a book of one page whose paragraphs call its notes, median of " << essais
                << " runs\n";
            titre = true;
        }
        if (!EcrireLivreAnnote(p, racine.path())) {
            out << "cannot write the book of " << p.notes << " notes into " << racine.path() << "\n";
            return 1;
        }
        find::RechercheLivre resultat;
        const Mesure m = Mesurer(
            [&] {
                resultat = find::RechercherLivre(p.livre, QString::fromUtf8(mot), 1);
                return resultat.issue == find::IssueRechercheLivre::Trouve;
            },
            essais, echauffement);
        ecrire(p.nom, mot, 1, m, resultat);
    }
    return echec ? 1 : 0;
}

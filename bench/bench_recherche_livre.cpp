// The search inside a library book, over the bundle's "L'Imitation de
// Jésus-Christ" (117 pages, every one read, filtered, cut into blocks and
// scanned): a plain word, a prefix, a noun with its plural, the 51 forms of
// a verb, all of two words, a phrase of two common words, and a word typed
// with its elided article, alone and in a phrase. Prints the median time
// of each search, its occurrences and the size of its result page.
//
// With --once, each search runs once: the run to give valgrind
// --tool=callgrind, with --toggle-collect='find::RechercherLivre*' to count
// the searches alone; the name of a row after --once ("verb") runs that
// row alone.

#include "library/catalogue_livres.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "search/recherche_livre.h"

#include "mesures.h"

#include "../tests/dossiers_test.h"

#include <QCoreApplication>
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
    out << QString::fromUtf8("search in \"L'Imitation de Jésus-Christ\", median of ") << essais << " runs\n";
    bool echec = false;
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
        echec = echec || m.mur < 0;
        out << QString("  %1 \"%2\" option %3: %4, %5 occurrences, page of %6 bytes\n")
                   .arg(QString::fromUtf8(r.nom), -14)
                   .arg(QString::fromUtf8(r.texte))
                   .arg(r.option)
                   .arg(Texte(m))
                   .arg(resultat.total)
                   .arg(resultat.page.size());
    }
    return echec ? 1 : 0;
}

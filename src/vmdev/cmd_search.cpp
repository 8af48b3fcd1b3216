// The search engine from the command line: a search as the search dialog
// runs it, and the words of a version's index.

#include "vmdev/vmdev.h"

#include "model/catalogues.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"
#include "runtime/messages.h"
#include "search/index.h"
#include "search/ordre.h"
#include "search/recherche.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The version of an abbreviation, or 0 (with the reason on stderr) when it
// names none or its container is not installed: a FIFO, a device or a
// folder in its place is none.
int VersionInstallee(const QString& abreviation)
{
    const int version = vmdev::Version(abreviation);
    if (version == 0) {
        vmdev::err() << vmdev::VersionInconnue(abreviation) << "\n";
        return 0;
    }
    if (!QFileInfo(data::NomFichierVersion(version)).isFile()) {
        vmdev::err() << data::MessageBibleAbsente() << "\n";
        return 0;
    }
    return version;
}

int commandeSearch(const QStringList& arguments)
{
    if (arguments.size() < 4)
        return vmdev::usage("search");
    bool optionLue = false, gammeLue = false;
    const int option = arguments.at(1).toInt(&optionLue);
    const int gamme = arguments.at(2).toInt(&gammeLue);
    if (!optionLue || !gammeLue || option < 1 || option > 5)
        return vmdev::usage("search");
    const int version = VersionInstallee(arguments.at(0));
    if (version == 0)
        return 1;

    // The search dialog lower-cases the typed text before it searches.
    const QString texte = arguments.mid(3).join(QLatin1Char(' ')).toLower();
    outils::EffacerDernierMessage();
    QStringList mots, refs;
    bool illisible = false, sansIndex = false;
    data::ChapitreIllisible endommage;
    find::Rechercher(version, texte, option, gamme, mots, refs, &illisible, &sansIndex, &endommage);
    // A version that cannot be read, or has no index to look its words up
    // in, is not a search without hits.
    if (illisible)
        outils::Message(data::MessageBibleIllisible(version));
    else if (sansIndex)
        outils::Message(find::MessageSansIndex(version));
    if (!outils::DernierMessage().isEmpty())
        return 1;
    auto& out = vmdev::out();
    for (const QString& reference : qAsConst(refs))
        out << reference << '\n';
    out << refs.size() << " hits\n";
    // The hits of the rest are given, as the search dialog gives them; the
    // chapter that could not be read fails the search all the same, as it
    // fails the tools that read the whole version: the count is not that
    // of the version's text.
    if (endommage.version != 0) {
        out.flush();
        outils::Message(data::MessageChapitreIllisible(version, endommage.livre, endommage.chapitre));
        return 1;
    }
    return 0;
}

int commandeConcordance(const QStringList& arguments)
{
    if (arguments.size() != 1)
        return vmdev::usage("concordance");
    const int version = VersionInstallee(arguments.at(0));
    if (version == 0)
        return 1;
    const QString chemin = data::NomFichierVersion(version);
    QFile conteneur;
    if (!data::OuvrirConteneur(conteneur, chemin)) {
        vmdev::err() << data::MessageBibleAbsente() << "\n";
        return 1;
    }
    const find::SectionsIndex sections = find::LireSections(conteneur);
    if (!sections.presentes) {
        // No index named by a file that is no container (zeroed, cut) is a
        // damaged Bible, not one compiled without its index.
        if (!data::Conteneur(conteneur).Valide())
            outils::Message(data::MessageBibleIllisible(version));
        else
            outils::Message(find::MessageSansIndexConcordance(version));
        return 1;
    }
    QByteArray lignes;
    if (!find::MotsConformes(conteneur, sections, &lignes)) {
        outils::Message(data::MessageBibleIllisible(version));
        return 1;
    }
    // In the order of the concordance page.
    const QList<QPair<QString, int>> comptes = find::LectureMotsComptes(lignes);
    QStringList mots;
    for (const auto& mot : comptes)
        mots << mot.first;
    auto& out = vmdev::out();
    for (const int i : find::OrdreDictionnaire(mots))
        out << comptes.at(i).first << '\t' << comptes.at(i).second << '\n';
    return 0;
}

const VmdevCommande search("search",
                           "vmdev search ABBR OPTION RANGE WORDS...  (OPTION 1 any word, 2 all words, 3 French "
                           "plural, 4 French verb, 5 exact phrase; RANGE 1-14, other: all books; the text is "
                           "lower-cased as the search dialog does)",
                           &commandeSearch);
const VmdevCommande concordance("concordance",
                                "vmdev concordance ABBR  (each word of the index and its verse count, in the order "
                                "of the concordance page)",
                                &commandeConcordance);

} // namespace

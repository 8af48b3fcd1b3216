/*
 * Prints three model listings as tab-separated lines on stdout: the books with their chapter and
 * summed verse counts, the parts of a reference list with the numbers read from each, and one of
 * the three module catalogues. Each command answers arguments it does not take with its usage and
 * returns 0 once it has printed.
 */
#include "vmdev/vmdev.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "model/references.h"
#include "windows/comparison/core/saisie.h"

#include <QTextStream>

namespace {

int commandeBooks(const QStringList& arguments)
{
    if (!arguments.isEmpty())
        return vmdev::usage("books");
    auto& out = vmdev::out();
    for (int livre = 1; livre <= data::NombreLivres; ++livre) {
        // Verses are summed over every chapter of the book, so the last column is the book's
        // total.
        int versets = 0;
        for (int c = 1; c <= data::NombreChapitres(livre); ++c)
            versets += data::NombreVersets(livre, c);
        out << livre << '\t' << data::AbbreviationLivre(livre) << '\t' << data::NomLivre(livre) << '\t'
            << data::NombreChapitres(livre) << '\t' << versets << '\n';
    }
    return 0;
}

// One line per part of the list, read and checked as the reference page
// reads them: the book, the part, the numbers of its first reference.
int commandeRef(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return vmdev::usage("ref");
    // The words are joined with spaces first, so a reference split over several shell arguments is
    // read as one text.
    const QByteArray reference = comparaison::CouperSaisie(vmdev::PreparerReference(arguments.join(' ')));
    // An invalid list prints nothing and returns 1.
    if (!data::ValiditeReferences(reference))
        return 1;
    auto& out = vmdev::out();
    for (const data::PartieListe& partie : data::PartiesListe(reference)) {
        const data::PartieReference p = data::AnalyserPartieReference(partie.partie);
        out << partie.livre << '\t' << QString::fromUtf8(partie.partie);
        for (int i = 0; i < p.compte; ++i) {
            out << '\t';
            // An open range ("3-", "3.5-") has no second number: it runs to the end.
            const bool ouvert = i == p.compte - 1 && !p.secondDonne
                                && (p.forme == data::FormeReference::Chapitres
                                    || p.forme == data::FormeReference::Versets);
            // The skipped number still gets its tab, so an open range ends in an empty field and
            // each line keeps p.compte fields after the part.
            if (!ouvert)
                out << p.nombres[i];
        }
        out << '\n';
    }
    return 0;
}

// The size and the four accessors of one catalogue, picked by the argument so that one loop prints
// any of them.
struct Catalogue {
    int taille;
    QString (*abreviation)(int);
    QString (*nom)(int);
    QString (*fichier)(int);
    bool (*disponible)(int);
};

int commandeCatalog(const QStringList& arguments)
{
    const QString quoi = arguments.value(0);
    Catalogue c{};
    if (arguments.size() != 1)
        return vmdev::usage("catalog");
    if (quoi == QLatin1String("versions"))
        c = {data::NombreVersionsCatalogue, data::AbbreviationVersion, data::NomVersion, data::NomFichierVersion,
             data::VersionDisponible};
    else if (quoi == QLatin1String("commentaries"))
        c = {data::NombreCommentairesCatalogue, data::AbbreviationCommentaire, data::NomCommentaire,
             data::NomFichierCommentaire, data::CommentaireDisponible};
    else if (quoi == QLatin1String("dictionaries"))
        c = {data::NombreDictionnairesCatalogue, data::AbbreviationDictionnaire, data::NomDictionnaire,
             data::NomFichierDictionnaire, data::DictionnaireDisponible};
    else
        return vmdev::usage("catalog");
    auto& out = vmdev::out();
    // Numbers run from 1 to the catalogue's size, each number handed to every accessor.
    for (int n = 1; n <= c.taille; ++n)
        out << n << '\t' << c.abreviation(n) << '\t' << c.nom(n) << '\t' << c.fichier(n) << '\t'
            << (c.disponible(n) ? 1 : 0) << '\n';
    return 0;
}

const VmdevCommande books("books", "vmdev books  (number, code, name, chapters, verses of the 74 books)",
                          &commandeBooks);
const VmdevCommande ref("ref", "vmdev ref REFERENCE  (per part of the list: book, chapter-and-verse part, its numbers)",
                        &commandeRef);
const VmdevCommande catalog("catalog", "vmdev catalog versions|commentaries|dictionaries", &commandeCatalog);

} // namespace

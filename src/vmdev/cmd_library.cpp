// vmdev library: the library catalog, one book a line: number, code,
// title, author, page count, categories (joined by ", "; none for book
// 57), then 1 when the book's container is installed, else 0.
// vmdev page book CODE PAGE OUT.html: page PAGE of library book CODE (0 is
// its index page) as the book window shows it. The Bible kind "book ABBR
// BOOK" keeps the arguments whose first word is a version's abbreviation
// or no library book code: no library code is a version's abbreviation.

#include "vmdev/vmdev.h"

#include "library/catalogue_livres.h"
#include "library/menus_livres.h"
#include "pages/pagessimples.h"

namespace {

int commandeLibrary(const QStringList& arguments)
{
    if (!arguments.isEmpty())
        return vmdev::usage("library");
    for (int n = 1; n <= data::NombreBooksCatalogue; ++n) {
        vmdev::out() << n << '\t' << data::AbbreviationBook(n) << '\t' << data::NomBook(n) << '\t'
                     << data::NomAuteur(n) << '\t' << data::NombreChapitreBook(n) << '\t'
                     << bibliotheque::CategoriesBook(n).join(QStringLiteral(", ")) << '\t'
                     << (data::BookDisponible(n) ? 1 : 0) << '\n';
    }
    return 0;
}

int pageLivre(const QStringList& arguments)
{
    QStringList mots;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == QLatin1String("-f"))
            ++i;
        else if (a != QLatin1String("-i") && a != QLatin1String("-n"))
            mots << a;
    }
    if (mots.isEmpty() || vmdev::Version(mots.first()) != 0)
        return vmdev::AutreGenre;
    const int livre = data::NumeroBook(mots.first());
    if (livre == 0)
        return vmdev::AutreGenre;
    if (mots.size() != 3)
        return vmdev::usage("page");
    bool nombre = false;
    const int page = mots.at(1).toInt(&nombre);
    if (!nombre || page < 0) {
        vmdev::err() << "NUMÉRO DE PAGE INCORRECT : " << mots.at(1) << " !\n";
        return 1;
    }
    return vmdev::ComposerPage(mots.at(2), [&](const QString& nom) { return data::AfficherChapitreLivre(livre, page, nom); });
}

const VmdevCommande library("library", "vmdev library", &commandeLibrary);
const VmdevGenre book("page", "book", "book CODE PAGE (a library book's page, 0 its index page)", &pageLivre);

} // namespace

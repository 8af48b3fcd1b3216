/*
 * Builds the frame shared by every composed page and the byte-level helpers the composers format
 * with. DebutPage joins the fixed head pieces with a style-sheet link chosen from the current
 * theme, font and size. Ajouter and Format put values into format strings, and Champ trims display
 * names to C-field sizes without splitting a UTF-8 character. Echapper backs both escaping entry
 * points, which differ only in how they treat quotes.
 */
#include "pages/squelette.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "pages/feuillestyles.h"
#include "runtime/balises.h"
#include "runtime/globals.h"


namespace data {

// The name is taken from the global selections at call time, so a page built after a change of
// theme, font or size links the new sheet.
QByteArray LinkStyle()
{
    // The sheet's name is built in a 256-byte field; every name fits.
    const QByteArray nom = pages::Champ(NomFeuilleStyles(selections.selectedTheme, selections.selectedPolice, selections.selectedTaille).toUtf8(), 256);
    return pages::Format("<link rel='stylesheet' type='text/css' href='%s' />\n", {nom});
}

} // namespace data

namespace pages {

const char TeteSquelette[] =
    "<!doctype html>\n"
    "<html>\n"
    "<head>\n"
    "<meta http-equiv='content-type' content='text/html; charset=utf-8' />\n";

const char FinPage[] = "\n</body>\n</html>";

QByteArray DebutPage()
{
    QByteArray page(TeteSquelette);
    page += data::LinkStyle();
    return page;
}

// Walks the format byte by byte. A "%s" or "%d" with a value left uses both bytes and that value,
// whatever its type. A directive past the last value is copied as text, and values left over are
// dropped. Example: "%d%%" with {5} gives "5%%", since "%%" is not a directive.
void Ajouter(QByteArray& page, const char* format, std::initializer_list<Valeur> valeurs)
{
    const Valeur* v = valeurs.begin();
    for (const char* c = format; *c; ++c) {
        if (c[0] == '%' && (c[1] == 's' || c[1] == 'd') && v != valeurs.end()) {
            page += v->octets();
            ++v;
            // Skips the directive letter, so the loop's own increment moves past it.
            ++c;
        } else {
            page += *c;
        }
    }
}

QByteArray Format(const char* format, std::initializer_list<Valeur> valeurs)
{
    QByteArray ligne;
    Ajouter(ligne, format, valeurs);
    return ligne;
}

QByteArray Champ(const QByteArray& texte, int taille)
{
    // One byte is kept back, as a C field keeps room for its terminator: a field of 256 holds at
    // most 255 bytes.
    return outils::CouperUtf8(texte, taille - 1);
}

QByteArray NomLivre(int livre)
{
    return Champ(data::NomLivre(livre).toUtf8(), 64);
}

QByteArray NomVersion(int version)
{
    return Champ(data::NomVersionUtf8(version), 64);
}

QByteArray NomCommentaire(int commentaire)
{
    return Champ(data::NomCommentaireUtf8(commentaire), 64);
}

QByteArray NomCommentaireOuNotes(int commentaire)
{
    // Commentary 0 stands for personal notes and returns before any catalogue name is read.
    if (commentaire == 0)
        return QByteArray("Notes personnelles");
    return NomCommentaire(commentaire);
}

bool LivreUnChapitre(int livre)
{
    return livre == 31 || livre == 47 || livre == 65 || livre == 71 || livre == 72 || livre == 73;
}

namespace {
// Always escapes & < and >. Quotes are escaped only for attributes, where one would close the
// quoted value early; element text keeps them literal. All other bytes, including multibyte UTF-8,
// pass through unchanged.
QByteArray Echapper(const QByteArray& texte, bool guillemets)
{
    QByteArray sortie;
    // The input size is only a lower bound, since escapes only grow the output.
    sortie.reserve(texte.size());
    for (char c : texte) {
        switch (c) {
        case '&': sortie += "&amp;"; break;
        case '<': sortie += "&lt;"; break;
        case '>': sortie += "&gt;"; break;
        case '"':
            if (guillemets)
                sortie += "&quot;";
            else
                sortie += c;
            break;
        case '\'':
            if (guillemets)
                sortie += "&#39;";
            else
                sortie += c;
            break;
        default: sortie += c;
        }
    }
    return sortie;
}
}

QByteArray TexteHtml(const QByteArray& texte)
{
    return Echapper(texte, false);
}

QByteArray AttributHtml(const QByteArray& texte)
{
    return Echapper(texte, true);
}

QByteArray SansParagrapheInitial(const QByteArray& texte)
{
    // Only an exact "<p>" at byte 0 is removed; "<P>" or a leading space keeps it.
    return texte.startsWith("<p>") ? texte.mid(3) : texte;
}

} // namespace pages

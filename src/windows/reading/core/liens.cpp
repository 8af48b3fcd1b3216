/*
 * Turns an internal link address into a Decision, reports what is wrong with a malformed one, and
 * writes a Decision out as one line. Decider first accepts http and https addresses whole.
 * Otherwise it looks for the first marker of the marques table that stands past the path's first
 * character, and cuts the rest of the path to that row's width. For module links, DefautEcriture
 * checks how the link is written before the fields are split for the link's kind. DefautModule and
 * MessageDefaut then name the fault and build its message. Decrire renders the result as
 * tab-separated fields that start with the window's class, reading no state beyond the Decision.
 */
#include "windows/reading/core/liens.h"

#include "library/catalogue_livres.h"
#include "library/pages_livre.h"
#include "model/catalogues.h"
#include "modules/filtre.h"
#include "runtime/balises.h"
#include "runtime/globals.h"

#include <climits>

namespace lien {

namespace {

// One row of the link table: its kind, its three-byte marker "/x*" (its second byte is the letter
// the fault checks switch on), the byte width of the rest kept, and the window class that Decrire
// names first.
struct Marque {
    Genre genre;
    const char* marqueur;
    int largeur;        // bytes of the remainder kept
    const char* classe;
};

// In the order in which the markers are tried.
const Marque marques[] = {
    {Genre::Reference, "/r*", 1023, "FenReference"},
    {Genre::GlossaireVersion, "/g*", 255, "FenGlossaireNavigation"},
    {Genre::GlossaireCommentaire, "/h*", 255, "FenGlossaireNavigation"},
    {Genre::GlossaireLivre, "/i*", 255, "FenGlossaireNavigation"},
    {Genre::Recherche, "/c*", 255, "FenRecherche"},
    {Genre::Verset, "/n*", 255, "DialCommentaires"},
    {Genre::EntreeCommentaire, "/k*", 255, "FenCommentaire"},
    // Every entry its dictionary lists, whose names run to 504 bytes.
    {Genre::EntreeDictionnaire, "/d*", data::LongueurLienMax, "FenNavigation"},
    {Genre::IndexVersion, "/v*", 31, "FenWebImprimer"},
    {Genre::IndexCommentaire, "/m*", 31, "FenWebImprimer"},
    {Genre::IndexDictionnaire, "/p*", 31, "FenNavigation"},
    {Genre::Book, "/b*", 63, "FenBook"},
    // As the book window reads it.
    {Genre::PageLivre, "/l*", 255, "FenBook"},
};

// A linear search of the table. Web and Aucun have no row and get null, so ClasseFenetre and
// Marqueur test Web before calling this.
const Marque* Trouver(Genre genre)
{
    for (const Marque& m : marques) {
        if (m.genre == genre)
            return &m;
    }
    return nullptr;
}

// The separator of a two-field link: the first '*', searched from index 1
// when `depuisUn` (a '*' in front is then part of the first field), 0 when
// there is none.
int Separateur(const QByteArray& reste, bool depuisUn)
{
    // Example: "KJV*Jn 3" gives p = 3, so DeuxChamps splits it into "KJV" and "Jn 3".
    const int p = reste.indexOf('*', depuisUn ? 1 : 0);
    return p < 0 ? 0 : p;
}

struct Champs {
    QByteArray premier, second;
};

Champs DeuxChamps(const QByteArray& reste, bool depuisUn)
{
    const int p = Separateur(reste, depuisUn);
    return {reste.left(p), reste.mid(p + 1)};
}

// One field of a verse link: a decimal number of one to nine digits (so
// that it cannot overflow), -1 for anything else.
int NombreVerset(const QByteArray& champ)
{
    // Nine digits reach at most 999,999,999, which fits an int. A sign, a blank or an empty field
    // gives -1.
    if (champ.isEmpty() || champ.size() > 9)
        return -1;
    for (char c : champ) {
        if (c < '0' || c > '9')
            return -1;
    }
    return champ.toInt();
}

// The link is version*book*chapter*verse. For "3*43*3*16", p1 = 1, p2 = 4 and p3 = 6, which gives
// 3, 43, 3 and 16. The fourth field runs to the end, so a fifth '*' makes it non-numeric.
void LireVerset(Decision& d, const QByteArray& reste)
{
    const int p1 = reste.indexOf('*', 1);
    const int p2 = p1 < 0 ? -1 : reste.indexOf('*', p1 + 1);
    const int p3 = p2 < 0 ? -1 : reste.indexOf('*', p2 + 1);
    if (p3 < 0) {
        d.motif = QStringLiteral("lien de verset incomplet");
        return;
    }
    const int version = NombreVerset(reste.left(p1));
    d.livre = NombreVerset(reste.mid(p1 + 1, p2 - p1 - 1));
    d.chapitre = NombreVerset(reste.mid(p2 + 1, p3 - p2 - 1));
    d.verset = NombreVerset(reste.mid(p3 + 1));
    if (version < 0 || d.livre < 0 || d.chapitre < 0 || d.verset < 0) {
        d.motif = QStringLiteral("champ non numérique ou trop long");
        return;
    }
    // Set before the range test, so a rejected link still carries its version.
    d.module = version;
    // Only the version and the book are bounded (1 to 74). A chapter or verse of 0 passes.
    if (version < 1 || version > data::NombreVersionsCatalogue || d.livre < 1 || d.livre > 74) {
        d.motif = QStringLiteral("version ou livre hors limite");
        return;
    }
    d.valide = true;
}

// The markers of the internal links made of module links (c, d, g, h, i,
// k, l, r), whose values a key written in capitals may stand among.
bool DeModule(Genre genre)
{
    // Only these kinds go through DefautEcriture in Decider. Verse, index and book links do not.
    switch (genre) {
    case Genre::Reference:
    case Genre::GlossaireVersion:
    case Genre::GlossaireCommentaire:
    case Genre::GlossaireLivre:
    case Genre::Recherche:
    case Genre::EntreeCommentaire:
    case Genre::EntreeDictionnaire:
    case Genre::PageLivre:
        return true;
    default:
        return false;
    }
}

// Tabs and line breaks become spaces so that a value cannot split the tab-separated line that
// Decrire builds.
QString Propre(const QByteArray& octets)
{
    QString texte = QString::fromUtf8(octets);
    for (QChar& c : texte) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return texte;
}

// DefautModule, the catalog number `module` that the link's code gives
// known ("KJV": 31; a code of no version gives the default one).
Defaut DefautModule(char lettre, const QByteArray& code, const QByteArray& entree, int module)
{
    // The checks run in this order: no code (a reference may omit its version), then no entry (a
    // book page may omit it), then an unknown code.
    if (lettre != 'r' && code.isEmpty())
        return Defaut::SansModule;
    if (lettre != 'l' && entree.isEmpty())
        return Defaut::SansEntree;
    switch (lettre) {
    // Example: a code naming no version yields VersionParDefaut, and its text differs from that
    // version's abbreviation, so it is ModuleInconnu. The default's own abbreviation gives Aucun.
    case 'g':
        // The default version is also the answer for a code of none.
        return module == data::VersionParDefaut && data::AbbreviationVersion(module) != QString::fromUtf8(code)
            ? Defaut::ModuleInconnu
            : Defaut::Aucun;
    case 'h':
    case 'i':
    case 'l':
    case 'd':
        // For these letters, a lookup that finds nothing gives a number of 0 or less.
        return module > 0 ? Defaut::Aucun : Defaut::ModuleInconnu;
    // 'r' never gets ModuleInconnu here, whatever its version code.
    default:
        return Defaut::Aucun;
    }
}

} // namespace

// Looks for a capital letter followed by '=' at the start of a field (index 0 or just after '*').
// For "KJV*X=1", i = 4 finds 'X'. The bound i + 1 < size keeps at(i + 1) in range, and 0 means
// none was found.
char CleEcriteAutrement(const QByteArray& reste)
{
    for (int i = 0; i + 1 < reste.size(); ++i) {
        if ((i == 0 || reste.at(i - 1) == '*') && reste.at(i) >= 'A' && reste.at(i) <= 'Z' && reste.at(i + 1) == '=')
            return reste.at(i);
    }
    return 0;
}

QString MessageCleEcriteAutrement(char cle)
{
    return QStringLiteral("LIEN INCORRECT : SA CLÉ « %1= » N'EST PAS ÉCRITE EN MINUSCULE !").arg(QLatin1Char(cle));
}

QString MessageSansLivre()
{
    return QStringLiteral("CE LIEN NE NOMME PAS SON LIVRE !");
}

QString MessageLivreInconnu(const QByteArray& code)
{
    // An empty code gets the "no book" message rather than a lookup.
    return code.isEmpty() ? MessageSansLivre() : bibliotheque::LivreIntrouvable(0, code);
}

QString MessageSansEntree()
{
    return QStringLiteral("CE LIEN NE NOMME PAS SON ENTRÉE !");
}

QString MessageSansArticle()
{
    return QStringLiteral("CE LIEN NE NOMME PAS SON ARTICLE !");
}

// A key in capitals is checked first, so it wins over an extra value. `cle` is always written, and
// is 0 when there is no such key.
Defaut DefautEcriture(char lettre, const QByteArray& reste, char& cle)
{
    cle = CleEcriteAutrement(reste);
    if (cle)
        return Defaut::CleEnCapitales;
    // One '*' parts the version from the reference, which holds none; a
    // dictionary's code and its one-byte folder hold none either, where
    // an article's name may.
    if (lettre == 'r' && reste.count('*') > 1)
        return Defaut::ValeurDeTrop;
    // Example: "WEB*a*b/x" splits into "WEB" and "a*b/x". The folder "a*b" before the '/' holds a
    // '*', so the link has a value too many.
    if (lettre == 'd') {
        const Champs champs = DeuxChamps(reste, true);
        if (champs.premier.contains('*') || champs.second.left(champs.second.indexOf('/')).contains('*'))
            return Defaut::ValeurDeTrop;
    }
    return Defaut::Aucun;
}

// The letter picks the catalog the code is looked up in: g versions, h commentaries, i and l
// books, d dictionaries. Any other letter gets 0.
Defaut DefautModule(char lettre, const QByteArray& code, const QByteArray& entree)
{
    const QString nom = QString::fromUtf8(code);
    const int module = lettre == 'g' ? data::NumeroVersion(nom)
        : lettre == 'h'              ? data::NumeroCommentaire(nom)
        : lettre == 'i' || lettre == 'l' ? data::NumeroBook(nom)
        : lettre == 'd'              ? data::NumeroDictionnaire(nom)
                                     : 0;
    return DefautModule(lettre, code, entree, module);
}

// The code is HTML-escaped before it goes into a message, so its '<' or '&' shows as text. Aucun
// gives an empty string, and `cle` is used only for CleEnCapitales.
QString MessageDefaut(char lettre, Defaut defaut, const QByteArray& code, char cle)
{
    const QString nom = QString::fromUtf8(code).toHtmlEscaped();
    switch (defaut) {
    case Defaut::Aucun:
        break;
    case Defaut::CleEnCapitales:
        return MessageCleEcriteAutrement(cle);
    case Defaut::ValeurDeTrop:
        return QStringLiteral("LIEN INCORRECT : IL A UNE VALEUR DE TROP !");
    case Defaut::SansModule:
        switch (lettre) {
        case 'g': return QStringLiteral("CE LIEN NE NOMME PAS SA VERSION !");
        case 'h': return QStringLiteral("CE LIEN NE NOMME PAS SON COMMENTAIRE !");
        case 'd': return QStringLiteral("CE LIEN NE NOMME PAS SON DICTIONNAIRE !");
        default: return MessageSansLivre();
        }
    case Defaut::SansEntree:
        switch (lettre) {
        case 'r': return QStringLiteral("CE LIEN NE NOMME PAS SA RÉFÉRENCE !");
        case 'd': return MessageSansArticle();
        default: return MessageSansEntree();
        }
    case Defaut::ModuleInconnu:
        switch (lettre) {
        case 'g': return QStringLiteral("VERSION « %1 » INEXISTANTE !").arg(nom);
        case 'h': return QStringLiteral("COMMENTAIRE « %1 » INEXISTANT !").arg(nom);
        case 'd': return QStringLiteral("DICTIONNAIRE « %1 » INEXISTANT !").arg(nom);
        default: return MessageLivreInconnu(code);
        }
    }
    return QString();
}

// Undoes Decider's glossary types: 1 is 'g', 2 is 'h', and any other value is 'i'.
char LettreGlossaire(int type)
{
    return type == 1 ? 'g' : type == 2 ? 'h' : 'i';
}

QString ClasseFenetre(Genre genre)
{
    if (genre == Genre::Web)
        return QStringLiteral("FenWeb");
    const Marque* m = Trouver(genre);
    return m ? QString::fromLatin1(m->classe) : QString();
}

QByteArray Marqueur(Genre genre)
{
    if (genre == Genre::Web)
        return "http://";
    const Marque* m = Trouver(genre);
    return m ? QByteArray(m->marqueur) : QByteArray();
}

// Reads selections.selectedVersion for references and no other global state.
Decision Decider(const QUrl& url, const QByteArray& filtre)
{
    Decision d;
    // Secure addresses open in the internet window as plain ones do.
    const QString adresse = url.toString();
    // Tested on the whole address before any marker, so a web address that contains "/r*" still
    // opens as Web.
    if (adresse.startsWith(QLatin1String("http://")) || adresse.startsWith(QLatin1String("https://"))) {
        d.genre = Genre::Web;
        d.url = url;
        d.valide = true;
        return d;
    }

    // The path is decoded fully, so percent-encoded markers and values are matched as decoded
    // text.
    const QString chemin = url.path(QUrl::FullyDecoded);
    const Marque* marque = nullptr;
    int position = -1;
    // Rows are tried in table order, not by where they stand in the path. indexOf finds only the
    // first occurrence, so a marker at position 0 is skipped even if it occurs again later.
    for (const Marque& m : marques) {
        position = chemin.indexOf(QLatin1String(m.marqueur));
        if (position >= 1) {
            marque = &m;
            break;
        }
    }
    // With no marker, d goes back as it was constructed.
    if (!marque)
        return d;
    d.genre = marque->genre;
    // position + 3 skips the marker. The rest is then kept to the row's width, for example 1023
    // bytes for a reference.
    const QByteArray reste = outils::CouperUtf8(chemin.mid(position + 3).toUtf8(), marque->largeur);
    const char lettre = marque->marqueur[1];
    if (DeModule(d.genre)) {
        char cle = 0;
        d.defaut = DefautEcriture(lettre, reste, cle);
        // A writing fault stops before the fields are split. Its messages do not use the code, so
        // an empty one is passed.
        if (d.defaut != Defaut::Aucun) {
            d.motif = d.defaut == Defaut::CleEnCapitales ? QStringLiteral("clé en majuscule")
                                                         : QStringLiteral("valeur de trop");
            d.message = MessageDefaut(lettre, d.defaut, QByteArray(), cle);
            return d;
        }
    }

    switch (d.genre) {
    case Genre::Reference: {
        const Champs champs = DeuxChamps(reste, true);
        d.module = data::NumeroVersion(QString::fromUtf8(champs.premier));
        // The default version's abbreviation, or one that names no
        // version, stands for the current version.
        if (d.module == data::VersionParDefaut && selections.selectedVersion >= 1
            && selections.selectedVersion <= data::NombreVersionsCatalogue)
            d.module = selections.selectedVersion;
        d.texte = champs.second;
        d.filtre = filtre;
        d.notes = 0;
        // Byte 3 of the filter is copied into byte 4 when it is '1' or '0', and notes becomes 1
        // only for '1'. Example: "abc1x" becomes "abc11". A filter of five bytes or fewer is left
        // as it is.
        if (d.filtre.size() > 4) {
            if (d.filtre.at(3) == '1') {
                d.filtre[4] = '1';
                d.notes = 1;
            } else if (d.filtre.at(3) == '0') {
                d.filtre[4] = '0';
            }
        }
        // A reference left empty is said so, not checked as one.
        d.defaut = DefautModule(lettre, champs.premier, d.texte, d.module);
        d.message = MessageDefaut(lettre, d.defaut, champs.premier);
        // Even without a fault, a version number of 0 or less leaves the link invalid.
        d.valide = d.module > 0 && d.defaut == Defaut::Aucun;
        if (d.defaut != Defaut::Aucun)
            d.motif = QStringLiteral("référence manquante");
        break;
    }
    case Genre::GlossaireVersion:
    case Genre::GlossaireCommentaire:
    case Genre::GlossaireLivre: {
        // The split searches from index 0, so a leading '*' leaves the code empty, which is
        // reported as a missing module.
        const Champs champs = DeuxChamps(reste, false);
        const QString code = QString::fromUtf8(champs.premier);
        if (d.genre == Genre::GlossaireVersion) {
            d.type = 1;
            d.module = data::NumeroVersion(code);
        } else if (d.genre == Genre::GlossaireCommentaire) {
            d.type = 2;
            d.module = data::NumeroCommentaire(code);
        } else {
            d.type = 3;
            d.module = data::NumeroBook(code);
        }
        d.texte = champs.second;
        d.code = champs.premier;
        // A module that the link does not name or whose code names none,
        // an entry missing: said, as for a link to a page of a book.
        d.defaut = DefautModule(lettre, d.code, d.texte, d.module);
        d.message = MessageDefaut(lettre, d.defaut, d.code);
        d.valide = d.module > 0 && d.defaut == Defaut::Aucun;
        if (!d.valide)
            d.motif = d.defaut == Defaut::SansEntree   ? QStringLiteral("entrée manquante")
                : d.defaut == Defaut::SansModule ? QStringLiteral("module manquant")
                                                 : QStringLiteral("module inconnu");
        break;
    }
    // Searches get no fault check: they are valid when the version number is above 0.
    case Genre::Recherche: {
        const Champs champs = DeuxChamps(reste, true);
        d.module = data::NumeroVersion(QString::fromUtf8(champs.premier));
        d.texte = champs.second;
        d.valide = d.module > 0;
        break;
    }
    case Genre::Verset:
        LireVerset(d, reste);
        break;
    case Genre::EntreeCommentaire: {
        const Champs champs = DeuxChamps(reste, true);
        // An abbreviation that names no commentary still opens the window,
        // on commentary 0.
        d.module = data::NumeroCommentaire(QString::fromUtf8(champs.premier));
        d.texte = champs.second;
        d.valide = true;
        break;
    }
    case Genre::EntreeDictionnaire: {
        const Champs champs = DeuxChamps(reste, true);
        d.code = champs.premier;
        d.module = data::NumeroDictionnaire(QString::fromUtf8(champs.premier));
        // Without a '/', barre is -1, so mid(0) keeps the whole field as the entry and the folder
        // stays empty. Example: "a/mot.html" gives folder "a" and entry "mot".
        const int barre = champs.second.indexOf('/');
        d.sousDossier = barre < 0 ? QByteArray() : champs.second.left(barre);
        d.entree = champs.second.mid(barre + 1);
        if (d.entree.endsWith(".html"))
            d.entree.chop(5);
        // What it lacks, or a code of none, is said where the entry is
        // opened, as a dictionary not installed or that cannot be read
        // (navigation::DictionnaireIntrouvable).
        d.defaut = DefautModule(lettre, d.code, d.entree, d.module);
        d.valide = true;
        break;
    }
    case Genre::IndexVersion:
    case Genre::IndexCommentaire:
    case Genre::IndexDictionnaire:
        // The index number comes from outils::EntierC, and the link is valid whatever it returns.
        d.module = outils::EntierC(reste);
        d.valide = true;
        break;
    case Genre::Book:
        // A leading digit means a catalog number. Anything else is looked up as a book code.
        if (!reste.isEmpty() && reste.at(0) >= '0' && reste.at(0) <= '9')
            d.module = outils::EntierC(reste);
        else
            d.module = data::NumeroBook(QString::fromUtf8(reste));
        d.valide = d.module > 0;
        if (!d.valide)
            d.motif = QStringLiteral("livre 0");
        break;
    case Genre::PageLivre: {
        // The page target is split by bibliotheque::LireCiblePage. Without a book code, the link
        // is invalid and carries the "no book" message.
        const bibliotheque::CiblePage cible = bibliotheque::LireCiblePage(reste);
        if (cible.code.isEmpty()) {
            d.motif = QStringLiteral("page sans livre");
            d.message = MessageSansLivre();
            break;
        }
        // A code that names no book is said by the dispatcher.
        d.code = cible.code;
        d.module = data::NumeroBook(QString::fromUtf8(cible.code));
        d.page = cible.page;
        d.valide = true;
        break;
    }
    // Neither kind gets here: Web returned above, and the table has no row for either.
    case Genre::Aucun:
    case Genre::Web:
        break;
    }
    return d;
}

QUrl UrlDansPage(const QString& lien)
{
    // Relative links resolve as if they stood in a page of resDir. A link with its own scheme
    // comes back unchanged.
    const QUrl base = QUrl::fromLocalFile(resDir + QStringLiteral("/1.html"));
    return base.resolved(QUrl(lien));
}

// Example: a valid verse link writes
// "DialCommentaires\tversion=3\tlivre=43\tchapitre=3\tverset=16". An invalid one writes "rien",
// its marker and its reason. Fixed values (affichage, option, gamme, a book's page 0) are always 1
// or 0 as written.
QString Decrire(const Decision& d)
{
    if (d.genre == Genre::Aucun)
        return QString();
    if (!d.valide)
        return QStringLiteral("rien\t") + QString::fromLatin1(Marqueur(d.genre)) + QLatin1Char('\t') + d.motif;

    QStringList champs{ClasseFenetre(d.genre)};
    auto ajouter = [&champs](const char* nom, const QString& valeur) {
        champs << QString::fromLatin1(nom) + QLatin1Char('=') + valeur;
    };
    auto nombre = [&ajouter](const char* nom, int valeur) { ajouter(nom, QString::number(valeur)); };
    switch (d.genre) {
    case Genre::Web:
        ajouter("url", Propre(d.url.toString().toUtf8()));
        break;
    case Genre::Reference:
        nombre("version", d.module);
        ajouter("references", Propre(d.texte));
        ajouter("filtre", Propre(d.filtre));
        nombre("affichage", 1);
        nombre("notes", d.notes);
        break;
    case Genre::GlossaireVersion:
    case Genre::GlossaireCommentaire:
    case Genre::GlossaireLivre:
        nombre("type", d.type);
        nombre("module", d.module);
        ajouter("entree", Propre(d.texte));
        break;
    case Genre::Recherche:
        nombre("version", d.module);
        ajouter("mot", Propre(d.texte));
        nombre("option", 1);
        nombre("gamme", 1);
        break;
    case Genre::Verset:
        nombre("version", d.module);
        nombre("livre", d.livre);
        nombre("chapitre", d.chapitre);
        nombre("verset", d.verset);
        break;
    case Genre::EntreeCommentaire:
        nombre("commentaire", d.module);
        ajouter("reference", Propre(d.texte));
        break;
    case Genre::EntreeDictionnaire:
        nombre("dictionnaire", d.module);
        ajouter("sousDossier", Propre(d.sousDossier));
        ajouter("entree", Propre(d.entree));
        break;
    case Genre::IndexVersion:
        nombre("version", d.module);
        break;
    case Genre::IndexCommentaire:
        nombre("commentaire", d.module);
        break;
    case Genre::IndexDictionnaire:
        nombre("dictionnaire", d.module);
        break;
    case Genre::Book:
        nombre("livre", d.module);
        nombre("page", 0);
        break;
    case Genre::PageLivre:
        nombre("livre", d.module);
        nombre("page", d.page);
        break;
    case Genre::Aucun:
        break;
    }
    return champs.join(QLatin1Char('\t'));
}

} // namespace lien

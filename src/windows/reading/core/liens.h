#pragma once
// What a clicked link asks for, decided from the URL alone: an outside web
// page, or one of the twelve internal links that the pages write as
// relative links ("r*KJV*GEN1.1", "n*31*1*1*1"...), which the web view
// turns into a path below the page's folder. The decision reads the link's
// fields and looks its module up in the catalogs, but opens nothing and
// needs no widget: TraiterLien acts on it, `vmdev link` prints it.
//
// Link markers, in the order in which they are tried: "/r*" reference,
// "/g*" "/h*" "/i*" glossary entry of a version, a commentary or a library
// book, "/c*" word search, "/n*" verse, "/k*" commentary entry, "/d*"
// dictionary entry, "/v*" "/m*" "/p*" front page of a version, a
// commentary or a dictionary, "/b*" library book, "/l*" page of a library
// book. The first marker of that order found in the path after its first
// character wins, even when another one stands earlier.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace lien {

enum class Genre {
    Aucun,                  // not a link of ours: the caller may load it itself
    Web,                    // "http://" or "https://"
    Reference,              // "/r*"
    GlossaireVersion,       // "/g*"
    GlossaireCommentaire,   // "/h*"
    GlossaireLivre,         // "/i*"
    Recherche,              // "/c*"
    Verset,                 // "/n*"
    EntreeCommentaire,      // "/k*"
    EntreeDictionnaire,     // "/d*"
    IndexVersion,           // "/v*"
    IndexCommentaire,       // "/m*"
    IndexDictionnaire,      // "/p*"
    Book,                   // "/b*"
    // "/l*": a page of the library book whose code it names ("l*AUTRE*5",
    // as a dictionary's article writes "l.php?b=AUTRE&p=5"). A page link
    // without a code ("l*5") is its book window's own (FenBook): elsewhere
    // it names no book, leads nowhere, and the dispatcher says so.
    PageLivre
};

// What keeps a link made of a module link from leading where it says,
// whatever is installed, as every window that reads it tells: the
// dispatcher, the windows that follow links in place and the compiler,
// which names each such link (see DefautEcriture, DefautModule).
enum class Defaut {
    Aucun,
    CleEnCapitales,  // "d*DIC*E=P/PÈRE.html": a key written in capitals, which is no key
    ValeurDeTrop,    // "r*KJV*KJV*JHN3.16": a value more than its kind reads
    SansModule,      // "g**Agape": no version, commentary, book or dictionary named
    SansEntree,      // "g*KJV*": no entry, article or reference named
    ModuleInconnu    // "h*XYZ*H430": a code that names none
};

struct Decision {
    Genre genre = Genre::Aucun;
    // False when the link is recognised but asks for nothing that can be
    // opened (a module that names nothing, a damaged verse link): the
    // dispatcher then does nothing, and still counts the link as its own.
    bool valide = false;
    // Why a recognised link opens nothing (for the developer driver).
    QString motif;
    // What the window says of a recognised link that opens nothing, where
    // it says something.
    QString message;
    // Why, where the link itself is at fault (see Defaut).
    Defaut defaut = Defaut::Aucun;

    QUrl url;               // Web: the address as clicked

    int module = 0;         // version, commentary, dictionary or library book number
    QByteArray code;        // dictionary entry, book page or glossary: the module's code as written
    int type = 0;           // glossary: 1 version, 2 commentary, 3 library book
    QByteArray texte;       // references, glossary entry, searched word, commentary reference
    QByteArray sousDossier; // dictionary entry: the subfolder ...
    QByteArray entree;      // ... and the entry name without ".html"
    int livre = 0, chapitre = 0, verset = 0;
    int page = 0;           // page of a library book (PageLivre)
    QByteArray filtre;      // reference: the window's options, note characters aligned
    int notes = 0;          // reference: the notes flag
};

// The window class or popup the decision opens ("FenReference",
// "DialCommentaires"...); empty for Genre::Aucun.
QString ClasseFenetre(Genre genre);
// The marker as it stands in a path ("/r*"), or "http://" for Web.
QByteArray Marqueur(Genre genre);

// The decision for a clicked URL. `filtre` is the display-option string of
// the window that holds the link (nine '0'/'1'); only reference links read
// it, and it is copied, never changed.
Decision Decider(const QUrl& url, const QByteArray& filtre);

// The key written in capitals that the internal link of a module link
// keeps (see Substituer): 'E' for "DIC*E=P/PÈRE.html", the text after the
// marker of "d.php?d=DIC&E=P/PÈRE.html"; 0 when none of its values opens
// with such a key.
char CleEcriteAutrement(const QByteArray& reste);
// How the internal link of letter `lettre` ('d' for "/d*"), `reste` the
// text after its marker, is written wrong whatever it names: a key in
// capitals (its letter in `cle`), or, for a reference ('r') or a
// dictionary's article ('d'), more values than its module and its entry,
// which its windows read by their place: a key written twice
// ("r.php?v=KJV&v=KJV&r=JHN3.16" is "r*KJV*KJV*JHN3.16", whose reference
// would be read "KJV*JHN3.16"; "d.php?d=&d=DNP&e=…" is "d**DNP*…", whose
// dictionary would be read "*DNP"), or a value that holds the '*' that
// parts them where no reference, code or folder holds one (an article's
// name may).
Defaut DefautEcriture(char lettre, const QByteArray& reste, char& cle);
// What a link of letter `lettre` that names the module `code` and the
// entry `entree` lacks, whatever is installed: its module ('g', 'h', 'i',
// 'd', 'l'), its entry ('g', 'h', 'i', 'd', or a reference for 'r'), in
// that order; or a code that names none ('g' a version, 'h' a commentary,
// 'i' and 'l' a library book, 'd' a dictionary). A reference link's
// version is not asked: one that names none opens the current version.
Defaut DefautModule(char lettre, const QByteArray& code, const QByteArray& entree);
// What a window says of such a link: "LIEN INCORRECT : SA CLÉ « E= »
// N'EST PAS ÉCRITE EN MINUSCULE !", "LIEN INCORRECT : IL A UNE VALEUR DE
// TROP !", "CE LIEN NE NOMME PAS SA VERSION !" (SON COMMENTAIRE, SON
// LIVRE, SON DICTIONNAIRE), "CE LIEN NE NOMME PAS SON ENTRÉE !" (SON
// ARTICLE, SA RÉFÉRENCE), "VERSION « XYZ » INEXISTANTE !" (COMMENTAIRE,
// LIVRE, DICTIONNAIRE « XYZ » INEXISTANT); empty for Aucun.
QString MessageDefaut(char lettre, Defaut defaut, const QByteArray& code, char cle = 0);
// What a window says of such a link, which leads nowhere:
// "LIEN INCORRECT : SA CLÉ « E= » N'EST PAS ÉCRITE EN MINUSCULE !".
QString MessageCleEcriteAutrement(char cle);
// What a window says of a link to a library book's page or glossary entry
// that names no book ("l.php?p=5" outside its book's window, "i.php?g=…").
QString MessageSansLivre();
// What a window says of a link to a book's glossary whose code names no
// book: MessageSansLivre where it names none, "LIVRE « AUTRE » INEXISTANT !"
// otherwise.
QString MessageLivreInconnu(const QByteArray& code);
// What a window says of a glossary link that names its module but no
// entry ("i.php?b=CODE", "g.php?v=KJV&g="): "CE LIEN NE NOMME PAS SON
// ENTRÉE !".
QString MessageSansEntree();
// What a window says of a dictionary link that names its dictionary but no
// article ("d.php?d=DIC", "d.php?d=DIC&e="): "CE LIEN NE NOMME PAS SON
// ARTICLE !".
QString MessageSansArticle();
// The letter of the module links to the glossary of type 1 (a
// version's: 'g'), 2 (a commentary's: 'h') or 3 (a library book's: 'i').
char LettreGlossaire(int type);

// The URL that the web view hands over for `lien`, an href written in a
// page of resDir: resolved against that page's folder (an absolute address
// stays as it is).
QUrl UrlDansPage(const QString& lien);

// One tab-separated line naming the window and its parameters:
// "FenReference\tversion=31\treferences=GEN1.1-3\tfiltre=111111111\tnotes=1".
// A recognised link that opens nothing gives "rien\t<marker>\t<reason>".
QString Decrire(const Decision& decision);

} // namespace lien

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
// What a window says of a glossary link (type 1 a version's, 2 a
// commentary's, 3 a library book's) that opens nothing: a book's glossary
// that names no book (MessageSansLivre), a link that names its module but
// no entry (MessageSansEntree), a book's code that names none. Empty for
// one that opens its entry, and for a commentary's code that names none,
// which opens nothing and says nothing; a version's code that names none
// stands for the default version.
QString MessageGlossaire(int type, int module, const QByteArray& code, const QByteArray& entree);

// The URL that the web view hands over for `lien`, an href written in a
// page of resDir: resolved against that page's folder (an absolute address
// stays as it is).
QUrl UrlDansPage(const QString& lien);

// One tab-separated line naming the window and its parameters:
// "FenReference\tversion=31\treferences=GEN1.1-3\tfiltre=111111111\tnotes=1".
// A recognised link that opens nothing gives "rien\t<marker>\t<reason>".
QString Decrire(const Decision& decision);

} // namespace lien

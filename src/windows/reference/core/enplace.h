#pragma once
// Links that the windows browsing with back and forward show in place:
// dictionary ("/d*"), commentary ("/k*") and glossary entries of a version,
// a commentary or a library book ("/g*", "/h*", "/i*"), composed into a new
// page of the clicked window. Outside addresses are told apart, and left,
// like anything else, to the general dispatcher (TraiterLien).
//
// The markers are tried in the order "/d*", "/k*", "/g*", "/h*", "/i*"; as
// for the dispatcher, the first one of that order found in the path after
// its first character wins, wherever another one stands.

#include "windows/reference/core/historique.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace navigation {

enum class GenreEnPlace {
    Aucun,                  // not handled here: the dispatcher's
    Web,                    // "http://" or "https://": the internet window's
    Dictionnaire,           // "/d*"
    Commentaire,            // "/k*"
    GlossaireVersion,       // "/g*"
    GlossaireCommentaire,   // "/h*"
    GlossaireLivre          // "/i*"
};

struct DecisionEnPlace {
    GenreEnPlace genre = GenreEnPlace::Aucun;
    // False for a glossary link that names no module, or a code that
    // names none, or no entry, or a link written wrong (a key in capitals,
    // a value too many: see lien::Defaut): the link is handled (nothing
    // more is done with it) but shows nothing.
    bool valide = false;
    int module = 0;         // dictionary, commentary, version or library book
    QByteArray code;        // the module's code as the link writes it
    QByteArray texte;       // commentary reference or glossary entry
    QByteArray repertoire;  // dictionary entry: its one-character folder ...
    QByteArray entree;      // ... and its name without ".html"
    // What the window says of a link it shows nothing for, as the
    // dispatcher says it: a key written in capitals or a value too many
    // (any marker), a glossary link that names no module, or a code that
    // names none, or no entry.
    QString message;
};

DecisionEnPlace DeciderEnPlace(const QUrl& url);

// An outside address: its text begins with "http://" or "https://"
// (compared case-sensitively).
bool AdresseExterne(const QString& adresse);
// What the internet window's address line loads for a typed text: the
// text itself when it is an outside address, else "http://" + the text.
QString CompleterAdresse(const QString& texte);

// The dictionary entry window follows only "/d*" links itself: the
// decision for one, or Aucun for any other link.
DecisionEnPlace DeciderDictionnaire(const QUrl& url);

// What a window says of a dictionary link that it cannot follow, in place
// of a blank page: it names no dictionary ("CE LIEN NE NOMME PAS SON
// DICTIONNAIRE !"), it names no article, `entree` empty ("CE LIEN NE
// NOMME PAS SON ARTICLE !"), the code names none ("DICTIONNAIRE « DIX »
// INEXISTANT !"), the dictionary it names is not installed ("Ce
// dictionnaire n'est pas disponible !", as a library book's link says), or
// it cannot be read (empty or damaged); empty when the dictionary can be
// read.
QString DictionnaireIntrouvable(int dictionnaire, const QByteArray& code, const QByteArray& entree);

// Writes the page of an entry decision into resDir/`page` with the
// entry's composer. False for a decision that shows nothing (a dictionary
// that DictionnaireIntrouvable names among them).
bool ComposerEnPlace(const DecisionEnPlace& decision, const QString& page);

// The in-place sequence without its view: the decision's page composed as
// a new page of the history (NouvellePage). The page name, or an empty
// string when the decision shows nothing (the history and num_fenetre are
// then unchanged).
QString AfficherEnPlace(const DecisionEnPlace& decision, Historique& historique);

} // namespace navigation

#pragma once
// The search inside a library book: every page of the book (its index page
// first) is cut into blocks (headings, paragraphs, quotation blocks,
// numbered and plain lists, tables); the blocks that hold the searched
// words go into one result page with those words in orange-red, grouped by
// page under a label naming their kind, with the number of occurrences at
// the end. No word index is used: the pages' text is scanned.
//
// Options, as the dialog numbers them: 1 any of the words, 2 all the words
// in one block, 3 the word and its French plural, 4 every form of the
// French verb, 5 the exact phrase. A word ending in '*' is a prefix. A
// word typed with an apostrophe ("l'homme", "l'hom*", "l'aimer") is one
// word, found where its parts stand glued by one apostrophe, as in the
// Bible search (elisions.h).

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace find {

// What the search found, and what the dialog then shows.
enum class IssueRechercheLivre {
    TexteVide,     // "Vous devez saisir au moins un mot !": the dialog stays open
    ToutInterdit,  // "Recherche de tous les mots du texte interdite !": likewise
    NonTrouve,     // the not-found message; the dialog closes
    Trouve,        // the result page opens in a printable page window
};

struct RechercheLivre {
    IssueRechercheLivre issue = IssueRechercheLivre::TexteVide;
    // 1 words, 2 verb forms, 3 exact phrase.
    int mode = 1;
    // The words compared, lower-cased (a prefix keeps its '*').
    QStringList mots;
    // The whole result page, also when nothing was found.
    QByteArray page;
    // Occurrences (blocks with option 2).
    qint64 total = 0;
    // The message box text for every issue but Trouve.
    QString message;
};

// Searches library book `livre` for `texte` with `option`.
RechercheLivre RechercherLivre(int livre, const QString& texte, int option);

// The blocks of one filtered book page, each with its label, in page
// order: the label ("<h3>[paragraphe]</h3>"…) and the block from its
// opening tag, its closing tag written back at the end.
struct BlocPage {
    QByteArray etiquette;
    QByteArray bloc;
};
QList<BlocPage> DecouperBlocs(const QByteArray& page);

} // namespace find

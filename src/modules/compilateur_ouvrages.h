#pragma once
// The module compiler's checks of what an author's own dictionary or
// library book would show otherwise than as meant: refused before anything
// is written when a window would read it wrong, named in the log when no
// window will show it (the file, the cause, what to do).

#include "modules/compilateur_interne.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace outils {
namespace compilation {

// Two files whose names are the same once their accents are composed: one
// saved decomposed ("E" and U+0301, as some systems save accented names)
// beside the composed one ("É"). The container holds names composed, so
// that a name typed or written in a link reaches them: the two would be
// one entry. The refusal's line, the two files in `confondus`; empty when
// there are none.
QString NomsConfondusParAccents(const QString& dossier, const QStringList& fichiers, QStringList& confondus);

// The refusal's line for a page, a style sheet or an XML file that is not
// UTF-8 (a page saved in Latin-1 would read "p�re" where it says "père");
// empty for one that is, and for a picture.
QString TexteHorsUtf8(const QString& dossier, const QString& fichier, const QByteArray& contenu);

// The warnings of the log about a dictionary's (type 3) or a library
// book's (type 4) folder once its container is written, from its files
// `stockes` (stored, in the order of the listing), their contents and the
// files of the folder left out; nothing for another type. The links
// checked are those to the module itself, whose code is the container's
// name ("DIC" for "DIC.xml").
//
// A dictionary: a page that its window will not list (at the root, in a
// folder of two bytes or more, "AB/", "A /", or deeper, or in a letter's
// folder named otherwise than "A/ENTRÉE.html", "A/ACTE.htm"); a ".txt" or
// extension-less file of a letter's folder, which stays out of the
// container; two articles of one name in two letters' folders, which its
// list shows alike; an article with no text, which its window lists and
// shows blank; a link to an article it does not hold.
//
// A library book: a page that its window does not ask for ("page2.html",
// "chapitres/002.html"), a ".txt" or extension-less page ("004.txt"), a
// page missing in the run of its pages, a page with no text, a link to a
// page past its last, and a book without "index.html", its page 0. The
// entries of its glossary ("glossaire/Agape.html") have their links
// checked too, as the glossary window reads them: a page link there must
// name its book ("l.php?b=CODE&p=5").
//
// Both: a link to a dictionary whose code names none, or that names none
// ("d.php?e=P/PÈRE.html"), to a book whose code names none
// ("l.php?b=AUTRE&p=5", "i.php?b=AUTRE&g=Agape"), a page link that names
// no book where no book's window shows it ("l.php?p=5" in an article), a
// glossary link that names no book ("i.php?g=Agape"), a link
// whose letter and ".php" or whose keys are written in capitals
// ("D.PHP?…", "d.php?D=DIC&E=…") or whose fragment stands ahead of some
// of its keys, and a link written as a file ("002.html",
// "../P/PÈRE.html"), which no window follows, with the link to write: one
// that every window follows, mended of all that it names. The links are
// read as the display filter writes them into a page (data::LiensTexte)
// and as the windows then follow them; the links of one spelling share a
// line, which quotes it. And in both, each picture of a page that no
// window shows: a window writes the page it shows into the resources
// folder and loads from a module's page nothing outside it, nor from the
// network; a `data:` picture shows. A line per picture, which counts the
// pages that name it.
QVector<Avertissement> AvertissementsOuvrage(int type, const QString& dossier, const QString& conteneur,
                                             const QStringList& stockes);

// The links and pictures of the pages that the windows of a Bible (type
// 1) or a commentary (type 2) show, its front page, its chapters and its
// glossary's entries, checked as the compiler reads each file: a link
// that leads nowhere or elsewhere than it says, as AvertissementsOuvrage
// names those of a dictionary or a book (but a link written as a file,
// which no module link mends), and a picture that no window shows. Does
// nothing for another type. `conteneur` names the module, whose own
// glossary its links name; `fichiers`, the files listed.
class PagesModule
{
public:
    PagesModule(int type, const QString& dossier, const QString& conteneur, const QStringList& fichiers);
    ~PagesModule();
    PagesModule(const PagesModule&) = delete;
    PagesModule& operator=(const PagesModule&) = delete;

    // The warnings on the file `fichier`, whose bytes are `contenu`.
    void Lire(const QString& fichier, const QByteArray& contenu, QVector<Avertissement>& avertissements);

private:
    struct Etat;
    std::unique_ptr<Etat> etat;
};

// Whether a page shows no text: empty, blanks, markup without a word
// (comments, a title or a style sheet only), no picture.
bool SansTexte(const QByteArray& contenu);

} // namespace compilation
} // namespace outils

#pragma once
// The page history of the windows that browse with back and forward: the
// navigation, glossary and dictionary entry windows (and the note preview).
// Position 1 is the window's first page and is never dropped; every later
// position is a page the window composed itself (n.html in resDir). A page
// shown from an earlier position drops the positions after it, whose files
// the caller deletes.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace navigation {

// One position: its page (a path for the first page of a navigation
// window, else a name relative to resDir) and, for the dictionary entry
// window, the entry it shows.
struct PageHistorique {
    QString page;
    int dictionnaire = 0;
    QByteArray repertoire;
    QByteArray entree;
};

class Historique
{
public:
    explicit Historique(const PageHistorique& premiere);
    explicit Historique(const QString& premiere);

    // `page` after the current position, which it becomes. The positions
    // after the current one go first; their page names are returned, the
    // last one first, for the caller to delete.
    QStringList Ajouter(const PageHistorique& page);
    // One position back or forward; false, and nothing changes, at the
    // first or the last position.
    bool Reculer();
    bool Avancer();

    // 1 to Taille().
    int Courant() const { return courant; }
    int Taille() const { return positions.size(); }
    const PageHistorique& Actuelle() const { return positions.at(courant - 1); }
    // Position 1 to Taille().
    const PageHistorique& Position(int position) const { return positions.at(position - 1); }
    // Every page, oldest first.
    QStringList Pages() const;

private:
    QVector<PageHistorique> positions;
    int courant = 1;
};

// Deletes page files that left a history or whose window closed: plain
// names of resDir only (a shipped page, a path, anything else stays).
void SupprimerPages(const QStringList& pages);

// A page composed in place: named num_fenetre + ".html" and written by
// `composer(page)` (false: nothing more, an empty name returned); then
// num_fenetre advanced, `position` with that page added to the history
// after its current position, and the files of the positions it drops
// deleted. The page name.
QString NouvellePage(Historique& historique, PageHistorique position,
                     const std::function<bool(const QString& page)>& composer);

} // namespace navigation

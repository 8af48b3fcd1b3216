/*
 * Keeps a window's pages with a cursor that counts from 1. Ajouter cuts off the forward positions
 * and hands back their names. NouvellePage composes a numbered page, adds it through Ajouter and
 * deletes what Ajouter dropped, using SupprimerPages.
 */
#include "windows/reference/core/historique.h"

#include "desktop/enregistrements.h"
#include "desktop/ressources.h"
#include "runtime/globals.h"

namespace navigation {

Historique::Historique(const PageHistorique& premiere)
    : positions{premiere}
{
}

Historique::Historique(const QString& premiere)
    : Historique(PageHistorique{premiere, 0, {}, {}})
{
}

QStringList Historique::Ajouter(const PageHistorique& page)
{
    QStringList parties;
    // With 4 positions and courant at 2, positions 4 and 3 are taken, in that order, and both are
    // returned.
    while (positions.size() > courant)
        parties << positions.takeLast().page;
    positions.append(page);
    // The page just added becomes the current one.
    courant = positions.size();
    return parties;
}

bool Historique::Reculer()
{
    // Position 1 is never left going back.
    if (courant < 2)
        return false;
    --courant;
    return true;
}

bool Historique::Avancer()
{
    if (courant >= positions.size())
        return false;
    ++courant;
    return true;
}

QStringList Historique::Pages() const
{
    QStringList pages;
    for (const PageHistorique& p : positions)
        pages << p.page;
    return pages;
}

void SupprimerPages(const QStringList& pages)
{
    for (const QString& page : pages)
        bureau::SupprimerPage(page);
}

QString NouvellePage(Historique& historique, PageHistorique position,
                     const std::function<bool(const QString& page)>& composer)
{
    // The name is taken from num_fenetre before composing. A failed composition leaves num_fenetre
    // unchanged, so the next try reuses the same name.
    const QString page = QString::number(num_fenetre) + QStringLiteral(".html");
    if (!composer(page))
        return QString();
    // Every composed page takes a window number, although no window opens.
    bureau::NumeroSuivant();
    position.page = page;
    // The pages cut from the history are deleted as soon as the new page is added.
    SupprimerPages(historique.Ajouter(position));
    return page;
}

} // namespace navigation

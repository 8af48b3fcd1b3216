#include "desktop/ui/fenetres.h"

#include "app/ui/fenprincipale.h"
#include "desktop/restauration.h"
#include "windows/reading/fenlecture.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace bureau {

QMdiSubWindow* AjouterFenetre(QWidget* fenetre)
{
    if (!zoneCentrale)
        return nullptr;
    QMdiSubWindow* sousFenetre = zoneCentrale->addSubWindow(fenetre);
    fenetre->show();
    return sousFenetre;
}

void AppliquerGeometrie(const QRect& geometrie)
{
    if (!zoneCentrale)
        return;
    const QList<QMdiSubWindow*> liste = zoneCentrale->subWindowList(QMdiArea::CreationOrder);
    if (!liste.isEmpty())
        liste.last()->setGeometry(geometrie);
}

QRect GeometrieSousFenetre(const QWidget* fenetre)
{
    for (const QWidget* w = fenetre; w; w = w->parentWidget()) {
        if (auto* sousFenetre = qobject_cast<const QMdiSubWindow*>(w))
            return sousFenetre->geometry();
    }
    return QRect();
}

void DemarrerMinuterie()
{
    if (mainwindow)
        mainwindow->startTimer(100, Qt::CoarseTimer);
}

namespace {

void EcrireFenetresOuvertes()
{
    if (!zoneCentrale)
        return;
    for (QMdiSubWindow* sous : zoneCentrale->subWindowList(QMdiArea::CreationOrder)) {
        if (const auto* fenetre = qobject_cast<const FenLecture*>(sous->widget()))
            fenetre->EcrireEnregistrementSortie();
    }
}

} // namespace

void InscrireGenresFenetres()
{
    InscrireEcritureFenetresOuvertes(&EcrireFenetresOuvertes);
    for (const InscriptionFenetre& genre : InscriptionsFenetres()) {
        for (const LectureFenetre& l : genre.lectures) {
            const bool connu = InscrireLecteur(l.genre, l.lecteur);
            Q_ASSERT_X(connu, genre.classe, "unknown record kind");
            Q_UNUSED(connu);
        }
        if (genre.liens)
            genre.liens();
    }
}

} // namespace bureau

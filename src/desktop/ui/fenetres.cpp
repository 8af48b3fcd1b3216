#include "desktop/ui/fenetres.h"

#include "desktop/restauration.h"
#include "desktop/ui/principale.h"
#include "windows/reading/fenlecture.h"

#include <QMdiSubWindow>

namespace bureau {

QMdiSubWindow* AjouterFenetre(QWidget* fenetre)
{
    Principale* principale = Principale::Instance();
    return principale ? principale->AjouterSousFenetre(fenetre) : nullptr;
}

void AppliquerGeometrie(const QRect& geometrie)
{
    Principale* principale = Principale::Instance();
    if (!principale)
        return;
    const QList<QMdiSubWindow*> liste = principale->SousFenetres(QMdiArea::CreationOrder);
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
    if (QWidget* principale = FenetrePrincipale())
        principale->startTimer(100, Qt::CoarseTimer);
}

namespace {

void EcrireFenetresOuvertes()
{
    Principale* principale = Principale::Instance();
    if (!principale)
        return;
    for (QMdiSubWindow* sous : principale->SousFenetres(QMdiArea::CreationOrder)) {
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

#include "desktop/ui/fenetres.h"

#include "desktop/enregistrements.h"
#include "desktop/manquants.h"
#include "desktop/restauration.h"
#include "desktop/ui/principale.h"
#include "pages/refus.h"
#include "runtime/globals.h"
#include "windows/reading/fenlecture.h"
#include "windows/reading/ouverture.h"
#include "windows/reference/fenwebimprimer.h"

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
    if (liste.isEmpty())
        return;
    liste.last()->setGeometry(geometrie);
    // Its record had the place the area first gave it: a run killed now
    // must bring it back where the record put it.
    if (auto* fenetre = qobject_cast<FenLecture*>(liste.last()->widget()))
        fenetre->Placee();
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

// Stands in for the window of `enregistrement`, whose modules cannot be
// read: a printable page saying what is missing, whose record is the one it
// stands for, so that the next start that can read the modules reopens the
// window itself, where this one stood. `raison`: what a reader found of
// the modules, when their files do not show it.
void OuvrirRemplacante(const QByteArray& enregistrement, const QString& raison)
{
    const QByteArray garde = SansGeometrie(enregistrement);
    const QString texte = raison.isEmpty() ? ModulesIllisiblesTexte(enregistrement) : raison;
    FenWebImprimer* fenetre = ouverture::Ouvrir(
        NombreRegistres,
        [&](const QString& page) {
            // A page that cannot be written leaves the window empty, its
            // line saying why; the record is what matters.
            data::EcrirePageRefus(
                page, QByteArrayLiteral("Fenêtre en attente de son module"),
                QByteArrayLiteral("Module manquant"),
                texte + QStringLiteral(".<br>Cette fenêtre est gardée telle qu'elle était : elle reviendra au "
                                     "prochain démarrage où son module pourra être lu."));
            EcrireFichierEnregistrement(num_fenetre, garde);
            return true;
        },
        [](const QString& page) { return new FenWebImprimer(page, num_fenetre); });
    if (!fenetre)
        return;
    if (!raison.isEmpty())
        fenetre->AvisConstant(AvisModulesTexte(raison));
    AppliquerGeometrie(ChampsEnregistrement(enregistrement).geometrie());
}

} // namespace

void InscrireGenresFenetres()
{
    InscrireEcritureFenetresOuvertes(&EcrireFenetresOuvertes);
    InscrireRemplacement(&OuvrirRemplacante);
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

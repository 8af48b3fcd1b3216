// The desktop commands of the Fenêtres menu and the submenu "Bureaux
// enregistrés".

#include "app/ui/fenprincipale.h"

#include "desktop/bureaux.h"
#include "desktop/ui/bureaux.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "tools/ui/cadre.h"

#include <QAction>
#include <QMenu>

namespace {

const QString filtreBureau = QStringLiteral("Bureau (*.dkt)");

} // namespace

void FenPrincipale::SauvegarderBureau()
{
    // A desktop is the windows open: without one there is nothing to save,
    // and the reader is told so rather than left with a key that did
    // nothing.
    if (bureau::NombreFenetresBureau() == 0) {
        outils::Message(bureau::MessageAucuneFenetreBureau());
        return;
    }
    const QString chemin = outils::ui::ChoisirFichierEnregistrement(
        QStringLiteral("Sauvegarder"), vm3Dir + QStringLiteral("/bureau.dkt"), filtreBureau, &bureau::RefusNomBureau);
    if (chemin.isEmpty())
        return;
    if (!bureau::EnregistrerBureau(chemin)) {
        outils::Message(QStringLiteral("Le bureau %1 n'a pas pu être enregistré !").arg(bureau::NomBureau(chemin)));
        return;
    }
    UpdateBureaux();
}

void FenPrincipale::RestaurerBureau()
{
    const QString chemin = outils::ui::ChoisirFichier(QStringLiteral("Restaurer"), filtreBureau, vm3Dir);
    if (!chemin.isEmpty())
        bureau::RestaurerBureauFichier(chemin);
}

void FenPrincipale::SupprimerBureau()
{
    const QString chemin = outils::ui::ChoisirFichier(QStringLiteral("Supprimer"), filtreBureau, vm3Dir,
                                                      QStringLiteral("Supprimer"));
    if (chemin.isEmpty())
        return;
    bureau::SupprimerBureauFichier(chemin);
    UpdateBureaux();
}

void FenPrincipale::UpdateBureaux()
{
    if (!menuBureaux)
        return;
    menuBureaux->clear();
    for (QAction*& action : actionBureaux) {
        delete action;
        action = nullptr;
    }
    const QStringList libelles = bureau::ListeBureaux(vm3Dir);
    for (int i = 0; i < libelles.size() && i < bureau::NombreBureauxMax; ++i) {
        // An ampersand of the name is shown, not taken for a mnemonic.
        QString texte = libelles.at(i);
        texte.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* action = new QAction(texte, this);
        action->setData(libelles.at(i));
        const int n = i + 1;
        connect(action, &QAction::triggered, this, [this, n] { SelectionBureau(n); });
        menuBureaux->addAction(action);
        actionBureaux[i] = action;
    }
    // No desktop saved: the submenu says so instead of opening empty.
    MarquerSousMenus();
}

void FenPrincipale::SelectionBureau(int n)
{
    if (n < 1 || n > bureau::NombreBureauxMax || !actionBureaux[n - 1])
        return;
    const QString libelle = actionBureaux[n - 1]->data().toString();
    bureau::RestaurerBureauFichier(vm3Dir + QLatin1Char('/') + libelle + QStringLiteral(".dkt"));
}

#include "desktop/ui/bureaux.h"

#include "desktop/bureaux.h"
#include "desktop/ui/principale.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "tools/fichiers.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSaveFile>

namespace bureau {

namespace {

QList<QMdiSubWindow*> FenetresBureau()
{
    QList<QMdiSubWindow*> fenetres;
    Principale* principale = Principale::Instance();
    if (!principale)
        return fenetres;
    for (QMdiSubWindow* fenetre : principale->SousFenetres(QMdiArea::StackingOrder)) {
        if (!fenetre->isModal())
            fenetres << fenetre;
    }
    return fenetres;
}

// Sets file_desktop for the time of the save, whatever happens inside it.
class BureauOuvert
{
public:
    explicit BureauOuvert(QIODevice* fichier) { file_desktop = fichier; }
    ~BureauOuvert() { file_desktop = nullptr; }
    BureauOuvert(const BureauOuvert&) = delete;
    BureauOuvert& operator=(const BureauOuvert&) = delete;
};

} // namespace

int NombreFenetresBureau()
{
    return FenetresBureau().size();
}

bool EnregistrerBureau(const QString& chemin)
{
    if (chemin.isEmpty())
        return false;
    // The rename would replace a link by the desktop, and a device or a
    // pipe cannot be renamed over: both are left alone.
    const QFileInfo info(chemin);
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return false;
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    {
        const BureauOuvert bureau(&fichier);
        for (QMdiSubWindow* fenetre : FenetresBureau())
            fenetre->close();
    }
    // A write that failed on a full disk may show only when the buffer is
    // flushed; the old desktop then stays.
    return outils::ValiderEcriture(fichier);
}

bool RestaurerBureauFichier(const QString& chemin)
{
    const LectureBureau lecture = RestaurerDesktop(chemin, [] {
        file_desktop = nullptr;
        if (Principale* principale = Principale::Instance()) {
            for (QMdiSubWindow* fenetre : principale->SousFenetres(QMdiArea::CreationOrder))
                fenetre->close();
        }
    });
    if (lecture.etat != EtatBureau::Lisible) {
        outils::Message(MessageBureau(lecture.etat, chemin, lecture.raison));
        return false;
    }
    // Said once every window is back, in one box.
    QStringList messages = lecture.messages;
    if (lecture.laisses > 0)
        messages << MessageFenetresLaissees(lecture.laisses, chemin);
    if (!messages.isEmpty())
        outils::Message(messages.join(QStringLiteral("<br>")));
    return true;
}

bool SupprimerBureauFichier(const QString& chemin)
{
    if (!BureauSupprimable(chemin, vm3Dir)) {
        outils::Message(QStringLiteral("Seul un bureau (fichier <i>.dkt</i>) du dossier <i>%1</i> peut être "
                                       "supprimé !")
                            .arg(QDir::toNativeSeparators(QDir::cleanPath(vm3Dir)).toHtmlEscaped()));
        return false;
    }
    if (!outils::Question(QStringLiteral("Voulez-vous vraiment supprimer le bureau %1 ?").arg(NomBureau(chemin))))
        return false;
    if (!SupprimerBureau(chemin, vm3Dir)) {
        outils::Message(QStringLiteral("Le bureau %1 n'a pas pu être supprimé !").arg(NomBureau(chemin)));
        return false;
    }
    return true;
}

} // namespace bureau

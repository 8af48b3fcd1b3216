#include "search/ui/fengroupes.h"

#include "search/resultats.h"

#include <QComboBox>

FenGroupes::FenGroupes(int numero, const QString& mot_, int version, int option_, const QStringList& mots_,
                       const QStringList& refs_)
    : FenLecture(QString::number(numero) + QStringLiteral(".html"), bureau::RegistreGroupe, Enregistre::ALOuverture,
                 numero),
      mot(mot_),
      option(option_),
      mots(mots_),
      refs(refs_)
{
    setWindowTitle(QStringLiteral("fenêtre versets groupés"));
    AjouterChoixVersion(version);
    AjouterBoutonImpression();
    AjouterVue();
    // The keyboard focus goes to no control.
    ComboVersion()->clearFocus();
}

bool FenGroupes::Composer()
{
    if (find::ComposerGroupes(mot.toUtf8(), Version(), option, mots, refs, Page()))
        return true;
    // Nothing is left on view that the version chosen does not show.
    Vider(QStringLiteral("fenêtre versets groupés"));
    return false;
}

bureau::InscriptionFenetre InscriptionGroupes()
{
    // Opened by the search dialog and by the reader of "recherche" records
    // (search/ui/fenrecherche.h).
    return {"FenGroupes", {}, {}, {}};
}

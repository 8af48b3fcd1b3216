#include "windows/reading/ouverture.h"

#include "desktop/enregistrements.h"
#include "desktop/manquants.h"
#include "desktop/ui/fenetres.h"
#include "model/catalogues.h"
#include "runtime/globals.h"
#include "windows/reading/fenlecture.h"

#include <QComboBox>
#include <QWidget>

namespace ouverture {

int PrendreEmplacement(bureau::Registre registre)
{
    const int emplacement = bureau::PremierEmplacementLibre(registre);
    *bureau::Descripteur(registre).numero = emplacement;
    if (emplacement < 0)
        bureau::MessageDepassement();
    return emplacement;
}

QString PageSuivante()
{
    return QString::number(num_fenetre) + QStringLiteral(".html");
}

void Installer(bureau::Registre registre, int emplacement, QWidget* fenetre)
{
    if (!fenetre)
        return;
    if (registre >= 0 && registre < bureau::NombreRegistres && emplacement >= 0
        && emplacement < bureau::NombreEmplacements)
        bureau::Descripteur(registre).fenetres[emplacement] = fenetre;
    if (!bureau::AjouterFenetre(fenetre))
        fenetre->show();
    // Its record from now on, not only from the exit: a run killed with the
    // window open brings it back.
    if (auto* lecture = qobject_cast<FenLecture*>(fenetre))
        lecture->TenirEnregistrement();
    bureau::NumeroSuivant();
}

int NotesSelection()
{
    return selections.selectedFiltre.size() > 3 && selections.selectedFiltre.at(3) == QLatin1Char('1') ? 1 : 0;
}

namespace {

// The names of a catalog's installed modules, each item carrying its number;
// the module's item current, the first one when it is not installed.
void RemplirModules(QComboBox* combo, const QStringList& noms, const QVector<int>& carte, int module)
{
    int courant = 0;
    for (int i = 0; i < noms.size(); ++i) {
        combo->addItem(noms.at(i), carte.at(i + 1));
        if (carte.at(i + 1) == module && courant == 0)
            courant = i;
    }
    combo->setCurrentIndex(noms.isEmpty() ? -1 : courant);
}

} // namespace

void RemplirVersions(QComboBox* combo, int version)
{
    QVector<int> carte;
    const QStringList noms = data::ListeVersionsDisponibles(carte);
    RemplirModules(combo, noms, carte, version);
}

void RemplirCommentaires(QComboBox* combo, int commentaire)
{
    QVector<int> carte;
    const QStringList noms = data::ListeCommentairesDisponibles(carte);
    RemplirModules(combo, noms, carte, commentaire);
}

QVector<int> CommentairesInstalles()
{
    QVector<int> carte;
    const int n = data::ListeCommentairesDisponibles(carte).size();
    return carte.mid(1, n);
}

int CommentaireDuCode(int affichage)
{
    if (affichage == 3)
        return 0;
    // One code per possible commentary: a larger code can only come from a
    // damaged record, and shows nothing.
    if (affichage < 5 || affichage - 4 > data::NombreCommentairesCatalogue)
        return -1;
    return CommentairesInstalles().value(affichage - 5, 0);
}

void DireIllisibles(QWidget* fenetre, const data::SuiviIllisibles& suivi)
{
    if (auto* lecture = qobject_cast<FenLecture*>(fenetre))
        lecture->AvisLecture(bureau::AvisChapitreIllisible(suivi));
}

} // namespace ouverture

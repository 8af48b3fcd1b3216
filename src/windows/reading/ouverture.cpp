#include "windows/reading/ouverture.h"

#include "app/globals.h"
#include "desktop/ui/fenetres.h"
#include "model/catalogues.h"

#include <QComboBox>
#include <QWidget>

namespace lecture {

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
    ++num_fenetre;
}

int NotesSelection()
{
    return selections.selectedFiltre.size() > 3 && selections.selectedFiltre.at(3) == QLatin1Char('1') ? 1 : 0;
}

void RemplirVersions(QComboBox* combo, QVector<int>& carte, int version)
{
    combo->addItems(data::ListeVersionsDisponibles(carte));
    carte.resize(84);
    int courant = 0;
    for (int k = 1; k <= data::NombreVersionsCatalogue; ++k) {
        if (carte.at(k) == version) {
            courant = k - 1;
            break;
        }
    }
    combo->setCurrentIndex(courant);
}

QVector<int> CarteCommentaires()
{
    QVector<int> carte;
    data::ListeCommentairesDisponibles(carte);
    return carte;
}

} // namespace lecture

#include "windows/comparison/core/copieversions.h"

#include "model/catalogues.h"
#include "modules/lecteurs.h"
#include "pages/lieuxabsents.h"

namespace comparaison {

data::CopieBible CopieVersions(const QVector<int>& versions, int livre, int chapitre)
{
    QByteArray copie;
    bool copiee = false;
    const pages::Lieu lieu = pages::LieuChapitre(livre, chapitre);
    for (int k = 0; k < versions.size(); ++k) {
        if (k > 0)
            copie += "\n\n";
        const int version = versions.at(k);
        const QByteArray texte = data::LireChapitre(data::NomFichierVersion(version), livre, chapitre);
        if (!texte.isEmpty()) {
            copie += data::FiltrerTexte(data::EnteteChapitre(version, livre, chapitre), texte);
            copiee = true;
            continue;
        }
        // The version that does not hold the chapter keeps its place under
        // its header, saying so as its column does.
        const QByteArray absence = texte.isNull() ? pages::AvisAbsence(version, lieu) : QByteArray();
        if (!absence.isEmpty())
            copie += data::FiltrerTexte(data::EnteteChapitre(version, livre, chapitre), absence);
    }
    if (copiee)
        return {copie, QString()};
    return {QByteArray(), versions.isEmpty() ? QString() : pages::MessageAbsence(versions.first(), lieu)};
}

} // namespace comparaison

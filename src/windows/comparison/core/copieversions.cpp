#include "windows/comparison/core/copieversions.h"

#include "model/catalogues.h"
#include "modules/lecteurs.h"
#include "pages/copie.h"

namespace comparaison {

QByteArray CopieVersions(const QVector<int>& versions, int livre, int chapitre)
{
    QByteArray copie;
    bool copiee = false;
    for (int k = 0; k < versions.size(); ++k) {
        if (k > 0)
            copie += "\n\n";
        const int version = versions.at(k);
        const QByteArray texte = data::LireChapitre(data::NomFichierVersion(version), livre, chapitre);
        if (texte.isEmpty())
            continue;
        copie += data::FiltrerTexte(data::EnteteChapitre(version, livre, chapitre), texte);
        copiee = true;
    }
    return copiee ? copie : QByteArray();
}

} // namespace comparaison

#include "windows/comparison/core/copieversions.h"

#include "model/catalogues.h"
#include "modules/lecteurs.h"
#include "pages/lieuxabsents.h"

namespace comparaison {

data::CopieBible CopieVersions(const QVector<int>& versions, int livre, int chapitre)
{
    QByteArray copie;
    bool copiee = false;
    // The first version that does not hold the chapter, -1 when all do.
    int absente = -1;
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
        // its header, saying so as its column does; one that holds it
        // without text (an empty file) adds nothing.
        if (texte.isNull() && absente < 0)
            absente = version;
        const QByteArray absence = texte.isNull() ? pages::AvisAbsence(version, lieu) : QByteArray();
        if (!absence.isEmpty())
            copie += data::FiltrerTexte(data::EnteteChapitre(version, livre, chapitre), absence);
    }
    if (copiee)
        return {copie, QString()};
    // Nothing to copy: the first version that lacks the chapter is said;
    // chapters all held without text are no version's lack.
    return {QByteArray(), absente < 0 ? QString() : pages::MessageAbsence(absente, lieu)};
}

} // namespace comparaison

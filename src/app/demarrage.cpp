#include "app/demarrage.h"

#include "app/globals.h"
#include "desktop/ressources.h"

#include <QDir>
#include <QFileInfo>
#include <climits>

namespace {

// The stored values come from a file and are not bounded: centre in 64
// bits and hold the result within int.
int Centrer(int ecran, int fenetre)
{
    const qint64 v = (qint64(ecran) - qint64(fenetre)) / 2;
    return int(qBound(qint64(INT_MIN), v, qint64(INT_MAX)));
}

} // namespace

void CompleterGeometrie()
{
    if (largeur_fenetre == 0)
        largeur_fenetre = largeur_ecran * 9 / 10;
    if (hauteur_fenetre == 0)
        hauteur_fenetre = hauteur_ecran * 9 / 10;
    if (x_fenetre == 0)
        x_fenetre = Centrer(largeur_ecran, largeur_fenetre);
    if (y_fenetre == 0)
        y_fenetre = Centrer(hauteur_ecran, hauteur_fenetre);
}

void SupprimerFichiersTemporaires()
{
    const QFileInfoList entrees =
        QDir(resDir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : entrees) {
        const QString nom = info.fileName();
        if (nom.endsWith(QLatin1String(".html")) || nom.endsWith(QLatin1String(".css")))
            bureau::SupprimerFichierRessources(nom);
    }
}

#include "app/demarrage.h"

#include "desktop/ressources.h"
#include "pages/feuillestyles.h"
#include "runtime/globals.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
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

namespace {

// How much of [debut, debut + longueur) lies in [zoneDebut, zoneDebut +
// zoneLongueur), in 64 bits: the stored values may lie at the ends of int.
qint64 Recouvrement(qint64 debut, qint64 longueur, qint64 zoneDebut, qint64 zoneLongueur)
{
    return qMax<qint64>(0, qMin(debut + longueur, zoneDebut + zoneLongueur) - qMax(debut, zoneDebut));
}

// The start that puts `longueur` inside the zone, nearest to `debut`.
int Ramener(qint64 debut, qint64 longueur, qint64 zoneDebut, qint64 zoneLongueur)
{
    const qint64 dernier = zoneDebut + zoneLongueur - longueur;
    return int(qBound(zoneDebut, debut, qMax(zoneDebut, dernier)));
}

} // namespace

void RamenerDansEcran(int& x, int& y, int& largeur, int& hauteur, const QVector<QRect>& zones, const QMargins& cadre)
{
    if (zones.isEmpty() || zones.first().isEmpty())
        return;
    const qint64 bordsX = qint64(cadre.left()) + cadre.right(), bordsY = qint64(cadre.top()) + cadre.bottom();
    const qint64 cadreLargeur = qMax(largeur, 1) + bordsX, cadreHauteur = qMax(hauteur, 1) + bordsY;
    // The screen it opens on: the one its frame covers most.
    const QRect* zone = &zones.first();
    qint64 plus = 0;
    for (const QRect& z : zones) {
        const qint64 aire = Recouvrement(x, cadreLargeur, z.left(), z.width())
            * Recouvrement(y, cadreHauteur, z.top(), z.height());
        if (aire > plus) {
            plus = aire;
            zone = &z;
        }
    }
    largeur = int(qBound<qint64>(1, largeur, qMax<qint64>(1, zone->width() - bordsX)));
    hauteur = int(qBound<qint64>(1, hauteur, qMax<qint64>(1, zone->height() - bordsY)));
    x = Ramener(x, largeur + bordsX, zone->left(), zone->width());
    y = Ramener(y, hauteur + bordsY, zone->top(), zone->height());
}

bool FichierTemporaire(const QString& nom)
{
    if (nom.endsWith(QLatin1String(".html"))) {
        // A window's page: its number as the program writes it, no sign, no
        // leading zero ("12.html", never "012.html" nor "+12.html").
        const QString nombre = nom.left(nom.size() - 5);
        bool nombreLu = false;
        const int n = nombre.toInt(&nombreLu);
        return nombreLu && n >= 1 && QString::number(n) == nombre;
    }
    if (!nom.endsWith(QLatin1String(".css")))
        return false;
    // Only the names the program writes: the preferences keep the theme,
    // font and size within their menus' ranges. The names numbers out of
    // range would take ("styles.css", "beige.css", "vm3_georgia.css") are
    // never the program's, and may be the user's own sheets.
    static const QSet<QString> feuilles = [] {
        QSet<QString> noms;
        for (int theme = 1; theme <= 17; ++theme) {
            for (int police = 1; police <= 20; ++police) {
                for (int taille = 1; taille <= 12; ++taille)
                    noms.insert(data::NomFeuilleStyles(theme, police, taille));
            }
        }
        return noms;
    }();
    return feuilles.contains(nom);
}

void SupprimerFichiersTemporaires()
{
    const QFileInfoList entrees =
        QDir(resDir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : entrees) {
        const QString nom = info.fileName();
        if (FichierTemporaire(nom))
            bureau::SupprimerFichierRessources(nom);
    }
}

/*
 * Deletes and locates files under resDir, checking each name before the disk is touched.
 * SupprimerPage keeps shipped pages and otherwise defers to SupprimerFichierRessources, and
 * SupprimerCopie checks both halves of "folder/name" before CheminRessource confines the path to
 * resDir.
 */
#include "desktop/ressources.h"

#include "modules/conteneur.h"
#include "runtime/globals.h"
#include "runtime/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace bureau {

bool SupprimerFichierRessources(const QString& nom)
{
    if (!outils::NomSimple(nom))
        return false;
    const QString chemin = resDir + QLatin1Char('/') + nom;
    const QFileInfo info(chemin);
    // A link or folder at that name is refused, so only a regular file itself is removed.
    if (info.isSymLink() || !info.isFile())
        return false;
    return QFile::remove(chemin);
}

bool PageFixe(const QString& nom)
{
    static const char* const dossiers[] = {"html/", "cartes/", "scripts/", "bibliotheque/"};
    for (const char* d : dossiers) {
        if (nom.startsWith(QLatin1String(d)))
            return true;
    }
    return false;
}

bool SupprimerPage(const QString& nom)
{
    if (PageFixe(nom))
        return false;
    return SupprimerFichierRessources(nom);
}

bool SupprimerCopie(const QString& nom)
{
    const int barre = nom.indexOf(QLatin1Char('/'));
    // A name with no slash or a leading slash is refused; "scripts/x.html" splits at 7 into
    // "scripts" and "x.html".
    if (barre <= 0 || !outils::NomSimple(nom.left(barre)) || !outils::NomSimple(nom.mid(barre + 1)))
        return false;
    const QString chemin = CheminRessource(nom);
    if (chemin.isEmpty())
        return false;
    const QFileInfo info(chemin);
    if (info.isSymLink() || !info.isFile())
        return false;
    return QFile::remove(chemin);
}

QString CheminRessource(const QString& relatif)
{
    if (relatif.isEmpty() || QDir::isAbsolutePath(relatif) || relatif.contains(QChar(0)))
        return QString();
    // Compared against the canonical root; empty when resDir does not exist.
    const QString racine = QFileInfo(resDir).canonicalFilePath();
    if (racine.isEmpty())
        return QString();
    const QString chemin = QDir::cleanPath(racine + QLatin1Char('/') + relatif);
    // The trailing '/' keeps a sibling such as resDir + "2" from matching, and cleanPath has
    // already folded "..".
    if (!chemin.startsWith(racine + QLatin1Char('/')))
        return QString();
    // Resolve the symbolic links of the part that exists, so that a link
    // inside the folder cannot lead out of it.
    QString existant = chemin;
    // Climbs to the nearest existing ancestor, never above the root, since canonicalFilePath is
    // empty for a missing path.
    while (!QFileInfo::exists(existant) && existant.length() > racine.length())
        existant = QFileInfo(existant).path();
    const QString reel = QFileInfo(existant).canonicalFilePath();
    if (reel != racine && !reel.startsWith(racine + QLatin1Char('/')))
        return QString();
    return chemin;
}

} // namespace bureau

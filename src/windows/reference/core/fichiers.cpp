/*
 * Checks the file names a window record holds before a reopened window uses them. The navigation
 * page and the base64 image share one helper, which admits only a non-empty absolute path, free of
 * NUL characters, that names an existing regular file. The image check then also tests the suffix
 * against four image kinds.
 */
#include "windows/reference/core/fichiers.h"

#include "desktop/ressources.h"
#include "modules/conteneur.h"

#include <QDir>
#include <QFileInfo>

namespace bureau {

namespace {

bool FichierOrdinaire(const QString& chemin)
{
    // An empty, relative or NUL-bearing path is refused before the file system is asked about it.
    if (chemin.isEmpty() || chemin.contains(QChar(0)) || !QDir::isAbsolutePath(chemin))
        return false;
    return QFileInfo(chemin).isFile();
}

} // namespace

bool PageHTMLAdmise(const QString& fichier)
{
    // A plain name is admitted without any further check.
    if (outils::NomSimple(fichier))
        return true;
    // Otherwise the page must be one of the fixed pages, and its resource path must resolve to
    // something.
    return PageFixe(fichier) && !CheminRessource(fichier).isEmpty();
}

bool PageNavigationAdmise(const QString& chemin)
{
    return FichierOrdinaire(chemin);
}

bool ImageBase64Admise(const QString& chemin)
{
    static const char* const suffixes[] = {"png", "gif", "jpg", "jpeg"};
    if (!FichierOrdinaire(chemin))
        return false;
    // QFileInfo::suffix is the text after the last dot, so "a.tar.PNG" gives "PNG", which the
    // case-blind comparison accepts.
    const QString suffixe = QFileInfo(chemin).suffix();
    for (const char* s : suffixes) {
        if (suffixe.compare(QLatin1String(s), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace bureau

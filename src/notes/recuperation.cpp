#include "notes/recuperation.h"

#include "model/livres.h"
#include "notes/fichiersutilisateur.h"
#include "runtime/globals.h"
#include "tools/fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace note {

namespace {

const QString Fin = QStringLiteral(".non-sauvegarde.txt");
// Enough names for the same verse or file left unsaved again and again.
constexpr int NomsMax = 100;

// The name of try `k` (from 1): "base.non-sauvegarde.txt", then
// "base-2.non-sauvegarde.txt"…
QString Nom(const QString& base, int k)
{
    return k == 1 ? base + Fin : base + QLatin1Char('-') + QString::number(k) + Fin;
}

// Stands in vm3Dir while a folder other than vm3Dir may hold a hidden
// file: only then does the next start look into the notes' book folders,
// dozens of them, which would otherwise be listed at every start for a
// file that is almost never there.
const QString Marque = QStringLiteral("/.non-sauvegarde-ailleurs");

bool MemeDossier(const QString& a, const QString& b)
{
    return QDir::cleanPath(QDir(a).absolutePath()) == QDir::cleanPath(QDir(b).absolutePath());
}

// Leaves the mark, an empty file; false when it cannot stand there as a
// regular file (a link or a special file at its name is left as it is,
// and a pipe does not block the open).
bool Marquer()
{
    const QByteArray nom = QFile::encodeName(vm3Dir + Marque);
    const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat etat {};
    const bool regulier = ::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode);
    return ::close(fd) == 0 && regulier;
}

bool MemeFichier(const QByteArray& a, const QByteArray& b)
{
    struct stat x {}, y {};
    return ::lstat(a.constData(), &x) == 0 && ::lstat(b.constData(), &y) == 0 && x.st_dev == y.st_dev
        && x.st_ino == y.st_ino;
}

// Gives the hidden file at `source` a visible name beside it: the name
// without the dot, or the first numbered one that is free (or that is the
// same file already); the hidden name is taken away when `garderCache` is
// false. The visible path, empty when no name could be given.
QString Montrer(const QString& dossier, const QString& base, const QByteArray& source, bool garderCache)
{
    for (int k = 1; k <= NomsMax; ++k) {
        const QString cible = dossier + QLatin1Char('/') + Nom(base, k);
        const QByteArray nom = QFile::encodeName(cible);
        // A second name for the same file: what stands at the visible name
        // is never replaced.
        if (::link(source.constData(), nom.constData()) == 0) {
            if (!garderCache)
                ::unlink(source.constData());
            return cible;
        }
        if (errno == EEXIST) {
            // Shown already when it was written.
            if (MemeFichier(source, nom)) {
                if (!garderCache)
                    ::unlink(source.constData());
                return cible;
            }
            continue;
        }
        break;
    }
    return QString();
}

// Gives the hidden file `cache` its name without the dot, or the first
// numbered one that is free, unless it has one already; the path it ends
// with.
QString Devoiler(const QFileInfo& cache)
{
    const QString dossier = cache.absolutePath() + QLatin1Char('/');
    const QString visible = cache.fileName().mid(1);
    const QString base = visible.left(visible.size() - Fin.size());
    const QByteArray source = QFile::encodeName(cache.absoluteFilePath());
    const QString montre = Montrer(cache.absolutePath(), base, source, false);
    if (!montre.isEmpty())
        return montre;
    for (int k = 1; k <= NomsMax; ++k) {
        const QString cible = dossier + Nom(base, k);
        const QByteArray nom = QFile::encodeName(cible);
        // A file system without hard links.
        const QFileInfo place(cible);
        if (place.exists() || place.isSymLink())
            continue;
        if (::rename(source.constData(), nom.constData()) == 0)
            return cible;
        break;
    }
    return cache.absoluteFilePath();
}

} // namespace

QString EcrireRecuperation(const QStringList& dossiers, const QString& base, const QByteArray& octets)
{
    for (const QString& dossier : dossiers) {
        // A folder the next start would not look into is not used.
        if (!MemeDossier(dossier, vm3Dir) && !Marquer())
            continue;
        QDir().mkpath(dossier);
        for (int k = 1; k <= NomsMax; ++k) {
            const QString chemin = dossier + QStringLiteral("/.") + Nom(base, k);
            const QByteArray nom = QFile::encodeName(chemin);
            // O_EXCL: never over anything, nor through a link.
            const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0) {
                if (errno == EEXIST)
                    continue;
                break;
            }
            const bool ecrit = outils::EcrireTout(fd, octets) && ::fsync(fd) == 0;
            if (::close(fd) == 0 && ecrit) {
                // Visible at once under the name its message gives; the
                // hidden name stays until the next start has named it.
                const QString visible = Montrer(dossier, base, nom, true);
                return visible.isEmpty() ? chemin : visible;
            }
            ::unlink(nom.constData());
            break;
        }
    }
    return QString();
}

QString GarderNoteNonSauvegardee(int livre, int chapitre, int verset, const QString& texte, bool* gardee)
{
    const QString code = data::AbbreviationLivre(livre);
    const QString base = QStringLiteral("note-%1-%2.%3").arg(code).arg(chapitre).arg(verset);
    const QString chemin =
        EcrireRecuperation({vm3Dir + QStringLiteral("/notes/") + code, vm3Dir}, base, texte.toUtf8());
    const QString lieu = QStringLiteral("%1 %2.%3").arg(data::NomLivre(livre)).arg(chapitre).arg(verset);
    if (gardee)
        *gardee = !chemin.isEmpty();
    if (chemin.isEmpty()) {
        return QStringLiteral("LA NOTE DU VERSET ") + lieu
            + QStringLiteral(" N'A PU ÊTRE GARDÉE NULLE PART ! LA VOICI :\n") + texte;
    }
    return QStringLiteral("LA NOTE DU VERSET ") + lieu + QStringLiteral(" N'A PAS PU ÊTRE SAUVEGARDÉE ! ELLE EST GARDÉE DANS « ")
        + CheminLisible(chemin) + QStringLiteral(" ».");
}

QString GarderListeNonSauvegardee(const QString& chemin, const QByteArray& contenu)
{
    const QFileInfo info(chemin);
    const QString garde = EcrireRecuperation({info.absolutePath()}, info.fileName(), contenu);
    if (garde.isEmpty()) {
        return QStringLiteral("« ") + info.fileName()
            + QStringLiteral(" » N'A PU ÊTRE GARDÉ NULLE PART ! VOICI CE QU'IL AURAIT CONTENU :\n")
            + QString::fromUtf8(contenu);
    }
    return QStringLiteral("« ") + info.fileName() + QStringLiteral(" » N'A PAS PU ÊTRE SAUVEGARDÉ ! SON CONTENU EST GARDÉ DANS « ")
        + CheminLisible(garde) + QStringLiteral(" ».");
}

QString GarderFormulaireSansCle(const QString& chemin, const QByteArray& contenu, const QString& quoi,
                                bool listeEcrite)
{
    const QFileInfo info(chemin);
    const QString nom = QStringLiteral("« ") + info.fileName() + QStringLiteral(" »");
    const QString garde = EcrireRecuperation({info.absolutePath()}, info.fileName(), contenu);
    QString texte = listeEcrite ? nom + QStringLiteral(" A ÉTÉ SAUVEGARDÉ ! ") + quoi + QStringLiteral(", QU'IL NE PEUT PAS CONTENIR,")
                                : quoi + QStringLiteral(", QUE ") + nom + QStringLiteral(" NE PEUT PAS CONTENIR,");
    if (garde.isEmpty())
        return texte + QStringLiteral(" N'A PU ÊTRE GARDÉE NULLE PART ! LA VOICI :\n") + QString::fromUtf8(contenu);
    return texte + QStringLiteral(" EST GARDÉE DANS « ") + CheminLisible(garde) + QStringLiteral(" ».");
}

QStringList RecupererFichiersCaches()
{
    QStringList dossiers{vm3Dir};
    const QFileInfo marque(vm3Dir + Marque);
    const bool marquee = marque.isFile() && !marque.isSymLink();
    if (marquee) {
        const QDir notes(vm3Dir + QStringLiteral("/notes"));
        for (const QString& livre : notes.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
            dossiers << notes.filePath(livre);
    }
    QStringList chemins;
    bool tousDevoiles = true;
    for (const QString& dossier : dossiers) {
        const QFileInfoList caches = QDir(dossier).entryInfoList(
            {QStringLiteral(".*") + Fin}, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
        for (const QFileInfo& cache : caches) {
            if (!cache.isFile() || cache.isSymLink() || cache.fileName().size() <= Fin.size() + 1)
                continue;
            const QString chemin = Devoiler(cache);
            tousDevoiles = tousDevoiles && chemin != cache.absoluteFilePath();
            chemins << CheminLisible(chemin);
        }
    }
    // One that stays hidden is named again at the next start.
    if (marquee && tousDevoiles)
        SupprimerFichierUtilisateur(marque.absoluteFilePath());
    return chemins;
}

QString MessageRecuperations(const QStringList& chemins)
{
    if (chemins.isEmpty())
        return QString();
    QString texte = chemins.size() == 1
        ? QStringLiteral("UN TEXTE QUI N'A PAS PU ÊTRE SAUVEGARDÉ À LA FIN DE LA DERNIÈRE EXÉCUTION EST GARDÉ À PART !")
        : QStringLiteral("DES TEXTES QUI N'ONT PAS PU ÊTRE SAUVEGARDÉS À LA FIN DE LA DERNIÈRE EXÉCUTION SONT GARDÉS "
                         "À PART !");
    texte += chemins.size() == 1 ? QStringLiteral("<br>Il se trouve dans :") : QStringLiteral("<br>Ils se trouvent dans :");
    for (const QString& chemin : chemins)
        texte += QStringLiteral("<br>« ") + chemin.toHtmlEscaped() + QStringLiteral(" »");
    return texte;
}

} // namespace note

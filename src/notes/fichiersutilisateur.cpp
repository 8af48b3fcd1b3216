#include "notes/fichiersutilisateur.h"

#include "runtime/signaux.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace note {

namespace {

// Nothing of that name, or a regular file that is not a link.
bool PlaceEcrivable(const QFileInfo& info)
{
    if (info.isSymLink())
        return false;
    return !info.exists() || info.isFile();
}

} // namespace

QByteArray LireFichierUtilisateur(const QString& chemin, EtatFichier& etat)
{
    const QFileInfo info(chemin);
    if (!info.exists() && !info.isSymLink()) {
        etat = EtatFichier::Absent;
        return QByteArray();
    }
    etat = EtatFichier::Illisible;
    // isFile() looks through a link: a link to a regular file may be read.
    if (!info.isFile())
        return QByteArray();
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray contenu = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        return QByteArray();
    if (contenu.isNull())
        contenu = QByteArray("");
    etat = EtatFichier::Lu;
    return contenu;
}

bool EcrireFichierUtilisateur(const QString& chemin, const QByteArray& octets)
{
    if (!PlaceEcrivable(QFileInfo(chemin)))
        return false;
    // A tool ended by a signal meanwhile ends once the file is in place,
    // leaving no temporary file beside it.
    const outils::EcritureUtilisateur ecriture;
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile buffers: a write that fails on a full disk may only show in
    // the flush, and commit() would rename the cut file all the same.
    if (fichier.write(octets) != octets.size() || !fichier.flush()) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit();
}

bool SupprimerFichierUtilisateur(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (!PlaceEcrivable(info))
        return false;
    return QFile::remove(chemin);
}

QString RaisonEcritureImpossible(const QString& chemin, qint64 taille)
{
    const QFileInfo info(chemin);
    if (info.isSymLink())
        return QStringLiteral("un lien symbolique est à sa place, qui n'est pas suivi");
    if (info.exists() && !info.isFile())
        return QStringLiteral("ce n'est pas un fichier ordinaire");
    const QByteArray dossier = QFile::encodeName(info.absolutePath());
    struct stat etat;
    if (::stat(dossier.constData(), &etat) != 0 || !S_ISDIR(etat.st_mode))
        return QStringLiteral("son dossier n'existe pas et ne peut pas être créé");
    if (::access(dossier.constData(), W_OK) != 0) {
        return errno == EROFS ? QStringLiteral("le disque est en lecture seule")
                              : QStringLiteral("son dossier est protégé en écriture");
    }
    rlimit limite;
    if (::getrlimit(RLIMIT_FSIZE, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY
        && rlim_t(qMax<qint64>(taille, 0)) > limite.rlim_cur)
        return QStringLiteral("la taille permise aux fichiers est dépassée");
    // The temporary file beside it needs its own blocks: a few more than
    // the bytes.
    struct statvfs disque;
    if (::statvfs(dossier.constData(), &disque) == 0
        && qint64(disque.f_bavail) * qint64(disque.f_frsize) < taille + 65536)
        return QStringLiteral("le disque est plein");
    return QStringLiteral("l'écriture a échoué");
}

QString CheminLisible(const QString& chemin)
{
    return QDir::toNativeSeparators(QDir::cleanPath(chemin));
}

QString ProblemeFichier(const QString& chemin, const QString& raison)
{
    return QStringLiteral("« ") + CheminLisible(chemin) + QStringLiteral(" » : ") + raison;
}

} // namespace note

#include "app/verrou.h"

#include "runtime/globals.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// Long enough for a starting copy to have written its name into the lock
// file it has just made.
constexpr qint64 DelaiVerrouSansProprietaire = 10 * 1000;

} // namespace

QString CheminVerrouRessources()
{
    return resDir + QStringLiteral("/.verrou");
}

EtatVerrou PrendreVerrouRessources(QLockFile& verrou)
{
    // By default a lock older than 30 seconds counts as abandoned, which
    // would let a second copy in beside one that has run a minute. A lock
    // whose copy no longer runs is still taken over: QLockFile checks the
    // process named in the file.
    verrou.setStaleLockTime(0);
    if (verrou.tryLock(0))
        return EtatVerrou::Pris;
    if (verrou.error() != QLockFile::LockFailedError)
        return EtatVerrou::Impossible;
    // A lock file that names no process (a copy killed between making it
    // and writing it) would otherwise bar every later start.
    qint64 pid = 0;
    QString hote, application;
    const QFileInfo info(CheminVerrouRessources());
    if (!verrou.getLockInfo(&pid, &hote, &application) && info.isFile() && !info.isSymLink()
        && info.lastModified().msecsTo(QDateTime::currentDateTime()) > DelaiVerrouSansProprietaire) {
        verrou.removeStaleLockFile();
        if (verrou.tryLock(0))
            return EtatVerrou::Pris;
    }
    return EtatVerrou::DejaOuvert;
}

QString MessageDejaOuvert()
{
    return QStringLiteral("VERBARIUM 3 EST DÉJÀ OUVERT !");
}

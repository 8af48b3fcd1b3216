#include "notes/fichiersutilisateur.h"

#include "runtime/signaux.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

} // namespace note

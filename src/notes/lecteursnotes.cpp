#include "notes/lecteursnotes.h"

#include "app/globals.h"
#include "model/livres.h"

#include <QFile>

namespace {

QByteArray LireFichierChapitre(const QString& dossier, int livre, int chapitre)
{
    QFile fichier(vm3Dir + dossier + data::NomFichierChapitre(livre, chapitre));
    if (!fichier.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray contenu = fichier.readAll();
    // An empty file (the last note of a chapter deleted) counts as no file.
    if (contenu.isEmpty())
        return QByteArray();
    return contenu;
}

} // namespace

namespace data {

QByteArray LireChapitreNote(int livre, int chapitre)
{
    return LireFichierChapitre(QStringLiteral("/notes/"), livre, chapitre);
}

QByteArray LireChapitreMarque(int livre, int chapitre)
{
    return LireFichierChapitre(QStringLiteral("/marques/"), livre, chapitre);
}

} // namespace data

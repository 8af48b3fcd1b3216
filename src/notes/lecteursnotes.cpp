#include "notes/lecteursnotes.h"

#include "app/globals.h"
#include "model/livres.h"
#include "notes/fichiersutilisateur.h"

namespace {

QByteArray LireFichierChapitre(const QString& dossier, int livre, int chapitre)
{
    note::EtatFichier etat;
    const QByteArray contenu =
        note::LireFichierUtilisateur(vm3Dir + dossier + data::NomFichierChapitre(livre, chapitre), etat);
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

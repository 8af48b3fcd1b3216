#include "desktop/absences.h"

#include "library/catalogue_livres.h"
#include "model/catalogues.h"

#include <QFileInfo>

namespace bureau {

namespace {

QString Guillemets(const QString& nom)
{
    return QStringLiteral("« ") + nom + QStringLiteral(" »");
}

} // namespace

QString AbsenceBook(int livre)
{
    if (data::BookDisponible(livre))
        return QString();
    return QStringLiteral("Livre non installé : ") + Guillemets(data::NomBook(livre));
}

QString AbsenceBooks(int premier, int dernier, const QString& collection)
{
    for (int n = premier; n <= dernier; ++n) {
        if (data::BookDisponible(n))
            return QString();
    }
    return QStringLiteral("Livres non installés : ") + Guillemets(collection);
}

QString AbsenceVersions()
{
    return data::VersionInstallee(1) ? QString() : QStringLiteral("Aucune bible installée");
}

QString AbsenceCommentaires()
{
    return data::CommentaireInstalle(1) ? QString() : QStringLiteral("Aucun commentaire installé");
}

QString AbsenceDictionnaires()
{
    return data::DictionnaireInstalle(1) ? QString() : QStringLiteral("Aucun dictionnaire installé");
}

QString AbsenceVersionsOuCommentaires()
{
    const QString versions = AbsenceVersions();
    return !versions.isEmpty() ? versions : AbsenceCommentaires();
}

QString AbsenceCommentaire(int commentaire)
{
    if (data::CommentaireDisponible(commentaire))
        return QString();
    return QStringLiteral("Module non installé : ") + Guillemets(data::NomCommentaire(commentaire));
}

QString AbsenceEnregistrements(const QStringList& fichiers, const QString& lieu)
{
    for (const QString& fichier : fichiers) {
        if (QFileInfo(fichier).isFile())
            return QString();
    }
    return (fichiers.size() == 1 ? QStringLiteral("Enregistrement non installé : ")
                                 : QStringLiteral("Aucun enregistrement installé : "))
        + lieu;
}

} // namespace bureau

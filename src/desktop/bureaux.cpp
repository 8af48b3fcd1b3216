#include "desktop/bureaux.h"

#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "desktop/restauration.h"
#include "runtime/signaux.h"
#include "tools/fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace bureau {

namespace {

const QByteArray marqueur("<fenetre>");
const QLatin1String suffixe(".dkt");

} // namespace

QStringList ListeBureaux(const QString& dossier)
{
    const QFileInfoList entrees = QDir(dossier).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    QStringList noms;
    for (const QFileInfo& info : entrees) {
        const QString nom = info.fileName();
        if (nom.startsWith(QLatin1Char('.')) || !nom.endsWith(suffixe) || !info.isFile())
            continue;
        noms << nom;
    }
    TrierCommeLeDossier(noms);
    QStringList libelles;
    for (const QString& nom : noms.mid(0, NombreBureauxMax))
        libelles << nom.left(nom.size() - suffixe.size());
    return libelles;
}

QList<QByteArray> DecouperBureau(const QByteArray& contenu)
{
    QList<QByteArray> enregistrements;
    int debut = contenu.indexOf(marqueur);
    while (debut >= 0) {
        const int suivant = contenu.indexOf(marqueur, debut + marqueur.size());
        const int fin = suivant >= 0 ? suivant : contenu.size();
        enregistrements << contenu.mid(debut, fin - debut);
        debut = suivant;
    }
    return enregistrements;
}

LectureBureau LireBureau(const QString& chemin)
{
    LectureBureau lecture;
    const QFileInfo info(chemin);
    if (chemin.isEmpty() || !info.exists()) {
        lecture.etat = EtatBureau::Introuvable;
        return lecture;
    }
    // A folder, a device or a pipe is no desktop, and a pipe could keep the
    // program waiting for ever.
    if (!info.isFile()) {
        lecture.etat = EtatBureau::Illisible;
        return lecture;
    }
    if (info.size() > TailleBureauMax) {
        lecture.etat = EtatBureau::TropGrand;
        return lecture;
    }
    // Opened without waiting and checked once open: something else may
    // have taken the name since it was looked at.
    QFile fichier;
    if (!outils::OuvrirFichierRegulier(fichier, chemin, QIODevice::ReadOnly, outils::Lien::Suivi)) {
        lecture.etat = EtatBureau::Illisible;
        return lecture;
    }
    const QByteArray contenu = fichier.read(TailleBureauMax + 1);
    if (fichier.error() != QFileDevice::NoError) {
        lecture.etat = EtatBureau::Illisible;
        return lecture;
    }
    if (contenu.size() > TailleBureauMax) {
        lecture.etat = EtatBureau::TropGrand;
        return lecture;
    }
    if (contenu.isEmpty()) {
        lecture.etat = EtatBureau::Vide;
        return lecture;
    }
    // A record of no known kind opens nothing: only the others count.
    for (const QByteArray& e : DecouperBureau(contenu)) {
        if (!Description(GenreEnregistrement(e)))
            continue;
        if (lecture.enregistrements.size() < FenetresBureauMax)
            lecture.enregistrements << e;
        else
            ++lecture.laisses;
    }
    lecture.etat = lecture.enregistrements.isEmpty() ? EtatBureau::SansFenetre : EtatBureau::Lisible;
    return lecture;
}

QString NomBureau(const QString& chemin)
{
    return QStringLiteral("<i>") + QFileInfo(chemin).fileName().toHtmlEscaped() + QStringLiteral("</i>");
}

QString MessageBureau(EtatBureau etat, const QString& chemin)
{
    const QString nom = NomBureau(chemin);
    switch (etat) {
    case EtatBureau::Lisible:
        return QString();
    case EtatBureau::Introuvable:
        return QStringLiteral("Le bureau %1 est introuvable !").arg(nom);
    case EtatBureau::Illisible:
        return QStringLiteral("Le bureau %1 ne peut pas être lu !").arg(nom);
    case EtatBureau::Vide:
        return QStringLiteral("Le bureau %1 est vide !").arg(nom);
    case EtatBureau::TropGrand:
        return QStringLiteral("Le fichier %1 est trop grand pour être un bureau !").arg(nom);
    case EtatBureau::SansFenetre:
        return QStringLiteral("Le bureau %1 ne contient aucune fenêtre !").arg(nom);
    }
    return QString();
}

QString MessageFenetresLaissees(int laisses, const QString& chemin)
{
    return QStringLiteral("Le bureau %1 contient trop de fenêtres : les %2 premières ont été ouvertes, "
                          "%3 laissée(s) de côté !")
        .arg(NomBureau(chemin))
        .arg(FenetresBureauMax)
        .arg(laisses);
}

void OuvrirEnregistrements(const QList<QByteArray>& enregistrements, QStringList* messages)
{
    for (const QByteArray& enregistrement : enregistrements) {
        if (outils::ArretEnAttente())
            return;
        AfficherFichier(enregistrement, messages);
    }
}

LectureBureau RestaurerDesktop(const QString& chemin, const std::function<void()>& avant)
{
    LectureBureau lecture = LireBureau(chemin);
    if (lecture.etat != EtatBureau::Lisible)
        return lecture;
    if (avant)
        avant();
    OuvrirEnregistrements(lecture.enregistrements, &lecture.messages);
    EcrireEnregistrementsFenetres();
    lecture.enregistrements.clear();
    return lecture;
}

bool BureauSupprimable(const QString& chemin, const QString& dossier)
{
    if (chemin.isEmpty() || dossier.isEmpty())
        return false;
    const QFileInfo info(chemin);
    if (info.isSymLink() || !info.isFile() || !info.fileName().endsWith(suffixe))
        return false;
    // The folder that holds the file, compared with the user data folder
    // once both are resolved: "vm3/../vm3/x.dkt" is in it, a file of a
    // sub-folder or of a folder linked elsewhere is not.
    const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
    const QString racine = QFileInfo(dossier).canonicalFilePath();
    return !parent.isEmpty() && parent == racine;
}

bool SupprimerBureau(const QString& chemin, const QString& dossier)
{
    return BureauSupprimable(chemin, dossier) && QFile::remove(chemin);
}

} // namespace bureau

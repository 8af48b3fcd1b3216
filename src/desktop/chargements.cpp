#include "desktop/chargements.h"

#include "modules/conteneur.h"
#include "runtime/globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bureau {

namespace {

bool differe = false;

// What the watch thread shares with the main thread, under `verrou`.
struct Etat {
    QMutex verrou;
    // The resources folder whose markers' folder was looked at in this run
    // (a link in its place taken away): markers are made and removed only
    // there.
    QString pretPour;
    // The windows whose page is present; those whose marker a load (or a
    // page held back) needs; those whose marker a freeze made.
    QSet<int> presentes;
    QSet<int> chargees;
    QSet<int> gelees;
};

// Never destroyed: a window may go, and the watch thread look, while the
// program ends.
Etat& LEtat()
{
    static auto* etat = new Etat;
    return *etat;
}

QString Dossier()
{
    return resDir + QStringLiteral("/.chargements");
}

// The folder, made when missing; something else at its name (a link, a
// file) is taken away first, the link itself and never what it leads to.
bool PreparerDossier(const QString& dossier = Dossier())
{
    const QFileInfo info(dossier);
    if (info.isDir() && !info.isSymLink())
        return true;
    if (info.isSymLink() || info.exists())
        QFile::remove(dossier);
    return QDir().mkdir(dossier);
}

// An empty file at `chemin`, not through a link and never waiting on a
// FIFO; one already there is kept.
bool Toucher(const QString& chemin)
{
    const QByteArray nom = QFile::encodeName(chemin);
    const int f = ::open(nom.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (f < 0)
        return false;
    struct stat etat;
    const bool ordinaire = ::fstat(f, &etat) == 0 && S_ISREG(etat.st_mode);
    ::close(f);
    return ordinaire;
}

// The marker of window `numero` in the markers' folder of `ressources`, made
// (the folder made again should it go).
void Marquer(const QString& ressources, int numero)
{
    const QString dossier = ressources + QStringLiteral("/.chargements");
    const QString chemin = dossier + QLatin1Char('/') + QString::number(numero);
    if (Toucher(chemin))
        return;
    if (errno == ENOENT && PreparerDossier(dossier) && Toucher(chemin))
        return;
    // A link or anything else at the marker's name goes.
    ::unlink(QFile::encodeName(chemin).constData());
    Toucher(chemin);
}

void Effacer(const QString& ressources, int numero)
{
    ::unlink(QFile::encodeName(ressources + QStringLiteral("/.chargements/") + QString::number(numero)).constData());
}

} // namespace

void MarquerChargement(int numero)
{
    if (numero <= 0)
        return;
    Etat& e = LEtat();
    const QMutexLocker garde(&e.verrou);
    // The folder is looked at once a run (a link in its place is never
    // followed), and made again should it go.
    if (e.pretPour != resDir) {
        if (!PreparerDossier())
            return;
        e.pretPour = resDir;
        e.presentes.clear();
        e.chargees.clear();
        e.gelees.clear();
    }
    e.presentes.insert(numero);
    e.chargees.insert(numero);
    Marquer(e.pretPour, numero);
}

void EffacerMarqueChargement(int numero)
{
    Etat& e = LEtat();
    const QMutexLocker garde(&e.verrou);
    e.chargees.remove(numero);
    // Never through a link in the folder's place: a marker is removed only
    // where one was made.
    if (numero > 0 && e.pretPour == resDir && !e.gelees.contains(numero))
        Effacer(e.pretPour, numero);
}

void OublierPage(int numero)
{
    Etat& e = LEtat();
    const QMutexLocker garde(&e.verrou);
    e.presentes.remove(numero);
    e.chargees.remove(numero);
    e.gelees.remove(numero);
    if (numero > 0 && e.pretPour == resDir)
        Effacer(e.pretPour, numero);
}

void MarquerPagesPresentes()
{
    Etat& e = LEtat();
    const QMutexLocker garde(&e.verrou);
    if (e.pretPour.isEmpty())
        return;
    for (const int numero : qAsConst(e.presentes)) {
        if (e.gelees.contains(numero))
            continue;
        e.gelees.insert(numero);
        if (!e.chargees.contains(numero))
            Marquer(e.pretPour, numero);
    }
}

void FinGel()
{
    Etat& e = LEtat();
    const QMutexLocker garde(&e.verrou);
    for (const int numero : qAsConst(e.gelees)) {
        if (!e.chargees.contains(numero))
            Effacer(e.pretPour, numero);
    }
    e.gelees.clear();
}

void EffacerMarquesChargement()
{
    Etat& e = LEtat();
    const QMutexLocker garde(&e.verrou);
    // What follows a normal exit holds nothing back, even should the
    // program stop answering on its way out.
    e.presentes.clear();
    e.chargees.clear();
    e.gelees.clear();
    chargements::Vider();
    const QFileInfo info(Dossier());
    if (info.isDir() && !info.isSymLink())
        QDir().rmdir(Dossier());
}

bool ChargementDiffere()
{
    return differe;
}

namespace chargements {

namespace {

// The record's name less ".xml": a window number or a name the restore
// gave; nothing else.
QString Souche(const QString& nomEnregistrement)
{
    if (!nomEnregistrement.endsWith(QLatin1String(".xml")) || !outils::NomSimple(nomEnregistrement))
        return QString();
    const QString souche = nomEnregistrement.left(nomEnregistrement.size() - 4);
    return outils::NomSimple(souche) ? souche : QString();
}

} // namespace

QString Marque(const QString& nomEnregistrement)
{
    const QString souche = Souche(nomEnregistrement);
    return souche.isEmpty() ? QString() : Dossier() + QLatin1Char('/') + souche;
}

QString MarqueMiseDeCote(const QString& dossier, const QString& nomEnregistrement)
{
    const QString souche = Souche(nomEnregistrement);
    return souche.isEmpty() ? QString() : dossier + QLatin1Char('/') + souche + QStringLiteral(".chargement");
}

bool Creer(const QString& chemin)
{
    if (chemin.isEmpty())
        return false;
    if (chemin.startsWith(Dossier() + QLatin1Char('/')) && !PreparerDossier())
        return false;
    return Toucher(chemin);
}

bool Existe(const QString& chemin)
{
    if (chemin.isEmpty())
        return false;
    const QFileInfo info(chemin);
    return info.isFile() && !info.isSymLink();
}

void Vider(const QStringList& garder)
{
    const QString dossier = Dossier();
    const QFileInfo info(dossier);
    if (!info.isDir() || info.isSymLink())
        return;
    QStringList gardees;
    for (const QString& nom : garder)
        gardees << Souche(nom);
    const QStringList noms =
        QDir(dossier).entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& nom : noms) {
        if (!gardees.contains(nom))
            ::unlink(QFile::encodeName(dossier + QLatin1Char('/') + nom).constData());
    }
}

Reprise::Reprise(bool d) : avant(differe)
{
    differe = d;
}

Reprise::~Reprise()
{
    differe = avant;
}

} // namespace chargements

} // namespace bureau

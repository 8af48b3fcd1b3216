#include "tools/fichiers.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace outils {

void IgnorerLimiteTailleFichiers()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

namespace {

const QStringList suffixesHTML = {QStringLiteral(".htm"), QStringLiteral(".html"),
                                  QStringLiteral(".xhtml")};
const QStringList suffixesXMLHTML = {QStringLiteral(".htm"), QStringLiteral(".html"),
                                     QStringLiteral(".xhtml"), QStringLiteral(".xml")};

bool FinitPar(const QString& nom, const QStringList& suffixes)
{
    for (const QString& s : suffixes)
        if (nom.endsWith(s, Qt::CaseSensitive))
            return true;
    return false;
}

// The folder's entries in the order of their names, as the folder sorts
// them (by name, case ignored), each name taken composed: some systems save
// an accented name decomposed ("E" and U+0301), which would otherwise come
// before every other name of its letter ("ÉPHOD" before "ÉGLISE"), while
// the compiler stores it composed. Names alike keep the folder's order.
QFileInfoList ParNomCompose(QFileInfoList entrees)
{
    QVector<QString> cles;
    cles.reserve(entrees.size());
    for (const QFileInfo& e : entrees)
        cles.append(e.fileName().normalized(QString::NormalizationForm_C).toLower());
    QVector<int> ordre(entrees.size());
    for (int i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(), [&cles](int a, int b) { return cles.at(a).compare(cles.at(b)) < 0; });
    QFileInfoList triees;
    triees.reserve(entrees.size());
    for (const int i : ordre)
        triees.append(entrees.at(i));
    return triees;
}

void Lister(const QString& dossier, const std::function<bool(const QFileInfo&)>& retenir, QStringList& fichiers,
            QSet<QString>& visites)
{
    const QString canonique = QFileInfo(dossier).canonicalFilePath();
    if (!canonique.isEmpty()) {
        if (visites.contains(canonique))
            return;
        visites.insert(canonique);
    }
    for (const QFileInfo& e : ParNomCompose(QDir(dossier).entryInfoList())) {
        const QString nom = e.fileName();
        if (e.isFile()) {
            if (retenir(e))
                fichiers.append(e.filePath());
        } else if (e.isDir() && nom != QLatin1String(".") && nom != QLatin1String("..")) {
            Lister(e.filePath(), retenir, fichiers, visites);
        }
    }
}

} // namespace

void ListeFichiersHTMLDossier(const QString& dossier, QStringList& fichiers)
{
    ListerDossier(
        dossier, [](const QFileInfo& e) { return FinitPar(e.fileName(), suffixesHTML); }, fichiers);
}

void ListerDossier(const QString& dossier, const std::function<bool(const QFileInfo&)>& retenir,
                   QStringList& fichiers)
{
    const QFileInfoList entrees = QDir(dossier).entryInfoList();
    for (const QFileInfo& e : entrees)
        if (e.isFile() && retenir(e))
            fichiers.append(e.filePath());
}

void ListeFichiersHTML(const QString& dossier, QStringList& fichiers)
{
    ListerArbre(
        dossier, [](const QFileInfo& e) { return FinitPar(e.fileName(), suffixesHTML); }, fichiers);
}

void ListeFichiersXMLHTML(const QString& dossier, QStringList& fichiers)
{
    ListerArbre(
        dossier, [](const QFileInfo& e) { return FinitPar(e.fileName(), suffixesXMLHTML); }, fichiers);
}

void ListerArbre(const QString& dossier, const std::function<bool(const QFileInfo&)>& retenir,
                 QStringList& fichiers)
{
    QSet<QString> visites;
    Lister(dossier, retenir, fichiers, visites);
}

bool ValiderEcriture(QSaveFile& fichier)
{
    // QSaveFile::commit() renames even when its closing flush failed: the
    // flush is made and checked here, while the old file can still stay.
    if (!fichier.flush() || fichier.error() != QFileDevice::NoError) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit();
}

bool EcrireFichierSur(const QString& chemin, const QByteArray& octets)
{
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    if (fichier.write(octets) != octets.size()) {
        fichier.cancelWriting();
        return false;
    }
    return ValiderEcriture(fichier);
}

namespace {

// What stands at `chemin`: 1 a regular file, 0 nothing, -1 anything else
// (with `lien` Refuse a symbolic link is itself anything else).
int Nature(const QByteArray& chemin, Lien lien)
{
    struct stat etat;
    const int r = lien == Lien::Suivi ? ::stat(chemin.constData(), &etat) : ::lstat(chemin.constData(), &etat);
    if (r != 0)
        return errno == ENOENT ? 0 : -1;
    return S_ISREG(etat.st_mode) ? 1 : -1;
}

} // namespace

bool OuvrirFichierRegulier(QFile& fichier, const QString& chemin, QIODevice::OpenMode mode, Lien lien)
{
    if (chemin.isEmpty())
        return false;
    const QByteArray nom = QFile::encodeName(chemin);
    const bool ecriture = mode & QIODevice::WriteOnly;
    const int nature = Nature(nom, lien);
    if (nature < 0 || (nature == 0 && !ecriture))
        return false;
    // The test above keeps special files from being opened at all; the
    // flags and the check of the open file close the gap in which
    // something else could take the name.
    int drapeaux = (ecriture ? O_RDWR | O_CREAT : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
    if (lien == Lien::Refuse)
        drapeaux |= O_NOFOLLOW;
    const int fd = ::open(nom.constData(), drapeaux, 0666);
    if (fd < 0)
        return false;
    struct stat etat;
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)
        || !fichier.open(fd, (ecriture ? QIODevice::ReadWrite : QIODevice::ReadOnly) | (mode & QIODevice::Unbuffered),
                         QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool EcrireTout(int fd, const QByteArray& octets)
{
    const char* p = octets.constData();
    qint64 reste = octets.size();
    while (reste > 0) {
        const ssize_t n = ::write(fd, p, size_t(reste));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        reste -= n;
    }
    return true;
}

namespace {

// Synchro::Cache: a hidden temporary name beside the file (no listing of
// the folder takes it), made new (never a file or a link already there),
// written, closed and renamed.
bool RemplacerSansSynchro(const QString& chemin, const QByteArray& octets)
{
    const QFileInfo info(chemin);
    const QString debut = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.');
    QByteArray temporaire;
    int fd = -1;
    for (int essai = 0; essai < 100 && fd < 0; ++essai) {
        temporaire = QFile::encodeName(debut + QString::number(QRandomGenerator::global()->generate(), 36)
                                       + QStringLiteral(".tmp"));
        fd = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool ecrit = EcrireTout(fd, octets);
    ecrit = ::close(fd) == 0 && ecrit;
    if (ecrit && ::rename(temporaire.constData(), QFile::encodeName(chemin).constData()) == 0)
        return true;
    ::unlink(temporaire.constData());
    return false;
}

} // namespace

bool EcrireFichierRegulier(const QString& chemin, const QByteArray& octets, Synchro synchro)
{
    if (chemin.isEmpty() || Nature(QFile::encodeName(chemin), Lien::Refuse) < 0)
        return false;
    return synchro == Synchro::Disque ? EcrireFichierSur(chemin, octets) : RemplacerSansSynchro(chemin, octets);
}

QString NomFichierNumero(int numero)
{
    return QStringLiteral("%1.html").arg(numero, 3, 10, QLatin1Char('0'));
}

QString CheminRelatif(const QString& chemin, const QString& dossier)
{
    return chemin.mid(dossier.length() + 1);
}

} // namespace outils

#include "tools/fichiers.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace outils {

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

void Lister(const QString& dossier, const std::function<bool(const QFileInfo&)>& retenir, QStringList& fichiers,
            QSet<QString>& visites)
{
    const QString canonique = QFileInfo(dossier).canonicalFilePath();
    if (!canonique.isEmpty()) {
        if (visites.contains(canonique))
            return;
        visites.insert(canonique);
    }
    const QFileInfoList entrees = QDir(dossier).entryInfoList();
    for (const QFileInfo& e : entrees) {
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

bool EcrireFichierSur(const QString& chemin, const QByteArray& octets)
{
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    if (fichier.write(octets) != octets.size()) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit();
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

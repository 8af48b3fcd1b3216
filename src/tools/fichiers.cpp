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

// Links to folders are followed; `visites` holds the canonical paths of the
// folders already listed, so that a link leading back into the tree cannot
// make the listing run forever.
void ListerArbre(const QString& dossier, const QStringList& suffixes, QStringList& fichiers,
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
            if (FinitPar(nom, suffixes))
                fichiers.append(e.filePath());
        } else if (e.isDir() && nom != QLatin1String(".") && nom != QLatin1String("..")) {
            ListerArbre(e.filePath(), suffixes, fichiers, visites);
        }
    }
}

} // namespace

void ListeFichiersHTMLDossier(const QString& dossier, QStringList& fichiers)
{
    const QFileInfoList entrees = QDir(dossier).entryInfoList();
    for (const QFileInfo& e : entrees)
        if (e.isFile() && FinitPar(e.fileName(), suffixesHTML))
            fichiers.append(e.filePath());
}

void ListeFichiersHTML(const QString& dossier, QStringList& fichiers)
{
    QSet<QString> visites;
    ListerArbre(dossier, suffixesHTML, fichiers, visites);
}

void ListeFichiersXMLHTML(const QString& dossier, QStringList& fichiers)
{
    QSet<QString> visites;
    ListerArbre(dossier, suffixesXMLHTML, fichiers, visites);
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

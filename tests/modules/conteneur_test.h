#pragma once
// Test helper: containers laid out by hand, line by line, so that the
// readers are checked against the format itself rather than against our
// own writer.

#include "modules/conteneur.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QList>
#include <QPair>
#include <QString>

#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Entrees = QList<QPair<QByteArray, QByteArray>>;

QByteArray Conteneur(const Entrees& entrees, const QByteArray& racine = "dictionary")
{
    QByteArray c = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + racine + ">\n<files>\n";
    c += "<number>" + QByteArray::number(entrees.size()) + "</number>\n";
    QList<int> adresses;
    for (const auto& e : entrees) {
        adresses.append(c.size());
        c += "<file>\n<size>" + QByteArray::number(e.second.size()) + "</size>\n<data>" + e.second + "</data>\n</file>\n";
    }
    const int premiere = entrees.isEmpty() ? 0 : adresses.first();
    const int fin = entrees.isEmpty() ? 0 : c.size();
    c += "</files>\n<toc>\n";
    const int toc = c.size();
    for (int i = 0; i < entrees.size(); ++i)
        c += "<input><name>" + entrees[i].first + "</name><addr>" + QByteArray::number(adresses[i]) + "</addr></input>\n";
    const int tailleToc = c.size() - toc;
    c += "</toc>\n<addresses>\n<files><addr>" + QByteArray::number(premiere) + "</addr><size>"
        + QByteArray::number(fin - premiere) + "</size></files>\n<toc><addr>" + QByteArray::number(toc)
        + "</addr><size>" + QByteArray::number(tailleToc) + "</size></toc>\n</addresses>\n</" + racine + ">";
    return c;
}

// Reads one entry of an open container the way every reader does: the
// table of contents, the entry's address, the entry. Null when it fails.
inline QByteArray LireEntree(QIODevice& conteneur, const QByteArray& nom)
{
    qint64 adresse = 0, taille = 0;
    data::AdresseTOC(conteneur, adresse, taille);
    if (taille == 0)
        return QByteArray();
    const qint64 a = data::AdresseFichier(conteneur, nom, adresse, taille);
    if (a <= 0)
        return QByteArray();
    return data::LireFichier(conteneur, a);
}

// Writes `octets` over the file where it stands, as cp does: the same file
// (the same inode) emptied, then written in pieces of `morceau` bytes, the
// processor offered to a reader between two pieces.
inline bool Recrire(const QString& chemin, const QByteArray& octets, int morceau = 1 << 20)
{
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_WRONLY | O_TRUNC);
    if (fd < 0)
        return false;
    bool fait = true;
    for (int p = 0; p < octets.size() && fait; p += morceau) {
        const int n = qMin(morceau, octets.size() - p);
        fait = ::write(fd, octets.constData() + p, size_t(n)) == n;
        if (morceau < octets.size())
            std::this_thread::yield();
    }
    return ::close(fd) == 0 && fait;
}

} // namespace

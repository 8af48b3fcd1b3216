#pragma once
// Test helper: Bible containers with a word index, laid out by hand line by
// line, so that the index reader is checked against the format itself.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace {

// The verse code of book, chapter, verse.
inline QByteArray Code(int livre, int chapitre, int verset)
{
    static const char alphabet[] = "+/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const int v = livre * 65536 + chapitre * 256 + verset;
    const char code[4] = {alphabet[v / 262144 % 64], alphabet[v / 4096 % 64], alphabet[v / 64 % 64], alphabet[v % 64]};
    return QByteArray(code, 4);
}

using MotsIndex = QList<QPair<QByteArray, QByteArray>>;  // word, codes

struct ConteneurIndex {
    QByteArray octets;
    qint64 adresseMots = 0, tailleMots = 0;
    qint64 adresseIndex = 0, tailleIndex = 0;
};

// A container holding `entrees` (name, bytes) and the word index of `mots`
// (already in index order); one directory entry per first character.
ConteneurIndex ConstruireConteneur(const MotsIndex& mots, const QList<QPair<QByteArray, QByteArray>>& entrees = {})
{
    ConteneurIndex c;
    QByteArray& o = c.octets;
    o = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<bible>\n<files>\n<number>"
        + QByteArray::number(entrees.size()) + "</number>\n";
    QList<int> adresses;
    for (const auto& e : entrees) {
        adresses.append(o.size());
        o += "<file>\n<size>" + QByteArray::number(e.second.size()) + "</size>\n<data>" + e.second + "</data>\n</file>\n";
    }
    o += "</files>\n<toc>\n";
    const int toc = o.size();
    for (int i = 0; i < entrees.size(); ++i)
        o += "<input><name>" + entrees[i].first + "</name><addr>" + QByteArray::number(adresses[i]) + "</addr></input>\n";
    const int tailleToc = o.size() - toc;
    o += "</toc>\n";

    c.adresseMots = o.size();
    o += "<words>\n<nb>" + QByteArray::number(mots.size()) + "</nb>\n";
    QList<QPair<QByteArray, int>> blocs;  // letter, address
    for (const auto& m : mots) {
        const QByteArray lettre = QString::fromUtf8(m.first).left(1).toUtf8();
        if (blocs.isEmpty() || blocs.last().first != lettre)
            blocs.append({lettre, o.size()});
        o += "<n>" + m.first + "</n><r>" + m.second + "</r>\n";
    }
    const int finMots = o.size();
    o += "</words>\n";
    c.tailleMots = o.size() - c.adresseMots;
    c.adresseIndex = o.size();
    o += "<index>\n";
    for (int k = 0; k < blocs.size(); ++k) {
        const int fin = k + 1 < blocs.size() ? blocs[k + 1].second : finMots;
        o += "<name>" + blocs[k].first + "</name><addr>" + QByteArray::number(blocs[k].second) + "</addr><size>"
            + QByteArray::number(fin - blocs[k].second) + "</size>\n";
    }
    o += "</index>\n";
    c.tailleIndex = o.size() - c.adresseIndex;
    o += "<addresses>\n<toc><addr>" + QByteArray::number(toc) + "</addr><size>" + QByteArray::number(tailleToc)
        + "</size></toc>\n<words><addr>" + QByteArray::number(c.adresseMots) + "</addr><size>"
        + QByteArray::number(c.tailleMots) + "</size></words>\n<index><addr>" + QByteArray::number(c.adresseIndex)
        + "</addr><size>" + QByteArray::number(c.tailleIndex) + "</size></index>\n</addresses>\n</bible>";
    return c;
}

} // namespace

#pragma once
// Test helper, also used by the compile benchmark's check: the word list
// and directory sections of a Bible container written the slow, plain way,
// against which the compiler's fast index builder is compared byte for byte.

#include "modules/index.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Chapters as (module HTML, (book, chapter)); the sections are laid out
// from container address `origine`. Null when the chapters hold no word.
// The index as the word items give it, step by step: items of each
// chapter sorted with repeats dropped, all items sorted, grouped, written.
// The fast builder must produce exactly these bytes.
inline QByteArray IndexDeReference(const QList<QPair<QByteArray, QPair<int, int>>>& chapitres, qint64 origine)
{
    QStringList tous;
    for (const auto& c : chapitres) {
        QStringList items = outils::ListeMots(c.first, c.second.first, c.second.second);
        items.sort(Qt::CaseSensitive);
        QString precedent;
        for (int i = 0; i < items.size(); ++i) {
            if (i > 0 && items[i] == precedent)
                continue;
            precedent = items[i];
            tous.append(items[i]);
        }
    }
    if (tous.isEmpty())
        return QByteArray();
    tous.sort(Qt::CaseSensitive);
    QStringList mots, codes;
    outils::RegrouperReferences(tous, mots, codes);

    QByteArray s = "<words>\n<nb>" + QByteArray::number(mots.size()) + "</nb>\n";
    QList<QPair<QChar, qint64>> blocs;
    for (int k = 0; k < mots.size(); ++k) {
        const QChar c = mots[k][0];
        if (blocs.size() < 1023 && (k == 0 || c != blocs.last().first))
            blocs.append({c, origine + s.size()});
        s += "<n>" + mots[k].toUtf8() + "</n><r>" + codes[k].toUtf8() + "</r>\n";
    }
    const qint64 fin = origine + s.size();
    s += "</words>\n<index>\n";
    for (int b = 0; b < blocs.size(); ++b) {
        const qint64 suivant = b + 1 < blocs.size() ? blocs[b + 1].second : fin;
        s += "<name>" + QString(blocs[b].first).toUtf8() + "</name><addr>" + QByteArray::number(blocs[b].second)
            + "</addr><size>" + QByteArray::number(suivant - blocs[b].second) + "</size>\n";
    }
    s += "</index>\n";
    return s;
}

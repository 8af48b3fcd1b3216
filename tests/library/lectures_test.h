#pragma once
// Test helpers of the reading plan and the promises: chapters whose verses
// name themselves, and the Bibles the bundle ships.

#include "pages/pages_test.h"

#include <QtTest>

namespace essai {

// Chapter c of a book as module HTML: n verses whose text names them
// (" GEN1.1 ", " GEN1.2 "...).
inline QByteArray ChapitreNomme(const QByteArray& code, int c, int n)
{
    QByteArray t;
    for (int v = 1; v <= n; ++v)
        t += Verset(v, " " + code + QByteArray::number(c) + "." + QByteArray::number(v) + " ");
    return t;
}

// One data row per Bible of the bundle, in a column "bible".
inline void LignesBiblesLivrees()
{
    QTest::addColumn<QString>("bible");
    for (const char* b : {"KJV", "WEB", "RVA"})
        QTest::newRow(b) << QString::fromLatin1(b);
}

} // namespace essai

// Where a selection dialog goes when the reader picks another version: the
// same place when the version holds its book, else the nearest place the
// version holds, in canonical order.

#include "windows/reading/core/lieu.h"

#include <QtTest>

Q_DECLARE_METATYPE(lieu::Lieu)

namespace {

// Books held: every book but those of the ranges given.
QVector<int> Sans(std::initializer_list<QPair<int, int>> plages)
{
    QVector<int> livres(75, 1);
    for (const auto& p : plages) {
        for (int b = p.first; b <= p.second; ++b)
            livres[b] = 0;
    }
    return livres;
}

} // namespace

namespace lieu {
char* toString(const Lieu& l)
{
    return QTest::toString(QStringLiteral("%1 %2.%3").arg(l.livre).arg(l.chapitre).arg(l.verset));
}
} // namespace lieu

class TestLieu : public QObject
{
    Q_OBJECT

private slots:
    void proche_data()
    {
        QTest::addColumn<QVector<int>>("livres");
        QTest::addColumn<lieu::Lieu>("lieu");
        QTest::addColumn<lieu::Lieu>("attendu");
        const QVector<int> tout = Sans({});
        const QVector<int> sansDeutero = Sans({{40, 47}});
        const QVector<int> nt = Sans({{1, 47}});
        const QVector<int> at = Sans({{40, 74}});
        const QVector<int> evangiles = Sans({{1, 47}, {52, 74}});
        const QVector<int> psaumesNt = Sans({{1, 18}, {20, 47}});
        const QVector<int> sansLettre = Sans({{47, 47}});

        QTest::newRow("held book: the place stays") << sansDeutero << lieu::Lieu{51, 3, 16} << lieu::Lieu{51, 3, 16};
        QTest::newRow("every book held") << tout << lieu::Lieu{41, 3, 4} << lieu::Lieu{41, 3, 4};
        QTest::newRow("a short array holds the rest") << QVector<int>{0, 1} << lieu::Lieu{51, 3, 16}
                                                       << lieu::Lieu{51, 3, 16};
        QTest::newRow("chapter past the book") << tout << lieu::Lieu{39, 9, 2} << lieu::Lieu{39, 3, 2};
        QTest::newRow("verse past the chapter") << tout << lieu::Lieu{51, 3, 99} << lieu::Lieu{51, 3, 36};
        QTest::newRow("chapter 0") << tout << lieu::Lieu{51, 0, 0} << lieu::Lieu{51, 1, 1};
        // Tobit: Malachi is two books back, Matthew seven on.
        QTest::newRow("deuterocanonical book, the earlier one nearer")
            << sansDeutero << lieu::Lieu{41, 3, 4} << lieu::Lieu{39, 3, 24};
        // Wisdom: Malachi five back, Matthew four on.
        QTest::newRow("deuterocanonical book, the later one nearer")
            << sansDeutero << lieu::Lieu{44, 2, 1} << lieu::Lieu{48, 1, 1};
        // The Letter of Jeremiah, between Baruch and Matthew.
        QTest::newRow("a tie goes to the earlier book") << sansLettre << lieu::Lieu{47, 1, 5} << lieu::Lieu{46, 5, 9};
        QTest::newRow("Old Testament book, New Testament only") << nt << lieu::Lieu{19, 23, 1} << lieu::Lieu{48, 1, 1};
        QTest::newRow("New Testament book, Old Testament only") << at << lieu::Lieu{51, 3, 16} << lieu::Lieu{39, 3, 24};
        QTest::newRow("an epistle, the Gospels only") << evangiles << lieu::Lieu{66, 1, 1} << lieu::Lieu{51, 21, 25};
        QTest::newRow("Genesis, the Psalms and the New Testament")
            << psaumesNt << lieu::Lieu{1, 3, 1} << lieu::Lieu{19, 1, 1};
        QTest::newRow("no book") << nt << lieu::Lieu{0, 1, 1} << lieu::Lieu{48, 1, 1};
        QTest::newRow("a book out of the model") << at << lieu::Lieu{200, 4, 2} << lieu::Lieu{1, 1, 1};
        QTest::newRow("a version holding no book") << Sans({{1, 74}}) << lieu::Lieu{51, 3, 16} << lieu::Lieu{0, 1, 1};
    }
    void proche()
    {
        QFETCH(QVector<int>, livres);
        QFETCH(lieu::Lieu, lieu);
        QFETCH(lieu::Lieu, attendu);
        QCOMPARE(lieu::Proche(livres, lieu), attendu);
    }
};

QTEST_MAIN(TestLieu)
#include "tst_lieu.moc"

// Strong numbers: the number read from a field, its bounds and messages,
// the lexicon entry it names; and real entries of the shipped lexicon.

#include "windows/reference/core/strong.h"

#include "model/catalogues.h"
#include "pages/pagesentrees.h"
#include "runtime/globals.h"
#include "runtime/messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using strong::Langue;

// Registers Langue with the meta-type system so it can be a data column of the table test.
Q_DECLARE_METATYPE(Langue)

class TestStrong : public QObject
{
    Q_OBJECT
private slots:
    void numeros_data();
    void numeros();
    void lexiqueLivre_data();
    void lexiqueLivre();
};

void TestStrong::numeros_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<Langue>("langue");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("entree");

    // The message shared by every text whose number reads below 1: zero, a negative, letters and
    // an empty field all give it.
    const QString minimum = QStringLiteral("Le numéro Strong doit être supérieur ou égal à 1");
    // Bounds are inclusive: Hebrew up to 8853, Greek up to 5799; one past either gives a message
    // naming the language and its bound.
    QTest::newRow("hébreu 8853") << "8853" << Langue::Hebreu << QString() << QByteArray("H8853");
    QTest::newRow("hébreu 8854") << "8854" << Langue::Hebreu
                                 << "Le numéro Strong hébreu doit être inférieur ou égal à 8853" << QByteArray();
    QTest::newRow("grec 5799") << "5799" << Langue::Grec << QString() << QByteArray("G5799");
    QTest::newRow("grec 5800") << "5800" << Langue::Grec
                               << "Le numéro Strong grec doit être inférieur ou égal à 5799" << QByteArray();
    // A Greek number may exceed the Greek bound and still be Hebrew.
    QTest::newRow("hébreu 6000") << "6000" << Langue::Hebreu << QString() << QByteArray("H6000");
    QTest::newRow("zéro") << "0" << Langue::Hebreu << minimum << QByteArray();
    QTest::newRow("négatif") << "-3" << Langue::Grec << minimum << QByteArray();
    QTest::newRow("lettres") << "abc" << Langue::Hebreu << minimum << QByteArray();
    QTest::newRow("vide") << "" << Langue::Grec << minimum << QByteArray();
    // Leading blanks go, what follows the digits is ignored, leading zeros
    // are not written.
    QTest::newRow("blanc et lettre") << " 42x" << Langue::Hebreu << QString() << QByteArray("H42");
    QTest::newRow("zéros") << "007" << Langue::Grec << QString() << QByteArray("G7");
    // Fourteen digits must still report the Hebrew upper bound, not slip below 1 or into the valid
    // range.
    QTest::newRow("immense") << "99999999999999" << Langue::Hebreu
                             << "Le numéro Strong hébreu doit être inférieur ou égal à 8853" << QByteArray();
}

void TestStrong::numeros()
{
    QFETCH(QString, texte);
    QFETCH(Langue, langue);
    QFETCH(QString, message);
    QFETCH(QByteArray, entree);
    const int numero = strong::LireNumero(texte);
    QCOMPARE(strong::MessageNumero(numero, langue), message);
    // An entry is only defined for an accepted number: the language letter H or G followed by the
    // number without leading zeros, so 007 in Greek gives G7.
    if (message.isEmpty())
        QCOMPARE(strong::Entree(numero, langue), entree);
}

void TestStrong::lexiqueLivre_data()
{
    QTest::addColumn<QByteArray>("entree");
    QTest::addColumn<bool>("texte");
    // Real entries of the shipped lexicon, expected to give their text.
    QTest::newRow("H430") << QByteArray("H430") << true;
    QTest::newRow("G3056") << QByteArray("G3056") << true;
    QTest::newRow("H8674") << QByteArray("H8674") << true;
    QTest::newRow("G5624") << QByteArray("G5624") << true;
    // Within the dialog's bounds but past the lexicon's last entry: a page
    // that says the lexicon has no such entry.
    QTest::newRow("H8853") << QByteArray("H8853") << false;
    QTest::newRow("G5799") << QByteArray("G5799") << false;
}

void TestStrong::lexiqueLivre()
{
    // The lexicon the build ships.
    QFETCH(QByteArray, entree);
    QFETCH(bool, texte);
    // BUNDLE_RES_DIR is a macro set by the build; when the lexicon was not built the test is
    // skipped rather than failed.
    const QString lexique = QStringLiteral(BUNDLE_RES_DIR "/commentaires/STR.xml");
    if (!QFile::exists(lexique))
        QSKIP("the bundle's Strong lexicon is not built");
    QTemporaryDir dossier;
    // Lays out bin beside Resources/commentaires, the folders InitialiserDossiers is pointed at
    // through the bin path.
    QVERIFY(QDir().mkpath(dossier.path() + "/bin") && QDir().mkpath(dossier.path() + "/Resources/commentaires"));
    ReinitialiserGlobales();
    InitialiserDossiers(dossier.path() + "/bin");
    // A link at the lexicon's expected name lets the shipped file be read in place, without a
    // copy.
    QVERIFY(QFile::link(lexique, data::NomFichierCommentaire(strong::CommentaireStrong)));
    // Writes the glossary page for the entry into resDir as 1.html, read back below.
    QVERIFY(data::AfficherGlossaireCommentaire(strong::CommentaireStrong, entree, "1.html"));
    QFile page(resDir + "/1.html");
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QByteArray contenu = page.readAll();
    // Every entry, found or not, gets a title made of the entry and the lexicon's name.
    QVERIFY(contenu.contains("<title>" + entree + " (Lexique Strong)</title>"));
    // A found or a missing entry must both leave some text in the body.
    QVERIFY(!contenu.contains("<body>\n\n</body>"));
    const QString absente = QStringLiteral("<body>\n<p>Le commentaire « Lexique Strong » ne contient pas l'entrée « %1 ».</p>")
                                .arg(QString::fromUtf8(entree));
    // The page text passes through Typographier, so the expected sentence is formatted the same
    // way before the search; it appears exactly when no text is expected.
    QCOMPARE(contenu.contains(outils::Typographier(absente).toUtf8()), !texte);
}

QTEST_GUILESS_MAIN(TestStrong)
#include "tst_strong.moc"

// Every character of every shipped module and page is drawn by a font of
// the machine: no empty box where a letter should be. The web view sets a
// page in the first installed family its style sheet names and takes from
// the fonts that fontconfig offers each character that family lacks (the
// Hebrew accents of the World English Bible's notes from "Ezra SIL"), so
// a character shows as a box only when no font of the machine has it.
// The fonts come from Debian's packages that scripts/install-deps.sh
// installs. A control character or U+FFFD is no character of a text at
// all: some font may map it, it is a fault all the same.

#include "model/catalogues.h"
#include "modules/conteneur.h"
#include "modules/conteneur_interne.h"
#include "pages/feuillestyles.h"
#include "pages/listemodules.h"
#include "pages/pagessimples.h"
#include "runtime/globals.h"

#include "dossiers_test.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QMap>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {

// The text a page shows: what stands outside its tags, its character
// references read. A script's code counts too: its strings are written
// into the page.
QString TexteVu(const QByteArray& octets)
{
    const QString html = QString::fromUtf8(octets);
    QString texte;
    texte.reserve(html.size());
    for (int i = 0; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            const int fin = html.indexOf(QLatin1Char('>'), i);
            if (fin < 0)
                break;
            i = fin;
            texte += QLatin1Char(' ');
            continue;
        }
        if (c == QLatin1Char('&')) {
            const int fin = html.indexOf(QLatin1Char(';'), i);
            if (fin > i + 1 && fin - i <= 10) {
                const QString nom = html.mid(i + 1, fin - i - 1);
                uint u = 0;
                bool lu = false;
                if (nom.startsWith(QLatin1String("#x")) || nom.startsWith(QLatin1String("#X")))
                    u = nom.mid(2).toUInt(&lu, 16);
                else if (nom.startsWith(QLatin1Char('#')))
                    u = nom.mid(1).toUInt(&lu, 10);
                else {
                    static const QHash<QString, uint> noms = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'},
                                                              {"apos", '\''}, {"nbsp", 0xA0}};
                    u = noms.value(nom);
                    lu = u != 0;
                }
                if (lu) {
                    texte += QString::fromUcs4(&u, 1);
                    i = fin;
                    continue;
                }
            }
        }
        texte += c;
    }
    return texte;
}

// Whether a character is no character of a text: a control character but
// the blanks, a half of a surrogate pair left alone, a code point Unicode
// does not assign or keeps as a noncharacter, U+FFFD.
bool HorsTexte(uint u)
{
    if (u == '\t' || u == '\n' || u == '\r')
        return false;
    if (u == 0xFFFD || (u >= 0xFDD0 && u <= 0xFDEF) || (u & 0xFFFE) == 0xFFFE)
        return true;
    const QChar::Category c = QChar::category(u);
    return c == QChar::Other_Control || c == QChar::Other_Surrogate || c == QChar::Other_NotAssigned;
}

// The fonts a page may take a character from, and what each character
// found: drawn by one of them, or not.
class Polices
{
public:
    // Every family of the machine, as fontconfig lists them.
    Polices()
    {
        const QStringList familles = QFontDatabase().families();
        for (const QString& f : familles) {
            const QRawFont p = QRawFont::fromFont(QFont(f));
            if (p.isValid())
                polices.push_back(p);
        }
    }
    // Only the fonts of these files.
    explicit Polices(const QStringList& fichiers)
    {
        for (const QString& f : fichiers) {
            QRawFont p(f, 12);
            if (p.isValid())
                polices.push_back(p);
        }
    }
    int Nombre() const { return int(polices.size()); }

    bool Dessine(uint u)
    {
        auto trouve = connus.constFind(u);
        if (trouve != connus.constEnd())
            return *trouve;
        bool oui = false;
        for (const QRawFont& p : polices) {
            if (p.supportsCharacter(u)) {
                oui = true;
                break;
            }
        }
        connus.insert(u, oui);
        return oui;
    }

private:
    std::vector<QRawFont> polices;
    QHash<uint, bool> connus;
};

// What no font draws or no text means in `texte`, each code point once, in
// the order met. A format character (a joiner, a direction mark, a soft
// hyphen) is drawn by none and needs no font.
QList<uint> Fautes(const QString& texte, Polices& polices)
{
    QList<uint> fautes;
    const QVector<uint> points = texte.toUcs4();
    for (uint u : points) {
        if (u < 0x80 && !HorsTexte(u))
            continue;
        if (QChar::category(u) == QChar::Other_Format)
            continue;
        if ((HorsTexte(u) || !polices.Dessine(u)) && !fautes.contains(u))
            fautes << u;
    }
    return fautes;
}

QString Point(uint u)
{
    return QStringLiteral("U+") + QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

// Where each faulty code point stands: the first places and how many.
struct Releve {
    QMap<uint, QStringList> lieux;
    QMap<uint, int> nombres;
    int textes = 0;

    void Noter(const QString& lieu, const QString& texte, Polices& polices)
    {
        ++textes;
        for (uint u : Fautes(texte, polices)) {
            if (lieux[u].size() < 3)
                lieux[u] << lieu;
            ++nombres[u];
        }
    }
    QString Rapport() const
    {
        QStringList lignes;
        for (auto i = lieux.constBegin(); i != lieux.constEnd(); ++i)
            lignes << QStringLiteral("%1 %2 in %3 text(s), first in %4")
                          .arg(Point(i.key()), HorsTexte(i.key()) ? "is no character of a text" : "has no font",
                               QString::number(nombres.value(i.key())), i.value().join(", "));
        return lignes.join('\n');
    }
};

QString Ressources()
{
    return QStringLiteral(BUNDLE_RES_DIR);
}

// The entries of a shipped container that hold text (its pages), by name,
// read through the program's own reader.
QMap<QByteArray, QByteArray> Pages(const QString& chemin)
{
    QMap<QByteArray, QByteArray> pages;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return pages;
    const QByteArray table = lecture::LireTable(f);
    f.close();
    QList<QByteArray> noms;
    lecture::ParcourirTable(table, [&](const QByteArray& nom, bool, qint64) {
        noms << nom;
        return true;
    });
    data::Conteneur conteneur(chemin);
    for (const QByteArray& nom : noms) {
        const QByteArray n = nom.toLower();
        if (n.endsWith(".html") || n.endsWith(".htm") || n.endsWith(".txt"))
            pages.insert(nom, conteneur.Lire(nom));
    }
    return pages;
}

// The shipped containers, by their path under the resources folder.
QStringList Conteneurs()
{
    QStringList chemins;
    for (const char* dossier : {"bibles", "commentaires", "dictionnaires", "livres"}) {
        QDirIterator i(Ressources() + "/" + dossier, {"*.xml"}, QDir::Files);
        while (i.hasNext()) {
            i.next();
            chemins << QString::fromLatin1(dossier) + "/" + i.fileName();
        }
    }
    chemins.sort();
    return chemins;
}

// The shipped pages and their scripts and style sheets, by their path under
// the resources folder.
QStringList PagesLivrees()
{
    QStringList chemins;
    for (const char* dossier : {"html", "scripts"}) {
        QDirIterator i(Ressources() + "/" + dossier, {"*.html", "*.htm", "*.js", "*.css"}, QDir::Files,
                       QDirIterator::Subdirectories);
        while (i.hasNext())
            chemins << QDir(Ressources()).relativeFilePath(i.next());
    }
    chemins.sort();
    return chemins;
}

} // namespace

class TestGlyphes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fautes_data();
    void fautes();
    void lieux_data();
    void lieux();
    void modulesLivres();
    void pagesLivrees();
    void pagesComposees();

private:
    Polices polices;
    QTemporaryDir racine;
};

void TestGlyphes::initTestCase()
{
    QVERIFY2(polices.Nombre() > 0, "no font on this machine");
    if (!QFile::exists(Ressources() + "/bibles/WEB.xml") || !QFile::exists(Ressources() + "/commentaires/TDA.xml"))
        QSKIP("the sample modules are not in the bundle (the SWORD texts are not installed)");
}

void TestGlyphes::fautes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("fichiers");   // empty: every font of the machine
    QTest::addColumn<QList<uint>>("attendu");

    const QString dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
    QTest::newRow("hébreu accentué") << QString::fromUtf8("“אֱלֹהִ֑ים” (Elohim)") << QStringList() << QList<uint>();
    QTest::newRow("sans police hébraïque")
        << QString::fromUtf8("“אֱלֹהִ֑ים” (Elohim)") << QStringList{dejavu}
        << QList<uint>{0x05D0, 0x05B1, 0x05DC, 0x05B9, 0x05D4, 0x05B4, 0x0591, 0x05D9, 0x05DD};
    QTest::newRow("grec, français") << QString::fromUtf8("λόγος, « Thomé » ; œuvre…") << QStringList{dejavu}
                                    << QList<uint>();
    QTest::newRow("lettre du DOS lue comme contrôle") << QString::fromUtf8("Fra Thom\u0082 de Jesu")
                                                       << QStringList() << QList<uint>{0x82};
    QTest::newRow("caractère perdu") << QString::fromUtf8("the \uFFFD LORD") << QStringList() << QList<uint>{0xFFFD};
    QTest::newRow("contrôle") << QString("God\x0b said") << QStringList() << QList<uint>{0x0B};
    QTest::newRow("non attribué") << QString::fromUcs4(U"a\U000E0080b") << QStringList() << QList<uint>{0xE0080};
    QTest::newRow("blancs et signes de format")
        << QString::fromUtf8("a\tb\r\nc\u00A0d\u202F; e\u200Df\u00ADg") << QStringList{dejavu} << QList<uint>();
}

void TestGlyphes::fautes()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, fichiers);
    QFETCH(QList<uint>, attendu);
    if (!fichiers.isEmpty() && !QFile::exists(fichiers.first()))
        QSKIP("DejaVu Serif is not installed");
    Polices choisies(fichiers);
    QCOMPARE(Fautes(texte, fichiers.isEmpty() ? polices : choisies), attendu);
}

void TestGlyphes::lieux_data()
{
    QTest::addColumn<QString>("conteneur");   // empty: a page file
    QTest::addColumn<QByteArray>("entree");
    QTest::addColumn<QString>("mot");

    QTest::newRow("WEB Osée 1.7, note") << "bibles/WEB.xml" << QByteArray("HOS/001.html")
                                         << QString::fromUtf8("אֱלֹהִ֑ים");
    QTest::newRow("WEB 1 Chroniques 4.9, note") << "bibles/WEB.xml" << QByteArray("1CH/004.html")
                                                << QString::fromUtf8("אֱלֹהִ֑ים");
    QTest::newRow("KJV Psaume 119, lettre") << "bibles/KJV.xml" << QByteArray("PSA/119.html")
                                            << QString::fromUtf8("א");
    QTest::newRow("Strong H1020, shin") << "commentaires/STR.xml" << QByteArray("glossaire/H1020.html")
                                        << QString::fromUtf8("שׁ");
    QTest::newRow("TDA Psaume 22, lettre du DOS") << "commentaires/TDA.xml" << QByteArray("PSA/022.html")
                                                  << QString::fromUtf8("Fra Thomé de Jesu");
    QTest::newRow("TDA Psaume 14, lettre du DOS") << "commentaires/TDA.xml" << QByteArray("PSA/014.html")
                                                  << QString::fromUtf8("quotidiè");
    QTest::newRow("WEB Nombres 15.38, note") << "bibles/WEB.xml" << QByteArray("NUM/015.html")
                                             << QString::fromUtf8("צִיצִ֛ת");
    QTest::newRow("statistiques, espace fine") << QString() << QByteArray("scripts/Statistiques.html")
                                               << QString::fromUtf8("23\u202F484");
}

void TestGlyphes::lieux()
{
    QFETCH(QString, conteneur);
    QFETCH(QByteArray, entree);
    QFETCH(QString, mot);
    const QString lieu = conteneur.isEmpty() ? QString::fromUtf8(entree) : conteneur + " " + entree;
    const QByteArray octets = conteneur.isEmpty() ? Lire(Ressources() + "/" + QString::fromUtf8(entree))
                                                  : Pages(Ressources() + "/" + conteneur).value(entree);
    QVERIFY2(!octets.isEmpty(), qPrintable(lieu + " cannot be read"));
    const QString texte = TexteVu(octets);
    QVERIFY2(texte.contains(mot), qPrintable(lieu + " no longer holds " + mot));
    QStringList fautes;
    for (uint u : Fautes(texte, polices))
        fautes << Point(u);
    QVERIFY2(fautes.isEmpty(), qPrintable(lieu + ": no font draws " + fautes.join(", ")));
}

void TestGlyphes::modulesLivres()
{
    const QStringList conteneurs = Conteneurs();
    QVERIFY(!conteneurs.isEmpty());
    Releve releve;
    for (const QString& c : conteneurs) {
        const QMap<QByteArray, QByteArray> pages = Pages(Ressources() + "/" + c);
        QVERIFY2(!pages.isEmpty(), qPrintable(c + " holds no page"));
        for (auto p = pages.constBegin(); p != pages.constEnd(); ++p)
            releve.Noter(c + " " + QString::fromUtf8(p.key()), TexteVu(p.value()), polices);
    }
    QVERIFY2(releve.lieux.isEmpty(), qPrintable(releve.Rapport()));
}

void TestGlyphes::pagesLivrees()
{
    const QStringList pages = PagesLivrees();
    QVERIFY(!pages.isEmpty());
    Releve releve;
    for (const QString& p : pages) {
        const QByteArray octets = Lire(Ressources() + "/" + p);
        QVERIFY2(!octets.isNull(), qPrintable(p + " cannot be read"));
        releve.Noter(p, TexteVu(octets), polices);
    }
    QVERIFY2(releve.lieux.isEmpty(), qPrintable(releve.Rapport()));
}

void TestGlyphes::pagesComposees()
{
    // The pages the program writes around a module's text: its own words
    // and signs, with the note of Hosea 1.7 in the chapter.
    QVERIFY(racine.isValid());
    QVERIFY(PreparerDossiers(racine.path()));
    for (const char* dossier : {"bibles", "commentaires", "dictionnaires", "images"})
        QFile::link(Ressources() + "/" + dossier, racine.path() + "/Resources/" + dossier);
    const int web = data::NumeroVersion("WEB");
    QVERIFY(data::VersionDisponible(web));
    QVERIFY(data::AfficherChapitre(web, 28, 1, "111111111", "osee.html"));
    QVERIFY(data::AfficherListeModules("modules.html"));
    QVERIFY(data::EcrireFeuilleStyles(selections.selectedTheme, selections.selectedPolice, selections.selectedTaille));
    const QString feuille = data::NomFeuilleStyles(selections.selectedTheme, selections.selectedPolice,
                                                   selections.selectedTaille);
    Releve releve;
    for (const QString& p : {QStringLiteral("osee.html"), QStringLiteral("modules.html"), feuille}) {
        const QByteArray octets = Lire(resDir + "/" + p);
        QVERIFY2(!octets.isEmpty(), qPrintable(p + " was not written"));
        if (p == QLatin1String("osee.html"))
            QVERIFY(TexteVu(octets).contains(QString::fromUtf8("אֱלֹהִ֑ים")));
        releve.Noter(p, TexteVu(octets), polices);
    }
    QVERIFY2(releve.lieux.isEmpty(), qPrintable(releve.Rapport()));
}

QTEST_MAIN(TestGlyphes)
#include "tst_glyphes.moc"

// Every chapter of the six shipped Bibles, written in each layout an author
// may give a chapter (its numbers ahead of their markers, with each
// spelling of the blank between them or inside an element of the line, the
// chapter's mark at the file's head, ahead of the first marker or none; its
// markers after their headings; each file opened with what may stand ahead
// of its first marker), compiled, then read by every reader: each gives,
// byte for byte, what it gives of the chapter's twin, the same bytes with
// each marker moved back ahead of its number (and of the element that holds
// it) and of the headings before those, the layout the Bibles are shipped
// in. The compiler says of both the same and indexes the same words. A row
// is a Bible and a group of layouts, which CTest runs as a test of its own,
// so that the eighteen share the cores.

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/compilateur.h"
#include "modules/decoupage.h"
#include "modules/entrees.h"
#include "modules/index.h"
#include "modules/lecteurs.h"
#include "modules/numeros.h"
#include "pages/copie.h"
#include "pages/pagessimples.h"
#include "search/chapitres.h"
#include "search/phrase.h"
#include "search/recherche.h"

#include "pages/pages_test.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QtTest>

namespace {

const QByteArray Marqueur = "<v/>";
const QByteArray Numero = "<span class=\"vn\">";
const QByteArray Marque = "<span class=\"cn\">";
const QByteArray FinSpan = "</span>";

// Where the chapter's mark goes.
enum class MarqueChapitre {
    Laissee,     // where it stands, after the first marker at the file's head
    CommeNumero, // by the first marker as the verse numbers by theirs
    Retiree,     // none: an edition that does not mark its chapters
};

// A layout: where each marker stands by its verse's number and headings.
struct Disposition {
    QByteArray nom;
    // Numbers ahead of their markers (`<span class="vn">2</span><v/>`);
    // otherwise the markers after their headings, right ahead of their
    // numbers (`<h3>…</h3>\n<p><v/><span class="vn">26</span>`).
    bool devant = true;
    MarqueChapitre marque = MarqueChapitre::CommeNumero;
    // A verse without a number (the first, its chapter not marked): its
    // marker after its headings, as the earlier layout sets it; otherwise
    // at its place, ahead of them.
    bool sansNumeroApresTitres = false;
    // What stands between a number and its marker.
    QByteArray blanc;
    // The number inside an element that stays in the line, one of four in
    // turn.
    bool enLigne = false;
    // What opens every chapter file, ahead of all.
    QByteArray tete;
};

// A marker that no number claims, added at the same place of a layout and
// of its twin: at the file's head, ahead of all that opens it (after a
// byte order mark, which an editor keeps first); between what opens the
// file and all that opens verse 1, where something does; among the words
// of the introduction that opens the file, where one does; two more after
// the marker of a verse halfway through the chapter, a run of three; on
// the other side of the headings of the first verse that has them after
// verse 1; inside the first of those headings.
enum class Egare { Aucun, Tete, ApresTete, DansIntroduction, Trois, Titres, DansTitre };

const QByteArray MarqueOrdre = "\xEF\xBB\xBF";

// One chapter in a layout, and its twin: the same bytes with each marker
// moved back ahead of its number (and of the element that holds it) and
// of the headings before those. `verset`: the verse whose place took the
// marker added (0: none took it).
struct Paire {
    QByteArray remodele;
    QByteArray jumeau;
    int verset = 0;
};

bool Blanc(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// The end of the heading that opens at `k` (`<h1>` to `<h6>`, attributes
// allowed), its closing tag included; -1 when `k` opens no heading.
int FinTitre(const QByteArray& t, int k)
{
    if (k + 3 >= t.size() || t[k] != '<' || t[k + 1] != 'h' || t[k + 2] < '1' || t[k + 2] > '6'
        || !(t[k + 3] == '>' || t[k + 3] == ' '))
        return -1;
    const QByteArray fin = "</h" + QByteArray(1, t[k + 2]) + ">";
    const int f = t.indexOf(fin, k);
    return f < 0 ? -1 : f + fin.size();
}

// The four elements, in turn, that hold a number in the line.
const char* const OuvrantsEnLigne[] = {"<sup>", "<b>", "<i>", "<font color=\"#800000\">"};
const char* const FermantsEnLigne[] = {"</sup>", "</b>", "</i>", "</font>"};

// A chapter file (`texte`, as shipped: each marker ahead of its headings
// and number) written in layout `d`, with its twin. What stands between a
// marker and its number must be headings, paragraphs and line breaks
// alone (no word, no other element, which would be the verse's own: a
// speaker's name, a note); a verse headed otherwise is left as it stands
// in both.
Paire Remodeler(QByteArray texte, const Disposition& d, Egare egare = Egare::Aucun)
{
    if (d.marque == MarqueChapitre::Retiree) {
        for (int k = texte.indexOf(Marque); k >= 0; k = texte.indexOf(Marque, k)) {
            const int f = texte.indexOf(FinSpan, k);
            if (f < 0)
                break;
            texte.remove(k, f + FinSpan.size() - k);
        }
    }
    Paire p;
    QVector<int> marqueurs;
    for (int k = texte.indexOf(Marqueur); k >= 0; k = texte.indexOf(Marqueur, k + 4))
        marqueurs.append(k);
    const QByteArray avant = marqueurs.isEmpty() ? texte : texte.left(marqueurs.first());
    p.remodele = d.tete + avant;
    p.jumeau = d.tete + avant;
    if (egare == Egare::Tete && !marqueurs.isEmpty()) {
        const int k = d.tete.startsWith(MarqueOrdre) ? MarqueOrdre.size() : 0;
        p.remodele.insert(k, Marqueur);
        p.jumeau.insert(k, Marqueur);
        p.verset = 1;
    }
    if (egare == Egare::ApresTete && !marqueurs.isEmpty() && d.tete.size() > (d.tete.startsWith(MarqueOrdre) ? 3 : 0)) {
        p.remodele += Marqueur;
        p.jumeau += Marqueur;
        p.verset = 1;
    }
    const int motsIntroduction = d.tete.indexOf("Introduction ");
    if (egare == Egare::DansIntroduction && !marqueurs.isEmpty() && motsIntroduction >= 0) {
        const int k = motsIntroduction + int(sizeof("Introduction ")) - 1;
        p.remodele.insert(k, Marqueur);
        p.jumeau.insert(k, Marqueur);
        p.verset = 1;
    }
    for (int i = 0; i < marqueurs.size(); ++i) {
        const int debut = marqueurs[i] + 4;
        const int fin = i + 1 < marqueurs.size() ? marqueurs[i + 1] : texte.size();
        const QByteArray verset = texte.mid(debut, fin - debut);
        // The run of three, from the chapter's middle on, at a verse that
        // carries its number, before its last (where a number ahead of its
        // marker does not tell a verse of no words from a verse the
        // edition lacks, in a chapter that editions count otherwise).
        const bool trois = egare == Egare::Trois && p.verset == 0 && i >= marqueurs.size() / 2
            && i + 1 < marqueurs.size() && verset.startsWith(Numero);
        const QByteArray marqueur = trois ? Marqueur + Marqueur + Marqueur : Marqueur;
        if (trois)
            p.verset = i + 1;
        // The run of markup and headings after the marker, up to its
        // number or its first word.
        int k = 0, titre = -1, finBalises = 0, span = -1;
        while (k < verset.size()) {
            if (Blanc(verset[k])) {
                ++k;
                continue;
            }
            if (verset[k] != '<')
                break;
            if (verset.mid(k, Numero.size()) == Numero
                || (d.marque == MarqueChapitre::CommeNumero && verset.mid(k, Marque.size()) == Marque)) {
                span = k;
                break;
            }
            const int f = FinTitre(verset, k);
            if (f >= 0) {
                if (titre < 0)
                    titre = k;
                k = finBalises = f;
                continue;
            }
            // Paragraphs and line breaks, nothing else: the chapter's mark
            // left where it is, a note's number, a speaker's name in bold
            // belong to the verse.
            if (!(verset.mid(k, 3) == "<p>" || verset.mid(k, 3) == "<p " || verset.mid(k, 4) == "</p>"
                  || verset.mid(k, 3) == "<br"))
                break;
            const int f2 = verset.indexOf('>', k);
            if (f2 < 0)
                break;
            k = finBalises = f2 + 1;
        }
        if (span < 0) {
            // No number: the marker after the verse's headings, or where it
            // stands.
            if (d.sansNumeroApresTitres && titre >= 0) {
                p.remodele += verset.left(finBalises) + marqueur + verset.mid(finBalises);
                p.jumeau += verset.left(titre) + marqueur + verset.mid(titre);
            } else {
                p.remodele += marqueur + verset;
                p.jumeau += marqueur + verset;
            }
            continue;
        }
        const int finSpan = verset.indexOf(FinSpan, span) + FinSpan.size();
        QByteArray r0 = verset.left(titre >= 0 ? titre : span);
        QByteArray r1 = titre >= 0 ? verset.mid(titre, span - titre) : QByteArray();
        if ((egare == Egare::Titres || egare == Egare::DansTitre) && p.verset == 0 && i > 0 && titre >= 0) {
            p.verset = i + 1;
            if (egare == Egare::Titres) {
                // Ahead of the headings, where the twin's own marker stands.
                r0 += Marqueur;
            } else {
                // After the first word of the first heading.
                const int texteTitre = r1.indexOf('>') + 1;
                const int blanc = r1.indexOf(' ', texteTitre);
                const int finTitre = r1.indexOf("</h");
                r1.insert(blanc >= 0 && blanc < finTitre ? blanc + 1 : texteTitre, Marqueur);
            }
        }
        QByteArray nombre = verset.mid(span, finSpan - span);
        QByteArray suite = verset.mid(finSpan);
        if (!d.devant) {
            // The earlier layout sets a marker after its headings alone.
            if (r1.isEmpty()) {
                p.remodele += r0 + marqueur + nombre + suite;
                p.jumeau += r0 + marqueur + nombre + suite;
            } else {
                p.remodele += r0 + r1 + marqueur + nombre + suite;
                p.jumeau += r0 + marqueur + r1 + nombre + suite;
            }
            continue;
        }
        if (d.enLigne)
            nombre = OuvrantsEnLigne[i % 4] + nombre + FermantsEnLigne[i % 4];
        if (!d.blanc.isEmpty()) {
            // The blank after the number stands between it and its marker.
            if (suite.startsWith(' '))
                suite.remove(0, 1);
            nombre += d.blanc;
        }
        p.remodele += r0 + r1 + nombre + marqueur + suite;
        p.jumeau += r0 + marqueur + r1 + nombre + suite;
    }
    return p;
}

// A module source: each file's path in the folder and its bytes.
using Fichiers = QMap<QString, QByteArray>;

Fichiers LireDossier(const QString& dossier)
{
    Fichiers f;
    QDirIterator it(dossier, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        f.insert(QDir(dossier).relativeFilePath(chemin), Lire(chemin));
    }
    return f;
}

// A chapter file of a book ("ROM/008.html", chapter 1 on), as (book,
// chapter); (0, 0) for any other file.
QPair<int, int> ChapitreDe(const QString& nom)
{
    int livre = 0, chapitre = 0;
    if (!outils::EstChapitreIndexe("/" + nom, livre, chapitre))
        return {0, 0};
    return {livre, chapitre};
}

bool EcrireDossier(const QString& dossier, const Fichiers& fichiers)
{
    QDir(dossier).removeRecursively();
    bool fait = true;
    for (auto f = fichiers.constBegin(); f != fichiers.constEnd(); ++f)
        fait = Ecrire(dossier + "/" + f.key(), f.value()) && fait;
    return fait;
}

// The log's warnings, in their order.
QStringList Avertissements(const QString& journal)
{
    QStringList lignes;
    for (const QString& ligne : journal.split('\n'))
        if (ligne.startsWith("AVERTISSEMENT"))
            lignes.append(ligne);
    return lignes;
}

// The word list and directory of a Bible container, the directory's
// addresses counted from the list's start: what the search reads, the
// same wherever the chapters before it put it.
QByteArray IndexMots(const QString& conteneur)
{
    const QByteArray c = Lire(conteneur);
    const int adresses = c.lastIndexOf("<addresses>");
    const auto nombre = [&](const char* balise, int& valeur) {
        const int k = c.indexOf(balise, adresses);
        if (k < 0)
            return false;
        const int a = k + int(qstrlen(balise));
        valeur = c.mid(a, c.indexOf('<', a) - a).toInt();
        return true;
    };
    int mots = 0, tailleMots = 0, index = 0, tailleIndex = 0;
    if (adresses < 0 || !nombre("<words><addr>", mots) || !nombre("</addr><size>", tailleMots)
        || !nombre("<index><addr>", index))
        return QByteArray();
    const int k = c.indexOf("<index><addr>", adresses);
    tailleIndex = c.mid(c.indexOf("<size>", k) + 6, 20).toInt();
    QByteArray r = c.mid(mots, tailleMots);
    QByteArray repertoire = c.mid(index, tailleIndex);
    QByteArray relatif;
    int p = 0;
    for (int a = repertoire.indexOf("<addr>"); a >= 0; a = repertoire.indexOf("<addr>", p)) {
        const int f = repertoire.indexOf("</addr>", a);
        relatif += repertoire.mid(p, a + 6 - p) + QByteArray::number(repertoire.mid(a + 6, f - a - 6).toLongLong() - mots);
        p = f;
    }
    return r + relatif + repertoire.mid(p);
}

// The first place where two readings part, for the failure's message.
QByteArray Ecart(const QByteArray& a, const QByteArray& b)
{
    int k = 0;
    while (k < a.size() && k < b.size() && a[k] == b[k])
        ++k;
    const int debut = qMax(0, k - 120);
    return "\n  remodelé : …" + a.mid(debut, k - debut) + "⟦" + a.mid(k, 160) + "\n  jumeau   : …"
        + b.mid(debut, k - debut) + "⟦" + b.mid(k, 160);
}

const QByteArray F = "111111111";

// The layouts are read in three groups, each a test of its own: those that
// keep the chapter's mark, those without it, those that set something
// between a number and its marker.
const char* const NomsGroupes[] = {"marques", "sans-marque", "blancs"};
constexpr int NombreGroupes = 3;

// The layouts of group `groupe` that Bible `module` is read in. The
// spellings of the blank between a number and its marker and the heads of
// the files are shared out among the Bibles, so that each is read on
// every chapter of one of them.
QVector<Disposition> Dispositions(const QString& module, int groupe)
{
    struct Part {
        QVector<QByteArray> blancs;
        QByteArray tete;
        QByteArray nomTete;
    };
    static const QMap<QString, Part> parts = {
        {"CRA", {{" ", "&#xA0;"}, "\xEF\xBB\xBF", "une marque d'ordre d'octets"}},
        {"DBY", {{"&nbsp;"}, " \t ", "des blancs"}},
        {"KJV", {{"&NonBreakingSpace;"}, "\n", "un saut de ligne"}},
        {"MAR", {{"&nbsp", "\n", "\xC2\xA0"}, "<!-- chapitre -->\n", "un commentaire"}},
        {"RVA", {{"&#160;"}, "<intro>Introduction du chapitre.</intro>\n", "une introduction"}},
        {"WEB", {{"&#160"}, "<p class=\"intro\">Introduction du chapitre.</p>\n", "un paragraphe d'introduction"}},
    };
    const Part part = parts.value(module);
    const QByteArray avecTete = ", en tête du fichier " + part.nomTete;
    QVector<Disposition> dispositions;
    Disposition d;
    switch (groupe) {
    case 0:
        d.nom = "numéros devant leurs marqueurs, le premier marqueur au début du fichier";
        d.marque = MarqueChapitre::Laissee;
        dispositions.append(d);
        d = Disposition();
        d.nom = "numéros devant leurs marqueurs, la marque du chapitre devant le premier";
        dispositions.append(d);
        d = Disposition();
        d.nom = "marqueurs après leurs titres";
        d.devant = false;
        dispositions.append(d);
        break;
    case 1:
        d.nom = "numéros devant leurs marqueurs, sans marque de chapitre, le premier marqueur après ses titres"
            + avecTete;
        d.marque = MarqueChapitre::Retiree;
        d.sansNumeroApresTitres = true;
        d.tete = part.tete;
        dispositions.append(d);
        d = Disposition();
        d.nom = "numéros devant leurs marqueurs, sans marque de chapitre" + avecTete;
        d.marque = MarqueChapitre::Retiree;
        d.tete = part.tete;
        dispositions.append(d);
        d = Disposition();
        d.nom = "marqueurs après leurs titres, sans marque de chapitre" + avecTete;
        d.devant = false;
        d.marque = MarqueChapitre::Retiree;
        d.sansNumeroApresTitres = true;
        d.tete = part.tete;
        dispositions.append(d);
        break;
    default:
        d.nom = "numéros devant leurs marqueurs dans des éléments en ligne" + avecTete;
        d.enLigne = true;
        d.tete = part.tete;
        dispositions.append(d);
        for (const QByteArray& blanc : part.blancs) {
            d = Disposition();
            d.nom = "numéros devant leurs marqueurs, « "
                + QByteArray(blanc).replace('\n', "\\n").replace("\xC2\xA0", "U+00A0") + " » entre eux" + avecTete;
            d.blanc = blanc;
            d.tete = part.tete;
            dispositions.append(d);
        }
    }
    return dispositions;
}

// What the compiler says of chapter `chapitre` of `livre` (its file `nom`)
// on its own, as it reads a folder's chapters: its refusal, empty when it
// compiles.
QString RefusChapitre(int livre, int chapitre, const QString& nom, const QByteArray& contenu)
{
    outils::decoupage::Suite suite;
    const QString refus =
        suite.NoterChapitre(livre, chapitre, nom, nom, contenu, outils::decoupage::Relever(contenu));
    if (!refus.isEmpty())
        return refus;
    QStringList fichiers;
    return suite.Refus(fichiers).join('\n');
}

// What the refusal of a marker added at `egare` says, its verse `v`, in a
// file opened by `tete`: ahead of an introduction or among its words, the
// marker that makes it, or its end, verse 1 is told, which is the one to
// take out.
QString RefusAttendu(Egare egare, int v, const QByteArray& tete)
{
    if (egare == Egare::Tete && tete.contains("intro"))
        return QStringLiteral("A UN MARQUEUR <v/> DE TROP DEVANT SON INTRODUCTION (« Introduction du chapitre. »), EN "
                              "TÊTE DU FICHIER : L'INTRODUCTION SERAIT LUE COMME ");
    if (egare == Egare::DansIntroduction)
        return QStringLiteral("A UN MARQUEUR <v/> DE TROP DANS SON INTRODUCTION (« Introduction du chapitre. »), EN "
                              "TÊTE DU FICHIER : LA FIN DE L'INTRODUCTION SERAIT LUE COMME ");
    switch (egare) {
    case Egare::Trois:
        return QStringLiteral("A 3 MARQUEURS <v/> DE SUITE DEVANT SON VERSET %1 :").arg(v);
    case Egare::DansTitre:
        return QStringLiteral("A UN MARQUEUR <v/> DE TROP DANS LE TITRE « ");
    default:
        return QStringLiteral("A DEUX MARQUEURS <v/> DE SUITE DEVANT SON VERSET %1 :").arg(v);
    }
}

// A reading's fingerprint, 64 bits.
quint64 Empreinte(const QByteArray& octets)
{
    return quint64(qHash(octets, 1)) << 32 | qHash(octets, 2);
}

} // namespace

class TestJumeaux : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void jumeaux_data();
    void jumeaux();

private:
    Ressources ressources;
    QTemporaryDir dossier;

    // What every reader gives of the chapters of book `livre` (and of the
    // passages from each into the next) read from the container installed
    // as version `version`, each reading named.
    void LireLivre(int version, int livre, const QVector<int>& chapitres, QVector<QByteArray>& noms,
                   QVector<QByteArray>& lectures);
};

void TestJumeaux::initTestCase()
{
    QVERIFY(dossier.isValid());
    QVERIFY(ressources.installer());
    // A note on verses 2 and 5 of every chapter, verse 1 marked #FF8080,
    // verse 3 #00BFFF, so that the ticks and marks of each layout are read
    // at their verses.
    for (int livre = 1; livre <= data::NombreLivres; ++livre) {
        for (int c = 1; c <= data::NombreChapitres(livre); ++c) {
            QVERIFY(Ressources::notes(livre, c, "<c v=\"2\"/>Deux\n<c v=\"5\"/>Cinq\n"));
            QVERIFY(Ecrire(vm3Dir + "/marques/" + data::NomFichierChapitre(livre, c), "<c v=\"1\"/>2\n<c v=\"3\"/>4\n"));
        }
    }
}

void TestJumeaux::jumeaux_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("groupe");
    for (const char* b : {"CRA", "DBY", "KJV", "MAR", "RVA", "WEB"})
        for (int g = 0; g < NombreGroupes; ++g)
            QTest::newRow(qPrintable(QString(b) + "-" + NomsGroupes[g])) << QString(b) << g;
}

void TestJumeaux::LireLivre(int version, int livre, const QVector<int>& chapitres, QVector<QByteArray>& noms,
                            QVector<QByteArray>& lectures)
{
    const QString conteneur = data::NomFichierVersion(version);
    const QByteArray code = data::AbbreviationLivre(livre).toUtf8();
    const auto lu = [&](const QByteArray& nom, const QByteArray& octets) {
        noms.append(nom);
        lectures.append(octets);
    };
    const QString page = QStringLiteral("j.html");
    const auto pageDe = [&](bool fait) {
        const QByteArray p = fait ? Ressources::page(page) : QByteArray("(pas de page)");
        Ressources::effacer(page);
        return p;
    };
    // The readers that take an open container read the book through one,
    // as a book's page does; the others open it for each reading.
    data::Conteneur ouvert(conteneur);
    find::ChapitresConteneur chapitresOuverts(conteneur);
    for (const int c : chapitres) {
        const QByteArray ici = code + " " + QByteArray::number(c) + " : ";
        const QByteArray brut = data::LireChapitre(ouvert, livre, c);
        const int n = brut.count(Marqueur);
        const int dernier = qMax(n, 1);
        lu(ici + "chapitre tel quel", brut);
        lu(ici + "chapitre lié, coches et marques", data::LireChapitreVersets(ouvert, livre, c));
        lu(ici + "chapitre lié sans coche", data::LireChapitreVersetsSansEncoche(ouvert, livre, c));
        QByteArray texte;
        QVector<qint64> debuts;
        const int nombre = data::LireVersets(conteneur, livre, c, texte, debuts);
        QByteArray coupes = QByteArray::number(nombre);
        for (const qint64 d : debuts)
            coupes += " " + QByteArray::number(d);
        lu(ici + "versets coupés (leurs débuts)", coupes);
        lu(ici + "verset 2 lié", data::LireVerset(conteneur, livre, c, 2));
        lu(ici + "dernier verset tel quel", data::LireVersetSansMarqueurs(conteneur, livre, c, dernier));
        lu(ici + "versets 1 à 3", data::LireGammeVersets(conteneur, livre, c, 1, 3));
        const QByteArray reference = QByteArray::number(c) + ".2-3";
        lu(ici + "référence telle quelle " + reference, data::LireReferenceSansMarqueurs(version, livre, reference));
        const bool suivant = c < data::NombreChapitres(livre);
        if (suivant)
            lu(ici + "passage vers le chapitre suivant", data::LireReference(version, livre, c, dernier, c + 1, 2));
        // The copies.
        lu(ici + "copie du chapitre", data::CopieChapitre(version, livre, c).texte);
        lu(ici + "copie du verset 2", data::CopieVerset(version, livre, c, 2).texte);
        lu(ici + "copie du passage vers le chapitre suivant",
           data::CopiePassage(version, livre, c, dernier, suivant ? c + 1 : c, suivant ? 1 : dernier).texte);
        lu(ici + "copie de la référence",
           data::CopieReference(version, code + QByteArray::number(c) + ".1-2", true).texte);
        // The pages: every number's link to its verse, the ticks and
        // marks.
        lu(ici + "page du chapitre", pageDe(data::AfficherChapitre(version, livre, c, F, page)));
        // The search: in each verse, its last two words as a phrase, found
        // in that verse and not the next, and a word of verse 2
        // highlighted on its hit's page.
        const QStringList items = outils::ListeMots(brut, livre, c);
        QHash<QString, int> codes;
        for (int v = 0; v <= n; ++v)
            codes.insert(outils::EncoderVerset(livre, c, v), v);
        QVector<QStringList> mots(n + 1);
        for (const QString& item : items) {
            const int egal = item.indexOf('=');
            const int v = codes.value(item.mid(egal + 1), -1);
            if (v >= 0)
                mots[v].append(item.left(egal));
        }
        QByteArray trouves;
        for (int v = 1; v <= n; ++v) {
            if (mots[v].size() < 2)
                continue;
            const QStringList phrase = mots[v].mid(mots[v].size() - 2);
            trouves += QByteArray::number(v) + (find::PhraseDansVerset(chapitresOuverts, phrase, livre, c, v) ? "+" : "-")
                + (find::PhraseDansVerset(chapitresOuverts, phrase, livre, c, v + 1) ? "+" : "-") + " ";
        }
        lu(ici + "phrases trouvées", trouves);
        // The prefix search, which reads the chapter as stored: the first
        // letters of the last word of verses 1, 2 and the last.
        QStringList prefixes;
        for (const int v : {1, 2, n})
            if (v >= 1 && v <= n && !mots[v].isEmpty())
                prefixes << mots[v].last().left(4) + "*";
        QStringList refs;
        const QByteArray stocke = chapitresOuverts.Chapitre(livre, c);
        for (const QString& prefixe : prefixes)
            find::ReferencesChapitre(prefixe, stocke, QString::fromUtf8(code), c, refs);
        lu(ici + "préfixes trouvés", refs.join(',').toUtf8());
        if (n >= 2 && !mots[2].isEmpty())
            lu(ici + "page d'un verset trouvé",
               pageDe(data::AfficherVerset(version, livre, c, 2, 1, F, {mots[2].last()}, page)));
    }
}

void TestJumeaux::jumeaux()
{
    QFETCH(QString, module);
    QFETCH(int, groupe);
    const QString livree = QStringLiteral(BUNDLE_RES_DIR "/bibles/") + module + ".xml";
    if (!QFile::exists(livree))
        QSKIP("the shipped module is not built");
    QElapsedTimer chrono;
    chrono.start();
    const QString racine = dossier.path() + "/" + module + "-" + NomsGroupes[groupe];
    const QString source = racine + "/livre";
    int nombre = 0;
    QVERIFY(outils::DecompilerArchive(livree, source, nombre));
    const Fichiers livres = LireDossier(source);
    QVERIFY(!livres.isEmpty());
    // The book's chapters, in order.
    QMap<int, QVector<int>> chapitres;
    for (auto f = livres.constBegin(); f != livres.constEnd(); ++f) {
        const QPair<int, int> lc = ChapitreDe(f.key());
        if (lc.first > 0)
            chapitres[lc.first].append(lc.second);
    }
    for (auto& c : chapitres)
        std::sort(c.begin(), c.end());

    const int version = data::NumeroVersion(module);
    const QString installe = data::NomFichierVersion(version);
    const auto installer = [&](const QString& conteneur) {
        QFile::remove(installe);
        return QFile::link(conteneur, installe);
    };

    // Each twin is compiled once, however many layouts share it.
    QHash<QByteArray, QPair<QString, QStringList>> jumeaux;
    QHash<QByteArray, QMap<int, QVector<quint64>>> lecturesJumeaux;
    const auto compiler = [&](const Fichiers& fichiers, const QString& nom, QString& conteneur,
                              QStringList& avertissements) {
        const QString d = racine + "/" + nom;
        if (!EcrireDossier(d, fichiers))
            return QString("cannot write " + d);
        conteneur = racine + "/" + nom + ".xml";
        int resultat = -1;
        const QString journal = outils::JournalCompilation(1, true, d, conteneur, &resultat);
        QDir(d).removeRecursively();
        if (resultat != outils::CompilationReussie)
            return nom + " does not compile:\n" + journal;
        avertissements = Avertissements(journal);
        return QString();
    };

    int numero = 0;
    for (const Disposition& d : Dispositions(module, groupe)) {
        ++numero;
        Fichiers remodeles = livres, doubles = livres;
        QCryptographicHash empreinte(QCryptographicHash::Sha1);
        int changes = 0;
        for (auto f = remodeles.begin(); f != remodeles.end(); ++f) {
            if (ChapitreDe(f.key()).first == 0)
                continue;
            const Paire p = Remodeler(f.value(), d);
            // Numbers set ahead of their markers are read so, the chapter
            // being numbered.
            QVERIFY2(!d.devant || p.remodele.count(Numero) < 2 || data::NumerosAvantMarqueurs(p.remodele),
                     qPrintable(d.nom + " : " + f.key()));
            changes += p.remodele != p.jumeau;
            f.value() = p.remodele;
            doubles[f.key()] = p.jumeau;
            empreinte.addData(f.key().toUtf8());
            empreinte.addData(p.jumeau);
        }
        QVERIFY2(changes > 0, d.nom.constData());
        QString conteneurJumeau;
        QStringList avertissementsJumeau;
        const QByteArray cle = empreinte.result();
        if (jumeaux.contains(cle)) {
            conteneurJumeau = jumeaux[cle].first;
            avertissementsJumeau = jumeaux[cle].second;
        } else {
            const QString echec = compiler(doubles, "jumeau" + QString::number(numero), conteneurJumeau,
                                           avertissementsJumeau);
            QVERIFY2(echec.isEmpty(), qPrintable(d.nom + " : " + echec));
            jumeaux.insert(cle, {conteneurJumeau, avertissementsJumeau});
        }
        QString conteneur;
        QStringList avertissements;
        const QString echec = compiler(remodeles, "remodele", conteneur, avertissements);
        const qint64 compile = chrono.elapsed();
        QVERIFY2(echec.isEmpty(), qPrintable(d.nom + " : " + echec));
        // The compiler says of the layout what it says of its twin.
        QVERIFY2(avertissements == avertissementsJumeau,
                 qPrintable(d.nom + " : \n" + avertissements.join('\n') + "\n≠\n" + avertissementsJumeau.join('\n')));
        // The search reads the same index.
        const QByteArray index = IndexMots(conteneur), indexJumeau = IndexMots(conteneurJumeau);
        QVERIFY2(!index.isEmpty() && index == indexJumeau,
                 qPrintable(d.nom + " : index des mots" + Ecart(index, indexJumeau)));

        // A twin that several layouts share is read once: its readings are
        // kept as fingerprints, and read again only to show where a layout
        // reads otherwise.
        QMap<int, QVector<quint64>>& lusJumeau = lecturesJumeaux[cle];
        for (auto l = chapitres.constBegin(); l != chapitres.constEnd(); ++l) {
            QVector<QByteArray> noms, lus;
            QVERIFY(installer(conteneur));
            LireLivre(version, l.key(), l.value(), noms, lus);
            QVector<quint64> empreintes;
            for (const QByteArray& lu : lus)
                empreintes.append(Empreinte(lu));
            if (lusJumeau.value(l.key()) == empreintes)
                continue;
            QVector<QByteArray> nomsJumeau, jumeau;
            QVERIFY(installer(conteneurJumeau));
            LireLivre(version, l.key(), l.value(), nomsJumeau, jumeau);
            QCOMPARE(noms, nomsJumeau);
            for (int k = 0; k < lus.size(); ++k)
                QVERIFY2(lus[k] == jumeau[k], qPrintable(module + ", " + d.nom + ", " + noms[k] + Ecart(lus[k], jumeau[k])));
            lusJumeau.insert(l.key(), empreintes);
        }
        QFile::remove(conteneur);

        // A marker that no number claims, at each place where a heading, the
        // file's head or a run lets it stand, in every chapter: refused in
        // the layout as in its twin, with the same words, which name the
        // verse and the markers to take out; taken out, the chapter is the
        // layout's again, read above as its twin.
        const qint64 lus = chrono.elapsed();
        int egares = 0;
        QStringList fautes;
        for (auto f = livres.constBegin(); f != livres.constEnd(); ++f) {
            const QPair<int, int> lc = ChapitreDe(f.key());
            if (lc.first == 0)
                continue;
            for (const Egare egare : {Egare::Tete, Egare::ApresTete, Egare::DansIntroduction, Egare::Trois,
                                      Egare::Titres, Egare::DansTitre}) {
                const Paire p = Remodeler(f.value(), d, egare);
                if (p.verset == 0)
                    continue;
                ++egares;
                const QString refus = RefusChapitre(lc.first, lc.second, f.key(), p.remodele);
                const QString refusJumeau = RefusChapitre(lc.first, lc.second, f.key(), p.jumeau);
                const QString attendu = RefusAttendu(egare, p.verset, d.tete);
                if (refus != refusJumeau || !refus.contains(attendu))
                    fautes << QStringLiteral("%1 (%2, verset %3) :\n  %4\n  jumeau : %5")
                                  .arg(f.key())
                                  .arg(int(egare))
                                  .arg(p.verset)
                                  .arg(refus, refusJumeau);
            }
        }
        QVERIFY2(egares > 2000, qPrintable(QString::number(egares)));
        QVERIFY2(fautes.isEmpty(), qPrintable(d.nom + " : " + QString::number(fautes.size()) + " / "
                                              + QString::number(egares) + "\n" + fautes.mid(0, 5).join('\n')));
        qInfo("%s, %s : %.1f s (lus en %.1f s, marqueurs ajoutés en %.1f s)", qPrintable(module), d.nom.constData(),
              chrono.elapsed() / 1000.0, (lus - compile) / 1000.0, (chrono.elapsed() - lus) / 1000.0);
    }
    QFile::remove(installe);
    QDir(racine).removeRecursively();
}

QTEST_GUILESS_MAIN(TestJumeaux)
#include "tst_jumeaux.moc"

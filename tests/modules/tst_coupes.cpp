// A module's chapter files cut one marker off their boundaries, or with a
// chapter's first marker forgotten or doubled, as the compiler takes them:
// each case either compiles and reads every verse at its number, compiles
// with the boundary named in the log (both readings, what to do for each),
// or is refused before anything is written. Where the log or the refusal
// says what to do, the test does it to the source, compiles again and
// reads every verse. Editions divided as the King James Version (Genesis
// 31/32, Deuteronomy 12/13 and 28/29) count otherwise than the program,
// which tells nothing of a cut there; the Reina-Valera ends Numbers 29
// with an empty verse. Verse numbers that say where a chapter opens
// settle what the counts leave open; what goes back to the head of a
// file that opens with an introduction goes after it.

#include "model/livres.h"
#include "modules/compilateur.h"
#include "modules/lecteurs.h"

#include "dossiers_test.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <functional>

namespace {

// A module's source: each file's path in the folder and its bytes.
using Fichiers = QMap<QString, QByteArray>;

// Writes the source into the folder `m`, emptied first.
bool EcrireSource(const QString& m, const Fichiers& fichiers)
{
    QDir(m).removeRecursively();
    bool fait = Ecrire(m + "/index.html", "<p>accueil</p>");
    for (auto f = fichiers.constBegin(); f != fichiers.constEnd(); ++f)
        fait = Ecrire(m + "/" + f.key(), f.value()) && fait;
    return fait;
}

// The log's warnings, but for the empty chapters, which a source to come
// may hold.
QStringList Avertissements(const QString& journal)
{
    QStringList lignes;
    for (const QString& ligne : journal.split('\n'))
        if (ligne.startsWith("AVERTISSEMENT") && !ligne.contains(QString::fromUtf8("EST VIDE")))
            lignes.append(ligne);
    return lignes;
}

// The refusal: the log's line after the names of the folder and the
// container.
QString Refus(const QString& journal)
{
    for (const QString& ligne : journal.split('\n'))
        if (ligne.startsWith(QString::fromUtf8("PROBLÈME")))
            return ligne;
    return QString();
}

QString Fichier(int livre, int chapitre)
{
    return data::NomFichierChapitre(livre, chapitre);
}

// Chapter `c` as an edition divides it, in the layout the unpacker writes:
// `n` verses, each reading "Mots c.v.", its number after its marker when
// `numeros` is set (the first verse carries the chapter's mark instead,
// unless `marque` is false); `aVenir`: its last verse still an empty
// marker, or with `numeros` an empty numbered verse, as an edition lists a
// verse it lacks.
QByteArray Chapitre(int c, int n, bool numeros, bool marque = true, bool aVenir = false)
{
    QByteArray t = "<v/><h3>Titre " + QByteArray::number(c) + "</h3>\n<p>"
        + (marque ? "<span class=\"cn\">" + QByteArray::number(c) + "</span>" : QByteArray()) + " Mots "
        + QByteArray::number(c) + ".1.";
    for (int v = 2; v <= n; ++v) {
        t += " <v/>";
        if (numeros)
            t += "<span class=\"vn\">" + QByteArray::number(v) + "</span>";
        if (!(aVenir && v == n))
            t += " Mots " + QByteArray::number(c) + "." + QByteArray::number(v) + ".";
    }
    return t + "</p>\n";
}

// The cuts, as the author makes them, and their undoing, as the advice
// says. Late: chapter b's first verse marker at the end of a (with all
// that stands before b's mark when `jusquALaMarque`); early: a's last
// verse, its marker and its words, at the start of b.
void CouperTard(QByteArray& a, QByteArray& b, bool jusquALaMarque = false)
{
    const int fin = jusquALaMarque ? b.indexOf("<span class=\"cn\">") : 4;
    a += b.left(fin);
    b.remove(0, fin);
}
// "DÉPLACEZ CE MARQUEUR [ET SES TITRES] DE LA FIN DE « a » AU DÉBUT DE « b »".
void DeplacerMarqueur(QByteArray& a, QByteArray& b)
{
    const int dernier = a.lastIndexOf("<v/>");
    b.prepend(a.mid(dernier));
    a.truncate(dernier);
}
void CouperTot(QByteArray& a, QByteArray& b)
{
    const int dernier = a.lastIndexOf("<v/>");
    b.prepend(a.mid(dernier));
    a.truncate(dernier);
}
// "DÉPLACEZ CE VERSET, SON MARQUEUR <v/> ET SES MOTS, DU DÉBUT DE « b » À
// LA FIN DE « a »": up to b's next marker.
void DeplacerVerset(QByteArray& a, QByteArray& b)
{
    const int suivant = b.indexOf("<v/>", 4);
    a += b.left(suivant);
    b.remove(0, suivant);
}

// The last `k` verses of `a`, each its marker and its words, at the start
// of `b`: a book cut that many markers early.
void CouperTotVersets(QByteArray& a, QByteArray& b, int k)
{
    int debut = a.size();
    for (int v = 0; v < k; ++v)
        debut = a.lastIndexOf("<v/>", debut - 1);
    b.prepend(a.mid(debut));
    a.truncate(debut);
    a += "</p>\n";
}
// "DÉPLACEZ CES k VERSETS, LEURS MARQUEURS <v/> ET LEURS MOTS, DU DÉBUT DE
// « b » À LA FIN DE « a »": up to b's marker k + 1.
void DeplacerVersets(QByteArray& a, QByteArray& b, int k)
{
    int suivant = 0;
    for (int v = 0; v < k; ++v)
        suivant = b.indexOf("<v/>", suivant + 1);
    a += b.left(suivant);
    b.remove(0, suivant);
}
// An introduction of the module dialect at the head of a chapter.
const QByteArray IntroductionClasse = "<p class=\"intro\">Introduction au chapitre.</p>\n";
// "… AU DÉBUT DE « b », APRÈS SON INTRODUCTION": where `b`'s introduction
// ends.
int ApresIntroduction(const QByteArray& b)
{
    const int intro = b.indexOf("class=\"intro\"");
    return intro < 0 ? 0 : b.indexOf("</p>", intro) + 4;
}
// "DÉPLACEZ CE MARQUEUR [ET SES TITRES] DE LA FIN DE « a » AU DÉBUT DE
// « b », APRÈS SON INTRODUCTION".
void DeplacerMarqueurApresIntroduction(QByteArray& a, QByteArray& b)
{
    const int dernier = a.lastIndexOf("<v/>");
    b.insert(ApresIntroduction(b), a.mid(dernier));
    a.truncate(dernier);
}

// A plain paragraph ahead of a chapter's first verse: words of no verse,
// which no element tells from that verse's.
const QByteArray IntroductionSimple = "<p>Introduction du chapitre.</p>\n";
// "DÉPLACEZ CE MARQUEUR … DANS « b », APRÈS LES MOTS D'AUCUN VERSET QUI
// L'OUVRENT (« … »), DEVANT …": after that paragraph.
void DeplacerMarqueurApresMots(QByteArray& a, QByteArray& b)
{
    const int dernier = a.lastIndexOf("<v/>");
    b.insert(IntroductionSimple.size(), a.mid(dernier));
    a.truncate(dernier);
}

// The layout that sets each verse number ahead of its marker
// (`<span class="vn">2</span><v/>`).
QByteArray NumerosAvant(const QByteArray& t)
{
    static const QRegularExpression numero("<v/><span class=\"vn\">(\\d+)</span>");
    return QString::fromUtf8(t).replace(numero, "<span class=\"vn\">\\1</span><v/>").toUtf8();
}

// The layout ahead where verse 1 carries its number too, in place of the
// chapter's mark, its marker after it as every other verse's
// (`<h3>…</h3>\n<p><span class="vn">1</span><v/> Mots 9.1. <span
// class="vn">2</span><v/> …`). `t` as the unpacker writes it; unchanged
// where it has no mark. Where words of the verse stand between its marker
// and its mark (a speaker's name), the marker stays ahead of them, the
// number after them, as NumerosAvant leaves any verse so headed.
QByteArray NumeroUnAvant(const QByteArray& t)
{
    static const QRegularExpression marque("<span class=\"cn\">[^<]*</span>");
    static const QRegularExpression titres("<h([1-6])[^>]*>.*?</h\\1>|<[^>]*>|&nbsp;|\\s",
                                           QRegularExpression::DotMatchesEverythingOption);
    QByteArray r = NumerosAvant(t);
    const QRegularExpressionMatch m = marque.match(QString::fromLatin1(r));
    if (!m.hasMatch())
        return r;
    const int premier = r.lastIndexOf("<v/>", m.capturedStart());
    const bool mots = premier >= 0
        && !QString::fromUtf8(r.mid(premier + 4, m.capturedStart() - premier - 4)).remove(titres).isEmpty();
    r.replace(m.capturedStart(), m.capturedLength(),
              mots ? "<span class=\"vn\">1</span>" : "<span class=\"vn\">1</span><v/>");
    if (premier >= 0 && !mots)
        r.remove(premier, 4);
    return r;
}

// The layout ahead where verse 1 carries its number in place of the
// chapter's mark, after its marker and heading, as a verse headed the
// other way (`<v/><h3>…</h3>\n<p><span class="vn">1</span> Mots 9.1. <span
// class="vn">2</span><v/> …`).
QByteArray NumeroUnApres(const QByteArray& t)
{
    static const QRegularExpression marque("<span class=\"cn\">[^<]*</span>");
    return NumerosAvant(QString::fromUtf8(t).replace(marque, "<span class=\"vn\">1</span>").toUtf8());
}

// The layout ahead whose chapter's mark stands ahead of its first marker
// too (`<h3>…</h3>\n<p><span class="cn">8</span><v/> Mots 8.1. <span
// class="vn">2</span><v/> …`).
QByteArray MarqueAvant(const QByteArray& t)
{
    static const QRegularExpression marque("<span class=\"cn\">[^<]*</span>");
    QByteArray r = NumerosAvant(t);
    const QRegularExpressionMatch m = marque.match(QString::fromLatin1(r));
    if (!m.hasMatch())
        return r;
    const int premier = r.lastIndexOf("<v/>", m.capturedStart());
    r.insert(m.capturedEnd(), "<v/>");
    if (premier >= 0)
        r.remove(premier, 4);
    return r;
}

// The layout ahead where a verse headed within the chapter sets its
// headings ahead of its number too (`…</p>\n<h3>…</h3>\n<p><span
// class="vn">6</span><v/>`), the chapter's first marker left ahead of its
// headings and mark.
QByteArray NumerosAvantTitres(const QByteArray& t)
{
    static const QRegularExpression titre("<v/>(<h3>[^<]*</h3>\\s*<p>)<span class=\"vn\">(\\d+)</span>");
    return NumerosAvant(QString::fromUtf8(t).replace(titre, "\\1<span class=\"vn\">\\2</span><v/>").toUtf8());
}

// The earlier layout: each marker after the headings of its verse
// (`<h3>…</h3>\n<p><v/><span class="vn">6</span>`).
QByteArray MarqueursApresTitres(const QByteArray& t)
{
    static const QRegularExpression titre("<v/>((?:<h[1-3]>[^<]*</h[1-3]>\\s*)+<p>)");
    return QString::fromUtf8(t).replace(titre, "\\1<v/>").toUtf8();
}

// Where what opens the verse of the marker at `marqueur` in `x` begins, as
// a line names it: "« <span class="vn">1</span><v/> »" quoted ahead of the
// marker, "LES TITRES" before that. The marker itself where the line
// quotes nothing.
int DebutOuverture(const QByteArray& x, int marqueur, const QString& ligne)
{
    static const QRegularExpression cite(QString::fromUtf8("(?:QUI LE PRÉCÈDE(?:NT)?|PRÉCÈDENT|DEPUIS) \\(?« ([^»]*<v/>) »"));
    const QRegularExpressionMatch m = cite.match(ligne);
    if (!m.hasMatch())
        return marqueur;
    const QByteArray ouverture = m.captured(1).toUtf8();
    int debut = x.lastIndexOf(ouverture, marqueur + 4 - ouverture.size());
    if (debut < 0 || debut + ouverture.size() != marqueur + 4)
        return -1;
    if (!ligne.contains(QString::fromUtf8("TITRES QUI PRÉCÈDENT")) && !ligne.contains(QString::fromUtf8("ET LES TITRES QUI LE PRÉCÈDENT")))
        return debut;
    // Back over the tags that open its paragraph and the headings before.
    static const QRegularExpression avant("(<h([1-6])[^>]*>(?:(?!</h\\2>).)*</h\\2>\\s*|<p[^>]*>\\s*)+$",
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch t = avant.match(QString::fromLatin1(x.left(debut)));
    return t.hasMatch() && t.captured().contains("<h") ? t.capturedStart() + t.captured().indexOf("<h") : -1;
}

// A verse number taken out: the edition lost it.
void SansNumero(QByteArray& t, int verset)
{
    t.replace("<span class=\"vn\">" + QByteArray::number(verset) + "</span>", "");
}

// A summary set after a chapter's mark, no verse's words, the chapter's
// first verse marker after it: the layout of an edition that heads each
// chapter with its summary (`<span class="cn">9</span> <i>Sommaire du
// chapitre.</i></p>\n<p><v/>Mots 9.1.`). `t` as the unpacker writes it,
// its first marker ahead of its headings and mark; unchanged otherwise.
QByteArray AvecSommaire(const QByteArray& t)
{
    static const QRegularExpression marque("<span class=\"cn\">\\d+</span>");
    const QRegularExpressionMatch m = marque.match(QString::fromLatin1(t));
    const int second = t.indexOf("<v/>", 4);
    if (!t.startsWith("<v/>") || !m.hasMatch() || (second >= 0 && m.capturedStart() > second))
        return t;
    QByteArray r = t;
    r.insert(m.capturedEnd(), " <i>Sommaire du chapitre.</i></p>\n<p><v/>");
    return r.mid(4);
}
// Where the first words after the summary begin: ahead of them, right
// after the tags that open their paragraph (the blank before the words
// stays with them); -1 when there is no summary.
int ApresSommaire(const QByteArray& t)
{
    const int sommaire = t.indexOf("Sommaire du chapitre.");
    if (sommaire < 0)
        return -1;
    int k = t.indexOf("</p>", sommaire), apresBalise = -1;
    while (k >= 0 && k < t.size()) {
        if (t.mid(k, 4) == "</p>" || t.mid(k, 3) == "<p>") {
            k = t.indexOf('>', k) + 1;
            apresBalise = k;
            continue;
        }
        if (QChar(t[k]).isSpace()) {
            ++k;
            continue;
        }
        return apresBalise;
    }
    return -1;
}

// What a chapter should read: `versets` verses, each "Mots c.v." alone,
// but for those still to come, which read no word.
struct Attendu {
    int chapitre;
    int versets;
    QList<int> aVenir;
};

// Which verse of the Bible container does not read as it should; empty
// when every one does. No verse holds an introduction's or a summary's
// words.
QString MalLu(const QString& conteneur, int livre, const QList<Attendu>& attendus)
{
    for (const Attendu& a : attendus) {
        for (int v = 1; v <= a.versets + 1; ++v) {
            const QByteArray verset = data::LireVersetSansMarqueurs(conteneur, livre, a.chapitre, v);
            const QByteArray mots = "Mots " + QByteArray::number(a.chapitre) + "." + QByteArray::number(v) + ".";
            const bool vide = v > a.versets || a.aVenir.contains(v);
            const bool juste = vide ? !verset.contains("Mots")
                                    : verset.contains(mots) && verset.count("Mots") == 1;
            if (!juste || verset.contains("Introduction") || verset.contains("Sommaire"))
                return QStringLiteral("%1 %2.%3: %4")
                    .arg(data::NomLivre(livre))
                    .arg(a.chapitre)
                    .arg(v)
                    .arg(QString::fromUtf8(verset));
        }
    }
    return QString();
}

// A commentary's chapter `c` of entries 1 to `n`, each "Note c.v.".
QByteArray Commentaire(int c, int n, const QByteArray& tete = QByteArray())
{
    QByteArray t = tete;
    for (int v = 1; v <= n; ++v)
        t += "<c v=\"" + QByteArray::number(v) + "\"/><p>Note " + QByteArray::number(c) + "." + QByteArray::number(v)
            + ".</p>\n";
    return t;
}

// Which entry of the commentary does not read "Note c.v." alone; empty
// when every one does. No entry holds an introduction's words.
QString EntreeMalLue(const QString& conteneur, int livre, const QList<Attendu>& attendus)
{
    for (const Attendu& a : attendus) {
        for (int v = 1; v <= a.versets; ++v) {
            const QByteArray entree = data::LireCommentaire(conteneur, livre, a.chapitre, v);
            const QByteArray mots = "Note " + QByteArray::number(a.chapitre) + "." + QByteArray::number(v) + ".";
            if (!entree.contains(mots) || entree.count("Note") != 1 || entree.contains("Introduction"))
                return QStringLiteral("%1 %2.%3: %4")
                    .arg(data::NomLivre(livre))
                    .arg(a.chapitre)
                    .arg(v)
                    .arg(QString::fromUtf8(entree));
        }
    }
    return QString();
}

enum Issue { Lu, Nomme, Refuse };

// One case: the source as the author wrote it, what the compiler does
// with it (and what its line says: each fragment stands in it), what the
// line asks to do, done (none where it asks to leave the source as it
// is), and what every verse or entry should then read.
struct Cas {
    const char* nom;
    int type;
    int livre;
    std::function<Fichiers()> source;
    Issue issue;
    QStringList fragments;
    std::function<void(Fichiers&)> conseil;
    QList<Attendu> attendus;
};

const int genese = 1, nombres = 4, deuteronome = 5;

// Two chapters of a book, each in a file.
Fichiers Deux(int livre, int c, const QByteArray& a, const QByteArray& b)
{
    return {{Fichier(livre, c), a}, {Fichier(livre, c + 1), b}};
}

const QVector<Cas>& LesCas()
{
    static const QVector<Cas> cas = [] {
        const int romains = data::NumeroLivre("ROM");
        QVector<Cas> t;
        // Two chapters c and c + 1 of `livre` of `na` and `nb` verses, cut
        // by `couper`, its advice followed by `suivre`.
        const auto coupe = [](int livre, int c, int na, int nb, bool numeros,
                              const std::function<void(QByteArray&, QByteArray&)>& couper) {
            return [=] {
                QByteArray a = Chapitre(c, na, numeros), b = Chapitre(c + 1, nb, numeros);
                couper(a, b);
                return Deux(livre, c, a, b);
            };
        };
        const auto suivre = [](int livre, int c, const std::function<void(QByteArray&, QByteArray&)>& faire) {
            return [=](Fichiers& f) { faire(f[Fichier(livre, c)], f[Fichier(livre, c + 1)]); };
        };
        const auto tard = [](QByteArray& a, QByteArray& b) { CouperTard(a, b); };
        const auto tardMarque = [](QByteArray& a, QByteArray& b) { CouperTard(a, b, true); };
        const auto tot = [](QByteArray& a, QByteArray& b) { CouperTot(a, b); };
        const QString tardifKJV = QString::fromUtf8(
            "AVERTISSEMENT : LE CHAPITRE « GEN/031.html » FINIT PAR UN MARQUEUR <v/> SANS TEXTE, ET LE CHAPITRE "
            "« GEN/032.html » A DES MOTS AVANT SON PREMIER MARQUEUR : SI VOTRE ÉDITION COMPTE 55 VERSETS EN Genèse 31 "
            "ET 32 EN Genèse 32, CE MARQUEUR OUVRE Genèse 32.1, À DÉPLACER DE LA FIN DE « GEN/031.html » AU DÉBUT DE "
            "« GEN/032.html », SANS QUOI 32.1 SERAIT LU AVEC LES MOTS DE 32.2, ET AINSI DE SUITE JUSQU'À 32.31 AVEC "
            "CEUX DE 32.32, 32.32 SANS TEXTE, LES MOTS DE 32.1 DANS AUCUN VERSET ; SI ELLE COMPTE 56 VERSETS EN Genèse "
            "31 ET 31 EN Genèse 32, IL OUVRE 31.56, ENCORE SANS TEXTE, ET CES MOTS NE SONT D'AUCUN VERSET (UNE "
            "INTRODUCTION, UN SOMMAIRE) : LAISSEZ-LES !");

        // An edition divided as the King James Version, without verse
        // numbers: its counts say nothing at Genesis 31/32, nor at
        // Deuteronomy 12/13 and 28/29.
        t.append({"King James division, Genesis 31/32 one marker late, no numbers", 1, genese,
                  coupe(genese, 31, 55, 32, false, tard), Nomme, {tardifKJV}, suivre(genese, 31, DeplacerMarqueur),
                  {{31, 55, {}}, {32, 32, {}}}});
        t.append({"King James division, Genesis 31/32 cut at the chapter marks, no numbers", 1, genese,
                  coupe(genese, 31, 55, 32, false, tardMarque), Nomme,
                  {QString::fromUtf8("« GEN/031.html » FINIT PAR UN MARQUEUR <v/> ET SES TITRES, SANS TEXTE"),
                   QString::fromUtf8("CE MARQUEUR OUVRE Genèse 32.1, À DÉPLACER AVEC SES TITRES DE LA FIN DE")},
                  suivre(genese, 31, DeplacerMarqueur), {{31, 55, {}}, {32, 32, {}}}});
        t.append({"King James division, Genesis 31/32 one marker early, no numbers", 1, genese,
                  coupe(genese, 31, 55, 32, false, tot), Nomme,
                  {QString::fromUtf8(
                      "AVERTISSEMENT : LE CHAPITRE « GEN/032.html » COMMENCE PAR UN VERSET AVANT SA MARQUE : SI "
                      "VOTRE ÉDITION COMPTE 55 VERSETS EN Genèse 31 ET 32 EN Genèse 32, C'EST Genèse 31.55, À "
                      "DÉPLACER, AVEC SON MARQUEUR <v/> ET SES MOTS, DU DÉBUT DE « GEN/032.html » À LA FIN DE "
                      "« GEN/031.html », SANS QUOI 32.1 SERAIT LU AVEC LES MOTS DE 31.55, 32.2 AVEC CEUX DE 32.1, ET "
                      "AINSI DE SUITE JUSQU'À 32.32 AVEC CEUX DE 32.31 ; SI ELLE COMPTE 54 VERSETS EN Genèse 31 ET 33 "
                      "EN Genèse 32, COMME LE PROGRAMME, C'EST 32.1 : LAISSEZ-LE !")},
                  suivre(genese, 31, DeplacerVerset), {{31, 55, {}}, {32, 32, {}}}});
        t.append({"King James division, Deuteronomy 12/13 one marker late, no numbers", 1, deuteronome,
                  coupe(deuteronome, 12, 32, 18, false, tard), Nomme,
                  {QString::fromUtf8("SI VOTRE ÉDITION COMPTE 32 VERSETS EN Deutéronome 12 ET 18 EN Deutéronome 13, "
                                     "CE MARQUEUR OUVRE Deutéronome 13.1")},
                  suivre(deuteronome, 12, DeplacerMarqueur), {{12, 32, {}}, {13, 18, {}}}});
        t.append({"King James division, Deuteronomy 28/29 one marker early, no numbers", 1, deuteronome,
                  coupe(deuteronome, 28, 68, 29, false, tot), Nomme,
                  {QString::fromUtf8("SI VOTRE ÉDITION COMPTE 68 VERSETS EN Deutéronome 28 ET 29 EN Deutéronome 29, "
                                     "C'EST Deutéronome 28.68, À DÉPLACER"),
                   QString::fromUtf8("SI ELLE COMPTE 67 VERSETS EN Deutéronome 28 ET 30 EN Deutéronome 29, C'EST "
                                     "29.1 : LAISSEZ-LE !")},
                  suivre(deuteronome, 28, DeplacerVerset), {{28, 68, {}}, {29, 29, {}}}});
        // With numbers, the cut is sure: refused, in the verses the edition
        // has (its Deuteronomy 28 ends at 68, not at the program's 69).
        t.append({"King James division, Deuteronomy 28/29 one marker early, with numbers", 1, deuteronome,
                  coupe(deuteronome, 28, 68, 29, true, tot), Refuse,
                  {QString::fromUtf8(
                      "PROBLÈME DE CONTENU : LE CHAPITRE « DEU/029.html » COMMENCE PAR LE DERNIER VERSET DE "
                      "« DEU/028.html », Deutéronome 28.68, AVANT SA MARQUE : 29.1 SERAIT LU AVEC LES MOTS DE 28.68, "
                      "29.2 AVEC CEUX DE 29.1, ET AINSI DE SUITE JUSQU'À 29.29 AVEC CEUX DE 29.28, LES MOTS DE 29.29 "
                      "AU-DELÀ DE SES 29 VERSETS, ET 28.68 SANS TEXTE ; DÉPLACEZ CE VERSET, SON MARQUEUR <v/> ET SES "
                      "MOTS, DU DÉBUT DE « DEU/029.html » À LA FIN DE « DEU/028.html » !")},
                  suivre(deuteronome, 28, DeplacerVerset), {{28, 68, {}}, {29, 29, {}}}});
        t.append({"King James division, Deuteronomy 12/13 one marker late, with numbers", 1, deuteronome,
                  coupe(deuteronome, 12, 32, 18, true, tard), Refuse,
                  {QString::fromUtf8(
                      "PROBLÈME DE CONTENU : LE CHAPITRE « DEU/012.html » FINIT PAR LE MARQUEUR <v/> QUI OUVRE "
                      "Deutéronome 13.1, ET LE CHAPITRE « DEU/013.html » COMMENCE SANS LUI : 13.1 SERAIT LU AVEC LES "
                      "MOTS DE 13.2, ET AINSI DE SUITE JUSQU'À 13.17 AVEC CEUX DE 13.18, 13.18 SANS TEXTE, LES MOTS DE "
                      "13.1 DANS AUCUN VERSET, ET Deutéronome 12 COMPTERAIT UN VERSET SANS TEXTE APRÈS SES 32 VERSETS "
                      ";")},
                  suivre(deuteronome, 12, DeplacerMarqueur), {{12, 32, {}}, {13, 18, {}}}});
        // Genesis 30 counts as many verses in every edition: moving the
        // marker back brings it to them, which makes the cut sure.
        t.append({"King James division, Genesis 30/31 one marker late, no numbers", 1, genese,
                  coupe(genese, 30, 43, 55, false, tard), Refuse,
                  {QString::fromUtf8("« GEN/030.html » FINIT PAR LE MARQUEUR <v/> QUI OUVRE Genèse 31.1"),
                   QString::fromUtf8("JUSQU'À 31.54 AVEC CEUX DE 31.55, 31.55 SANS TEXTE")},
                  suivre(genese, 30, DeplacerMarqueur), {{30, 43, {}}, {31, 55, {}}}});
        t.append({"King James division, Genesis 31/32 as cut by the edition", 1, genese,
                  coupe(genese, 31, 55, 32, false, [](QByteArray&, QByteArray&) {}), Lu, {}, {},
                  {{31, 55, {}}, {32, 32, {}}}});
        // The same edition in progress: Genesis 31's last verse still to
        // come, Genesis 32 with a summary after its mark. Both readings
        // hold; as it is, it reads right.
        t.append({"King James division in progress, a summary after the mark", 1, genese,
                  [] {
                      QByteArray b = Chapitre(32, 32, false);
                      b.replace("<span class=\"cn\">32</span> Mots 32.1.",
                                "<span class=\"cn\">32</span> <i>Sommaire du chapitre.</i></p>\n<p><v/>Mots 32.1.");
                      b.remove(0, 4);
                      return Deux(genese, 31, Chapitre(31, 55, false, true, true), b);
                  },
                  Nomme,
                  {QString::fromUtf8("SI ELLE COMPTE 55 VERSETS EN Genèse 31 ET 32 EN Genèse 32, IL OUVRE 31.55, "
                                     "ENCORE SANS TEXTE, ET CES MOTS NE SONT D'AUCUN VERSET")},
                  {}, {{31, 55, {55}}, {32, 32, {}}}});
        // The Reina-Valera ends Numbers 29 with a 40th verse it lacks, and
        // an introduction opens Numbers 30, written without numbers.
        const auto reinaValera = [](bool numeros) {
            return [numeros] {
                return Deux(nombres, 29, Chapitre(29, 40, numeros, true, true),
                            "<p>Introduction au chapitre.</p>\n" + Chapitre(30, 16, numeros));
            };
        };
        t.append({"Reina-Valera, Numbers 29/30, an introduction, no numbers", 1, nombres, reinaValera(false), Nomme,
                  {QString::fromUtf8("SI VOTRE ÉDITION COMPTE 39 VERSETS EN Nombres 29 ET 17 EN Nombres 30, COMME LE "
                                     "PROGRAMME, CE MARQUEUR OUVRE Nombres 30.1"),
                   QString::fromUtf8("SI ELLE COMPTE 40 VERSETS EN Nombres 29 ET 16 EN Nombres 30, IL OUVRE 29.40, "
                                     "ENCORE SANS TEXTE, ET CES MOTS NE SONT D'AUCUN VERSET (UNE INTRODUCTION, UN "
                                     "SOMMAIRE) : LAISSEZ-LES !")},
                  {}, {{29, 40, {40}}, {30, 16, {}}}});
        t.append({"Reina-Valera, Numbers 29/30, an introduction, with numbers", 1, nombres, reinaValera(true), Lu, {},
                  {}, {{29, 40, {40}}, {30, 16, {}}}});
        // An edition divided as the program, cut at a boundary that others
        // divide otherwise: named, the program's count with the cut.
        t.append({"the program's division, Genesis 31/32 one marker late, no numbers", 1, genese,
                  coupe(genese, 31, 54, 33, false, tard), Nomme,
                  {QString::fromUtf8("SI VOTRE ÉDITION COMPTE 54 VERSETS EN Genèse 31 ET 33 EN Genèse 32, COMME LE "
                                     "PROGRAMME, CE MARQUEUR OUVRE Genèse 32.1")},
                  suivre(genese, 31, DeplacerMarqueur), {{31, 54, {}}, {32, 33, {}}}});

        // A numbered edition in progress: a chapter's last verse still an
        // empty marker, the next chapter with a summary after its mark. The
        // next file's second marker opens its verse 2, so its first opens
        // verse 1: no cut, whatever the counts, and nothing to name.
        const auto enCours = [](int livre, int c, int na, int nb, const QByteArray& premier) {
            return [=] {
                QByteArray a = Chapitre(c, na, true);
                const QByteArray dernier = " <v/><span class=\"vn\">" + QByteArray::number(na) + "</span> Mots "
                    + QByteArray::number(c) + "." + QByteArray::number(na) + ".";
                a.replace(dernier, " <v/>");
                QByteArray b = Chapitre(c + 1, nb, true);
                const QByteArray marque = "<span class=\"cn\">" + QByteArray::number(c + 1) + "</span>";
                b.replace(marque + " Mots", marque + " <i>Sommaire du chapitre.</i></p>\n<p><v/>" + premier + "Mots");
                b.remove(0, 4);
                return Deux(livre, c, a, b);
            };
        };
        t.append({"King James division in progress, with numbers, a summary after the mark", 1, genese,
                  enCours(genese, 31, 55, 32, ""), Lu, {}, {}, {{31, 55, {55}}, {32, 32, {}}}});
        t.append({"the program's division in progress, with numbers, a summary after the mark", 1, genese,
                  enCours(genese, 31, 54, 33, ""), Lu, {}, {}, {{31, 54, {54}}, {32, 33, {}}}});
        t.append({"King James division in progress, with numbers, verse 1 numbered after the summary", 1, genese,
                  enCours(genese, 31, 55, 32, "<span class=\"vn\">1</span> "), Lu, {}, {},
                  {{31, 55, {55}}, {32, 32, {}}}});
        t.append({"Deuteronomy 12/13 in progress, with numbers, a summary after the mark", 1, deuteronome,
                  enCours(deuteronome, 12, 32, 18, ""), Lu, {}, {}, {{12, 32, {32}}, {13, 18, {}}}});

        // A chapter's first verse marker forgotten or doubled, its numbers
        // kept: refused as at any other verse.
        const auto romains89 = [romains](const std::function<void(QByteArray&)>& changer, bool marque = true) {
            return [=] {
                QByteArray b = Chapitre(9, 33, true, marque);
                changer(b);
                return Deux(romains, 8, Chapitre(8, 39, true), b);
            };
        };
        const auto neuf = [romains](const std::function<void(QByteArray&)>& faire) {
            return [=](Fichiers& f) { faire(f[Fichier(romains, 9)]); };
        };
        const QString sansPremier = QString::fromUtf8(
            "PROBLÈME DE CONTENU : LE CHAPITRE « ROM/009.html » N'A PAS DE MARQUEUR <v/> DEVANT LES MOTS DE Romains "
            "9.1, SON PREMIER MARQUEUR OUVRANT SON VERSET 2 (« <span class=\"vn\">2</span> ») : 9.1 SERAIT LU AVEC LES "
            "MOTS DE 9.2, ET AINSI DE SUITE JUSQU'À 9.32 AVEC CEUX DE 9.33, 9.33 SANS TEXTE, LES MOTS DE 9.1 DANS "
            "AUCUN VERSET ; ÉCRIVEZ « <v/> » EN TÊTE DE « ROM/009.html », AVANT SES TITRES ET SA MARQUE (APRÈS SON "
            "INTRODUCTION S'IL EN A UNE) !");
        t.append({"Romans 9 without its first verse marker", 1, romains,
                  romains89([](QByteArray& b) { b.remove(0, 4); }), Refuse, {sansPremier},
                  neuf([](QByteArray& b) { b.prepend("<v/>"); }), {{8, 39, {}}, {9, 33, {}}}});
        t.append({"Romans 9 without its first verse marker, its verse 1 numbered in place of a mark", 1, romains,
                  romains89(
                      [](QByteArray& b) {
                          b.remove(0, 4);
                          b.replace("<p> Mots 9.1.", "<p><span class=\"vn\">1</span> Mots 9.1.");
                      },
                      false),
                  Refuse, {sansPremier}, neuf([](QByteArray& b) { b.prepend("<v/>"); }),
                  {{8, 39, {}}, {9, 33, {}}}});
        t.append({"Romans 9 without its first verse marker, nor mark nor number", 1, romains,
                  romains89([](QByteArray& b) { b.remove(0, 4); }, false), Nomme,
                  {QString::fromUtf8(
                      "AVERTISSEMENT : LE CHAPITRE « ROM/009.html » A DES MOTS AVANT SON PREMIER MARQUEUR, QUI OUVRE "
                      "SON VERSET 2 (« <span class=\"vn\">2</span> ») : SI CE SONT CEUX DE Romains 9.1, ÉCRIVEZ « <v/> » "
                      "DEVANT EUX, SANS QUOI 9.1 SERAIT LU AVEC LES MOTS DE 9.2, ET AINSI DE SUITE JUSQU'À 9.32 AVEC "
                      "CEUX DE 9.33, 9.33 SANS TEXTE, LES MOTS DE 9.1 DANS AUCUN VERSET ; SI C'EST UNE INTRODUCTION, "
                      "LAISSEZ-LES !")},
                  neuf([](QByteArray& b) { b.replace(" Mots 9.1.", " <v/>Mots 9.1."); }),
                  {{8, 39, {}}, {9, 33, {}}}});
        t.append({"Romans 9 opening with its first verse marker twice", 1, romains,
                  romains89([](QByteArray& b) { b.prepend("<v/>"); }), Refuse,
                  {QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/009.html » A DEUX MARQUEURS <v/> DE "
                                     "SUITE DEVANT SON VERSET 1 : Romains 9.1 SERAIT SANS TEXTE, ET CHAQUE VERSET APRÈS "
                                     "LUI SOUS LE NUMÉRO DU SUIVANT ; ÔTEZ L'UN DE CES DEUX MARQUEURS !")},
                  neuf([](QByteArray& b) { b.remove(0, 4); }), {{8, 39, {}}, {9, 33, {}}}});
        t.append({"Romans 9 with an introduction ahead of its first verse", 1, romains,
                  romains89([](QByteArray& b) { b.prepend("<p>Introduction au chapitre.</p>\n"); }), Lu, {}, {},
                  {{8, 39, {}}, {9, 33, {}}}});
        // Romans 8's last `k` verses at the head of a Romans 9 without
        // chapter mark: their numbers say all are Romans 8's.
        const auto avancesSansMarque = [romains](int k) {
            return [=] {
                QByteArray a = Chapitre(8, 39, true), b = Chapitre(9, 33, true, false);
                CouperTotVersets(a, b, k);
                return Deux(romains, 8, a, b);
            };
        };
        const auto versetsRendus = [suivre, romains](int k) {
            return suivre(romains, 8, [k](QByteArray& a, QByteArray& b) { DeplacerVersets(a, b, k); });
        };
        t.append({"Romans 8.38 and 8.39 at the head of 9, which has no mark, with numbers", 1, romains,
                  avancesSansMarque(2), Refuse,
                  {QString::fromUtf8(
                      "PROBLÈME DE CONTENU : LE CHAPITRE « ROM/009.html » COMMENCE PAR LES 2 DERNIERS VERSETS DE "
                      "« ROM/008.html », Romains 8.38 ET 8.39 : 9.1 ET 9.2 SERAIENT LUS AVEC LES MOTS DE 8.38 ET 8.39, "
                      "9.3 À 9.33 AVEC CEUX DE 9.1 À 9.31, LES MOTS DE 9.32 ET 9.33 AU-DELÀ DE SES 33 VERSETS, ET 8.38 "
                      "ET 8.39 SANS TEXTE ; DÉPLACEZ CES 2 VERSETS, LEURS MARQUEURS <v/> ET LEURS MOTS, DU DÉBUT DE "
                      "« ROM/009.html » À LA FIN DE « ROM/008.html » !")},
                  versetsRendus(2), {{8, 39, {}}, {9, 33, {}}}});
        t.append({"Romans 8.37 to 8.39 at the head of 9, which has no mark, with numbers", 1, romains,
                  avancesSansMarque(3), Refuse,
                  {QString::fromUtf8("COMMENCE PAR LES 3 DERNIERS VERSETS DE « ROM/008.html », Romains 8.37 À 8.39 : "
                                     "9.1 À 9.3 SERAIENT LUS AVEC LES MOTS DE 8.37 À 8.39"),
                   QString::fromUtf8("AU-DELÀ DE SES 33 VERSETS")},
                  versetsRendus(3), {{8, 39, {}}, {9, 33, {}}}});

        // A cut one marker late ahead of a chapter that opens with an
        // introduction: the marker goes after it, where the advice says,
        // or the introduction would be read in the chapter's first verse.
        const auto tardIntroduction = [](int livre, int c, int na, int nb, bool numeros, bool jusquALaMarque) {
            return [=] {
                QByteArray a = Chapitre(c, na, numeros), b = Chapitre(c + 1, nb, numeros);
                CouperTard(a, b, jusquALaMarque);
                b.prepend(IntroductionClasse);
                return Deux(livre, c, a, b);
            };
        };
        const auto apresIntroduction = [](int livre, int c) {
            return [=](Fichiers& f) {
                DeplacerMarqueurApresIntroduction(f[Fichier(livre, c)], f[Fichier(livre, c + 1)]);
            };
        };
        t.append({"Romans 9's first marker at the end of 8, an introduction opening 9, with numbers", 1, romains,
                  tardIntroduction(romains, 8, 39, 33, true, false), Refuse,
                  {QString::fromUtf8("DÉPLACEZ CE MARQUEUR DE LA FIN DE « ROM/008.html » AU DÉBUT DE « ROM/009.html », "
                                     "APRÈS SON INTRODUCTION !")},
                  apresIntroduction(romains, 8), {{8, 39, {}}, {9, 33, {}}}});
        t.append({"Romans 8/9 cut at the mark, an introduction opening 9, with numbers", 1, romains,
                  tardIntroduction(romains, 8, 39, 33, true, true), Refuse,
                  {QString::fromUtf8("DÉPLACEZ CE MARQUEUR ET SES TITRES DE LA FIN DE « ROM/008.html » AU DÉBUT DE "
                                     "« ROM/009.html », APRÈS SON INTRODUCTION !")},
                  apresIntroduction(romains, 8), {{8, 39, {}}, {9, 33, {}}}});
        t.append({"King James division, Genesis 31/32 one marker late, an introduction opening 32, no numbers", 1,
                  genese, tardIntroduction(genese, 31, 55, 32, false, false), Nomme,
                  {QString::fromUtf8("CE MARQUEUR OUVRE Genèse 32.1, À DÉPLACER DE LA FIN DE « GEN/031.html » AU DÉBUT "
                                     "DE « GEN/032.html », APRÈS SON INTRODUCTION, SANS QUOI")},
                  apresIntroduction(genese, 31), {{31, 55, {}}, {32, 32, {}}}});
        t.append({"Romans 1 to 4 each one marker late, an introduction opening 3, with numbers", 1, romains,
                  [romains] {
                      QByteArray c1 = Chapitre(1, 32, true), c2 = Chapitre(2, 29, true), c3 = Chapitre(3, 31, true),
                                 c4 = Chapitre(4, 25, true);
                      CouperTard(c1, c2);
                      CouperTard(c2, c3);
                      CouperTard(c3, c4);
                      c3.prepend(IntroductionClasse);
                      return Fichiers{{Fichier(romains, 1), c1}, {Fichier(romains, 2), c2},
                                      {Fichier(romains, 3), c3}, {Fichier(romains, 4), c4}};
                  },
                  Refuse,
                  {QString::fromUtf8("DÉPLACEZ CHACUN DE CES MARQUEURS DE LA FIN DE SON FICHIER AU DÉBUT DU SUIVANT, "
                                     "APRÈS SON INTRODUCTION S'IL EN A UNE !")},
                  [romains](Fichiers& f) {
                      for (int c = 1; c <= 3; ++c)
                          DeplacerMarqueurApresIntroduction(f[Fichier(romains, c)], f[Fichier(romains, c + 1)]);
                  },
                  {{1, 32, {}}, {2, 29, {}}, {3, 31, {}}, {4, 25, {}}}});
        // A cut one marker late ahead of a chapter that opens with a plain
        // paragraph: the marker goes after it, ahead of the first verse's
        // headings and mark, or that paragraph would be read in verse 1.
        const auto tardMots = [](int livre, int c, int na, int nb, bool marque, bool jusquALaMarque) {
            return [=] {
                QByteArray a = Chapitre(c, na, true), b = Chapitre(c + 1, nb, true, marque);
                CouperTard(a, b, jusquALaMarque);
                b.prepend(IntroductionSimple);
                return Deux(livre, c, a, b);
            };
        };
        const auto apresMots = [](int livre, int c) {
            return [=](Fichiers& f) { DeplacerMarqueurApresMots(f[Fichier(livre, c)], f[Fichier(livre, c + 1)]); };
        };
        const QString apres = QString::fromUtf8(
            "DE LA FIN DE « ROM/008.html » DANS « ROM/009.html », APRÈS LES MOTS D'AUCUN VERSET QUI L'OUVRENT "
            "(« Introduction du chapitre. »), DEVANT ");
        t.append({"Romans 9's first marker at the end of 8, a plain paragraph opening 9, with numbers", 1, romains,
                  tardMots(romains, 8, 39, 33, true, false), Refuse,
                  {QString::fromUtf8("DÉPLACEZ CE MARQUEUR ") + apres + QString::fromUtf8("SES TITRES ET SA MARQUE !")},
                  apresMots(romains, 8), {{8, 39, {}}, {9, 33, {}}}});
        t.append({"Romans 8/9 cut at the mark, a plain paragraph opening 9, with numbers", 1, romains,
                  tardMots(romains, 8, 39, 33, true, true), Refuse,
                  {QString::fromUtf8("DÉPLACEZ CE MARQUEUR ET SES TITRES ") + apres + QString::fromUtf8("SA MARQUE !")},
                  apresMots(romains, 8), {{8, 39, {}}, {9, 33, {}}}});
        t.append({"Romans 9's first marker at the end of 8, a plain paragraph opening 9, no mark", 1, romains,
                  tardMots(romains, 8, 39, 33, false, false), Refuse,
                  {QString::fromUtf8("DÉPLACEZ CE MARQUEUR ") + apres + QString::fromUtf8("SES TITRES !")},
                  apresMots(romains, 8), {{8, 39, {}}, {9, 33, {}}}});
        t.append({"Romans 9 without its first verse marker, a plain paragraph opening it", 1, romains,
                  romains89([](QByteArray& b) {
                      b.remove(0, 4);
                      b.prepend(IntroductionSimple);
                  }),
                  Refuse,
                  {QString::fromUtf8("ÉCRIVEZ « <v/> » DANS « ROM/009.html », APRÈS LES MOTS D'AUCUN VERSET QUI "
                                     "L'OUVRENT (« Introduction du chapitre. »), DEVANT SES TITRES ET SA MARQUE !")},
                  neuf([](QByteArray& b) { b.insert(IntroductionSimple.size(), "<v/>"); }),
                  {{8, 39, {}}, {9, 33, {}}}});
        t.append({"Romans 8 to 10 each one marker late, a plain paragraph opening 10, with numbers", 1, romains,
                  [romains] {
                      QByteArray c8 = Chapitre(8, 39, true), c9 = Chapitre(9, 33, true), c10 = Chapitre(10, 21, true);
                      CouperTard(c8, c9);
                      CouperTard(c9, c10);
                      c10.prepend(IntroductionSimple);
                      return Fichiers{{Fichier(romains, 8), c8}, {Fichier(romains, 9), c9}, {Fichier(romains, 10), c10}};
                  },
                  Refuse,
                  {QString::fromUtf8("DÉPLACEZ CHACUN DE CES MARQUEURS DE LA FIN DE SON FICHIER AU DÉBUT DU SUIVANT, "
                                     "APRÈS SON INTRODUCTION OU LES MOTS D'AUCUN VERSET QUI L'OUVRENT S'IL EN A, DEVANT "
                                     "LES TITRES ET LA MARQUE DE SON PREMIER VERSET !")},
                  [romains](Fichiers& f) {
                      DeplacerMarqueur(f[Fichier(romains, 8)], f[Fichier(romains, 9)]);
                      DeplacerMarqueurApresMots(f[Fichier(romains, 9)], f[Fichier(romains, 10)]);
                  },
                  {{8, 39, {}}, {9, 33, {}}, {10, 21, {}}}});

        // Verse numbers set ahead of their markers: the number that belongs
        // to a marker is the one right ahead of it.
        const auto avantSommaire = [romains](bool enCours) {
            return [=] {
                QByteArray a = NumerosAvant(Chapitre(8, 39, true));
                if (enCours)
                    a = a.left(a.lastIndexOf("<span class=\"vn\">39</span>")) + "<v/></p>\n";
                QByteArray b = NumerosAvant(Chapitre(9, 33, true));
                b.replace("<span class=\"cn\">9</span> Mots",
                          "<span class=\"cn\">9</span> <i>Sommaire du chapitre.</i></p>\n<p><v/>Mots");
                b.remove(0, 4);
                return Deux(romains, 8, a, b);
            };
        };
        t.append({"numbers ahead of their markers, a summary after the mark", 1, romains, avantSommaire(false), Lu, {},
                  {}, {{8, 39, {}}, {9, 33, {}}}});
        t.append({"numbers ahead of their markers in progress, a summary after the mark", 1, romains,
                  avantSommaire(true), Lu, {}, {}, {{8, 39, {39}}, {9, 33, {}}}});
        // Romans 8.39, its number, its marker and its words, at the head of
        // Romans 9.
        const auto avantTot = [romains](bool marque) {
            return [=] {
                QByteArray a = NumerosAvant(Chapitre(8, 39, true)), b = NumerosAvant(Chapitre(9, 33, true, marque));
                const int debut = a.lastIndexOf("<span class=\"vn\">");
                b.prepend(a.mid(debut));
                a.truncate(debut);
                return Deux(romains, 8, a, b);
            };
        };
        // "DÉPLACEZ CE VERSET, SON MARQUEUR <v/> ET SES MOTS, DU DÉBUT DE « b »
        // À LA FIN DE « a »": its number with it, up to b's second marker.
        const auto versetAvantRendu = suivre(romains, 8, [](QByteArray& a, QByteArray& b) {
            const int second = b.indexOf("<v/>", b.indexOf("<v/>") + 4);
            a += b.left(second);
            b.remove(0, second);
        });
        t.append({"numbers ahead of their markers, Romans 8.39 at the head of 9", 1, romains, avantTot(true), Refuse,
                  {QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/009.html » COMMENCE PAR LE DERNIER VERSET "
                                     "DE « ROM/008.html », Romains 8.39, AVANT SA MARQUE : 9.1 SERAIT LU AVEC LES MOTS "
                                     "DE 8.39")},
                  versetAvantRendu, {{8, 39, {}}, {9, 33, {}}}});
        t.append({"numbers ahead of their markers, Romans 8.39 at the head of 9, which has no mark", 1, romains,
                  avantTot(false), Refuse,
                  {QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/009.html » COMMENCE PAR LE DERNIER VERSET "
                                     "DE « ROM/008.html », Romains 8.39 : 9.1 SERAIT LU AVEC LES MOTS DE 8.39")},
                  versetAvantRendu, {{8, 39, {}}, {9, 33, {}}}});
        // The no-break space an editor leaves after a number ("39&nbsp;Ni")
        // between it and the marker set ahead of the words: the same layout.
        t.append({"numbers ahead of their markers, a no-break space after each, Romans 8.39 at the head of 9", 1,
                  romains,
                  [romains] {
                      const auto insecable = [](QByteArray t) {
                          return t.replace("</span><v/>", "</span>&nbsp;<v/>");
                      };
                      QByteArray a = insecable(NumerosAvant(Chapitre(8, 39, true))),
                                 b = insecable(NumerosAvant(Chapitre(9, 33, true)));
                      const int debut = a.lastIndexOf("<span class=\"vn\">");
                      b.prepend(a.mid(debut));
                      a.truncate(debut);
                      return Deux(romains, 8, a, b);
                  },
                  Refuse,
                  {QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/009.html » COMMENCE PAR LE DERNIER VERSET "
                                     "DE « ROM/008.html », Romains 8.39, AVANT SA MARQUE : 9.1 SERAIT LU AVEC LES MOTS "
                                     "DE 8.39")},
                  versetAvantRendu, {{8, 39, {}}, {9, 33, {}}}});
        t.append({"numbers ahead of their markers, Romans 9's first marker at the end of 8", 1, romains,
                  [romains] {
                      QByteArray a = NumerosAvant(Chapitre(8, 39, true)), b = NumerosAvant(Chapitre(9, 33, true));
                      CouperTard(a, b);
                      return Deux(romains, 8, a, b);
                  },
                  Refuse,
                  {QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/008.html » FINIT PAR LE MARQUEUR <v/> QUI "
                                     "OUVRE Romains 9.1")},
                  suivre(romains, 8, DeplacerMarqueur), {{8, 39, {}}, {9, 33, {}}}});

        // Romans 8's last verses at the head of a Romans 9 without mark,
        // some of their numbers lost: the verses named are those the
        // edition has.
        const auto avancesPerdues = [romains](int k, const QList<int>& perdus) {
            return [=] {
                QByteArray a = Chapitre(8, 39, true), b = Chapitre(9, 33, true, false);
                for (int v : perdus)
                    SansNumero(a, v);
                CouperTotVersets(a, b, k);
                return Deux(romains, 8, a, b);
            };
        };
        t.append({"Romans 8.38 and 8.39 at the head of 9, 8.39 without its number", 1, romains,
                  avancesPerdues(2, {39}), Refuse,
                  {QString::fromUtf8("COMMENCE PAR LES 2 DERNIERS VERSETS DE « ROM/008.html », Romains 8.38 ET 8.39 : "
                                     "9.1 ET 9.2 SERAIENT LUS AVEC LES MOTS DE 8.38 ET 8.39"),
                   QString::fromUtf8("AU-DELÀ DE SES 33 VERSETS")},
                  versetsRendus(2), {{8, 39, {}}, {9, 33, {}}}});
        t.append({"Romans 8.37 to 8.39 at the head of 9, 8.38 without its number", 1, romains,
                  avancesPerdues(3, {38}), Refuse,
                  {QString::fromUtf8("COMMENCE PAR LES 3 DERNIERS VERSETS DE « ROM/008.html », Romains 8.37 À 8.39 : "),
                   QString::fromUtf8("AU-DELÀ DE SES 33 VERSETS")},
                  versetsRendus(3), {{8, 39, {}}, {9, 33, {}}}});
        // The numbers lost from every verse that came: the counts tell.
        t.append({"Romans 8.39 at the head of 9, without its number", 1, romains, avancesPerdues(1, {39}), Refuse,
                  {QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/009.html » COMMENCE PAR LE DERNIER VERSET "
                                     "DE « ROM/008.html », Romains 8.39 : 9.1 SERAIT LU AVEC LES MOTS DE 8.39")},
                  versetsRendus(1), {{8, 39, {}}, {9, 33, {}}}});
        // Numbers out of order: how many came is left unsaid, and none is
        // named that the edition lacks.
        t.append({"Romans 8.38 and 8.39 at the head of 9, their numbers swapped", 1, romains,
                  [romains] {
                      QByteArray a = Chapitre(8, 39, true), b = Chapitre(9, 33, true, false);
                      a.replace("vn\">38<", "vn\">xx<").replace("vn\">39<", "vn\">38<").replace("vn\">xx<", "vn\">39<");
                      CouperTotVersets(a, b, 2);
                      return Deux(romains, 8, a, b);
                  },
                  Refuse,
                  {QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/009.html » COMMENCE PAR DES VERSETS DE "
                                     "« ROM/008.html », DÈS Romains 8.39, QUE LEURS NUMÉROS NE PERMETTENT PAS DE COMPTER "
                                     ": CHACUN SERAIT LU SOUS UN NUMÉRO DE Romains 9, ET CHAQUE VERSET DE Romains 9 SOUS "
                                     "UN NUMÉRO PLUS LOIN ; DÉPLACEZ-LES, CHACUN AVEC SON MARQUEUR <v/> ET SES MOTS, DU "
                                     "DÉBUT DE « ROM/009.html » À LA FIN DE « ROM/008.html », JUSQU'AU MARQUEUR QUI OUVRE "
                                     "Romains 9.1, ET DONNEZ À CHACUN SON NUMÉRO !")},
                  suivre(romains, 8,
                         [](QByteArray& a, QByteArray& b) {
                             DeplacerVersets(a, b, 2);
                             a.replace("vn\">39<", "vn\">xx<").replace("vn\">38<", "vn\">39<").replace("vn\">xx<", "vn\">38<");
                         }),
                  {{8, 39, {}}, {9, 33, {}}}});

        // Verse numbers that settle what a file holds, however the chapter
        // sets them: a marker typed among a verse's words; in the layout
        // that sets the numbers ahead of their markers, the next chapter's
        // first verses at the end of a file, or a verse's number left at
        // the end of the file whose next one opens with its marker.
        const auto enTrop = [romains](bool avant) {
            return [=] {
                QByteArray a = Chapitre(8, 39, true);
                a.replace(" Mots 8.19.", " Mots 8.19. <v/>et la suite.");
                return Fichiers{{Fichier(romains, 8), avant ? NumerosAvant(a) : a}};
            };
        };
        const auto sansEnTrop = [romains](Fichiers& f) {
            f[Fichier(romains, 8)].replace(" <v/>et la suite.", " et la suite.");
        };
        const QString enTropLigne = QString::fromUtf8(
            "PROBLÈME DE CONTENU : LE CHAPITRE « ROM/008.html » A UN MARQUEUR <v/> DE TROP DANS LES MOTS DE Romains "
            "8.19, DEVANT « et la suite. » : 8.20 SERAIT LU AVEC LA FIN DE 8.19, ET CHAQUE VERSET APRÈS LUI SOUS LE "
            "NUMÉRO DU SUIVANT ; ÔTEZ CE MARQUEUR !");
        t.append({"a marker typed among the words of Romans 8.19, with numbers", 1, romains, enTrop(false), Refuse,
                  {enTropLigne}, sansEnTrop, {{8, 39, {}}}});
        t.append({"a marker typed among the words of Romans 8.19, numbers ahead of their markers", 1, romains,
                  enTrop(true), Refuse, {enTropLigne}, sansEnTrop, {{8, 39, {}}}});
        // The same in the chapter's first or last verse, where no number
        // stands before or after it but the chapter's mark or the count
        // that every edition gives the chapter, and right after a verse's
        // number or the chapter's mark, no word before it: the marker to
        // take out is the one ahead of the verse's words.
        using Disposition = QByteArray (*)(const QByteArray&);
        const Disposition telQuel = [](const QByteArray& t) { return t; };
        const auto egare = [romains](const QByteArray& sans, const QByteArray& avec, Disposition disposer) {
            return [=] {
                QByteArray a = disposer(Chapitre(8, 39, true));
                a.replace(sans, avec);
                return Fichiers{{Fichier(romains, 8), a}};
            };
        };
        const auto sansEgare = [romains](const QByteArray& sans, const QByteArray& avec) {
            return [=](Fichiers& f) { f[Fichier(romains, 8)].replace(avec, sans); };
        };
        const QString suivants = QString::fromUtf8("ET CHAQUE VERSET APRÈS LUI SOUS LE NUMÉRO DU SUIVANT ; ÔTEZ CE "
                                                   "MARQUEUR !");
        const QString deTrop = QString::fromUtf8("ET Romains 8 COMPTERAIT UN VERSET DE PLUS APRÈS SES 39 VERSETS ; ÔTEZ "
                                                 "CE MARQUEUR !");
        const QString doubleDernier = QString::fromUtf8(
            "PROBLÈME DE CONTENU : LE CHAPITRE « ROM/008.html » A DEUX MARQUEURS <v/> DE SUITE DEVANT SON VERSET 39 : "
            "Romains 8.39 SERAIT SANS TEXTE, ET Romains 8 COMPTERAIT UN VERSET DE PLUS APRÈS SES 39 VERSETS ; ÔTEZ "
            "L'UN DE CES DEUX MARQUEURS !");
        const struct {
            const char* nom;
            QByteArray sans, avec;
            Disposition disposer;
            QString ligne;
        } egares[] = {
            {"a marker typed among the words of Romans 8.1, with numbers", " Mots 8.1.", " Mots 8.1. <v/>et la suite.",
             telQuel,
             QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/008.html » A UN MARQUEUR <v/> DE TROP DANS LES "
                               "MOTS DE Romains 8.1, DEVANT « et la suite. » : 8.2 SERAIT LU AVEC LA FIN DE 8.1, ")
                 + suivants},
            {"a marker typed among the words of Romans 8.1, numbers ahead of their markers", " Mots 8.1.",
             " Mots 8.1. <v/>et la suite.", NumerosAvant,
             QString::fromUtf8("A UN MARQUEUR <v/> DE TROP DANS LES MOTS DE Romains 8.1, DEVANT « et la suite. » : 8.2 "
                               "SERAIT LU AVEC LA FIN DE 8.1, ")
                 + suivants},
            {"a marker typed among the words of Romans 8.1, numbers ahead, the mark ahead of its marker", " Mots 8.1.",
             " Mots 8.1. <v/>et la suite.", MarqueAvant,
             QString::fromUtf8("A UN MARQUEUR <v/> DE TROP DANS LES MOTS DE Romains 8.1, DEVANT « et la suite. » : 8.2 "
                               "SERAIT LU AVEC LA FIN DE 8.1, ")
                 + suivants},
            {"a marker typed right after the first one of Romans 8, numbers ahead, the mark ahead of it",
             "<span class=\"cn\">8</span><v/>", "<span class=\"cn\">8</span><v/><v/>", MarqueAvant,
             QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/008.html » A DEUX MARQUEURS <v/> DE SUITE DEVANT "
                               "SON VERSET 1 : Romains 8.1 SERAIT SANS TEXTE, ET CHAQUE VERSET APRÈS LUI SOUS LE NUMÉRO "
                               "DU SUIVANT ; ÔTEZ L'UN DE CES DEUX MARQUEURS !")},
            {"a marker typed among the words of Romans 8.39, with numbers", " Mots 8.39.",
             " Mots 8.39. <v/>et la suite.", telQuel,
             QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/008.html » A UN MARQUEUR <v/> DE TROP DANS LES "
                               "MOTS DE Romains 8.39, DEVANT « et la suite. » : 8.40 SERAIT LU AVEC LA FIN DE 8.39, ")
                 + deTrop},
            {"a marker typed among the words of Romans 8.39, numbers ahead of their markers", " Mots 8.39.",
             " Mots 8.39. <v/>et la suite.", NumerosAvant,
             QString::fromUtf8("A UN MARQUEUR <v/> DE TROP DANS LES MOTS DE Romains 8.39, DEVANT « et la suite. » : 8.40 "
                               "SERAIT LU AVEC LA FIN DE 8.39, ")
                 + deTrop},
            {"a marker typed among the words of Romans 8.39, numbers ahead, verse 1 numbered", " Mots 8.39.",
             " Mots 8.39. <v/>et la suite.", NumeroUnAvant,
             QString::fromUtf8("A UN MARQUEUR <v/> DE TROP DANS LES MOTS DE Romains 8.39, DEVANT « et la suite. » : 8.40 "
                               "SERAIT LU AVEC LA FIN DE 8.39, ")
                 + deTrop},
            {"a marker typed right after the number of Romans 8.19, with numbers", "<span class=\"vn\">19</span> Mots",
             "<span class=\"vn\">19</span> <v/>Mots", telQuel,
             QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/008.html » A UN MARQUEUR <v/> DE TROP JUSTE APRÈS "
                               "LE NUMÉRO DE Romains 8.19 (« <span class=\"vn\">19</span> »), DEVANT « Mots 8.19. » : "
                               "8.19 SERAIT SANS TEXTE, 8.20 LU AVEC SES MOTS, ")
                 + suivants},
            {"a marker typed right after the number of Romans 8.39, with numbers", "<span class=\"vn\">39</span> Mots",
             "<span class=\"vn\">39</span> <v/>Mots", telQuel,
             QString::fromUtf8("A UN MARQUEUR <v/> DE TROP JUSTE APRÈS LE NUMÉRO DE Romains 8.39 (« <span "
                               "class=\"vn\">39</span> »), DEVANT « Mots 8.39. » : 8.39 SERAIT SANS TEXTE, 8.40 LU AVEC "
                               "SES MOTS, ")
                 + deTrop},
            {"a marker typed right after the mark of Romans 8, with numbers", "<span class=\"cn\">8</span> Mots",
             "<span class=\"cn\">8</span> <v/>Mots", telQuel,
             QString::fromUtf8("A UN MARQUEUR <v/> DE TROP JUSTE APRÈS LA MARQUE DE Romains 8 (« <span "
                               "class=\"cn\">8</span> »), DEVANT « Mots 8.1. » : 8.1 SERAIT SANS TEXTE, 8.2 LU AVEC SES "
                               "MOTS, ")
                 + suivants},
            // Written twice after the number of the chapter's last verse,
            // in the layout ahead, as after any other verse's.
            {"a marker typed right after the marker of Romans 8.39, numbers ahead of their markers",
             "<span class=\"vn\">39</span><v/>", "<span class=\"vn\">39</span><v/><v/>", NumerosAvant, doubleDernier},
            {"a marker typed after the marker of Romans 8.39 and a blank, numbers ahead of their markers",
             "<span class=\"vn\">39</span><v/>", "<span class=\"vn\">39</span><v/> <v/>", NumerosAvant,
             doubleDernier},
            {"a marker typed right after the marker of Romans 8.39, numbers ahead, verse 1 numbered",
             "<span class=\"vn\">39</span><v/>", "<span class=\"vn\">39</span><v/><v/>", NumeroUnAvant,
             doubleDernier},
            {"a marker typed right after the marker of Romans 8.39, numbers ahead, the mark ahead of its marker",
             "<span class=\"vn\">39</span><v/>", "<span class=\"vn\">39</span><v/><v/>", MarqueAvant,
             doubleDernier},
            // Its twin, the markers ahead of their numbers, told alike.
            {"Romans 8.39's marker written twice", "<v/><span class=\"vn\">39</span>",
             "<v/><v/><span class=\"vn\">39</span>", telQuel, doubleDernier},
        };
        for (const auto& e : egares)
            t.append({e.nom, 1, romains, egare(e.sans, e.avec, e.disposer), Refuse, {e.ligne},
                      sansEgare(e.sans, e.avec), {{8, 39, {}}}});

        // A marker that no number claims, wherever it stands in a chapter
        // that numbers its verses: in a run of three, ahead of a verse or of
        // the chapter's head, on both sides of a heading (a file half
        // converted from the earlier layout), inside a heading; in each
        // layout. Ruth 1 as the Martin heads it, verse 6 under its own
        // title. Each refusal names the verse and the markers to take out;
        // the advice followed, each verse reads at its number. Where it
        // leaves the choice of the marker, each choice is followed.
        const int livreRuth = data::NumeroLivre("RUT");
        const QByteArray ruthUn = [] {
            QByteArray r = Chapitre(1, 22, true);
            r.replace(" <v/><span class=\"vn\">6</span>",
                      "</p>\n<v/><h3>Retour de Nahomi.</h3>\n<p><span class=\"vn\">6</span>");
            return r;
        }();
        const auto ligneRuth = [](const char* texte) {
            return QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « RUT/001.html » ") + QString::fromUtf8(texte);
        };
        const auto deux = [&](int v) {
            return ligneRuth("A DEUX MARQUEURS <v/> DE SUITE DEVANT SON VERSET %1 : Ruth 1.%1 SERAIT SANS TEXTE, ET "
                             "CHAQUE VERSET APRÈS LUI SOUS LE NUMÉRO DU SUIVANT ; ÔTEZ L'UN DE CES DEUX MARQUEURS !")
                .arg(v);
        };
        const auto trois = [&](int v) {
            return ligneRuth("A 3 MARQUEURS <v/> DE SUITE DEVANT SON VERSET %1 : Ruth 1.%1 ET 1.%2 SERAIENT SANS "
                             "TEXTE, ET CHAQUE VERSET APRÈS EUX 2 NUMÉROS PLUS LOIN ; ÔTEZ 2 DE CES 3 MARQUEURS !")
                .arg(v)
                .arg(v + 1);
        };
        const QString troisDernier = ligneRuth(
            "A 3 MARQUEURS <v/> DE SUITE DEVANT SON VERSET 22 : Ruth 1.22 SERAIT SANS TEXTE, ET Ruth 1 COMPTERAIT 2 "
            "VERSETS DE PLUS APRÈS SES 22 VERSETS ; ÔTEZ 2 DE CES 3 MARQUEURS !");
        const auto dansTitre = [&](const char* titre, int v) {
            return ligneRuth("A UN MARQUEUR <v/> DE TROP DANS LE TITRE « %1 » DE Ruth 1.%2 : 1.%2 SERAIT SANS TEXTE, "
                             "1.%3 LU AVEC SES MOTS, ET CHAQUE VERSET APRÈS LUI SOUS LE NUMÉRO DU SUIVANT ; ÔTEZ CE "
                             "MARQUEUR !")
                .arg(QString::fromUtf8(titre))
                .arg(v)
                .arg(v + 1);
        };
        const Disposition avantTitres = NumerosAvantTitres;
        const Disposition apresTitres = MarqueursApresTitres;
        const Disposition marqueAvant = [](const QByteArray& r) { return MarqueAvant(NumerosAvantTitres(r)); };
        const Disposition numeroUn = [](const QByteArray& r) { return NumeroUnAvant(NumerosAvantTitres(r)); };
        const Disposition sansMarque = [](const QByteArray& r) {
            return QString::fromUtf8(NumerosAvantTitres(r))
                .remove(QRegularExpression("<span class=\"cn\">\\d+</span>"))
                .toUtf8();
        };
        const QByteArray titre6 = "<h3>Retour de Nahomi.</h3>\n<p>";
        const struct {
            const char* nom;
            Disposition disposer;
            QByteArray sans, avec;
            QString ligne;
            QByteArray autre;  // where the advice leaves a choice, the other one
        } sansNumero[] = {
            {"three markers ahead of Ruth 1.5", telQuel, "<v/><span class=\"vn\">5</span>",
             "<v/><v/><v/><span class=\"vn\">5</span>", trois(5), {}},
            {"three markers ahead of Ruth 1.5, numbers ahead of their markers", avantTitres,
             "<span class=\"vn\">5</span><v/>", "<span class=\"vn\">5</span><v/><v/><v/>", trois(5), {}},
            {"three markers ahead of Ruth 1.22, the last verse", telQuel, "<v/><span class=\"vn\">22</span>",
             "<v/><v/><v/><span class=\"vn\">22</span>", troisDernier, {}},
            {"three markers ahead of Ruth 1.22, the last verse, numbers ahead of their markers", avantTitres,
             "<span class=\"vn\">22</span><v/>", "<span class=\"vn\">22</span><v/><v/><v/>", troisDernier, {}},
            {"Ruth 1 opening with three markers", telQuel, "<v/><h3>Titre 1</h3>", "<v/><v/><v/><h3>Titre 1</h3>",
             trois(1), {}},
            {"Ruth 1 opening with three markers, numbers ahead of their markers", avantTitres,
             "<v/><h3>Titre 1</h3>", "<v/><v/><v/><h3>Titre 1</h3>", trois(1), {}},
            {"Ruth 1 opening with two markers, numbers ahead of their markers", avantTitres, "<v/><h3>Titre 1</h3>",
             "<v/><v/><h3>Titre 1</h3>", deux(1), {}},
            {"Ruth 1 opening with two markers, numbers ahead, no chapter mark", sansMarque, "<v/><h3>Titre 1</h3>",
             "<v/><v/><h3>Titre 1</h3>", deux(1), {}},

            {"Ruth 1 with a marker ahead of its heading, numbers ahead, the mark ahead of its marker", marqueAvant,
             "<h3>Titre 1</h3>", "<v/><h3>Titre 1</h3>", deux(1), {}},
            {"Ruth 1 with a marker ahead of its heading, numbers ahead, verse 1 numbered", numeroUn,
             "<h3>Titre 1</h3>", "<v/><h3>Titre 1</h3>", deux(1), {}},
            {"Ruth 1 with a marker ahead of its heading, markers after their headings", apresTitres,
             "<h3>Titre 1</h3>", "<v/><h3>Titre 1</h3>", deux(1), {}},
            {"Ruth 1.1 marked on both sides of its heading", telQuel, "<v/><h3>Titre 1</h3>\n<p><span",
             "<v/><h3>Titre 1</h3>\n<p><v/><span", deux(1), "<h3>Titre 1</h3>\n<p><v/><span"},
            {"Ruth 1.6 marked on both sides of its heading", telQuel, "<v/>" + titre6 + "<span",
             "<v/>" + titre6 + "<v/><span", deux(6), titre6 + "<v/><span"},
            {"Ruth 1.6 marked on both sides of its heading, a comment between", telQuel, "<v/>" + titre6 + "<span",
             "<v/>" + titre6 + "<!-- 6 --><v/><span", deux(6), titre6 + "<!-- 6 --><v/><span"},
            {"Ruth 1.6 marked on both sides of its heading, numbers ahead of their markers", avantTitres,
             "</p>\n" + titre6 + "<span class=\"vn\">6</span><v/>", "</p>\n<v/>" + titre6 + "<span class=\"vn\">6</span><v/>",
             deux(6), "</p>\n<v/>" + titre6 + "<span class=\"vn\">6</span>"},
            {"Ruth 1.6 marked on both sides of its heading, markers after their headings", apresTitres,
             "</p>\n" + titre6, "</p>\n<v/>" + titre6, deux(6), {}},
            {"a marker inside the title of Ruth 1.6", telQuel, "<h3>Retour de Nahomi.</h3>",
             "<h3>Retour <v/>de Nahomi.</h3>", dansTitre("Retour de Nahomi.", 6), {}},
            {"a marker inside the title of Ruth 1.6, numbers ahead of their markers", avantTitres,
             "<h3>Retour de Nahomi.</h3>", "<h3>Retour <v/>de Nahomi.</h3>", dansTitre("Retour de Nahomi.", 6), {}},
            {"a marker inside the title of Ruth 1.6, markers after their headings", apresTitres,
             "<h3>Retour de Nahomi.</h3>", "<h3>Retour <v/>de Nahomi.</h3>", dansTitre("Retour de Nahomi.", 6), {}},
            {"a marker inside the title of Ruth 1.1", telQuel, "<h3>Titre 1</h3>", "<h3>Titre <v/>1</h3>",
             dansTitre("Titre 1", 1), {}},
            {"a marker inside the title of Ruth 1.1, numbers ahead of their markers", avantTitres,
             "<h3>Titre 1</h3>", "<h3>Titre <v/>1</h3>", dansTitre("Titre 1", 1), {}},
        };
        const auto ruthAvec = [livreRuth, ruthUn](const QByteArray& sans, const QByteArray& avec, Disposition disposer) {
            return [=] {
                QByteArray r = disposer(ruthUn);
                if (r.count(sans) == 1)
                    r.replace(sans, avec);
                return Fichiers{{Fichier(livreRuth, 1), r}};
            };
        };
        const auto ruthSans = [livreRuth](const QByteArray& avec, const QByteArray& sans) {
            return [=](Fichiers& f) { f[Fichier(livreRuth, 1)].replace(avec, sans); };
        };
        // Verse 1 without words, neither mark nor number: the edition lacks
        // it, and of the two markers ahead of verse 2, one is none's.
        const auto sansUn = [livreRuth, ruthUn](bool egare) {
            return [=] {
                QByteArray r = ruthUn;
                r.replace("<span class=\"cn\">1</span> Mots 1.1.", "");
                if (egare)
                    r.prepend("<v/>");
                return Fichiers{{Fichier(livreRuth, 1), r}};
            };
        };
        t.append({"Ruth 1.1 without words, nor mark nor number, two markers ahead of 1.2", 1, livreRuth, sansUn(true),
                  Refuse, {deux(2)}, [=](Fichiers& f) { f = sansUn(false)(); }, {{1, 22, {1}}}});
        for (const auto& e : sansNumero) {
            t.append({e.nom, 1, livreRuth, ruthAvec(e.sans, e.avec, e.disposer), Refuse, {e.ligne},
                      ruthSans(e.avec, e.sans), {{1, 22, {}}}});
            if (!e.autre.isEmpty())
                t.append({strdup(qPrintable(QStringLiteral("%1, the other marker taken out").arg(e.nom))), 1, livreRuth,
                          ruthAvec(e.sans, e.avec, e.disposer), Refuse, {e.ligne}, ruthSans(e.avec, e.autre),
                          {{1, 22, {}}}});
        }
        // The same at the file's head, ahead of a chapter's introduction
        // (either element, a comment ahead of it or not), in each layout:
        // the introduction would read as verse 1, every verse under the
        // next one's number. Only the markers ahead of the introduction
        // go; the one after it opens verse 1.
        const QByteArray introElement = "<intro>Introduction du chapitre.</intro>\n";
        const QByteArray introParagraphe = "<p class=\"intro\">Introduction du chapitre.</p>\n";
        const QByteArray commentaireTete = "<!-- chapitre -->\n";
        const QString devantIntro = QString::fromUtf8(
            "PROBLÈME DE CONTENU : LE CHAPITRE « ROM/008.html » A UN MARQUEUR <v/> DE TROP DEVANT SON INTRODUCTION "
            "(« Introduction du chapitre. »), EN TÊTE DU FICHIER : L'INTRODUCTION SERAIT LUE COMME Romains 8.1, ET "
            "CHAQUE VERSET SOUS LE NUMÉRO DU SUIVANT ; ÔTEZ CE MARQUEUR !");
        const QString deuxDevantIntro = QString::fromUtf8(
            "PROBLÈME DE CONTENU : LE CHAPITRE « ROM/008.html » A 2 MARQUEURS <v/> DE TROP DEVANT SON INTRODUCTION "
            "(« Introduction du chapitre. »), EN TÊTE DU FICHIER : L'INTRODUCTION SERAIT LUE COMME Romains 8.1 ET "
            "8.2, ET CHAQUE VERSET 2 NUMÉROS PLUS LOIN ; ÔTEZ CES 2 MARQUEURS !");
        // What stands ahead of the markers, the markers, what opens the
        // file after them.
        const struct {
            const char* nom;
            Disposition disposer;
            QByteArray avant, egares, tete;
            QString ligne;
        } devantIntroduction[] = {
            {"a marker ahead of Romans 8's introduction", telQuel, "", "<v/>", introElement, devantIntro},
            {"a marker ahead of Romans 8's introduction paragraph", telQuel, "", "<v/>", introParagraphe, devantIntro},
            {"a marker ahead of a comment and Romans 8's introduction", telQuel, "", "<v/>", commentaireTete + introElement,
             devantIntro},
            {"a marker between a comment and Romans 8's introduction paragraph", telQuel, commentaireTete, "<v/>",
             introParagraphe, devantIntro},
            {"two markers ahead of Romans 8's introduction", telQuel, "", "<v/><v/>", introElement, deuxDevantIntro},
            {"two markers ahead of Romans 8's introduction, a comment between them", telQuel, "",
             "<v/>" + commentaireTete + "<v/>", introParagraphe, deuxDevantIntro},
            {"a marker ahead of Romans 8's introduction, numbers ahead of their markers", NumerosAvant, "", "<v/>",
             introElement, devantIntro},
            {"a marker ahead of Romans 8's introduction paragraph, numbers ahead, the mark ahead of its marker",
             MarqueAvant, "", "<v/>", introParagraphe, devantIntro},
            {"a marker ahead of Romans 8's introduction, numbers ahead, verse 1 numbered", NumeroUnAvant, "", "<v/>",
             introElement, devantIntro},
            {"a marker ahead of Romans 8's introduction, numbers ahead, verse 1 numbered after its heading",
             NumeroUnApres, "", "<v/>", introElement, devantIntro},
            {"a marker ahead of Romans 8's introduction paragraph, numbers ahead, no chapter mark", sansMarque,
             "", "<v/>", introParagraphe, devantIntro},
            {"a marker ahead of Romans 8's introduction, markers after their headings", MarqueursApresTitres, "",
             "<v/>", introElement, devantIntro},
            {"a marker ahead of Romans 8's introduction paragraph, its class in capitals and single quotes", telQuel,
             "", "<v/>", "<P CLASS='intro'>Introduction du chapitre.</P>\n", devantIntro},
            {"a marker ahead of Romans 8's introduction paragraph, its class unquoted, numbers ahead", NumerosAvant,
             "", "<v/>", "<p class=intro>Introduction du chapitre.</p>\n", devantIntro},
        };
        for (const auto& e : devantIntroduction) {
            const auto source = [=](bool egare) {
                return [=] {
                    return Fichiers{{Fichier(romains, 8), e.avant + (egare ? e.egares : QByteArray()) + e.tete
                                                               + e.disposer(Chapitre(8, 39, true))}};
                };
            };
            t.append({e.nom, 1, romains, source(true), Refuse, {e.ligne},
                      [=](Fichiers& f) { f = source(false)(); }, {{8, 39, {}}}});
        }
        // The same typed inside the introduction, at its start, among its
        // words or at its end: what of it follows the marker would read as
        // verse 1. What opens the file, its markers taken out where the
        // refusal says so.
        const auto dansIntroLigne = [](const char* combien, const char* place, const char* lue,
                                       const char* suite) {
            return QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/008.html » A %1 DE TROP %2 SON "
                                     "INTRODUCTION (« Introduction du chapitre. »), EN TÊTE DU FICHIER : %3 SERAIT LUE "
                                     "COMME Romains %4 !")
                .arg(QString::fromUtf8(combien), QString::fromUtf8(place), QString::fromUtf8(lue),
                     QString::fromUtf8(suite));
        };
        const char* const unMarqueur = "UN MARQUEUR <v/>";
        const char* const deuxMarqueurs = "2 MARQUEURS <v/>";
        const char* const unSuivant = "8.1, ET CHAQUE VERSET SOUS LE NUMÉRO DU SUIVANT ; ÔTEZ CE MARQUEUR";
        const char* const deuxPlusLoin = "8.1 ET 8.2, ET CHAQUE VERSET 2 NUMÉROS PLUS LOIN ; ÔTEZ CES 2 MARQUEURS";
        const QString dansFin = dansIntroLigne(unMarqueur, "DANS", "LA FIN DE L'INTRODUCTION", unSuivant);
        const QString dansTout = dansIntroLigne(unMarqueur, "DANS", "L'INTRODUCTION", unSuivant);
        const QString deuxDansFin = dansIntroLigne(deuxMarqueurs, "DANS", "LA FIN DE L'INTRODUCTION", deuxPlusLoin);
        const QString devantEtDans = dansIntroLigne(deuxMarqueurs, "DEVANT ET DANS", "L'INTRODUCTION", deuxPlusLoin);
        const struct {
            const char* nom;
            Disposition disposer;
            QByteArray tete;
            QString ligne;
        } dansIntroduction[] = {
            {"a marker among the words of Romans 8's introduction", telQuel,
             "<intro>Introduction <v/>du chapitre.</intro>\n", dansFin},
            {"a marker among the words of Romans 8's introduction paragraph", telQuel,
             "<p class=\"intro\">Introduction <v/>du chapitre.</p>\n", dansFin},
            {"a marker at the start of Romans 8's introduction", telQuel, "<intro><v/>Introduction du chapitre.</intro>\n",
             dansTout},
            {"a marker at the start of Romans 8's introduction paragraph", telQuel,
             "<p class=\"intro\"><v/>Introduction du chapitre.</p>\n", dansTout},
            {"a comment, then a marker among the words of Romans 8's introduction", telQuel,
             commentaireTete + "<intro>Introduction <v/>du chapitre.</intro>\n", dansFin},
            {"a comment, then a marker at the start of Romans 8's introduction paragraph", telQuel,
             commentaireTete + "<p class=\"intro\"><v/>Introduction du chapitre.</p>\n", dansTout},
            {"two markers among the words of Romans 8's introduction", telQuel,
             "<intro>Introduction <v/>du <v/>chapitre.</intro>\n", deuxDansFin},
            {"two markers at the start of Romans 8's introduction paragraph and among its words", telQuel,
             "<p class=\"intro\"><v/>Introduction <v/>du chapitre.</p>\n",
             dansIntroLigne(deuxMarqueurs, "DANS", "L'INTRODUCTION", deuxPlusLoin)},
            {"a marker ahead of Romans 8's introduction and one among its words", telQuel,
             "<v/><intro>Introduction <v/>du chapitre.</intro>\n", devantEtDans},
            {"a marker among the words of Romans 8's introduction, numbers ahead of their markers", NumerosAvant,
             "<intro>Introduction <v/>du chapitre.</intro>\n", dansFin},
            {"a marker at the start of Romans 8's introduction paragraph, numbers ahead of their markers",
             NumerosAvant, "<p class=\"intro\"><v/>Introduction du chapitre.</p>\n", dansTout},
            {"a marker among the words of Romans 8's introduction paragraph, numbers ahead, the mark ahead of its "
             "marker",
             MarqueAvant, "<p class=\"intro\">Introduction <v/>du chapitre.</p>\n", dansFin},
            {"a marker among the words of Romans 8's introduction, numbers ahead, verse 1 numbered", NumeroUnAvant,
             "<intro>Introduction <v/>du chapitre.</intro>\n", dansFin},
            {"a marker at the start of Romans 8's introduction, numbers ahead, verse 1 numbered after its heading",
             NumeroUnApres, "<intro><v/>Introduction du chapitre.</intro>\n", dansTout},
            {"two markers among the words of Romans 8's introduction paragraph, numbers ahead, no chapter mark",
             sansMarque, "<p class=\"intro\">Introduction <v/>du <v/>chapitre.</p>\n", deuxDansFin},
            {"a comment, then a marker among the words of Romans 8's introduction, numbers ahead of their markers",
             NumerosAvant, commentaireTete + "<intro>Introduction <v/>du chapitre.</intro>\n", dansFin},
            {"a marker among the words of Romans 8's introduction, markers after their headings",
             MarqueursApresTitres, "<intro>Introduction <v/>du chapitre.</intro>\n", dansFin},
            {"a marker at the start of Romans 8's introduction paragraph, markers after their headings",
             MarqueursApresTitres, "<p class=\"intro\"><v/>Introduction du chapitre.</p>\n", dansTout},
            {"two markers among the words of Romans 8's introduction, markers after their headings",
             MarqueursApresTitres, commentaireTete + "<intro>Introduction <v/>du <v/>chapitre.</intro>\n",
             deuxDansFin},
            // The introduction's class as HTML writes it too: the
            // attribute's name in capitals, the value between single
            // quotes or none, "intro" among other classes.
            {"a marker among the words of Romans 8's introduction paragraph, its class in capitals and single quotes",
             telQuel, "<P CLASS='intro'>Introduction <v/>du chapitre.</P>\n", dansFin},
            {"a marker at the start of Romans 8's introduction paragraph, its class unquoted", NumerosAvant,
             "<p class=intro><v/>Introduction du chapitre.</p>\n", dansTout},
            {"a marker among the words of Romans 8's introduction paragraph, intro among its classes",
             MarqueursApresTitres, "<p  id=\"i\"  class=\"note intro\">Introduction <v/>du chapitre.</p>\n", dansFin},
        };
        // At its very end, the marker holds no word: verse 1 would read
        // empty, two markers in a row ahead of it.
        const QString finIntro = QString::fromUtf8(
            "PROBLÈME DE CONTENU : LE CHAPITRE « ROM/008.html » A DEUX MARQUEURS <v/> DE SUITE DEVANT SON VERSET 1 : "
            "Romains 8.1 SERAIT SANS TEXTE, ET CHAQUE VERSET APRÈS LUI SOUS LE NUMÉRO DU SUIVANT ; ÔTEZ L'UN DE CES "
            "DEUX MARQUEURS !");
        const struct {
            const char* nom;
            Disposition disposer;
            QByteArray tete;
        } finIntroduction[] = {
            {"a marker at the end of Romans 8's introduction", telQuel, "<intro>Introduction du chapitre.<v/></intro>\n"},
            {"a comment, then a marker at the end of Romans 8's introduction paragraph", telQuel,
             commentaireTete + "<p class=\"intro\">Introduction du chapitre.<v/></p>\n"},
            {"a marker at the end of Romans 8's introduction paragraph, numbers ahead of their markers", NumerosAvant,
             "<p class=\"intro\">Introduction du chapitre.<v/></p>\n"},
            {"a marker at the end of Romans 8's introduction, markers after their headings", MarqueursApresTitres,
             "<intro>Introduction du chapitre.<v/></intro>\n"},
        };
        for (const auto& e : finIntroduction) {
            const auto source = [=](bool egare) {
                return [=] {
                    const QByteArray tete = egare ? e.tete : QByteArray(e.tete).replace("<v/>", "");
                    return Fichiers{{Fichier(romains, 8), tete + e.disposer(Chapitre(8, 39, true))}};
                };
            };
            t.append({e.nom, 1, romains, source(true), Refuse, {finIntro},
                      [=](Fichiers& f) { f = source(false)(); }, {{8, 39, {}}}});
        }
        // A head with its strays, refused with `e.ligne`; without them,
        // Romans 8 read whole.
        const auto refuserTete = [&](const auto& e) {
            const auto source = [=](bool egare) {
                return [=] {
                    const QByteArray tete = egare ? e.tete : QByteArray(e.tete).replace("<v/>", "");
                    return Fichiers{{Fichier(romains, 8), tete + e.disposer(Chapitre(8, 39, true))}};
                };
            };
            t.append({e.nom, 1, romains, source(true), Refuse, {e.ligne},
                      [=](Fichiers& f) { f = source(false)(); }, {{8, 39, {}}}});
        };
        for (const auto& e : dansIntroduction)
            refuserTete(e);
        // Two introductions at the head, an element then a paragraph: the
        // refusal names the one the first marker stands by, the one it is
        // typed inside (at its end too), else the next one after it, never
        // one that stands whole ahead of it. One after both holds no word:
        // two markers in a row ahead of verse 1.
        const QByteArray premiere = "<intro>Première introduction.</intro>\n";
        const auto deuxIntrosLigne = [](const char* combien, const char* place, const char* nom, const char* lue,
                                        const char* suite) {
            return QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/008.html » A %1 DE TROP %2 SON "
                                     "INTRODUCTION (« %3 »), EN TÊTE DU FICHIER : %4 SERAIT LUE COMME Romains %5 !")
                .arg(QString::fromUtf8(combien), QString::fromUtf8(place), QString::fromUtf8(nom),
                     QString::fromUtf8(lue), QString::fromUtf8(suite));
        };
        const char* const nomPremiere = "Première introduction.";
        const char* const nomSeconde = "Introduction du chapitre.";
        const struct {
            const char* nom;
            Disposition disposer;
            QByteArray tete;
            QString ligne;
        } deuxIntroductions[] = {
            {"a marker ahead of Romans 8's two introductions", telQuel, "<v/>" + premiere + introParagraphe,
             deuxIntrosLigne(unMarqueur, "DEVANT", nomPremiere, "L'INTRODUCTION", unSuivant)},
            {"a marker between Romans 8's two introductions", telQuel, premiere + "<v/>" + introParagraphe,
             deuxIntrosLigne(unMarqueur, "DEVANT", nomSeconde, "L'INTRODUCTION", unSuivant)},
            {"a marker between Romans 8's two introductions, numbers ahead of their markers", NumerosAvant,
             premiere + "<v/>" + introParagraphe,
             deuxIntrosLigne(unMarqueur, "DEVANT", nomSeconde, "L'INTRODUCTION", unSuivant)},
            {"a marker among the words of the first of Romans 8's two introductions", telQuel,
             "<intro>Première <v/>introduction.</intro>\n" + introParagraphe,
             deuxIntrosLigne(unMarqueur, "DANS", nomPremiere, "LA FIN DE L'INTRODUCTION", unSuivant)},
            {"a marker at the end of the first of Romans 8's two introductions", telQuel,
             "<intro>Première introduction.<v/></intro>\n" + introParagraphe,
             deuxIntrosLigne(unMarqueur, "DANS", nomPremiere, "LA FIN DE L'INTRODUCTION", unSuivant)},
            {"a marker at the start of the second of Romans 8's two introductions", telQuel,
             premiere + "<p class=\"intro\"><v/>Introduction du chapitre.</p>\n",
             deuxIntrosLigne(unMarqueur, "DANS", nomSeconde, "L'INTRODUCTION", unSuivant)},
            {"a marker among the words of the second of Romans 8's two introductions", telQuel,
             premiere + "<p class=\"intro\">Introduction <v/>du chapitre.</p>\n",
             deuxIntrosLigne(unMarqueur, "DANS", nomSeconde, "LA FIN DE L'INTRODUCTION", unSuivant)},
            {"a marker among the words of the second of Romans 8's two introductions, markers after their headings",
             MarqueursApresTitres, premiere + "<p class=\"intro\">Introduction <v/>du chapitre.</p>\n",
             deuxIntrosLigne(unMarqueur, "DANS", nomSeconde, "LA FIN DE L'INTRODUCTION", unSuivant)},
            {"a marker between Romans 8's two introductions and one among the words of the second", telQuel,
             premiere + "<v/><p class=\"intro\">Introduction <v/>du chapitre.</p>\n",
             deuxIntrosLigne(deuxMarqueurs, "DEVANT ET DANS", nomSeconde, "L'INTRODUCTION", deuxPlusLoin)},
            {"a marker ahead of each of Romans 8's two introductions", telQuel,
             "<v/>" + premiere + "<v/>" + introParagraphe,
             deuxIntrosLigne(deuxMarqueurs, "DEVANT", nomPremiere, "L'INTRODUCTION", deuxPlusLoin)},
            {"a marker after Romans 8's two introductions", telQuel, premiere + introParagraphe + "<v/>", finIntro},
        };
        for (const auto& e : deuxIntroductions)
            refuserTete(e);
        // Romans 9.1 whole and 9.2's number and marker at the end of 8,
        // neither chapter marked: "2" on the file's last marker.
        t.append({"numbers ahead of their markers, no marks, Romans 9.1 and 9.2's marker at the end of 8", 1, romains,
                  [romains] {
                      QByteArray a = NumerosAvant(Chapitre(8, 39, true, false)),
                                 b = NumerosAvant(Chapitre(9, 33, true, false));
                      const QByteArray deux = "<span class=\"vn\">2</span><v/>";
                      const int fin = b.indexOf(deux) + deux.size();
                      a += b.left(fin);
                      b.remove(0, fin);
                      return Deux(romains, 8, a, b);
                  },
                  Refuse,
                  {QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/008.html » FINIT PAR LES 2 PREMIERS "
                                     "VERSETS DE Romains 9, DE 9.1 À 9.2, LE DERNIER PAR SON NUMÉRO ET SON MARQUEUR "
                                     "<v/> SEULS, ET LE CHAPITRE « ROM/009.html » COMMENCE SANS EUX"),
                   QString::fromUtf8("DÉPLACEZ-LES, DEPUIS LE MARQUEUR <v/> QUI OUVRE 9.1 JUSQU'À LA FIN DE "
                                     "« ROM/008.html », AU DÉBUT DE « ROM/009.html » !")},
                  suivre(romains, 8,
                         [](QByteArray& a, QByteArray& b) {
                             const int debut = a.lastIndexOf("<v/>", a.lastIndexOf("<v/>") - 1);
                             b.prepend(a.mid(debut));
                             a.truncate(debut);
                         }),
                  {{8, 39, {}}, {9, 33, {}}}});
        // The same cut where the next chapter has two verses: Psalm 117
        // whole at the end of 116, its file left with the words of 117.2
        // alone; and Psalm 118's first two verses at the end of 117, whose
        // own last number is that 2.
        const int psaumes = data::NumeroLivre("PSA");
        const auto deuxTardifs = [psaumes](int c) {
            return [=] {
                QByteArray a = NumerosAvant(Chapitre(c, data::NombreVersets(psaumes, c), true, false)),
                           b = NumerosAvant(Chapitre(c + 1, data::NombreVersets(psaumes, c + 1), true, false));
                const QByteArray deux = "<span class=\"vn\">2</span><v/>";
                const int fin = b.indexOf(deux) + deux.size();
                a += b.left(fin);
                b.remove(0, fin);
                return Deux(psaumes, c, a, b);
            };
        };
        const auto remettreDeux = [](QByteArray& a, QByteArray& b) {
            const int debut = a.lastIndexOf("<v/>", a.lastIndexOf("<v/>") - 1);
            b.prepend(a.mid(debut));
            a.truncate(debut);
        };
        for (const int c : {116, 117})
            t.append({c == 116 ? "numbers ahead of their markers, no marks, Psalm 117 whole at the end of 116"
                               : "numbers ahead of their markers, no marks, Psalm 118.1 and 118.2's marker at the end "
                                 "of 117",
                      1, psaumes, deuxTardifs(c), Refuse,
                      {QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « PSA/%1.html » FINIT PAR LES 2 PREMIERS "
                                         "VERSETS DE Psaumes %2")
                           .arg(c, 3, 10, QLatin1Char('0'))
                           .arg(c + 1),
                       QString::fromUtf8("DÉPLACEZ-LES, DEPUIS LE MARQUEUR <v/> QUI OUVRE %1.1 JUSQU'À LA FIN DE "
                                         "« PSA/%2.html », AU DÉBUT DE « PSA/%3.html » !")
                           .arg(c + 1)
                           .arg(c, 3, 10, QLatin1Char('0'))
                           .arg(c + 1, 3, 10, QLatin1Char('0'))},
                      suivre(psaumes, c, remettreDeux),
                      {{c, data::NombreVersets(psaumes, c), {}}, {c + 1, data::NombreVersets(psaumes, c + 1), {}}}});
        // The same cut where verse 1 carries its number too: ahead of its
        // marker, after its heading (`<h3>…</h3>\n<p><span
        // class="vn">1</span><v/>`), which go back with it; or after its
        // marker and heading, as a verse headed the other way. Cut one
        // marker late, the file ends with that verse's heading, number and
        // marker.
        const auto tardifsNumerotes = [](int livre, int c, int k, QByteArray (*disposer)(const QByteArray&)) {
            return [=] {
                QByteArray a = disposer(Chapitre(c, data::NombreVersets(livre, c), true)),
                           b = disposer(Chapitre(c + 1, data::NombreVersets(livre, c + 1), true));
                int fin = -4;
                for (int v = 0; v < k; ++v)
                    fin = b.indexOf("<v/>", fin + 4);
                a += b.left(fin + 4);
                b.remove(0, fin + 4);
                return Deux(livre, c, a, b);
            };
        };
        // Back from the heading of the chapter's verse 1.
        const auto remettreTitre = [](QByteArray& a, QByteArray& b) {
            const int debut = a.lastIndexOf("<h3>");
            b.prepend(a.mid(debut));
            a.truncate(debut);
        };
        const auto versetsNumerotes = [](int livre, int c) {
            return QList<Attendu>{{c, data::NombreVersets(livre, c), {}}, {c + 1, data::NombreVersets(livre, c + 1), {}}};
        };
        const QString depuisTitres = QString::fromUtf8(
            "DÉPLACEZ-LES, DEPUIS LES TITRES QUI PRÉCÈDENT « <span class=\"vn\">1</span><v/> », QUI OUVRE %1.1, "
            "JUSQU'À LA FIN DE « %2 », AU DÉBUT DE « %3 » !");
        t.append({"numbers ahead of their markers, verse 1's too, Romans 9.1 and 9.2's marker at the end of 8", 1,
                  romains, tardifsNumerotes(romains, 8, 2, NumeroUnAvant), Refuse,
                  {QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/008.html » FINIT PAR LES 2 PREMIERS "
                                     "VERSETS DE Romains 9, DE 9.1 À 9.2, LE DERNIER PAR SON NUMÉRO ET SON MARQUEUR "
                                     "<v/> SEULS, ET LE CHAPITRE « ROM/009.html » COMMENCE SANS EUX"),
                   depuisTitres.arg(9).arg("ROM/008.html", "ROM/009.html")},
                  suivre(romains, 8, remettreTitre), versetsNumerotes(romains, 8)});
        for (const int c : {116, 117})
            t.append({c == 116 ? "numbers ahead of their markers, verse 1's too, Psalm 117 whole at the end of 116"
                               : "numbers ahead of their markers, verse 1's too, Psalm 118.1 and 118.2's marker at the "
                                 "end of 117",
                      1, psaumes, tardifsNumerotes(psaumes, c, 2, NumeroUnAvant), Refuse,
                      {depuisTitres.arg(c + 1)
                           .arg(QStringLiteral("PSA/%1.html").arg(c, 3, 10, QLatin1Char('0')),
                                QStringLiteral("PSA/%1.html").arg(c + 1, 3, 10, QLatin1Char('0')))},
                      suivre(psaumes, c, remettreTitre), versetsNumerotes(psaumes, c)});
        t.append({"numbers ahead of their markers, verse 1's after its marker and heading, Romans 9.1 and 9.2's "
                  "marker at the end of 8",
                  1, romains, tardifsNumerotes(romains, 8, 2, NumeroUnApres), Refuse,
                  {QString::fromUtf8("DÉPLACEZ-LES, DEPUIS LE MARQUEUR <v/> QUI OUVRE 9.1 JUSQU'À LA FIN DE "
                                     "« ROM/008.html », AU DÉBUT DE « ROM/009.html » !")},
                  suivre(romains, 8, remettreDeux), versetsNumerotes(romains, 8)});
        // Psalm 25 opening with a title of its verse 1 in a paragraph of
        // its own, a heading after it (the Martin's): those words are that
        // verse's, whose number goes back ahead of them.
        t.append({"numbers ahead of their markers, verse 1's too, Psalm 25's heading, number 1 and marker at the end "
                  "of 24, its title a paragraph ahead of a heading",
                  1, psaumes,
                  [psaumes] {
                      QByteArray a = NumeroUnAvant(Chapitre(24, data::NombreVersets(psaumes, 24), true)),
                                 b = NumeroUnAvant(Chapitre(25, data::NombreVersets(psaumes, 25), true));
                      b.replace(" Mots 25.1.", " Psaume de David.</p>\n<h3>Aleph.</h3>\n<p>Mots 25.1.");
                      const int fin = b.indexOf("<v/>") + 4;
                      a += b.left(fin);
                      b.remove(0, fin);
                      return Deux(psaumes, 24, a, b);
                  },
                  Refuse,
                  {QString::fromUtf8("DÉPLACEZ CE MARQUEUR, AVEC LE NUMÉRO ET LES TITRES QUI LE PRÉCÈDENT (« <span "
                                     "class=\"vn\">1</span><v/> »), DE LA FIN DE « PSA/024.html » AU DÉBUT DE "
                                     "« PSA/025.html » !")},
                  suivre(psaumes, 24, remettreTitre), versetsNumerotes(psaumes, 24)});
        t.append({"numbers ahead of their markers, verse 1's too, Romans 9's heading, number 1 and marker at the end "
                  "of 8",
                  1, romains, tardifsNumerotes(romains, 8, 1, NumeroUnAvant), Refuse,
                  {QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/008.html » FINIT PAR LE MARQUEUR <v/>, LE "
                                     "NUMÉRO ET LES TITRES QUI OUVRENT Romains 9.1, ET LE CHAPITRE « ROM/009.html » "
                                     "COMMENCE SANS LUI : 9.1 SERAIT LU AVEC LES MOTS DE 9.2"),
                   QString::fromUtf8("DÉPLACEZ CE MARQUEUR, AVEC LE NUMÉRO ET LES TITRES QUI LE PRÉCÈDENT (« <span "
                                     "class=\"vn\">1</span><v/> »), DE LA FIN DE « ROM/008.html » AU DÉBUT DE "
                                     "« ROM/009.html » !")},
                  suivre(romains, 8, remettreTitre), versetsNumerotes(romains, 8)});
        // Psalm 24.10's marker and words at the head of 25, its number left
        // at the end of 24, where 25 heads each verse between its marker and
        // its number (an acrostic psalm's letters, the Martin's), so that its
        // numbers follow their markers; a summary after each mark.
        t.append({"numbers ahead of their markers, Psalm 24.10 at the head of 25, its number left at the end of 24, "
                  "25's verses headed between marker and number",
                  1, psaumes,
                  [psaumes] {
                      QByteArray a = NumerosAvant(AvecSommaire(Chapitre(24, data::NombreVersets(psaumes, 24), true)));
                      QByteArray b = Chapitre(25, data::NombreVersets(psaumes, 25), true);
                      b.replace(" <v/><span class=\"vn\">", "</p>\n<v/><h3>Lettre</h3>\n<p><span class=\"vn\">");
                      b = NumerosAvant(AvecSommaire(b));
                      const int debut = a.lastIndexOf("<v/>");
                      b.prepend(a.mid(debut));
                      a.truncate(debut);
                      return Deux(psaumes, 24, a, b);
                  },
                  Refuse,
                  {QString::fromUtf8("DU DÉBUT DE « PSA/025.html » À LA FIN DE « PSA/024.html », APRÈS SON NUMÉRO")},
                  suivre(psaumes, 24,
                         [](QByteArray& a, QByteArray& b) {
                             const int fin = b.indexOf("<h3>");
                             a += b.left(fin);
                             b.remove(0, fin);
                         }),
                  {{24, data::NombreVersets(psaumes, 24), {}}, {25, data::NombreVersets(psaumes, 25), {}}}});
        // Romans 8.39's marker and words at the head of 9, its number left
        // at the end of 8, with or without the paragraph's end after it.
        const auto numeroLaisse = [romains](bool marque, bool paragraphe) {
            return [=] {
                QByteArray a = NumerosAvant(Chapitre(8, 39, true, marque)),
                           b = NumerosAvant(Chapitre(9, 33, true, marque));
                const int debut = a.lastIndexOf("<v/>");
                b.prepend(a.mid(debut));
                a.truncate(debut);
                if (paragraphe)
                    a += "</p>\n";
                return Deux(romains, 8, a, b);
            };
        };
        // "DÉPLACEZ CE VERSET, SON MARQUEUR <v/> ET SES MOTS, DU DÉBUT DE
        // « b » À LA FIN DE « a », APRÈS SON NUMÉRO …".
        const auto apresNumero = suivre(romains, 8, [](QByteArray& a, QByteArray& b) {
            const int second = b.indexOf("<v/>", 4);
            a.insert(a.indexOf("</span>", a.lastIndexOf("<span class=\"vn\">")) + 7, b.left(second));
            b.remove(0, second);
        });
        for (const bool marque : {true, false})
            for (const bool paragraphe : {false, true})
                t.append({marque ? (paragraphe ? "numbers ahead of their markers, Romans 8.39 at the head of 9, its "
                                                 "number left at the end of 8 before its paragraph's end"
                                               : "numbers ahead of their markers, Romans 8.39 at the head of 9, its "
                                                 "number left at the end of 8")
                                 : (paragraphe ? "numbers ahead of their markers, no marks, Romans 8.39 at the head of "
                                                 "9, its number left at the end of 8 before its paragraph's end"
                                               : "numbers ahead of their markers, no marks, Romans 8.39 at the head of "
                                                 "9, its number left at the end of 8"),
                          1, romains, numeroLaisse(marque, paragraphe), Refuse,
                          {QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/009.html » COMMENCE PAR LE "
                                             "DERNIER VERSET DE « ROM/008.html », Romains 8.39"),
                           QString::fromUtf8("DÉPLACEZ CE VERSET, SON MARQUEUR <v/> ET SES MOTS, DU DÉBUT DE "
                                             "« ROM/009.html » À LA FIN DE « ROM/008.html », APRÈS SON NUMÉRO « <span "
                                             "class=\"vn\">39</span> » QUI FINIT CE FICHIER !")},
                          apresNumero, {{8, 39, {}}, {9, 33, {}}}});
        // Romans 8.38 and 8.39 at the head of 9, cut at 8.38's marker: its
        // number left at the end of 8, 8.39's number going with them. Both
        // verses are named, and go back after that number.
        const auto deuxLaisses = [romains](QByteArray (*disposer)(const QByteArray&), bool marque) {
            return [=] {
                QByteArray a = disposer(Chapitre(8, 39, true, marque)), b = disposer(Chapitre(9, 33, true, marque));
                const int debut = a.lastIndexOf("<v/>", a.lastIndexOf("<v/>") - 1);
                b.prepend(a.mid(debut));
                a.truncate(debut);
                return Deux(romains, 8, a, b);
            };
        };
        const auto deuxApresNumero = suivre(romains, 8, [](QByteArray& a, QByteArray& b) {
            int fin = b.indexOf("<h3>Titre 9");
            if (b.mid(fin - 4, 4) == "<v/>")
                fin -= 4;
            a.insert(a.indexOf("</span>", a.lastIndexOf("<span class=\"vn\">")) + 7, b.left(fin));
            b.remove(0, fin);
        });
        const QString deuxLaissesLigne = QString::fromUtf8(
            "COMMENCE PAR LES 2 DERNIERS VERSETS DE « ROM/008.html », Romains 8.38 ET 8.39%1 : 9.1 ET 9.2 SERAIENT LUS "
            "AVEC LES MOTS DE 8.38 ET 8.39, 9.3 À 9.33 AVEC CEUX DE 9.1 À 9.31, LES MOTS DE 9.32 ET 9.33 AU-DELÀ DE SES "
            "33 VERSETS, ET 8.38 ET 8.39 SANS TEXTE ; DÉPLACEZ CES 2 VERSETS, LEURS MARQUEURS <v/> ET LEURS MOTS, DU "
            "DÉBUT DE « ROM/009.html » À LA FIN DE « ROM/008.html », APRÈS LE NUMÉRO DU PREMIER, « <span "
            "class=\"vn\">38</span> », QUI FINIT CE FICHIER !");
        t.append({"numbers ahead of their markers, Romans 8.38 and 8.39 at the head of 9, 8.38's number left at the end "
                  "of 8",
                  1, romains, deuxLaisses(NumerosAvant, true), Refuse,
                  {deuxLaissesLigne.arg(QString::fromUtf8(", AVANT SA MARQUE"))}, deuxApresNumero,
                  {{8, 39, {}}, {9, 33, {}}}});
        t.append({"numbers ahead of their markers, no marks, Romans 8.38 and 8.39 at the head of 9, 8.38's number "
                  "left at the end of 8",
                  1, romains, deuxLaisses(NumerosAvant, false), Refuse, {deuxLaissesLigne.arg("")}, deuxApresNumero,
                  {{8, 39, {}}, {9, 33, {}}}});
        t.append({"numbers ahead of their markers, verse 1's too, Romans 8.38 and 8.39 at the head of 9, 8.38's "
                  "number left at the end of 8",
                  1, romains, deuxLaisses(NumeroUnAvant, true), Refuse, {deuxLaissesLigne.arg("")}, deuxApresNumero,
                  {{8, 39, {}}, {9, 33, {}}}});
        // The same at the end of a psalm of two verses, its file left with
        // its first verse's number alone; and ahead of a psalm of 176
        // verses, which they bring past the program's count.
        const auto deuxLaissesPsaume = [psaumes](int c, QByteArray (*disposer)(const QByteArray&), bool marque) {
            return [=] {
                QByteArray a = disposer(Chapitre(c, data::NombreVersets(psaumes, c), true, marque)),
                           b = disposer(Chapitre(c + 1, data::NombreVersets(psaumes, c + 1), true, marque));
                const int debut = a.lastIndexOf("<v/>", a.lastIndexOf("<v/>") - 1);
                b.prepend(a.mid(debut));
                a.truncate(debut);
                return Deux(psaumes, c, a, b);
            };
        };
        const auto deuxApresNumeroPsaume = [=](int c) {
            return suivre(psaumes, c, [c](QByteArray& a, QByteArray& b) {
                int fin = b.indexOf("<h3>Titre " + QByteArray::number(c + 1));
                if (b.mid(fin - 4, 4) == "<v/>")
                    fin -= 4;
                a.insert(a.indexOf("</span>", a.lastIndexOf("<span class=\"vn\">")) + 7, b.left(fin));
                b.remove(0, fin);
            });
        };
        t.append({"numbers ahead of their markers, verse 1's too, Psalm 117 at the head of 118, its verse 1's number "
                  "left alone in 117",
                  1, psaumes, deuxLaissesPsaume(117, NumeroUnAvant, true), Refuse,
                  {QString::fromUtf8("COMMENCE PAR LES 2 DERNIERS VERSETS DE « PSA/117.html », Psaumes 117.1 ET 117.2 "),
                   QString::fromUtf8("DÉPLACEZ CES 2 VERSETS, LEURS MARQUEURS <v/> ET LEURS MOTS, DU DÉBUT DE "
                                     "« PSA/118.html » À LA FIN DE « PSA/117.html », APRÈS LE NUMÉRO DU PREMIER, "
                                     "« <span class=\"vn\">1</span> », QUI FINIT CE FICHIER !")},
                  deuxApresNumeroPsaume(117), versetsNumerotes(psaumes, 117)});
        t.append({"numbers ahead of their markers, no marks, Psalm 118.28 and 118.29 at the head of 119, 118.28's "
                  "number left at the end of 118",
                  1, psaumes, deuxLaissesPsaume(118, NumerosAvant, false), Refuse,
                  {QString::fromUtf8("COMMENCE PAR LES 2 DERNIERS VERSETS DE « PSA/118.html », Psaumes 118.28 ET "
                                     "118.29 "),
                   QString::fromUtf8("APRÈS LE NUMÉRO DU PREMIER, « <span class=\"vn\">28</span> », QUI FINIT CE "
                                     "FICHIER !")},
                  deuxApresNumeroPsaume(118), versetsNumerotes(psaumes, 118)});
        // The spellings of a no-break space the page reads, and a number in
        // an element that stays in the line, between a number and its
        // marker: Romans 8.39 at the head of 9 is told as with a blank.
        for (const char* entre : {"&nbsp", "&#160", "&NonBreakingSpace;", "&#xa0", "</sup>"}) {
            const QByteArray e = entre;
            // The row's name lives as long as the table.
            static QList<QByteArray> noms;
            noms.append("numbers ahead of their markers, \"" + e + "\" between them, Romans 8.39 at the head of 9");
            t.append({noms.last().constData(),
                      1, romains,
                      [romains, e] {
                          const auto ecrire = [&](QByteArray t) {
                              if (e == "</sup>")
                                  return t.replace("<span class=\"vn\">", "<sup><span class=\"vn\">")
                                      .replace("</span><v/>", "</span></sup><v/>");
                              return t.replace("</span><v/>", "</span>" + e + "<v/>");
                          };
                          QByteArray a = ecrire(NumerosAvant(Chapitre(8, 39, true))),
                                     b = ecrire(NumerosAvant(Chapitre(9, 33, true)));
                          const int debut = a.lastIndexOf(e == "</sup>" ? "<sup>" : "<span class=\"vn\">");
                          b.prepend(a.mid(debut));
                          a.truncate(debut);
                          return Deux(romains, 8, a, b);
                      },
                      Refuse,
                      {QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/009.html » COMMENCE PAR LE DERNIER "
                                         "VERSET DE « ROM/008.html », Romains 8.39, AVANT SA MARQUE : 9.1 SERAIT LU "
                                         "AVEC LES MOTS DE 8.39")},
                      versetAvantRendu, {{8, 39, {}}, {9, 33, {}}}});
        }
        // Numbers ahead of their markers, but for a verse 2 headed the
        // other way (the Martin's Genesis 32.2: `<v/><h3>…</h3><p><span
        // class="vn">2</span>`), Genesis 32's first marker at the end of 31:
        // that number is its marker's, no marker is missing after it.
        t.append({"numbers ahead of their markers, Genesis 32's first marker at the end of 31, its verse 2 headed the "
                  "other way",
                  1, genese,
                  [] {
                      QByteArray a = NumerosAvant(Chapitre(31, 54, true)), b = Chapitre(32, 33, true);
                      b.replace(" <v/><span class=\"vn\">2</span>",
                                "</p>\n<v/><h3>Camp de Dieu.</h3>\n<p><span class=\"vn\">2</span>");
                      b = NumerosAvant(b);
                      CouperTard(a, b);
                      return Deux(genese, 31, a, b);
                  },
                  Refuse,
                  {QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « GEN/031.html » FINIT PAR LE MARQUEUR <v/> QUI "
                                     "OUVRE Genèse 32.1")},
                  suivre(genese, 31, DeplacerMarqueur), {{31, 54, {}}, {32, 33, {}}}});
        // The README's layout, Ruth 1.22 at the head of Ruth 2 ahead of its
        // first marker and its heading, its number lost: every edition
        // counts Ruth 1 and 2 alike.
        const int ruth = data::NumeroLivre("RUT");
        t.append({"Ruth 1.22 at the head of 2, without its number, with numbers", 1, ruth,
                  [ruth] {
                      QByteArray a = Chapitre(1, 22, true), b = Chapitre(2, 23, true);
                      SansNumero(a, 22);
                      CouperTot(a, b);
                      return Deux(ruth, 1, a, b);
                  },
                  Refuse,
                  {QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « RUT/002.html » COMMENCE PAR LE DERNIER VERSET "
                                     "DE « RUT/001.html », Ruth 1.22")},
                  suivre(ruth, 1, DeplacerVerset), {{1, 22, {}}, {2, 23, {}}}});
        // A late cut before a chapter that opens with its first verse's own
        // words ahead of its mark: a speaker's name, as the edition sets
        // one after other verses' markers; a summary under its first
        // section's title. The marker goes back at its head.
        const int cantique = data::NumeroLivre("SNG");
        const int n6 = data::NombreVersets(cantique, 6), n7 = data::NombreVersets(cantique, 7);
        t.append({"Song of Songs 7's first marker at the end of 6, a speaker's name ahead of 7's mark", 1, cantique,
                  [=] {
                      QByteArray a = Chapitre(6, n6, true), b = Chapitre(7, n7, true);
                      b.replace("<v/><h3>Titre 7</h3>\n<p>", "<v/><p><b>Amis</b></p>\n<p>");
                      b.replace("<v/><span class=\"vn\">2</span>",
                                "</p>\n<v/><p><b>Bien-aimé</b></p>\n<p><span class=\"vn\">2</span>");
                      CouperTard(a, b);
                      return Deux(cantique, 6, a, b);
                  },
                  Refuse,
                  {QString::fromUtf8("DÉPLACEZ CE MARQUEUR DE LA FIN DE « SNG/006.html » AU DÉBUT DE « SNG/007.html » "
                                     "!")},
                  suivre(cantique, 6, DeplacerMarqueur), {{6, n6, {}}, {7, n7, {}}}});
        // The same page, its numbers ahead of their markers or taken out:
        // no marker followed by its number tells whose the name is, and
        // the advice says both places; the one of the name's verse,
        // followed, reads as before.
        const auto cantiqueTard = [=](int c, bool numeros, bool avant) {
            return [=] {
                const int na = data::NombreVersets(cantique, c), nb = data::NombreVersets(cantique, c + 1);
                QByteArray a = Chapitre(c, na, numeros), b = Chapitre(c + 1, nb, numeros);
                const QByteArray titre = "<v/><h3>Titre " + QByteArray::number(c + 1) + "</h3>\n<p>";
                b.replace(titre, "<v/><p><b>Amis</b></p>\n<p>");
                if (avant) {
                    a = NumerosAvant(a);
                    b = NumerosAvant(b);
                }
                CouperTard(a, b);
                return Deux(cantique, c, a, b);
            };
        };
        t.append({"Song of Songs 7's first marker at the end of 6, a speaker's name ahead of 7's mark, numbers ahead "
                  "of their markers",
                  1, cantique, cantiqueTard(6, true, true), Refuse,
                  {QString::fromUtf8("DÉPLACEZ CE MARQUEUR DE LA FIN DE « SNG/006.html » AU DÉBUT DE « SNG/007.html » SI "
                                     "« Amis », QUI L'OUVRENT, SONT DE 7.1, OU, SI CE SONT DES MOTS D'AUCUN VERSET, DANS "
                                     "« SNG/007.html », APRÈS CES MOTS, DEVANT SA MARQUE !")},
                  suivre(cantique, 6, DeplacerMarqueur), {{6, n6, {}}, {7, n7, {}}}});
        const int n3 = data::NombreVersets(cantique, 3), n4 = data::NombreVersets(cantique, 4);
        t.append({"Song of Songs 4's first marker at the end of 3, a speaker's name ahead of 4's mark, no numbers", 1,
                  cantique, cantiqueTard(3, false, false), Refuse,
                  {QString::fromUtf8("DÉPLACEZ CE MARQUEUR DE LA FIN DE « SNG/003.html » AU DÉBUT DE « SNG/004.html » SI "
                                     "« Amis », QUI L'OUVRENT, SONT DE 4.1, OU, SI CE SONT DES MOTS D'AUCUN VERSET, DANS "
                                     "« SNG/004.html », APRÈS CES MOTS, DEVANT SA MARQUE !")},
                  suivre(cantique, 3, DeplacerMarqueur), {{3, n3, {}}, {4, n4, {}}}});
        // An early cut before a chapter whose verse 1 opens with its marker
        // ahead of a speaker's name and the mark (the World English Bible's
        // Song of Songs): that marker is the chapter's own, one verse came.
        const int n1 = data::NombreVersets(cantique, 1), n2 = data::NombreVersets(cantique, 2);
        const auto cantiqueTot = [=](bool numeros) {
            return [=] {
                QByteArray a = Chapitre(1, n1, numeros), b = Chapitre(2, n2, numeros);
                const QByteArray dernier = "<v/>" + (numeros ? "<span class=\"vn\">" + QByteArray::number(n1) + "</span>"
                                                                : QByteArray());
                a.replace(" " + dernier, "</p>\n<v/><p><b>Bien-aimé</b></p>\n<p>" + dernier.mid(4));
                b.replace("<v/><h3>Titre 2</h3>\n<p>", "<v/><p><b>Amis</b></p>\n<p>");
                CouperTot(a, b);
                return Deux(cantique, 1, a, b);
            };
        };
        t.append({"Song of Songs 1.17 at the head of 2, whose verse 1's marker stands ahead of a speaker's name and "
                  "the mark",
                  1, cantique, cantiqueTot(true), Refuse,
                  {QString::fromUtf8("LE CHAPITRE « SNG/002.html » COMMENCE PAR LE DERNIER VERSET DE « SNG/001.html », "
                                     "Cantique des cantiques 1.17, AVANT SA MARQUE")},
                  suivre(cantique, 1, DeplacerVerset), {{1, n1, {}}, {2, n2, {}}}});
        t.append({"Song of Songs 1.17 at the head of 2, whose verse 1's marker stands ahead of a speaker's name and "
                  "the mark, no numbers",
                  1, cantique, cantiqueTot(false), Refuse,
                  {QString::fromUtf8("LE CHAPITRE « SNG/002.html » COMMENCE PAR LE DERNIER VERSET DE « SNG/001.html », "
                                     "Cantique des cantiques 1.17, AVANT SA MARQUE")},
                  suivre(cantique, 1, DeplacerVerset), {{1, n1, {}}, {2, n2, {}}}});
        // A heading among the words of the verse cut early, more words
        // after it (the Martin's Isaiah 63.19, the prayer it heads): the
        // advice names it with the verse.
        const int isaie = data::NumeroLivre("ISA");
        const int n64 = data::NombreVersets(isaie, 64);
        t.append({"Isaiah 63.19 at the head of 64, a heading among its words", 1, isaie,
                  [=] {
                      QByteArray a = Chapitre(63, 19, true), b = Chapitre(64, n64, true);
                      a.chop(5);
                      a += "</p>\n<h3>Prière.</h3>\n<p>Suite 63.19.</p>\n";
                      CouperTot(a, b);
                      return Deux(isaie, 63, a, b);
                  },
                  Refuse,
                  {QString::fromUtf8("DÉPLACEZ CE VERSET, SON MARQUEUR <v/> ET SES MOTS (LE TITRE « Prière. » ET LES "
                                     "MOTS QUI LE SUIVENT COMPRIS), DU DÉBUT DE « ISA/064.html » À LA FIN DE "
                                     "« ISA/063.html » !")},
                  suivre(isaie, 63, DeplacerVerset), {{63, 19, {}}, {64, n64, {}}}});
        // The same where 63.18 came too: cut early at its marker, with
        // the numbers after their markers, or ahead of them, 63.18's left
        // behind.
        const auto priere = [=](bool avant) {
            return [=] {
                QByteArray a = Chapitre(63, 19, true), b = Chapitre(64, n64, true);
                a.chop(5);
                a += "</p>\n<h3>Prière.</h3>\n<p>Suite 63.19.</p>\n";
                if (avant) {
                    a = NumerosAvant(a);
                    b = NumerosAvant(b);
                    const int debut = a.lastIndexOf("<v/>", a.lastIndexOf("<v/>") - 1);
                    b.prepend(a.mid(debut));
                    a.truncate(debut);
                } else {
                    CouperTotVersets(a, b, 2);
                }
                return Deux(isaie, 63, a, b);
            };
        };
        const QString priereLigne = QString::fromUtf8(
            "DÉPLACEZ CES 2 VERSETS, LEURS MARQUEURS <v/> ET LEURS MOTS (LE TITRE « Prière. » ET LES MOTS QUI LE "
            "SUIVENT COMPRIS), DU DÉBUT DE « ISA/064.html » À LA FIN DE « ISA/063.html »");
        t.append({"Isaiah 63.18 and 63.19 at the head of 64, a heading among 63.19's words", 1, isaie, priere(false),
                  Refuse, {priereLigne + " !"},
                  suivre(isaie, 63, [](QByteArray& a, QByteArray& b) { DeplacerVersets(a, b, 2); }),
                  {{63, 19, {}}, {64, n64, {}}}});
        t.append({"numbers ahead of their markers, Isaiah 63.18 and 63.19 at the head of 64, 63.18's number left "
                  "behind, a heading among 63.19's words",
                  1, isaie, priere(true), Refuse,
                  {priereLigne + QString::fromUtf8(", APRÈS LE NUMÉRO DU PREMIER, « <span class=\"vn\">18</span> », "
                                                   "QUI FINIT CE FICHIER !")},
                  suivre(isaie, 63,
                         [](QByteArray& a, QByteArray& b) {
                             const int fin = b.indexOf("<v/><h3>Titre 64");
                             a.insert(a.indexOf("</span>", a.lastIndexOf("<span class=\"vn\">")) + 7, b.left(fin));
                             b.remove(0, fin);
                         }),
                  {{63, 19, {}}, {64, n64, {}}}});
        // Cuts that give a chapter more verses than the program numbers
        // are told as the cuts they are; a short psalm's file left with one
        // marker and its last number tells no layout, the number alone
        // tells the cut.
        t.append({"Psalm 118.29 at the head of 119, its 177 markers", 1, psaumes,
                  [psaumes] {
                      QByteArray a = Chapitre(118, 29, true), b = Chapitre(119, 176, true);
                      CouperTot(a, b);
                      return Deux(psaumes, 118, a, b);
                  },
                  Refuse,
                  {QString::fromUtf8("LE CHAPITRE « PSA/119.html » COMMENCE PAR LE DERNIER VERSET DE « PSA/118.html », "
                                     "Psaumes 118.29")},
                  suivre(psaumes, 118, DeplacerVerset), {{118, 29, {}}, {119, 176, {}}}});
        t.append({"Psalm 117.2 at the head of 118, its number left behind, numbers ahead without chapter marks", 1,
                  psaumes,
                  [psaumes] {
                      QByteArray a = NumerosAvant(Chapitre(117, 2, true, false)),
                                 b = NumerosAvant(Chapitre(118, 29, true, false));
                      const int debut = a.lastIndexOf("<v/>");
                      b.prepend(a.mid(debut));
                      a.truncate(debut);
                      return Deux(psaumes, 117, a, b);
                  },
                  Refuse,
                  {QString::fromUtf8("DÉPLACEZ CE VERSET, SON MARQUEUR <v/> ET SES MOTS, DU DÉBUT DE « PSA/118.html » À "
                                     "LA FIN DE « PSA/117.html », APRÈS SON NUMÉRO « <span class=\"vn\">2</span> » QUI "
                                     "FINIT CE FICHIER !")},
                  suivre(psaumes, 117, DeplacerVerset), {{117, 2, {}}, {118, 29, {}}}});
        t.append({"Romans 9's first marker at the end of 8, a summary under 9's first title", 1, romains,
                  [romains] {
                      QByteArray a = Chapitre(8, 39, true), b = Chapitre(9, 33, true);
                      b.replace("</h3>\n<p><span class=\"cn\">", "</h3>\n<p>Chapeau.</p>\n<p><span class=\"cn\">");
                      CouperTard(a, b);
                      return Deux(romains, 8, a, b);
                  },
                  Refuse,
                  {QString::fromUtf8("DÉPLACEZ CE MARQUEUR DE LA FIN DE « ROM/008.html » AU DÉBUT DE « ROM/009.html » "
                                     "!")},
                  suivre(romains, 8, DeplacerMarqueur), {{8, 39, {}}, {9, 33, {}}}});
        // A late cut before a chapter whose mark a summary follows, its
        // first verse's marker after it (an edition that heads each
        // chapter with its summary). The page does not tell a summary from
        // the first paragraph of a verse 1 (a psalm's title, "Proverbes de
        // Salomon."): the advice gives both places, each followed here as
        // the source holds it; a verse number 1 after the summary settles
        // it.
        const auto sommaireTard = [romains](bool numeros, bool avant, bool un) {
            return [=] {
                QByteArray a = Chapitre(8, 39, numeros), b = AvecSommaire(Chapitre(9, 33, numeros));
                if (un)
                    b.replace("<v/> Mots 9.1.", "<v/><span class=\"vn\">1</span> Mots 9.1.");
                if (avant) {
                    a = NumerosAvant(a);
                    b = NumerosAvant(b);
                }
                a += "<v/>";
                b.remove(b.indexOf("<v/>"), 4);
                return Deux(romains, 8, a, b);
            };
        };
        // Back ahead of the first words after the summary (or its verse 1's
        // number), or right after that number in the layout ahead.
        const auto apresSommaire = [](int livre, int c, bool apresUn = false) {
            return [=](Fichiers& f) {
                QByteArray& a = f[Fichier(livre, c)];
                QByteArray& b = f[Fichier(livre, c + 1)];
                a.chop(4);
                const QByteArray un = "<span class=\"vn\">1</span>";
                b.insert(apresUn ? b.indexOf(un) + un.size() : ApresSommaire(b), "<v/>");
            };
        };
        const QString deuxLectures = QString::fromUtf8(
            "DÉPLACEZ CE MARQUEUR DE LA FIN DE « ROM/008.html » AU DÉBUT DE « ROM/009.html » SI « Sommaire du "
            "chapitre. », QUI SUIT SA MARQUE, EST DE 9.1, OU, SI CE SONT DES MOTS D'AUCUN VERSET (UN SOMMAIRE), DANS "
            "« ROM/009.html », DEVANT LES PREMIERS MOTS DE 9.1, QUI LES SUIVENT !");
        t.append({"Romans 9's first marker at the end of 8, a summary after 9's mark, with numbers", 1, romains,
                  sommaireTard(true, false, false), Refuse,
                  {QString::fromUtf8("« ROM/008.html » FINIT PAR LE MARQUEUR <v/> QUI OUVRE Romains 9.1"),
                   deuxLectures},
                  apresSommaire(romains, 8), {{8, 39, {}}, {9, 33, {}}}});
        t.append({"Romans 9's first marker at the end of 8, a summary after 9's mark, no numbers", 1, romains,
                  sommaireTard(false, false, false), Refuse, {deuxLectures}, apresSommaire(romains, 8),
                  {{8, 39, {}}, {9, 33, {}}}});
        t.append({"Romans 9's first marker at the end of 8, a summary after 9's mark, numbers ahead of their markers",
                  1, romains, sommaireTard(true, true, false), Refuse, {deuxLectures}, apresSommaire(romains, 8),
                  {{8, 39, {}}, {9, 33, {}}}});
        t.append({"Romans 9's first marker at the end of 8, a summary after 9's mark, then its verse 1's number", 1,
                  romains, sommaireTard(true, false, true), Refuse,
                  {QString::fromUtf8("DÉPLACEZ CE MARQUEUR DE LA FIN DE « ROM/008.html » DANS « ROM/009.html », DEVANT "
                                     "LE NUMÉRO DE SON VERSET 1 (« <span class=\"vn\">1</span> »), QUI SUIT LES MOTS "
                                     "D'AUCUN VERSET (« Sommaire du chapitre. ») APRÈS SA MARQUE !")},
                  apresSommaire(romains, 8), {{8, 39, {}}, {9, 33, {}}}});
        t.append({"Romans 9's first marker at the end of 8, a summary after 9's mark, then its verse 1's number, "
                  "numbers ahead of their markers",
                  1, romains, sommaireTard(true, true, true), Refuse,
                  {QString::fromUtf8("DÉPLACEZ CE MARQUEUR DE LA FIN DE « ROM/008.html » DANS « ROM/009.html », JUSTE "
                                     "APRÈS LE NUMÉRO DE SON VERSET 1 (« <span class=\"vn\">1</span> »), QUI SUIT LES "
                                     "MOTS D'AUCUN VERSET (« Sommaire du chapitre. ») APRÈS SA MARQUE !")},
                  apresSommaire(romains, 8, true), {{8, 39, {}}, {9, 33, {}}}});
        // The same page, its first paragraph verse 1's own: the other
        // reading, followed.
        t.append({"Romans 9's first marker at the end of 8, verse 9.1 in two paragraphs after its mark", 1, romains,
                  [romains] {
                      QByteArray a = Chapitre(8, 39, true), b = Chapitre(9, 33, true);
                      b.replace("<span class=\"cn\">9</span> Mots 9.1.",
                                "<span class=\"cn\">9</span> Psaume.</p>\n<p>Mots 9.1.");
                      CouperTard(a, b);
                      return Deux(romains, 8, a, b);
                  },
                  Refuse,
                  {QString::fromUtf8("DÉPLACEZ CE MARQUEUR DE LA FIN DE « ROM/008.html » AU DÉBUT DE « ROM/009.html » SI "
                                     "« Psaume. », QUI SUIT SA MARQUE, EST DE 9.1, OU, SI CE SONT DES MOTS D'AUCUN "
                                     "VERSET (UN SOMMAIRE), DANS « ROM/009.html », DEVANT LES PREMIERS MOTS DE 9.1, QUI "
                                     "LES SUIVENT !")},
                  suivre(romains, 8, DeplacerMarqueur), {{8, 39, {}}, {9, 33, {}}}});
        // Where the counts leave it open, the cut's reading says both
        // places too.
        t.append({"King James division, Genesis 31/32 one marker late, a summary after 32's mark, no numbers", 1,
                  genese,
                  [] {
                      QByteArray a = Chapitre(31, 55, false), b = AvecSommaire(Chapitre(32, 32, false));
                      a += "<v/>";
                      b.remove(b.indexOf("<v/>"), 4);
                      return Deux(genese, 31, a, b);
                  },
                  Nomme,
                  {QString::fromUtf8("CE MARQUEUR OUVRE Genèse 32.1, À DÉPLACER DE LA FIN DE « GEN/031.html » AU DÉBUT "
                                     "DE « GEN/032.html » SI « Sommaire du chapitre. », QUI SUIT SA MARQUE, EST DE "
                                     "32.1, OU, SI CE SONT DES MOTS D'AUCUN VERSET (UN SOMMAIRE), DANS « GEN/032.html », "
                                     "DEVANT LES PREMIERS MOTS DE 32.1, QUI LES SUIVENT, SANS QUOI")},
                  apresSommaire(genese, 31), {{31, 55, {}}, {32, 32, {}}}});
        // No cut: the chapter's first marker forgotten after its summary.
        t.append({"Romans 9 without its first verse marker, a summary after its mark", 1, romains,
                  romains89([](QByteArray& b) {
                      b = AvecSommaire(b);
                      b.remove(b.indexOf("<v/>"), 4);
                  }),
                  Refuse,
                  {QString::fromUtf8("ÉCRIVEZ « <v/> » EN TÊTE DE « ROM/009.html », AVANT SES TITRES ET SA MARQUE "
                                     "(APRÈS SON INTRODUCTION S'IL EN A UNE) SI « Sommaire du chapitre. », QUI SUIT SA "
                                     "MARQUE, EST DE 9.1, OU, SI CE SONT DES MOTS D'AUCUN VERSET (UN SOMMAIRE), DANS "
                                     "« ROM/009.html », DEVANT LES PREMIERS MOTS DE 9.1, QUI LES SUIVENT !")},
                  neuf([](QByteArray& b) { b.insert(ApresSommaire(b), "<v/>"); }), {{8, 39, {}}, {9, 33, {}}}});
        // The numbers ahead of their markers, verse 1's number after the
        // summary, its marker forgotten: no verse before it to read its
        // words with; the marker goes right after that number.
        t.append({"numbers ahead of their markers, Romans 9 without its first marker after its verse 1's number, a "
                  "summary after its mark",
                  1, romains,
                  [romains] {
                      QByteArray b = AvecSommaire(Chapitre(9, 33, true));
                      b.replace("<v/> Mots 9.1.", "<v/><span class=\"vn\">1</span> Mots 9.1.");
                      b = NumerosAvant(b);
                      b.remove(b.indexOf("<v/>"), 4);
                      return Deux(romains, 8, NumerosAvant(Chapitre(8, 39, true)), b);
                  },
                  Refuse,
                  {QString::fromUtf8("ÉCRIVEZ « <v/> » DANS « ROM/009.html », JUSTE APRÈS LE NUMÉRO DE SON VERSET 1 "
                                     "(« <span class=\"vn\">1</span> »), QUI SUIT LES MOTS D'AUCUN VERSET (« Sommaire "
                                     "du chapitre. ») APRÈS SA MARQUE !")},
                  neuf([](QByteArray& b) {
                      const QByteArray un = "<span class=\"vn\">1</span>";
                      b.insert(b.indexOf(un) + un.size(), "<v/>");
                  }),
                  {{8, 39, {}}, {9, 33, {}}}});
        // Several boundaries each cut late, summaries after the marks: each
        // boundary told with its places.
        t.append({"Romans 8 to 10 each one marker late, summaries after 9's and 10's marks, with numbers", 1, romains,
                  [romains] {
                      QByteArray c8 = Chapitre(8, 39, true), c9 = AvecSommaire(Chapitre(9, 33, true)),
                                 c10 = AvecSommaire(Chapitre(10, 21, true));
                      c8 += "<v/>";
                      c9.remove(c9.indexOf("<v/>"), 4);
                      c9 += "<v/>";
                      c10.remove(c10.indexOf("<v/>"), 4);
                      return Fichiers{{Fichier(romains, 8), c8}, {Fichier(romains, 9), c9}, {Fichier(romains, 10), c10}};
                  },
                  Refuse, {deuxLectures},
                  [=](Fichiers& f) {
                      apresSommaire(romains, 8)(f);
                      apresSommaire(romains, 9)(f);
                  },
                  {{8, 39, {}}, {9, 33, {}}, {10, 21, {}}}});
        // The numbers ahead of their markers, Romans 9.1 and 9.2's number
        // and marker at the end of 8, the mark and the summary left in 9:
        // they go back after them.
        t.append({"numbers ahead of their markers, Romans 9.1 and 9.2's marker at the end of 8, a summary after 9's "
                  "mark",
                  1, romains,
                  [romains] {
                      QByteArray a = NumerosAvant(Chapitre(8, 39, true)),
                                 b = NumerosAvant(AvecSommaire(Chapitre(9, 33, true)));
                      const QByteArray deux = "<span class=\"vn\">2</span><v/>";
                      const int premier = b.indexOf("<v/>"), fin = b.indexOf(deux) + deux.size();
                      a += b.mid(premier, fin - premier);
                      b.remove(premier, fin - premier);
                      return Deux(romains, 8, a, b);
                  },
                  Refuse,
                  {QString::fromUtf8("DÉPLACEZ-LES, DEPUIS LE MARQUEUR <v/> QUI OUVRE 9.1 JUSQU'À LA FIN DE "
                                     "« ROM/008.html », DANS « ROM/009.html », JUSTE APRÈS SA MARQUE SI « Sommaire du "
                                     "chapitre. », QUI SUIT SA MARQUE, EST DE 9.2, OU, SI CE SONT DES MOTS D'AUCUN "
                                     "VERSET (UN SOMMAIRE), DANS « ROM/009.html », DEVANT LES PREMIERS MOTS DE 9.2, QUI "
                                     "LES SUIVENT !")},
                  suivre(romains, 8,
                         [](QByteArray& a, QByteArray& b) {
                             const int debut = a.lastIndexOf("<v/>", a.lastIndexOf("<v/>") - 1);
                             b.insert(ApresSommaire(b), a.mid(debut));
                             a.truncate(debut);
                         }),
                  {{8, 39, {}}, {9, 33, {}}}});
        // The words an advice quotes, as the page shows them.
        t.append({"Romans 9's first marker at the end of 8, a plain paragraph of character references opening 9", 1,
                  romains,
                  [romains] {
                      QByteArray a = Chapitre(8, 39, true), b = Chapitre(9, 33, true);
                      CouperTard(a, b);
                      b.prepend("<p>Introduction&NonBreakingSpace;du chapitre &amp; r&eacute;sum&#233;&nbsp;:</p>\n");
                      return Deux(romains, 8, a, b);
                  },
                  Refuse,
                  {QString::fromUtf8("APRÈS LES MOTS D'AUCUN VERSET QUI L'OUVRENT (« Introduction du chapitre & "
                                     "résumé : »), DEVANT SES TITRES ET SA MARQUE !")},
                  suivre(romains, 8,
                         [](QByteArray& a, QByteArray& b) {
                             const int dernier = a.lastIndexOf("<v/>");
                             b.insert(b.indexOf("</p>\n") + 5, a.mid(dernier));
                             a.truncate(dernier);
                         }),
                  {{8, 39, {}}, {9, 33, {}}}});

        // A cut one marker late across a chapter still to come (an empty
        // file): the marker ends the chapter before it.
        t.append({"Romans 10's first marker at the end of 8, Romans 9 empty", 1, romains,
                  [romains] {
                      QByteArray a = Chapitre(8, 39, true), b = Chapitre(10, 21, true);
                      CouperTard(a, b);
                      return Fichiers{{Fichier(romains, 8), a}, {Fichier(romains, 9), ""}, {Fichier(romains, 10), b}};
                  },
                  Refuse,
                  {QString::fromUtf8(
                      "PROBLÈME DE CONTENU : LE CHAPITRE « ROM/008.html » FINIT PAR LE MARQUEUR <v/> QUI OUVRE Romains "
                      "10.1, ET LE CHAPITRE « ROM/010.html » COMMENCE SANS LUI : 10.1 SERAIT LU AVEC LES MOTS DE 10.2, "
                      "ET AINSI DE SUITE JUSQU'À 10.20 AVEC CEUX DE 10.21, 10.21 SANS TEXTE, LES MOTS DE 10.1 DANS "
                      "AUCUN VERSET, ET Romains 8 COMPTERAIT UN VERSET SANS TEXTE APRÈS SES 39 VERSETS ; DÉPLACEZ CE "
                      "MARQUEUR DE LA FIN DE « ROM/008.html » AU DÉBUT DE « ROM/010.html » !")},
                  [romains](Fichiers& f) { DeplacerMarqueur(f[Fichier(romains, 8)], f[Fichier(romains, 10)]); },
                  {{8, 39, {}}, {10, 21, {}}}});

        // A commentary cut one entry off: its entries' numbers make it
        // sure.
        const auto commentaire = [romains](const std::function<void(QByteArray&, QByteArray&)>& couper) {
            return [=] {
                QByteArray a = Commentaire(8, 39), b = Commentaire(9, 33);
                couper(a, b);
                return Deux(romains, 8, a, b);
            };
        };
        const auto entree = [](QByteArray& t, int numero) {
            const int debut = t.indexOf("<c v=\"" + QByteArray::number(numero) + "\"/>");
            const int fin = t.indexOf("<c v=\"", debut + 1);
            return t.mid(debut, (fin < 0 ? t.size() : fin) - debut);
        };
        t.append({"commentary: Romans 9.1's entry at the end of 8", 2, romains,
                  commentaire([entree](QByteArray& a, QByteArray& b) {
                      const QByteArray e = entree(b, 1);
                      b.remove(0, e.size());
                      a += e;
                  }),
                  Refuse,
                  {QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/008.html » FINIT PAR L'ENTRÉE DE Romains "
                                     "9.1, APRÈS CELLE DE 8.39 : AUCUNE FENÊTRE NE LA MONTRERAIT À 9.1 ; DÉPLACEZ-LA, "
                                     "AVEC SON MARQUEUR « <c v=\"1\"/> » ET SES MOTS, DE LA FIN DE « ROM/008.html » AU "
                                     "DÉBUT DE « ROM/009.html » !")},
                  suivre(romains, 8,
                         [](QByteArray& a, QByteArray& b) {
                             const int e = a.lastIndexOf("<c v=");
                             b.prepend(a.mid(e));
                             a.truncate(e);
                         }),
                  {{8, 39, {}}, {9, 33, {}}}});
        // Romans 9.1's marker alone at the end of Romans 8.
        const auto marqueurNeuf = [](QByteArray& a, QByteArray& b) {
            a += b.left(10);
            b.remove(0, 10);
        };
        t.append({"commentary: Romans 9.1's marker at the end of 8", 2, romains, commentaire(marqueurNeuf),
                  Refuse,
                  {QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/008.html » FINIT PAR LE MARQUEUR DE "
                                     "L'ENTRÉE DE Romains 9.1 (« <c v=\"1\"/> »), SANS TEXTE, APRÈS L'ENTRÉE DE 8.39, "
                                     "ET LE CHAPITRE « ROM/009.html » COMMENCE PAR SES MOTS, SANS LUI : AUCUNE FENÊTRE "
                                     "NE LES MONTRERAIT À 9.1 ; DÉPLACEZ CE MARQUEUR DE LA FIN DE « ROM/008.html » AU "
                                     "DÉBUT DE « ROM/009.html » !")},
                  suivre(romains, 8,
                         [](QByteArray& a, QByteArray& b) {
                             const int e = a.lastIndexOf("<c v=");
                             b.prepend(a.mid(e));
                             a.truncate(e);
                         }),
                  {{8, 39, {}}, {9, 33, {}}}});
        t.append({"commentary: Romans 8.39's entry at the start of 9", 2, romains,
                  commentaire([entree](QByteArray& a, QByteArray& b) {
                      const QByteArray e = entree(a, 39);
                      a.chop(e.size());
                      b.prepend(e);
                  }),
                  Refuse,
                  {QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/009.html » COMMENCE PAR L'ENTRÉE DE "
                                     "Romains 8.39, AVANT CELLE DE 9.1 : AUCUNE FENÊTRE NE LA MONTRERAIT À 8.39 ; "
                                     "DÉPLACEZ-LA, AVEC SON MARQUEUR « <c v=\"39\"/> » ET SES MOTS, DU DÉBUT DE "
                                     "« ROM/009.html » À LA FIN DE « ROM/008.html » !")},
                  suivre(romains, 8,
                         [](QByteArray& a, QByteArray& b) {
                             const int e = b.indexOf("<c v=", 1);
                             a += b.left(e);
                             b.remove(0, e);
                         }),
                  {{8, 39, {}}, {9, 33, {}}}});
        t.append({"commentary: Romans 8.39's marker at the start of 9", 2, romains,
                  commentaire([](QByteArray& a, QByteArray& b) {
                      const QByteArray marqueur = "<c v=\"39\"/>";
                      a.remove(a.indexOf(marqueur), marqueur.size());
                      b.prepend(marqueur);
                  }),
                  Refuse,
                  {QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/009.html » COMMENCE PAR LE MARQUEUR DE "
                                     "L'ENTRÉE DE Romains 8.39 (« <c v=\"39\"/> »), SANS TEXTE, AVANT CELLE DE 9.1 : "
                                     "LES MOTS DE 8.39 SERAIENT LUS AVEC L'ENTRÉE DE 8.38 ; DÉPLACEZ CE MARQUEUR DU "
                                     "DÉBUT DE « ROM/009.html » DANS « ROM/008.html », DEVANT LES MOTS DE 8.39 !")},
                  suivre(romains, 8,
                         [](QByteArray& a, QByteArray& b) {
                             const QByteArray marqueur = "<c v=\"39\"/>";
                             b.remove(0, marqueur.size());
                             a.insert(a.indexOf("<p>Note 8.39."), marqueur);
                         }),
                  {{8, 39, {}}, {9, 33, {}}}});
        // Romans 9 opening with an introduction: what goes back to the head
        // of its file, from the marker `depuis` of Romans 8 on, goes after it.
        using Coupe = std::function<void(QByteArray&, QByteArray&)>;
        const auto introductionNeuf = [commentaire, romains](const Coupe& couper) {
            return [=] {
                Fichiers f = commentaire(couper)();
                f[Fichier(romains, 9)].prepend(IntroductionClasse);
                return f;
            };
        };
        const auto entreesApresIntroduction = [suivre, romains](const QByteArray& depuis) {
            return suivre(romains, 8, [=](QByteArray& a, QByteArray& b) {
                const int e = a.lastIndexOf(depuis);
                b.insert(ApresIntroduction(b), a.mid(e));
                a.truncate(e);
            });
        };
        // Romans 9's first `k` entries at the end of Romans 8.
        const auto entreesNeuf = [entree](int k) {
            return [=](QByteArray& a, QByteArray& b) {
                for (int v = 1; v <= k; ++v) {
                    const QByteArray e = entree(b, v);
                    b.remove(0, e.size());
                    a += e;
                }
            };
        };
        t.append({"commentary: Romans 9.1's marker at the end of 8, an introduction opening 9", 2, romains,
                  introductionNeuf(marqueurNeuf), Refuse,
                  {QString::fromUtf8("DÉPLACEZ CE MARQUEUR DE LA FIN DE « ROM/008.html » AU DÉBUT DE « ROM/009.html », "
                                     "APRÈS SON INTRODUCTION !")},
                  entreesApresIntroduction("<c v=\"1\"/>"), {{8, 39, {}}, {9, 33, {}}}});
        t.append({"commentary: Romans 9.1's entry at the end of 8, an introduction opening 9", 2, romains,
                  introductionNeuf(entreesNeuf(1)), Refuse,
                  {QString::fromUtf8("DÉPLACEZ-LA, AVEC SON MARQUEUR « <c v=\"1\"/> » ET SES MOTS, DE LA FIN DE "
                                     "« ROM/008.html » AU DÉBUT DE « ROM/009.html », APRÈS SON INTRODUCTION !")},
                  entreesApresIntroduction("<c v=\"1\"/>"), {{8, 39, {}}, {9, 33, {}}}});
        t.append({"commentary: Romans 9.1 and 9.2's entries at the end of 8, an introduction opening 9", 2, romains,
                  introductionNeuf(entreesNeuf(2)), Refuse,
                  {QString::fromUtf8("DÉPLACEZ-LES, AVEC LEURS MARQUEURS ET LEURS MOTS, DE LA FIN DE « ROM/008.html » "
                                     "AU DÉBUT DE « ROM/009.html », APRÈS SON INTRODUCTION !")},
                  entreesApresIntroduction("<c v=\"1\"/>"), {{8, 39, {}}, {9, 33, {}}}});
        t.append({"commentary: an introduction at the head of Romans 9", 2, romains,
                  [romains] {
                      return Deux(romains, 8, Commentaire(8, 39), Commentaire(9, 33, "<p>Introduction.</p>\n"));
                  },
                  Lu, {}, {}, {{8, 39, {}}, {9, 33, {}}}});
        return t;
    }();
    return cas;
}

// Where what opens a file and is none of the verse at its start begins:
// past that verse's marker (and, in the layout ahead, its number), the
// `k`th marker after it, a heading or the chapter's mark, whichever comes
// first, the tags that open its paragraph left with it; past the headings
// among its words where `titresCompris` (the advice names them).
int FinVersets(const QByteArray& y, int k, bool titresCompris = false)
{
    const int premier = y.indexOf("<v/>");
    // Headings right after the marker are its verse's own (a verse headed
    // between its marker and its number, as an acrostic psalm's letters).
    static const QRegularExpression titres("\\s*(<h([1-6])[^>]*>.*?</h\\2>\\s*)+");
    const QRegularExpressionMatch propres = titres.match(QString::fromLatin1(y), premier + 4,
                                                         QRegularExpression::NormalMatch,
                                                         QRegularExpression::AnchoredMatchOption);
    // What opens the next chapter is looked for past the last of those
    // verses' markers: in the layout ahead, each one's number stands
    // before its marker.
    int dernier = premier;
    for (int v = 1; v < k && dernier >= 0; ++v)
        dernier = y.indexOf("<v/>", dernier + 4);
    const int debut = k > 1 ? (dernier < 0 ? y.size() : dernier + 4)
                            : propres.hasMatch() ? propres.capturedEnd() : premier + 4;
    int fin = premier;
    for (int v = 0; v < k && fin >= 0; ++v)
        fin = y.indexOf("<v/>", fin + 4);
    if (fin < 0)
        fin = y.size();
    static const QRegularExpression tete("<h[1-6]|<span class=\"cn\">|<span class=\"vn\">\\d+</span>\\s*<v/>");
    static const QRegularExpression teteSansTitres("<span class=\"cn\">|<span class=\"vn\">\\d+</span>\\s*<v/>");
    const QRegularExpressionMatch m = (titresCompris ? teteSansTitres : tete).match(QString::fromLatin1(y), debut);
    if (m.hasMatch() && m.capturedStart() < fin)
        fin = m.capturedStart();
    while (fin > 0 && y[fin - 1] == '>') {
        const int o = y.lastIndexOf('<', fin - 1);
        if (o < 0 || y[o + 1] == '/')
            break;
        fin = o;
    }
    return fin;
}

// The advice of `ligne` (a refusal, or a named boundary's reading that
// takes the cut) followed to the letter on the files `x` and `y` (shown
// as `fx`, `fy`): what to move, from where, to where. Where it gives two
// readings of the words after a mark, `sommaire` tells which holds: they
// are a summary's. Empty when done, else what could not be followed.
QString SuivreConseil(const QString& ligne, const QString& fx, const QString& fy, QByteArray& x, QByteArray& y,
                      bool sommaire)
{
    const QString finX = QStringLiteral("DE LA FIN DE « %1 »").arg(fx);
    const QString debutY = QStringLiteral("DU DÉBUT DE « %1 » À LA FIN DE « %2 »").arg(fy, fx);
    // Where the words after the move are said, up to the end of that
    // reading.
    const auto destination = [&](int depuis) {
        QString d = ligne.mid(depuis);
        for (const QString& fin : {QStringLiteral(", SANS QUOI"), QStringLiteral(" !")}) {
            // Not within the words quoted (« … you priests ! »).
            int k = d.indexOf(fin);
            while (k >= 0 && d.left(k).count(QStringLiteral("« ")) > d.left(k).count(QStringLiteral(" »")))
                k = d.indexOf(fin, k + 1);
            if (k >= 0)
                d.truncate(k);
        }
        return d;
    };
    const auto inserer = [&](const QByteArray& bloc, QString d) -> QString {
        // Two readings of the words after a mark, or of those that open
        // the file: the verse's, or a summary's.
        const int si = d.indexOf(QStringLiteral(" SI « "));
        const bool deux = si >= 0;
        const int apresCesMots = d.indexOf(QStringLiteral(", APRÈS CES MOTS, DEVANT "));
        if (deux) {
            if (!d.mid(si).contains(QStringLiteral("DEVANT LES PREMIERS MOTS DE")) && apresCesMots < 0)
                return "two readings without the place of each: " + d;
            if (apresCesMots >= 0 && sommaire)
                d = QStringLiteral(" DANS « %1 », ").arg(fy) + d.mid(apresCesMots + 2);
            else
                d.truncate(si);
        }
        int ou = -1;
        const QString auDebut = QStringLiteral(" AU DÉBUT DE « %1 »").arg(fy);
        const QString dans = QStringLiteral(" DANS « %1 », ").arg(fy);
        if (d == auDebut) {
            ou = 0;
        } else if (d == auDebut + QStringLiteral(", APRÈS SON INTRODUCTION")) {
            ou = ApresIntroduction(y);
        } else if (d == dans + QStringLiteral("JUSTE APRÈS SA MARQUE")) {
            ou = y.indexOf("</span>", y.indexOf("<span class=\"cn\">")) + 7;
        } else if (d.startsWith(dans) && d.contains(QStringLiteral("LE NUMÉRO DE SON VERSET 1"))) {
            const int un = y.indexOf("<span class=\"vn\">1</span>");
            if (un < 0)
                return "no number 1: " + d;
            ou = d.startsWith(dans + QStringLiteral("JUSTE APRÈS")) ? un + 25 : un;
        } else if (d.startsWith(dans) && d.endsWith(QStringLiteral("DEVANT SES TITRES ET SA MARQUE"))) {
            ou = QString::fromLatin1(y).indexOf(QRegularExpression("<h[1-6]"));
        } else if (d.startsWith(dans) && d.endsWith(QStringLiteral("DEVANT SES TITRES"))) {
            ou = QString::fromLatin1(y).indexOf(QRegularExpression("<h[1-6]"));
        } else if (d.startsWith(dans) && d.endsWith(QStringLiteral("DEVANT SA MARQUE"))) {
            ou = y.indexOf("<span class=\"cn\">");
        } else {
            return "a place not understood: " + d;
        }
        if (deux && sommaire && apresCesMots < 0)
            ou = ApresSommaire(y);
        if (ou < 0)
            return "no such place: " + d;
        y.insert(ou, bloc);
        return QString();
    };
    static const QRegularExpression premiers(QStringLiteral("FINIT PAR LES (\\d+) PREMIERS VERSETS"));
    static const QRegularExpression plusieurs(QStringLiteral("CES (\\d+) VERSETS|COMMENCE PAR (\\d+) VERSETS"));
    const QRegularExpressionMatch p = premiers.match(ligne);
    QString depuisX = finX;
    if (p.hasMatch())
        depuisX = QStringLiteral("JUSQU'À LA FIN DE « %1 »").arg(fx);
    int k = ligne.indexOf(depuisX);
    if (k >= 0 && (ligne.contains(QStringLiteral("DÉPLACEZ CE MARQUEUR"))
                   || ligne.contains(QStringLiteral("DÉPLACEZ-LES, DEPUIS"))
                   || ligne.contains(QStringLiteral("À DÉPLACER")))) {
        // Late: from the marker (the first of those verses) to the end of x,
        // or from what the line names ahead of it.
        int debut = x.size();
        for (int v = 0; v < (p.hasMatch() ? p.captured(1).toInt() : 1); ++v)
            debut = x.lastIndexOf("<v/>", debut - 1);
        if (debut < 0)
            return "no marker to move";
        debut = DebutOuverture(x, debut, ligne);
        if (debut < 0)
            return "what opens the verse not found";
        const QByteArray bloc = x.mid(debut);
        x.truncate(debut);
        QString d = destination(k + depuisX.size());
        if (d.startsWith(','))
            d = d.mid(1);
        return inserer(bloc, d);
    }
    k = ligne.indexOf(debutY);
    if (k >= 0) {
        // Early: that verse, or those, from the start of y to the end of x.
        const QRegularExpressionMatch n = plusieurs.match(ligne);
        const int nombre = n.hasMatch() ? qMax(n.captured(1).toInt(), n.captured(2).toInt()) : 1;
        const int fin = FinVersets(y, nombre, ligne.contains(QStringLiteral("ET LES MOTS QUI LE SUIVENT COMPRIS")));
        const QByteArray bloc = y.left(fin);
        y.remove(0, fin);
        const QString d = destination(k + debutY.size());
        if (d.isEmpty()) {
            x += bloc;
        } else if (d.startsWith(QStringLiteral(", APRÈS SON NUMÉRO"))
                   || d.startsWith(QStringLiteral(", APRÈS LE NUMÉRO DU PREMIER"))) {
            const int numero = x.lastIndexOf("<span class=\"vn\">");
            x.insert(x.indexOf("</span>", numero) + 7, bloc);
        } else {
            return "a place not understood: " + d;
        }
        return QString();
    }
    return QStringLiteral("no move to follow");
}

// The shipped modules unpacked, for the cases made from them.
QString Deballes;

// Unpacks the container `livree` into `source`, once; false when it
// cannot.
bool Deballer(const QString& livree, const QString& source)
{
    int nombre = 0;
    return QFile::exists(source + "/index.html") || outils::DecompilerArchive(livree, source, nombre);
}

} // namespace

class TestCoupes : public QObject
{
    Q_OBJECT
private slots:
    void coupes_data()
    {
        QTest::addColumn<int>("cas");
        for (int k = 0; k < LesCas().size(); ++k)
            QTest::newRow(LesCas()[k].nom) << k;
    }
    void coupes()
    {
        QFETCH(int, cas);
        const Cas& c = LesCas()[cas];
        QTemporaryDir d;
        const QString m = d.path() + "/m";
        const QString conteneur = d.path() + "/c.xml";
        Fichiers fichiers = c.source();
        QVERIFY(EcrireSource(m, fichiers));
        QVERIFY(Ecrire(conteneur, "ancien conteneur"));
        int resultat = -1;
        QString journal = outils::JournalCompilation(c.type, c.type == 1, m, conteneur, &resultat);
        QString ligne;
        if (c.issue == Refuse) {
            QVERIFY2(resultat == outils::EchecContenu, qPrintable(journal));
            QCOMPARE(Lire(conteneur), QByteArray("ancien conteneur"));
            ligne = Refus(journal);
        } else {
            QVERIFY2(resultat == outils::CompilationReussie, qPrintable(journal));
            const QStringList avertissements = Avertissements(journal);
            QCOMPARE(avertissements.size(), c.issue == Nomme ? 1 : 0);
            if (c.issue == Nomme)
                ligne = avertissements.first();
        }
        for (const QString& fragment : c.fragments)
            QVERIFY2(ligne.contains(fragment), qPrintable(ligne + "\n\n" + fragment));

        // The advice followed: the source compiles without a word and
        // reads every verse at its number. Where the line asks to leave
        // the source as it is, it reads so already.
        if (c.conseil) {
            c.conseil(fichiers);
            QVERIFY(EcrireSource(m, fichiers));
            journal = outils::JournalCompilation(c.type, c.type == 1, m, conteneur, &resultat);
            QVERIFY2(resultat == outils::CompilationReussie, qPrintable(journal));
            QVERIFY2(Avertissements(journal).isEmpty(), qPrintable(journal));
        }
        const QString faux = c.type == 1 ? MalLu(conteneur, c.livre, c.attendus)
                                         : EntreeMalLue(conteneur, c.livre, c.attendus);
        QVERIFY2(faux.isEmpty(), qPrintable(faux));
    }

    // The shipped King James Version and Reina-Valera, unpacked, their
    // chapters at a boundary that editions divided as the King James
    // count otherwise (the made-up cases above hold that division), cut one
    // marker off (late, at the marks, early), their verse numbers taken
    // out or kept, an introduction added ahead of the next chapter: named
    // or refused, never read one off without a word; the advice followed,
    // every verse reads the shipped text at its number.
    void editionsLivrees_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("livre");
        QTest::addColumn<int>("chapitre");
        QTest::addColumn<QString>("coupe");
        QTest::addColumn<bool>("numeros");
        QTest::addColumn<bool>("introduction");
        QTest::addColumn<int>("issue");
        for (const char* livre : {"GEN 31", "DEU 12", "DEU 28"}) {
            const QString code = QString(livre).left(3);
            const int chapitre = QString(livre).mid(4).toInt();
            for (const char* coupe : {"tardive", "marques", "precoce"}) {
                QTest::newRow(qPrintable(QString("KJV %1 %2, no numbers").arg(livre, coupe)))
                    << "KJV" << code << chapitre << coupe << false << false << int(Nomme);
                QTest::newRow(qPrintable(QString("KJV %1 %2, with numbers").arg(livre, coupe)))
                    << "KJV" << code << chapitre << coupe << true << false << int(Refuse);
            }
        }
        // The Reina-Valera's empty verses, then an introduction: compiled
        // as it stands, named where no numbers tell.
        for (const char* livre : {"NUM 29", "1SA 23", "HOS 11", "JON 1"}) {
            const QString code = QString(livre).left(3);
            const int chapitre = QString(livre).mid(4).toInt();
            QTest::newRow(qPrintable(QString("RVA %1, an introduction, no numbers").arg(livre)))
                << "RVA" << code << chapitre << "aucune" << false << true << int(Nomme);
            QTest::newRow(qPrintable(QString("RVA %1, an introduction, with numbers").arg(livre)))
                << "RVA" << code << chapitre << "aucune" << true << true << int(Lu);
        }
    }
    void editionsLivrees()
    {
        QFETCH(QString, module);
        QFETCH(QString, livre);
        QFETCH(int, chapitre);
        QFETCH(QString, coupe);
        QFETCH(bool, numeros);
        QFETCH(bool, introduction);
        QFETCH(int, issue);
        const QString livree = QStringLiteral(BUNDLE_RES_DIR "/bibles/") + module + ".xml";
        if (!QFile::exists(livree))
            QSKIP("the shipped module is not built");
        const QString source = Deballes + "/" + module;
        QVERIFY(Deballer(livree, source));
        const int numeroLivre = data::NumeroLivre(livre);
        const QString fa = Fichier(numeroLivre, chapitre), fb = Fichier(numeroLivre, chapitre + 1);
        QByteArray a = Lire(source + "/" + fa), b = Lire(source + "/" + fb);
        QVERIFY(!a.isEmpty() && !b.isEmpty());
        if (module == "RVA") {
            // The Reina-Valera as printed ends these chapters with an
            // empty numbered verse, whose words open the next chapter;
            // the shipped module, numbered as the French Bibles, holds no
            // such verse.
            const int fin = a.lastIndexOf("</p>");
            QVERIFY(fin > 0);
            a.insert(fin, " <v/><span class=\"vn\">" + QByteArray::number(a.count("<v/>") + 1) + "</span>");
        }
        const QRegularExpression numero("<span class=\"vn\">\\d+</span>");
        if (!numeros) {
            a = QString::fromUtf8(a).remove(numero).toUtf8();
            b = QString::fromUtf8(b).remove(numero).toUtf8();
        }
        if (introduction)
            b.prepend("<p>Introduction au chapitre.</p>\n");
        // What each verse should read: the chapters as they stand, compiled.
        QTemporaryDir d;
        const QString m = d.path() + "/m";
        const QString reference = d.path() + "/reference.xml", conteneur = d.path() + "/c.xml";
        QVERIFY(EcrireSource(m, {{fa, a}, {fb, b}}));
        int resultat = -1;
        QString journal = outils::JournalCompilation(1, true, m, reference, &resultat);
        QVERIFY2(resultat == outils::CompilationReussie, qPrintable(journal));
        const int na = a.count("<v/>"), nb = b.count("<v/>");
        // The shipped chapters read at their numbers; the introduction in
        // no verse.
        for (int v = 1; v <= nb; ++v)
            QVERIFY(!data::LireVersetSansMarqueurs(reference, numeroLivre, chapitre + 1, v).contains("Introduction"));

        Fichiers fichiers{{fa, a}, {fb, b}};
        if (coupe == "tardive" || coupe == "marques")
            CouperTard(fichiers[fa], fichiers[fb], coupe == "marques");
        else if (coupe == "precoce")
            CouperTot(fichiers[fa], fichiers[fb]);
        QVERIFY(EcrireSource(m, fichiers));
        journal = outils::JournalCompilation(1, true, m, conteneur, &resultat);
        if (issue == Refuse) {
            QVERIFY2(resultat == outils::EchecContenu, qPrintable(journal));
            const QString ligne = Refus(journal);
            // Verses that the edition has.
            QVERIFY2(!ligne.contains(QStringLiteral(" %1.%2").arg(chapitre).arg(na + 1))
                         && !ligne.contains(QStringLiteral(" %1.%2").arg(chapitre + 1).arg(nb + 1)),
                     qPrintable(ligne));
        } else {
            QVERIFY2(resultat == outils::CompilationReussie, qPrintable(journal));
            QCOMPARE(Avertissements(journal).size(), issue == Nomme ? 1 : 0);
        }
        if (coupe != "aucune") {
            if (coupe == "precoce")
                DeplacerVerset(fichiers[fa], fichiers[fb]);
            else
                DeplacerMarqueur(fichiers[fa], fichiers[fb]);
            QCOMPARE(fichiers[fa], a);
            QCOMPARE(fichiers[fb], b);
            QVERIFY(EcrireSource(m, fichiers));
            journal = outils::JournalCompilation(1, true, m, conteneur, &resultat);
            QVERIFY2(resultat == outils::CompilationReussie, qPrintable(journal));
            QVERIFY2(Avertissements(journal).isEmpty(), qPrintable(journal));
        }
        // Every verse as the shipped module has it.
        const QString lu = coupe == "aucune" ? reference : conteneur;
        for (const auto& [c, n] : {std::pair<int, int>{chapitre, na}, std::pair<int, int>{chapitre + 1, nb}}) {
            for (int v = 1; v <= n; ++v) {
                QString attendu = QString::fromUtf8(data::LireVersetSansMarqueurs(livree, numeroLivre, c, v));
                if (!numeros)
                    attendu.remove(numero);
                // The empty verse put back at the end holds the paragraph's
                // end, which the shipped module gives its last verse.
                if (module == "RVA" && c == chapitre && v == n - 1)
                    attendu.remove(QRegularExpression("</p>\\s*$"));
                const QString verset = QString::fromUtf8(data::LireVersetSansMarqueurs(lu, numeroLivre, c, v));
                QVERIFY2(verset.simplified() == attendu.simplified(),
                         qPrintable(QStringLiteral("%1 %2.%3: %4 | %5").arg(livre).arg(c).arg(v).arg(verset, attendu)));
            }
        }
    }

    // Each shipped Bible, unpacked, made a version in progress at every
    // chapter: its last verse still an empty marker (neither number nor
    // words), the next chapter's first marker after a summary set after its
    // mark. Its verse numbers say that each chapter's first marker opens
    // its verse 1: it compiles without a word, and reads each verse at its
    // number, no summary in any.
    // The same with the verse numbers set ahead of their markers
    // (`<span class="vn">2</span><v/>`), as some authors write them.
    void editionsEnCours_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("avant");
        for (const char* module : {"CRA", "DBY", "KJV", "MAR", "RVA", "WEB"}) {
            QTest::newRow(module) << module << false;
            QTest::newRow(qPrintable(QString(module) + ", numbers ahead of their markers")) << module << true;
        }
    }
    void editionsEnCours()
    {
        QFETCH(QString, module);
        QFETCH(bool, avant);
        const QString livree = QStringLiteral(BUNDLE_RES_DIR "/bibles/") + module + ".xml";
        if (!QFile::exists(livree))
            QSKIP("the shipped module is not built");
        const QString source = Deballes + "/" + module;
        QVERIFY(Deballer(livree, source));
        QTemporaryDir d;
        const QString m = d.path() + "/m";
        const QRegularExpression marque("<span class=\"cn\">\\d+</span>");
        // The chapters changed, with their counts of markers.
        QList<std::tuple<int, int, int>> chapitres;
        QDirIterator fichiers(source, QDir::Files, QDirIterator::Subdirectories);
        while (fichiers.hasNext()) {
            const QString chemin = fichiers.next();
            const QString nom = chemin.mid(source.size() + 1);
            QByteArray t = Lire(chemin);
            int livre = 0, chapitre = 0;
            if (data::ChapitreDuNomFichier(nom.toUtf8(), livre, chapitre) && chapitre > 0 && t.count("<v/>") >= 3) {
                if (avant)
                    t = NumerosAvant(t);
                // The last marker alone, its number (set ahead of it) gone
                // with its words.
                int dernier = t.lastIndexOf("<v/>");
                const int numero = t.lastIndexOf("<span class=\"vn\">", dernier);
                if (avant && numero >= 0 && t.indexOf("</span><v/>", numero) + 7 == dernier)
                    dernier = numero;
                t = t.left(dernier) + "<v/></p>\n";
                if (t.startsWith("<v/>")) {
                    const QRegularExpressionMatch m = marque.match(QString::fromLatin1(t));
                    if (m.hasMatch()) {
                        t.remove(0, 4);
                        t.insert(t.indexOf(m.captured().toLatin1()) + m.capturedLength(),
                                 " <i>Sommaire du chapitre.</i></p>\n<p><v/>");
                    }
                }
                chapitres.append({livre, chapitre, t.count("<v/>")});
            }
            QVERIFY(Ecrire(m + "/" + nom, t));
        }
        QVERIFY(chapitres.size() > 1000);
        int resultat = -1;
        const QString journal = outils::JournalCompilation(1, false, m, d.path() + "/c.xml", &resultat);
        QVERIFY2(resultat == outils::CompilationReussie, qPrintable(journal));
        const QStringList avertissements = Avertissements(journal);
        QVERIFY2(avertissements.isEmpty(),
                 qPrintable(QString::number(avertissements.size()) + " lines, " + avertissements.value(0)));
        const QRegularExpression balise("<[^>]*>");
        const QRegularExpression numeroVerset("<span class=\"vn\">\\d+</span>");
        for (const auto& [livre, chapitre, n] : chapitres) {
            const QString ref = QStringLiteral("%1 %2").arg(data::NomLivre(livre)).arg(chapitre);
            const QByteArray un = data::LireVersetSansMarqueurs(d.path() + "/c.xml", livre, chapitre, 1);
            QVERIFY2(!un.isEmpty() && !un.contains("Sommaire"), qPrintable(ref + ".1: " + QString::fromUtf8(un)));
            // Verse 2 as shipped; set ahead of their markers, the numbers
            // stand each in the verse before.
            const auto sansNumeros = [&](QString v) {
                return avant ? v.remove(numeroVerset).simplified() : v;
            };
            QCOMPARE(sansNumeros(QString::fromUtf8(data::LireVersetSansMarqueurs(d.path() + "/c.xml", livre, chapitre, 2))),
                     sansNumeros(QString::fromUtf8(data::LireVersetSansMarqueurs(livree, livre, chapitre, 2))));
            const QString dernier =
                QString::fromUtf8(data::LireVersetSansMarqueurs(d.path() + "/c.xml", livre, chapitre, n));
            QVERIFY2(QString(dernier).remove(balise).trimmed().isEmpty(), qPrintable(ref + ": " + dernier));
        }
    }

    // A tag never closed runs to the next '>', or to the end of the file:
    // the "<v" or "<c" that follow within it are no tags of their own. The
    // chapter is refused with one line, whatever their number (the time
    // it takes lives in bench_compile).
    void balisesOuvertes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("debut");
        QTest::addColumn<QString>("forme");
        QTest::newRow("Bible: a chapter that ends with tags \"<v x\"")
            << 1 << Chapitre(9, 33, true) + QByteArray("<v x").repeated(2000)
            << QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/009.html » MARQUE UN VERSET (Romains 9.34) "
                                 "PAR « ")
            << "<v x";
        QTest::newRow("commentary: a chapter that ends with tags \"<c v='3'\"")
            << 2 << Commentaire(9, 2) + QByteArray("<c v='3'").repeated(2000)
            << QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/009.html » OUVRE L'ENTRÉE 3 PAR « ")
            << "<c v='3'";
    }
    void balisesOuvertes()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, contenu);
        QFETCH(QString, debut);
        QFETCH(QString, forme);
        QTemporaryDir d;
        const QString m = d.path() + "/m";
        QVERIFY(EcrireSource(m, {{"ROM/009.html", contenu}}));
        int resultat = -1;
        const QString journal = outils::JournalCompilation(type, type == 1, m, d.path() + "/c.xml", &resultat);
        QCOMPARE(resultat, int(outils::EchecContenu));
        QStringList lignes;
        for (const QString& ligne : journal.split('\n'))
            if (ligne.startsWith(QString::fromUtf8("PROBLÈME")))
                lignes.append(ligne);
        QCOMPARE(lignes.size(), 1);
        QVERIFY2(lignes.first().startsWith(debut + forme + forme), qPrintable(lignes.first()));
    }

    // Comments never closed, each holding a verse marker, which every
    // reader takes (`<!--<v/>` a million times at the end of a chapter):
    // the chapter is refused for the verses they open, in one line, read
    // at once however many follow (the time it takes lives in
    // bench_compile).
    void commentairesOuverts()
    {
        QTemporaryDir d;
        const QString m = d.path() + "/m";
        QVERIFY(EcrireSource(m, {{"ROM/009.html", Chapitre(9, 33, true) + QByteArray("<!--<v/>").repeated(1000000)}}));
        int resultat = -1;
        const QString journal = outils::JournalCompilation(1, true, m, d.path() + "/c.xml", &resultat);
        QCOMPARE(resultat, int(outils::EchecContenu));
        QStringList lignes;
        for (const QString& ligne : journal.split('\n'))
            if (ligne.startsWith(QString::fromUtf8("PROBLÈME")))
                lignes.append(ligne);
        QCOMPARE(lignes.size(), 1);
        QVERIFY2(lignes.first().startsWith(
                     QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/009.html » COMPTE 1000033 VERSETS")),
                 qPrintable(lignes.first()));
    }

    // Every boundary of a shipped Bible's book, unpacked, cut one way at a
    // time: one marker late, one verse early; with the verse numbers set
    // after their markers as shipped, set ahead of them, or taken out; in
    // the layouts ahead without chapter marks (verse 1 without a number,
    // or with its own ahead of its marker) and with a summary, also the
    // next chapter's first verse and the next one's marker late, and one
    // or two verses early whose first one's number stays behind. Each cut is refused or named with the move that
    // undoes it, or compiles reading every verse as before; that move,
    // made, gives the source back. Romans and Ruth here; with
    // VM_BALAYAGE=1, Genesis and Matthew too (about a minute).
    void balayage_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("livre");
        QStringList livres{"ROM", "RUT"};
        if (qEnvironmentVariableIsSet("VM_BALAYAGE"))
            livres << "GEN" << "MAT";
        if (qEnvironmentVariableIsSet("VM_BALAYAGE_LIVRES"))
            livres = qEnvironmentVariable("VM_BALAYAGE_LIVRES").split(',');
        for (const char* module : {"MAR", "KJV", "WEB"})
            for (const QString& livre : livres)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(module, livre))) << module << livre;
    }
    void balayage()
    {
        QFETCH(QString, module);
        QFETCH(QString, livre);
        const QString livree = QStringLiteral(BUNDLE_RES_DIR "/bibles/") + module + ".xml";
        if (!QFile::exists(livree))
            QSKIP("the shipped module is not built");
        QVERIFY(Deballer(livree, Deballes + "/" + module));
        QStringList fautes;
        int vues = 0;
        for (const char* disposition : {"marqueurs", "avant", "avant sans marques", "avant numero un", "sans numeros",
                                         "sommaire", "sommaire avant", "sommaire sans numeros"})
            Balayer(module, livre, disposition, vues, fautes);
        QVERIFY(vues > 0);
        if (qEnvironmentVariableIsSet("VM_BALAYAGE_SORTIE")) {
            // Every row's faults, the file emptied by the first row of the run.
            static bool premiere = true;
            QFile sortie(qEnvironmentVariable("VM_BALAYAGE_SORTIE"));
            if (sortie.open(premiere ? QIODevice::WriteOnly : QIODevice::Append) && !fautes.isEmpty())
                sortie.write(fautes.join("\n\n=====\n").toUtf8() + "\n\n=====\n");
            premiere = false;
        }
        QVERIFY2(fautes.isEmpty(), qPrintable(QString::number(fautes.size()) + " of " + QString::number(vues) + ":\n"
                                              + fautes.mid(0, qEnvironmentVariableIntValue("VM_BALAYAGE_FAUTES") > 0 ? qEnvironmentVariableIntValue("VM_BALAYAGE_FAUTES") : 5).join("\n\n")));
    }

private:
    // One layout of the scan above: the cuts seen counted in `vues`, those
    // read wrong or told wrong added to `fautes`.
    void Balayer(const QString& module, const QString& livre, const QString& disposition, int& vues,
                 QStringList& fautes)
    {
        const QString source = Deballes + "/" + module;
        const int numeroLivre = data::NumeroLivre(livre);
        const QRegularExpression numero("<span class=\"vn\">\\d+</span>");
        const QRegularExpression marque("<span class=\"cn\">\\d+</span>");
        QMap<int, QByteArray> chapitres;
        for (int c = 1; c <= data::NombreChapitres(numeroLivre); ++c) {
            QByteArray t = Lire(source + "/" + Fichier(numeroLivre, c));
            if (t.isEmpty())
                continue;
            if (disposition.endsWith("sans numeros"))
                t = QString::fromUtf8(t).remove(numero).toUtf8();
            if (disposition.startsWith("sommaire"))
                t = AvecSommaire(t);
            if (disposition.startsWith("avant") || disposition == "sommaire avant")
                t = NumerosAvant(t);
            if (disposition == "avant sans marques")
                t = QString::fromUtf8(t).remove(marque).toUtf8();
            if (disposition == "avant numero un")
                t = NumeroUnAvant(t);
            chapitres.insert(c, t);
        }
        QTemporaryDir d;
        const QString m = d.path() + "/m", reference = d.path() + "/r.xml", conteneur = d.path() + "/c.xml";
        const auto compiler = [&](const Fichiers& f, const QString& vers, QString& journal) {
            int resultat = -1;
            if (!EcrireSource(m, f))
                return -1;
            journal = outils::JournalCompilation(1, false, m, vers, &resultat);
            return resultat;
        };
        const auto versets = [&](const QString& c, int chapitre) {
            QList<QByteArray> v;
            for (int k = 1; k <= 177; ++k) {
                const QByteArray t = data::LireVersetSansMarqueurs(c, numeroLivre, chapitre, k);
                if (t.isNull())
                    break;
                v.append(t);
            }
            return v;
        };
        // A verse as the page shows it: its words, whatever tags hold them.
        const auto affiches = [](const QList<QByteArray>& v) {
            static const QRegularExpression balise("<[^>]*>");
            QStringList a;
            for (const QByteArray& t : v)
                a.append(QString::fromUtf8(t).remove(balise).simplified());
            return a;
        };
        const bool sommaire = disposition.startsWith("sommaire");
        const bool avant = disposition.startsWith("avant") || disposition == "sommaire avant";
        // Verse 1 opens with its headings and number, ahead of its marker.
        const bool numeroUn = disposition == "avant numero un";
        QStringList coupes{"tard", "tot"};
        if (disposition == "avant sans marques" || disposition == "sommaire avant" || numeroUn)
            coupes << "tard2" << "laisse" << "laisse2";
        for (auto it = chapitres.constBegin(); it != chapitres.constEnd(); ++it) {
            const int c = it.key();
            if (!chapitres.contains(c + 1))
                continue;
            const QString fa = Fichier(numeroLivre, c), fb = Fichier(numeroLivre, c + 1);
            const QByteArray a = it.value(), b = chapitres.value(c + 1);
            QString journal;
            if (compiler({{fa, a}, {fb, b}}, reference, journal) != outils::CompilationReussie)
                continue;
            // A boundary that editions count otherwise is told with both
            // readings in the source too (the Song of Songs' 6.13, 7.1 in
            // the Hebrew text): the advice followed gives that back.
            const QStringList avertissementsSource = Avertissements(journal);
            const QList<QByteArray> va = versets(reference, c), vb = versets(reference, c + 1);
            for (const QString& coupe : coupes) {
                QByteArray x = a, y = b;
                // The cut, and the move that undoes it, as its line says it.
                QString deplacement;
                if (coupe == "tard") {
                    // The chapter's first marker, after the summary where
                    // one stands.
                    const int premier = y.indexOf("<v/>");
                    if (premier < 0 || (premier > 0 && !sommaire && !numeroUn))
                        continue;
                    if (numeroUn) {
                        // With all that stands ahead of it.
                        x += y.left(premier + 4);
                        y.remove(0, premier + 4);
                    } else {
                        x += "<v/>";
                        y.remove(premier, 4);
                    }
                    deplacement = premier > 0 && !numeroUn
                        ? QStringLiteral("DE LA FIN DE « %1 »%2")
                        : QStringLiteral("DE LA FIN DE « %1 »%2 AU DÉBUT DE « %3 »");
                } else if (coupe == "tot") {
                    if (avant) {
                        const int debut = x.lastIndexOf("<span class=\"vn\">");
                        if (debut < 0 || x.indexOf("<v/>", debut) < 0)
                            continue;
                        y.prepend(x.mid(debut));
                        x.truncate(debut);
                    } else {
                        CouperTot(x, y);
                    }
                    deplacement = QStringLiteral("DU DÉBUT DE « %3 » À LA FIN DE « %1 »");
                } else if (coupe == "tard2") {
                    const QByteArray deux = "<span class=\"vn\">2</span><v/>";
                    int premier = y.indexOf("<v/>");
                    const int fin = y.indexOf(deux);
                    if (premier < 0 || (premier > 0 && !sommaire && !numeroUn) || fin < 0
                        || y.indexOf("<v/>", premier + 4) < fin)
                        continue;
                    // With all that stands ahead of the first.
                    if (numeroUn)
                        premier = 0;
                    x += y.mid(premier, fin + deux.size() - premier);
                    y.remove(premier, fin + deux.size() - premier);
                    // From what opens it: its number ahead of its
                    // marker, or the marker.
                    deplacement = numeroUn    ? QStringLiteral("JUSQU'À LA FIN DE « %1 », AU DÉBUT DE « %3 »")
                        : premier > 0 ? QStringLiteral("DEPUIS LE MARQUEUR <v/> QUI OUVRE %4.1 JUSQU'À LA FIN "
                                                       "DE « %1 »,")
                                      : QStringLiteral("DEPUIS LE MARQUEUR <v/> QUI OUVRE %4.1 JUSQU'À LA FIN "
                                                       "DE « %1 », AU DÉBUT DE « %3 »");
                } else {
                    // Where the last verse's number stands ahead of its
                    // marker; "laisse2": the last two verses, the first's
                    // number left behind.
                    const int dernier = x.lastIndexOf("<v/>");
                    const int debut = coupe == "laisse" ? dernier : x.lastIndexOf("<v/>", dernier - 1);
                    if (debut < 7 || x.mid(debut - 7, 7) != "</span>" || x.mid(dernier - 7, 7) != "</span>")
                        continue;
                    y.prepend(x.mid(debut));
                    x.truncate(debut);
                    deplacement = coupe == "laisse"
                        ? QStringLiteral("DU DÉBUT DE « %3 » À LA FIN DE « %1 », APRÈS SON NUMÉRO")
                        : QStringLiteral("DU DÉBUT DE « %3 » À LA FIN DE « %1 », APRÈS LE NUMÉRO DU PREMIER");
                }
                deplacement.replace("%1", fa).replace("%2", "").replace("%3", fb).replace("%4", QString::number(c + 1));
                ++vues;
                const QString nom = QStringLiteral("%1 %2 %3 %4/%5: ").arg(module, disposition, coupe).arg(c).arg(c + 1);
                const int resultat = compiler({{fa, x}, {fb, y}}, conteneur, journal);
                const QStringList avertissements = Avertissements(journal);
                QString ligne;
                if (resultat == outils::EchecContenu)
                    ligne = Refus(journal);
                else if (resultat == outils::CompilationReussie && !avertissements.isEmpty())
                    ligne = avertissements.join('\n');
                else if (resultat != outils::CompilationReussie)
                    fautes << nom + journal.right(300);
                else if (versets(conteneur, c) != va || versets(conteneur, c + 1) != vb)
                    fautes << nom + "compiled without a word, read otherwise";
                if (!ligne.isEmpty() && !ligne.contains(deplacement)) {
                    // Late, the advice may name the marker's headings with it.
                    const QString avecTitres = QStringLiteral("DÉPLACEZ CE MARQUEUR ET SES TITRES DE LA FIN DE « %1 » "
                                                              "AU DÉBUT DE « %2 »")
                                                   .arg(fa, fb);
                    if (!(coupe == "tard" && ligne.contains(avecTitres))) {
                        fautes << nom + ligne;
                        continue;
                    }
                }
                if (ligne.isEmpty())
                    continue;
                // The advice followed to the letter (where a named boundary
                // gives two readings of the counts, the one of the cut):
                // the chapters compile without a word and read every verse
                // as before.
                const QString pas = SuivreConseil(ligne, fa, fb, x, y, sommaire);
                if (!pas.isEmpty()) {
                    fautes << nom + pas + "\n" + ligne;
                    continue;
                }
                if (compiler({{fa, x}, {fb, y}}, conteneur, journal) != outils::CompilationReussie
                    || Avertissements(journal) != avertissementsSource)
                    fautes << nom + "the advice followed, " + journal.right(600) + "\n" + ligne;
                else if (affiches(versets(conteneur, c)) != affiches(va)
                         || affiches(versets(conteneur, c + 1)) != affiches(vb))
                    fautes << nom + "the advice followed, read otherwise\n" + ligne;
            }
        }
    }

private slots:
    // Verse number spans never closed, by the hundred thousand, in a
    // chapter that sets its numbers ahead of their markers: each is read
    // once, as the compiler weighs the chapter and as its page reads it,
    // so that a module from outside cannot freeze a window (read once a
    // span, as before, these took minutes; the time they take lives in
    // bench_compile).
    void numerosOuverts_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        const QByteArray ouvert = "<span class=\"vn\">";
        const QByteArray chapitre = NumerosAvant(Chapitre(9, 33, true));
        QTest::newRow("100,000 spans, each ahead of a marker")
            << chapitre + QByteArray("<span class=\"vn\">2<v/>").repeated(100000);
        QTest::newRow("1,000,000 spans, each ahead of a marker")
            << chapitre + QByteArray("<span class=\"vn\">2<v/>").repeated(1000000);
    }
    void numerosOuverts()
    {
        QFETCH(QByteArray, contenu);
        QTemporaryDir d;
        const QString m = d.path() + "/m";
        QVERIFY(EcrireSource(m, {{"ROM/009.html", contenu}}));
        int resultat = -1;
        const QString journal = outils::JournalCompilation(1, true, m, d.path() + "/c.xml", &resultat);
        QVERIFY2(resultat == outils::CompilationReussie || resultat == outils::EchecContenu, qPrintable(journal.left(2000)));
        // The page: its markers set ahead of their numbers, every marker
        // kept.
        const QByteArray lu = data::MarqueursEnTete(contenu);
        QCOMPARE(lu.size(), contenu.size());
        QCOMPARE(lu.count("<v/>"), contenu.count("<v/>"));
    }

    // A chapter's head of introductions by the hundred thousand, each
    // holding a marker (`<intro><v/>I</intro>`, as a tool gone wrong writes
    // them): refused for those markers, the head read once, not once a
    // marker (so read, 100,000 took half a minute; the instructions it
    // takes at 20,000 and 80,000 live in bench_compile).
    void introductionsEgarees_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::newRow("100,000 introductions, each holding a marker") << 100000;
        QTest::newRow("1,000,000 introductions, each holding a marker") << 1000000;
    }
    void introductionsEgarees()
    {
        QFETCH(int, nombre);
        QTemporaryDir d;
        const QString m = d.path() + "/m";
        QVERIFY(EcrireSource(m, {{"ROM/008.html", QByteArray("<intro><v/>I</intro>").repeated(nombre)
                                                        + Chapitre(8, 39, true)}}));
        int resultat = -1;
        const QString journal = outils::JournalCompilation(1, true, m, d.path() + "/c.xml", &resultat);
        QCOMPARE(resultat, int(outils::EchecContenu));
        const QString attendu = QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/008.html » A %1 MARQUEURS "
                                                  "<v/> DE TROP DANS SON INTRODUCTION (« I »), EN TÊTE DU FICHIER : "
                                                  "L'INTRODUCTION SERAIT LUE COMME Romains 8.1 À 8.%1,")
                                    .arg(nombre);
        QVERIFY2(Refus(journal).startsWith(attendu), qPrintable(Refus(journal)));
    }

    void initTestCase()
    {
        static QTemporaryDir deballes;
        Deballes = deballes.path();
        ReinitialiserGlobales();
        QVERIFY(PreparerDossiers(Deballes + "/r", {"bibles"}));
    }
};

QTEST_GUILESS_MAIN(TestCoupes)
#include "tst_coupes.moc"

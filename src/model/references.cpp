/*
 * Checks reference strings against the book model and, on failure, shows exactly one refusal
 * message. ValiditeReferences cuts a list with PartiesListe, and PartieValide expands each part
 * into single references. Each of these goes through ValiditeReference, which splits off the book
 * part with NomLivreReference, classifies the rest with AnalyserPartieReference and hands it to
 * the valider* function of its shape. Every valider* checks its bounds in a fixed order, and the
 * first failure goes through refuser, which shows the text and gives false. ReferenceSimple is a
 * separate, silent path that reads a book code directly and consults the versification tables.
 */
#include "model/references.h"

#include "model/livres.h"
#include "runtime/balises.h"
#include "runtime/messages.h"

#include <QList>

#include <algorithm>

namespace data {

const char* const LivreIncorrect = "NOM DE LIVRE INCORRECT !";

namespace {

// Shows the refusal and gives the result of the failed check.
bool refuser(const char* texte)
{
    outils::Message(QString::fromUtf8(texte));
    return false;
}

// The message is the prefix, the limit and " !": ChapitreExcede with a limit of 50 ends "NE PEUT
// EXCÉDER 50 !".
bool refuser(const char* prefixe, int limite)
{
    outils::Message(QString::fromUtf8(prefixe) + QString::number(limite) + QStringLiteral(" !"));
    return false;
}

const char* const SyntaxeIncorrecte = "SYNTAXE INCORRECTE !";
const char* const ChapitreHorsLimite = "NUMÉRO DE CHAPITRE HORS LIMITE !";
const char* const ChapitreExcede = "NUMÉRO DE CHAPITRE HORS LIMITE !<br>NE PEUT EXCÉDER ";
const char* const VersetHorsLimite = "NUMÉRO DE VERSET HORS LIMITE !";
const char* const VersetExcede = "NUMÉRO DE VERSET HORS LIMITE !<br>NE PEUT EXCÉDER ";
const char* const PremierChapitre = "PREMIER NUMÉRO DE CHAPITRE HORS LIMITE !";
const char* const PremierChapitreExcede = "PREMIER NUMÉRO DE CHAPITRE HORS LIMITE !<br>NE PEUT EXCÉDER ";
const char* const DeuxiemeChapitre = "DEUXIÈME NUMÉRO DE CHAPITRE HORS LIMITE !";
const char* const DeuxiemeChapitreExcede = "DEUXIÈME NUMÉRO DE CHAPITRE HORS LIMITE !<br>NE PEUT EXCÉDER ";
// The chapter-range text has always lacked the accent of the passage text;
// both are kept as the user has seen them.
const char* const ChapitresInverses = "PREMIER NUMÉRO DE CHAPITRE SUPERIEUR AU DEUXIÈME !";
const char* const PassageInverse = "PREMIER NUMÉRO DE CHAPITRE SUPÉRIEUR AU DEUXIÈME !";
const char* const PremierVerset = "PREMIER NUMÉRO DE VERSET HORS LIMITE !";
const char* const PremierVersetExcede = "PREMIER NUMÉRO DE VERSET HORS LIMITE !<br>NE PEUT EXCÉDER ";
const char* const DeuxiemeVerset = "DEUXIÈME NUMÉRO DE VERSET HORS LIMITE !";
const char* const DeuxiemeVersetExcede = "DEUXIÈME NUMÉRO DE VERSET HORS LIMITE !<br>NE PEUT EXCÉDER ";
const char* const VersetsInverses = "PREMIER NUMÉRO DE VERSET SUPÉRIEUR AU DEUXIÈME !";

// A chapter below 1 gets the same "cannot exceed n" message as one above the book's count.
bool validerChapitre(int livre, const PartieReference& p)
{
    const int n = NombreChapitres(livre);
    const int c = p.nombres[0];
    if (c < 1 || c > n)
        return refuser(ChapitreExcede, n);
    return true;
}

// An open range "C-" reads its second number as 0, so the lower check and the order check only
// apply when secondDonne is set. The upper check needs no guard, because 0 never exceeds n.
bool validerChapitres(int livre, const PartieReference& p)
{
    const int n = NombreChapitres(livre);
    const int c1 = p.nombres[0], c2 = p.nombres[1];
    if (c1 < 1)
        return refuser(PremierChapitre);
    if (p.secondDonne && c2 < 1)
        return refuser(DeuxiemeChapitre);
    if (c1 > n)
        return refuser(PremierChapitreExcede, n);
    if (c2 > n)
        return refuser(DeuxiemeChapitreExcede, n);
    if (p.secondDonne && c2 < c1)
        return refuser(ChapitresInverses);
    return true;
}

// The chapter is bounded before NombreVersets is called, since NombreVersets answers 1 for a
// chapter outside the tables, not an error.
bool validerVerset(int livre, const PartieReference& p)
{
    const int n = NombreChapitres(livre);
    const int c = p.nombres[0], v = p.nombres[1];
    if (c < 1)
        return refuser(ChapitreHorsLimite);
    if (c > n)
        return refuser(ChapitreExcede, n);
    const int m = NombreVersets(livre, c);
    if (v < 1)
        return refuser(VersetHorsLimite);
    if (v > m)
        return refuser(VersetExcede, m);
    return true;
}

// With "C.V-" the second verse reads 0, which passes the upper check and skips the checks guarded
// by secondDonne.
bool validerVersets(int livre, const PartieReference& p)
{
    const int n = NombreChapitres(livre);
    const int c = p.nombres[0], v1 = p.nombres[1], v2 = p.nombres[2];
    if (c < 1)
        return refuser(PremierChapitre);
    if (c > n)
        return refuser(PremierChapitreExcede, n);
    const int m = NombreVersets(livre, c);
    if (v1 < 1)
        return refuser(PremierVerset);
    if (v1 > m)
        return refuser(PremierVersetExcede, m);
    if (p.secondDonne && v2 < 1)
        return refuser(DeuxiemeVerset);
    if (v2 > m)
        return refuser(DeuxiemeVersetExcede, m);
    if (p.secondDonne && v2 < v1)
        return refuser(VersetsInverses);
    return true;
}

// Both chapters are checked before the verses, and the verses before the
// order of the chapters; the two verses are not compared with each other.
bool validerPassage(int livre, const PartieReference& p)
{
    const int n = NombreChapitres(livre);
    const int c1 = p.nombres[0], v1 = p.nombres[1], c2 = p.nombres[2], v2 = p.nombres[3];
    if (c1 < 1)
        return refuser(PremierChapitre);
    if (c1 > n)
        return refuser(PremierChapitreExcede, n);
    if (c2 < 1)
        return refuser(DeuxiemeChapitre);
    if (c2 > n)
        return refuser(DeuxiemeChapitreExcede, n);
    if (v1 < 1)
        return refuser(PremierVerset);
    // m1 is read only once c1 is known to be within the book.
    const int m1 = NombreVersets(livre, c1);
    if (v1 > m1)
        return refuser(PremierVersetExcede, m1);
    if (v2 < 1)
        return refuser(DeuxiemeVerset);
    const int m2 = NombreVersets(livre, c2);
    if (v2 > m2)
        return refuser(DeuxiemeVersetExcede, m2);
    if (c1 > c2)
        return refuser(PassageInverse);
    // Written with its chapter twice, a range within one chapter is refused
    // as its shorter form is.
    if (c1 == c2 && v1 > v2)
        return refuser(VersetsInverses);
    return true;
}

// A part's bytes before its first digit that hold a letter name a book:
// "ROMAINS5.8", "1CO13"; "5.1-3" and "12" go on in the book before.
bool NommeLivre(const QByteArray& partie)
{
    // NomLivreReference keeps the first byte even when it is a digit: "1CO13" gives "1CO", which
    // holds letters, while "5.1-3" gives "5." and "12" gives "1", which hold none.
    for (const char c : NomLivreReference(partie))
        if ((c < '0' || c > '9') && c != '.' && c != '-' && c != ',')
            return true;
    return false;
}

// Every single reference that a reference part names, as the page reads
// them: the part itself when it has no '.', else for every '.' the bytes
// before it joined to each item of the list after it.
bool PartieValide(const QByteArray& nomLivre, const QByteArray& r)
{
    if (!r.contains('.'))
        return ValiditeReference(nomLivre + r);
    // "3.16,18" has one '.', so avant is "3" and the items "16" and "18" give "3.16" and "3.18". A
    // passage "3.16-4.2" has two dots, and each of them rebuilds the whole passage, so it is
    // checked twice.
    for (int p = r.indexOf('.'); p >= 0; p = r.indexOf('.', p + 1)) {
        const QByteArray avant = r.left(p);
        for (const QByteArray& item : r.mid(p + 1).split(','))
            if (!ValiditeReference(nomLivre + avant + "." + item))
                return false;
    }
    return true;
}

} // namespace

QList<QByteArray> PassagesPartie(const QByteArray& partie)
{
    const int point = partie.indexOf('.');
    if (point < 0)
        return {partie};
    // The chapter keeps its '.', so each item is appended straight after it.
    const QByteArray chapitre = partie.left(point + 1);
    QList<QByteArray> passages;
    for (const QByteArray& item : partie.mid(point + 1).split(','))
        passages << chapitre + item;
    return passages;
}

QList<PartieListe> PartiesListe(const QByteArray& references)
{
    QList<PartieListe> liste;
    PartieListe p;
    p.nomLivre = NomLivreReference(references);
    p.livre = NumeroLivre(p.nomLivre);
    p.livrePropre = true;
    // split always gives at least one piece, so first() exists; it is empty for a bare designation
    // such as "JEAN", which is the whole book.
    const QList<QByteArray> morceaux = references.mid(p.nomLivre.size()).split(';');
    p.partie = morceaux.first();
    liste << p;
    // p is reused, so a part without its own designation inherits nomLivre and livre from the part
    // before it.
    for (int i = 1; i < morceaux.size(); ++i) {
        const QByteArray& m = morceaux[i];
        if (m.isEmpty())
            continue;
        p.livrePropre = NommeLivre(m);
        if (p.livrePropre) {
            p.nomLivre = NomLivreReference(m);
            p.livre = NumeroLivre(p.nomLivre);
            p.partie = m.mid(p.nomLivre.size());
        } else {
            p.partie = m;
        }
        liste << p;
    }
    return liste;
}

bool ValiditeReferences(const QByteArray& references)
{
    // A reference is a C string: nothing after a NUL belongs to it.
    for (const PartieListe& p : PartiesListe(QByteArray(references.constData()))) {
        // The book is checked here first so that a part in an unknown book gets the book message,
        // not a syntax one.
        if (p.livre == 0)
            return refuser(LivreIncorrect);
        if (!PartieValide(p.nomLivre, p.partie))
            return false;
    }
    return true;
}

bool ReferenceSimple(const char* s, int n)
{
    // A three-byte code plus at least one digit.
    if (n < 4)
        return false;
    const int livre = LivreDuCode(s);
    if (livre == 0)
        return false;
    const int chapitres = NombreChapitres(livre);
    int k = 3;
    // A number of one to three digits, not led by a zero (so at least 1).
    const auto nombre = [&](int& valeur) {
        const int debut = k;
        valeur = 0;
        // At most three digits are read. A fourth digit is left in place, where the following '.',
        // '-', ',' or end-of-string check fails, so "JHN1000" is refused.
        while (k < n && k - debut < 3 && s[k] >= '0' && s[k] <= '9')
            valeur = valeur * 10 + (s[k++] - '0');
        return k > debut && s[debut] != '0';
    };
    const auto octet = [&](char c) {
        if (k >= n || s[k] != c)
            return false;
        ++k;
        return true;
    };
    int chapitre = 0;
    // The leading-zero rule already keeps the chapter at 1 or more.
    if (!nombre(chapitre) || chapitre > chapitres)
        return false;
    // A chapter.
    if (k == n)
        return true;
    if (!octet('.'))
        return false;
    const int versets = NombreVersets(livre, chapitre);
    int premier = 0, second = 0;
    if (!nombre(premier) || premier > versets)
        return false;
    if (octet('-')) {
        if (!nombre(second))
            return false;
        // A passage to a verse of a later chapter, or of the same.
        if (octet('.')) {
            int verset = 0;
            // A cross-chapter passage must end the string: no verse list may follow it.
            if (!nombre(verset) || k != n || second > chapitres)
                return false;
            // The end verse is bounded by its own chapter. The passage must run forward: to a
            // later chapter, or within one chapter to a verse not before the first.
            return verset <= NombreVersets(livre, second) && (chapitre < second || (chapitre == second && premier <= verset));
        }
        if (second < premier || second > versets)
            return false;
    }
    // A list of the chapter's verses and ranges of verses, each sound.
    while (k < n) {
        // Each further item is a verse or a range of verses in the same chapter. Every range must
        // run forward and stay within the chapter's verse count.
        if (!octet(',') || !nombre(premier) || premier > versets)
            return false;
        if (octet('-') && (!nombre(second) || second < premier || second > versets))
            return false;
    }
    return true;
}

PartieReference AnalyserPartieReference(const QByteArray& partie)
{
    PartieReference r;
    // An empty part is the whole book, with compte 0.
    if (partie.isEmpty()) {
        r.forme = FormeReference::Livre;
        return r;
    }
    QList<int> points, tirets;
    for (int i = 0; i < partie.size(); ++i) {
        if (partie[i] == '.')
            points << i;
        else if (partie[i] == '-')
            tirets << i;
    }
    // The pieces between the separators, in their order.
    QList<int> coupures = points + tirets;
    // Sorting the dot and dash positions together gives the cut points in text order. "3.16-4.2"
    // cuts at 1, 4 and 6 into "3", "16", "4" and "2".
    std::sort(coupures.begin(), coupures.end());
    QList<QByteArray> morceaux;
    int debut = 0;
    for (int c : coupures) {
        morceaux << partie.mid(debut, c - debut);
        debut = c + 1;
    }
    morceaux << partie.mid(debut);

    const int nPoints = points.size(), nTirets = tirets.size();
    // Only the counts and relative order of '.' and '-' decide the shape. For example "3-4.5" has
    // its dash before its dot and falls to Incorrecte.
    if (nPoints == 0 && nTirets == 0)
        r.forme = FormeReference::Chapitre;
    else if (nPoints == 0 && nTirets == 1)
        r.forme = FormeReference::Chapitres;
    else if (nPoints == 1 && nTirets == 0)
        r.forme = FormeReference::Verset;
    else if (nPoints == 1 && nTirets == 1 && tirets[0] > points[0])
        r.forme = FormeReference::Versets;
    else if (nPoints == 2 && nTirets == 1 && points[0] < tirets[0] && tirets[0] < points[1])
        r.forme = FormeReference::Passage;
    else
        return r;

    // Every accepted shape has at most three separators, so at most four pieces and never more
    // than nombres holds.
    r.compte = morceaux.size();
    for (int i = 0; i < r.compte; ++i)
        r.nombres[i] = outils::EntierC(morceaux[i]);
    // "3-" puts its dash at 1 in a part of size 2, so secondDonne is false; "3-5" sets it true.
    if (nTirets == 1)
        r.secondDonne = tirets[0] + 1 < partie.size();
    return r;
}

bool ValiditeReference(const QByteArray& reference)
{
    // A reference is a C string: nothing after a NUL belongs to it.
    const QByteArray ref(reference.constData());
    const QByteArray nomLivre = NomLivreReference(ref);
    const int livre = NumeroLivre(nomLivre);
    if (livre == 0)
        return refuser(LivreIncorrect);
    // A designation with nothing after it names the whole book.
    if (nomLivre.size() == ref.size())
        return true;

    const PartieReference p = AnalyserPartieReference(ref.mid(nomLivre.size()));
    switch (p.forme) {
    case FormeReference::Livre:
        return true;
    case FormeReference::Chapitre:
        return validerChapitre(livre, p);
    case FormeReference::Chapitres:
        return validerChapitres(livre, p);
    case FormeReference::Verset:
        return validerVerset(livre, p);
    case FormeReference::Versets:
        return validerVersets(livre, p);
    case FormeReference::Passage:
        return validerPassage(livre, p);
    case FormeReference::Incorrecte:
        break;
    }
    // Only the Incorrecte shape reaches here.
    return refuser(SyntaxeIncorrecte);
}

QByteArray LivreUnChapitre(int livre, const QByteArray& texte)
{
    if (NombreChapitres(livre) != 1 || texte.startsWith("1."))
        return texte;
    // For a one-chapter book, "5" becomes "1.5"; texts already led by "1." are returned unchanged.
    return (QByteArrayLiteral("1.") + texte).left(255);
}

QByteArray SupprimerVSlash(const QByteArray& texte)
{
    QByteArray sortie = texte;
    sortie.replace("<v/>", "");
    return sortie;
}

} // namespace data

QByteArray NomLivreReference(const QByteArray& reference)
{
    // Texts of zero or one byte are returned whole.
    if (reference.size() < 2)
        return reference.left(1);
    // The search starts at the second byte so that a leading digit stays in the designation:
    // "1CO13.4" gives "1CO", and "JEAN;5" gives "JEAN".
    for (int i = 1; i < reference.size(); ++i) {
        const char c = reference[i];
        if ((c >= '0' && c <= '9') || c == ';')
            return reference.left(i);
    }
    return reference;
}

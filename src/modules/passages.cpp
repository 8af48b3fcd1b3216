// Books, verses, ranges, passages and reference parts, cut out of and
// joined from the chapter readers.

#include "modules/lecteurs.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/entrees.h"
#include "modules/versetsvides.h"

#include <QVector>

using namespace data;

namespace {

// Which kind of chapter text a reader starts from: linked, linked without
// tick, or plain. The books, verses, ranges and passages of one kind are
// all cut out of it and joined from it.
using LecteurChapitre = QByteArray (*)(Conteneur&, int, int);

// A passage over chapters holds at most this many chapter parts (the
// longest book has 150 chapters).
constexpr int NombrePartiesMax = 150;

// The parts read, joined. A passage none of whose parts the version holds
// is null, as a chapter it lacks; one whose parts are all held without
// text (empty chapter files) is empty but not null, so that the pages show
// its heading and not the sentence of absence.
QByteArray Joindre(const QVector<QByteArray>& parties)
{
    // No parts at all gives a null array, which callers treat like a missing chapter.
    if (parties.isEmpty())
        return QByteArray();
    // The sizes are summed first so the joined text is allocated once, not grown part by part.
    qint64 total = 0;
    for (const QByteArray& p : parties)
        total += p.size();
    // Built from "" rather than default-constructed, so parts that are all empty still join into
    // an empty array that is not null.
    QByteArray texte("");
    texte.reserve(int(total));
    for (const QByteArray& p : parties)
        texte.append(p);
    return texte;
}

// Verses verset1 to verset2 of a chapter text. A start that the chapter
// does not reach (a version holding fewer verses than the book model
// counts, "Romains 8.39" in a chapter of 38) gives no text, rather than
// the chapter from its beginning, and so do verses that the module lists
// without text (VersetSansTexte); a start marker that never comes because
// the end came first leaves the start at the chapter's beginning; an end
// beyond the last verse runs to the chapter's end.
QByteArray CouperGammeVersets(const QByteArray& chapitre, int verset1, int verset2)
{
    if (chapitre.isNull())
        return QByteArray();
    // A chapter that cannot be read stands for every verse of it.
    if (EstLigneIllisible(chapitre))
        return chapitre;
    const qint64 n = chapitre.size();
    qint64 debut = 0, fin = n;
    int compte = 0;
    bool debutVu = false, finVue = false;
    // compte is the 1-based rank of the marker at p. Only markers count, so any text ahead of the
    // first marker belongs to no verse.
    for (qint64 p = ChercherMotif(chapitre, 0, "<v/>"); p >= 0; p = ChercherMotif(chapitre, p + 4, "<v/>")) {
        ++compte;
        if (compte == verset1) {
            debut = p;
            debutVu = true;
        }
        // The end is the marker that follows verse verset2, or the chapter's end when verset2 is
        // the last. The walk stops there, so a later start is never seen.
        if (compte == verset2) {
            const qint64 suivant = ChercherMotif(chapitre, p + 4, "<v/>");
            fin = suivant < 0 ? n : suivant;
            finVue = true;
            break;
        }
    }
    // Both unseen means the chapter ran out of markers before verset1. For example, verset1 =
    // verset2 = 39 in a chapter of 38 markers gives null. With verset1 = 5 and verset2 = 3, the
    // end is found first and the slice runs from 0 to marker 4. A verset1 of 0 or less keeps the
    // start at 0.
    if (verset1 >= 1 && !debutVu && !finVue)
        return QByteArray();
    // An empty chapter (n = 0) also ends here, so it yields null rather than an empty array.
    if (fin - debut <= 0)
        return QByteArray();
    const QByteArray versets = chapitre.mid(int(debut), int(fin - debut));
    return VersetSansTexte(versets) ? QByteArray() : versets;
}

QByteArray GammeChapitres(LecteurChapitre lire, Conteneur& conteneur, int livre, int chapitre1, int chapitre2)
{
    // Both ends are clamped to the book's chapter count and the start is raised to 1. For a
    // 150-chapter book, 0 to 200 reads chapters 1 to 150. A start past the end reads nothing and
    // returns null.
    const int dernierLivre = NombreChapitres(livre);
    const int premier = qMin(chapitre1, dernierLivre);
    const int dernier = qMin(chapitre2, dernierLivre);
    QVector<QByteArray> parties;
    for (int c = qMax(premier, 1); c <= dernier; ++c) {
        const QByteArray texte = lire(conteneur, livre, c);
        // Chapters the version lacks (null) are skipped, so the joined text is null only when none
        // is held.
        if (!texte.isNull())
            parties.append(texte);
    }
    return Joindre(parties);
}

// Commentary entries renumbered by `decalage`: in a range every marker
// keeps its own "/>" and the text before the first marker stays; for a
// whole book the marker is written whole and that text is dropped.
void RenumeroterEntrees(const QByteArray& chapitre, qint64 decalage, bool livreEntier, QByteArray& sortie)
{
    // copie is the first source byte not yet written. Each marker flushes the text from copie up
    // to the marker, then writes its own rewritten opening.
    const qint64 n = chapitre.size();
    qint64 copie = 0;
    bool premier = true;
    ParcourirMarqueurs(chapitre, [&](const MarqueurEntree& m) {
        // Only the whole-book mode skips the text ahead of the first marker. In that mode, a
        // chapter without any marker writes nothing at all, as the matching test after the walk
        // shows.
        if (!(livreEntier && premier))
            sortie.append(chapitre.constData() + copie, int(m.debut - copie));
        premier = false;
        sortie.append("<c v=\"");
        if (livreEntier) {
            // The chapter-local number is shifted by the verses of the chapters before it. With
            // decalage 31, entry 2 becomes v="33".
            sortie.append(QByteArray::number(decalage + m.numero));
            sortie.append("\"/>");
            copie = DebutContenu(chapitre, m);
        } else {
            // In a range, the local number is first capped at NombreEntreesMax. Copying then
            // resumes right after its closing quote, so the rest of the source tag is kept as
            // written.
            sortie.append(QByteArray::number(decalage + qMin(m.numero, NombreEntreesMax)));
            sortie.append('"');
            copie = qMin(m.guillemet + 1, n);
        }
        return true;
    });
    if (!(livreEntier && premier))
        sortie.append(chapitre.constData() + copie, int(n - copie));
}

// A whole book is its chapter range 1 to NombreChapitres, with GammeChapitres's clamping and
// skipping.
QByteArray Livre(LecteurChapitre lire, Conteneur& conteneur, int livre)
{
    return GammeChapitres(lire, conteneur, livre, 1, NombreChapitres(livre));
}

QByteArray GammeVersets(LecteurChapitre lire, Conteneur& conteneur, int livre, int chapitre, int verset1,
                        int verset2)
{
    return CouperGammeVersets(lire(conteneur, livre, chapitre), verset1, verset2);
}

// For example, 3.16-5.2 gives chapter 3 from verse 16 to its model count, chapter 4 whole, and
// chapter 5 verses 1 to 2. A start verse past the chapter makes that first part null, so it is
// dropped.
QByteArray Passage(LecteurChapitre lire, Conteneur& conteneur, int livre, int c1, int v1, int c2, int v2)
{
    if (c1 == c2)
        return GammeVersets(lire, conteneur, livre, c1, v1, v2);
    // A reversed range gives null, not an empty text.
    if (c2 < c1)
        return QByteArray();
    QVector<QByteArray> parties;
    // The count is capped at NombrePartiesMax chapters, worked in qint64 so c1 + 149 cannot
    // overflow int. With c1 = 1 and c2 = 500, the loop stops at 150, never meets c2, and reads
    // that chapter whole.
    const qint64 dernier = qMin<qint64>(c2, qint64(c1) + NombrePartiesMax - 1);
    for (qint64 k = c1; k <= dernier; ++k) {
        const int j = int(k);
        QByteArray texte;
        if (j == c1)
            texte = GammeVersets(lire, conteneur, livre, j, v1, data::NombreVersets(livre, j));
        else if (j == c2)
            texte = GammeVersets(lire, conteneur, livre, j, 1, v2);
        else
            texte = lire(conteneur, livre, j);
        if (!texte.isNull())
            parties.append(texte);
    }
    return Joindre(parties);
}

// Verse `verset` of a chapter text as the verse readers give it: none for
// a verse the module lists without text, one the version does not hold.
QByteArray VersetTenu(const QByteArray& chapitre, int verset)
{
    // CouperVerset gives null for a chapter that lacks the verse. VersetSansTexte then also turns
    // a listed-but-empty verse into null.
    const QByteArray tranche = CouperVerset(chapitre, verset);
    return VersetSansTexte(tranche) ? QByteArray() : tranche;
}

// The shape of a reference part and its numbers, as read from it.
struct Partie {
    // Aucune is the default, so any shape Analyser does not match stays Aucune and reads as
    // nothing.
    enum Forme { Livre, Chapitre, GammeChapitres, Verset, GammeVersets, Passage, Aucune } forme = Aucune;
    int c1 = 0, v1 = 0, c2 = 0, v2 = 0;
};

Partie Analyser(const QByteArray& reference)
{
    Partie partie;
    const qint64 n = reference.size();
    // An empty reference names the whole book.
    if (n == 0) {
        partie.forme = Partie::Livre;
        return partie;
    }
    QVector<qint64> points, tirets;
    for (qint64 i = 0; i < n; ++i) {
        if (reference.at(int(i)) == '.')
            points.append(i);
        else if (reference.at(int(i)) == '-')
            tirets.append(i);
    }
    const char* s = reference.constData();
    // Each number is read by EntierC from the bytes between two separators, given as a pointer and
    // a length.
    auto nombre = [&](qint64 debut, qint64 fin) { return outils::EntierC(s + debut, fin - debut); };
    const int d = points.size(), h = tirets.size();
    // Shapes by separator count: "3" is a chapter, "3-5" a chapter range, "3.16" a verse,
    // "3.16-18" a verse range, "3.16-4.2" a passage. "3-4.2" fails the order tests and stays
    // Aucune.
    if (d == 0 && h == 0) {
        partie.forme = Partie::Chapitre;
        partie.c1 = nombre(0, n);
    } else if (d == 0) {
        partie.forme = Partie::GammeChapitres;
        partie.c1 = nombre(0, tirets[0]);
        partie.c2 = nombre(tirets[0] + 1, n);
    } else if (h == 0) {
        partie.forme = Partie::Verset;
        partie.c1 = nombre(0, points[0]);
        partie.v1 = nombre(points[0] + 1, n);
    } else if (h == 1 && d == 1 && points[0] < tirets[0]) {
        partie.forme = Partie::GammeVersets;
        partie.c1 = nombre(0, points[0]);
        partie.v1 = nombre(points[0] + 1, tirets[0]);
        partie.v2 = nombre(tirets[0] + 1, n);
    } else if (h == 1 && d == 2 && points[0] < tirets[0] && tirets[0] < points[1]) {
        partie.forme = Partie::Passage;
        partie.c1 = nombre(0, points[0]);
        partie.v1 = nombre(points[0] + 1, tirets[0]);
        partie.c2 = nombre(tirets[0] + 1, points[1]);
        partie.v2 = nombre(points[1] + 1, n);
    }
    return partie;
}

QByteArray Reference(LecteurChapitre lire, int version, int livre, const QByteArray& reference, int* offset)
{
    Conteneur conteneur(NomFichierVersion(version));
    const Partie p = Analyser(reference);
    // offset is the 0-based rank of the first verse asked for, such as 15 for "3.16-18", and 0 for
    // forms naming no verse.
    if (offset) {
        *offset = 0;
        if (p.forme == Partie::Verset || p.forme == Partie::GammeVersets || p.forme == Partie::Passage)
            *offset = p.v1 - 1;
    }
    switch (p.forme) {
    case Partie::Livre:
        return Livre(lire, conteneur, livre);
    case Partie::Chapitre:
        return lire(conteneur, livre, p.c1);
    case Partie::GammeChapitres:
        if (p.c1 <= 0 || p.c2 < 0)
            return QByteArray();
        // A second number read as 0 runs the range to the book's last chapter. A first number of 0
        // or less, or a negative second, gives null.
        return GammeChapitres(lire, conteneur, livre, p.c1, p.c2 == 0 ? NombreChapitres(livre) : p.c2);
    case Partie::Verset:
        if (p.c1 <= 0 || p.v1 <= 0)
            return QByteArray();
        // The verse is cut out of the whole chapter after the chapter and verse numbers are
        // checked to be positive.
        return VersetTenu(lire(conteneur, livre, p.c1), p.v1);
    case Partie::GammeVersets:
        if (p.v1 <= 0 || p.v2 < 0)
            return QByteArray();
        // As in the chapter range, a v2 read as 0 means the chapter's last verse by the model's
        // count. Passage is given the same chapter twice, so it goes straight to GammeVersets.
        return Passage(lire, conteneur, livre, p.c1, p.v1, p.c1,
                       p.v2 == 0 ? data::NombreVersets(livre, p.c1) : p.v2);
    case Partie::Passage:
        // No checks here: Passage itself returns null for c2 < c1.
        return Passage(lire, conteneur, livre, p.c1, p.v1, p.c2, p.v2);
    case Partie::Aucune:
        break;
    }
    return QByteArray();
}

// The chapters of a commentary's open container as a source of verse
// entries.
SourceEntrees SourceCommentaire(Conteneur& conteneur)
{
    // The source keeps a reference to the container, so it must not be called after that container
    // is gone. Every caller here uses it within the container's scope.
    return [&conteneur](int livre, int chapitre) { return LireChapitreCommentaire(conteneur, livre, chapitre); };
}

} // namespace

namespace data {

QByteArray CouperVerset(const QByteArray& chapitre, int verset)
{
    // A null chapter or a verse number below 1 gives null.
    if (chapitre.isNull() || verset < 1)
        return QByteArray();
    if (EstLigneIllisible(chapitre))
        return chapitre;
    qint64 p = -1;
    for (int k = 0; k < verset; ++k) {
        // Searching resumes one byte past the previous marker. Starting from p = -1, the first
        // search begins at 0, and running out of markers before the verset-th gives null.
        p = ChercherMotif(chapitre, p + 1, "<v/>");
        if (p < 0)
            return QByteArray();
    }
    const qint64 suivant = ChercherMotif(chapitre, p + 4, "<v/>");
    const qint64 fin = suivant < 0 ? chapitre.size() : suivant;
    return chapitre.mid(int(p), int(fin - p));
}

QByteArray LireLivre(const QString& conteneur, int livre)
{
    // One container is opened for all the book's chapters rather than one per chapter.
    Conteneur ouvert(conteneur);
    return Livre(LireChapitreVersets, ouvert, livre);
}

QByteArray LireLivreSansMarqueurs(const QString& conteneur, int livre)
{
    Conteneur ouvert(conteneur);
    return Livre(LireChapitre, ouvert, livre);
}

QByteArray LireLivreCommentaire(const QString& conteneur, int livre)
{
    Conteneur ouvert(conteneur);
    return LireLivreEntrees(SourceCommentaire(ouvert), livre);
}

QByteArray LireLivreEntrees(const SourceEntrees& source, int livre)
{
    QVector<QByteArray> parties;
    qint64 decalage = 0;
    // Entries are numbered across the whole book.
    for (int c = 1; c <= NombreChapitres(livre); ++c) {
        const QByteArray texte = source(livre, c);
        if (!texte.isNull()) {
            QByteArray partie;
            RenumeroterEntrees(texte, decalage, true, partie);
            parties.append(partie);
        }
        // The offset grows by the model's verse count even when a chapter is missing, so later
        // chapters keep their versification numbers. With chapters of 31 and 25 verses, entry 3 of
        // chapter 2 becomes 34.
        decalage += data::NombreVersets(livre, c);
    }
    return Joindre(parties);
}

QByteArray LireVerset(const QString& conteneur, int livre, int chapitre, int verset)
{
    return VersetTenu(LireChapitreVersets(conteneur, livre, chapitre), verset);
}

QByteArray LireVersetSansMarqueurs(const QString& conteneur, int livre, int chapitre, int verset)
{
    return VersetTenu(LireChapitre(conteneur, livre, chapitre), verset);
}

QByteArray LireVersetSansEncoche(const QString& conteneur, int livre, int chapitre, int verset)
{
    return VersetTenu(LireChapitreVersetsSansEncoche(conteneur, livre, chapitre), verset);
}

QByteArray LireCommentaire(const QString& conteneur, int livre, int chapitre, int verset)
{
    return EntreeVerset(LireChapitreCommentaire(conteneur, livre, chapitre), verset);
}

QByteArray LireCommentaire(Conteneur& conteneur, int livre, int chapitre, int verset)
{
    return EntreeVerset(LireChapitreCommentaire(conteneur, livre, chapitre), verset);
}

int LireVersets(const QString& conteneur, int livre, int chapitre, QByteArray& texte, QVector<qint64>& debuts)
{
    debuts.clear();
    texte = LireChapitreVersets(conteneur, livre, chapitre);
    if (texte.isNull())
        return 0;
    // debuts receives each marker's position, then the text size as a closing bound, so verse k
    // spans debuts[k-1] to debuts[k]. For markers at 10 and 50 in 90 bytes, debuts is {10, 50, 90}
    // and the count is 2.
    for (qint64 p = ChercherMotif(texte, 0, "<v/>"); p >= 0; p = ChercherMotif(texte, p + 4, "<v/>"))
        debuts.append(p);
    debuts.append(texte.size());
    return debuts.size() - 1;
}

long LireCommentaires(const QString& conteneur, int livre, int chapitre, QByteArray& texte, TableEntrees& debuts,
                      TableEntrees& fins)
{
    Conteneur ouvert(conteneur);
    return LireCommentaires(ouvert, livre, chapitre, texte, debuts, fins);
}

long LireCommentaires(Conteneur& conteneur, int livre, int chapitre, QByteArray& texte, TableEntrees& debuts,
                      TableEntrees& fins)
{
    // Both tables are reset first, so a missing chapter leaves every slot at -1 and the count at
    // 0.
    debuts.fill(-1);
    fins.fill(-1);
    texte = LireChapitreCommentaire(conteneur, livre, chapitre);
    if (texte.isNull())
        return 0;
    return CalculerPointeursCommentaires(texte, debuts, fins);
}

QByteArray LireGammeVersets(const QString& conteneur, int livre, int chapitre, int verset1, int verset2)
{
    return CouperGammeVersets(LireChapitreVersets(conteneur, livre, chapitre), verset1, verset2);
}

QByteArray LireGammeVersetsSansMarqueurs(const QString& conteneur, int livre, int chapitre, int verset1, int verset2)
{
    return CouperGammeVersets(LireChapitre(conteneur, livre, chapitre), verset1, verset2);
}

QByteArray LireGammeChapitres(const QString& conteneur, int livre, int chapitre1, int chapitre2)
{
    Conteneur ouvert(conteneur);
    return GammeChapitres(LireChapitreVersets, ouvert, livre, chapitre1, chapitre2);
}

QByteArray LireGammeChapitresSansMarqueurs(const QString& conteneur, int livre, int chapitre1, int chapitre2)
{
    Conteneur ouvert(conteneur);
    return GammeChapitres(LireChapitre, ouvert, livre, chapitre1, chapitre2);
}

QByteArray LireGammeChapitresCommentaire(const QString& conteneur, int livre, int chapitre1, int chapitre2)
{
    Conteneur ouvert(conteneur);
    return LireGammeChapitresCommentaire(ouvert, livre, chapitre1, chapitre2);
}

QByteArray LireGammeChapitresCommentaire(Conteneur& conteneur, int livre, int chapitre1, int chapitre2)
{
    return LireGammeChapitresEntrees(SourceCommentaire(conteneur), livre, chapitre1, chapitre2);
}

QByteArray LireGammeChapitresEntrees(const SourceEntrees& source, int livre, int chapitre1, int chapitre2)
{
    const int dernierLivre = NombreChapitres(livre);
    int premier = qMin(chapitre1, dernierLivre);
    const int dernier = qMin(chapitre2, dernierLivre);
    // The output starts non-null, so an empty range or one with no chapter held gives an empty,
    // not a null, text.
    QByteArray sortie("");
    if (dernier < premier)
        return sortie;
    qint64 decalage = 0;
    if (premier < 1) {
        // Chapters below 1 hold no text; the versification counts one
        // verse for each of them.
        decalage = qint64(qMin(dernier, 0)) - premier + 1;
        premier = 1;
    }
    for (int c = premier; c <= dernier; ++c) {
        const QByteArray texte = source(livre, c);
        if (!texte.isNull())
            RenumeroterEntrees(texte, decalage, false, sortie);
        decalage += data::NombreVersets(livre, c);
    }
    return sortie;
}

QByteArray LireReference(int version, int livre, int chapitre1, int verset1, int chapitre2, int verset2)
{
    Conteneur conteneur(NomFichierVersion(version));
    return Passage(LireChapitreVersets, conteneur, livre, chapitre1, verset1, chapitre2, verset2);
}

QByteArray LireReferenceSansMarqueurs(int version, int livre, int chapitre1, int verset1, int chapitre2, int verset2)
{
    Conteneur conteneur(NomFichierVersion(version));
    return Passage(LireChapitre, conteneur, livre, chapitre1, verset1, chapitre2, verset2);
}

QByteArray LireReference(int version, int livre, const QByteArray& reference)
{
    return Reference(LireChapitreVersets, version, livre, reference, nullptr);
}

QByteArray LireReferenceOffset(int version, int livre, const QByteArray& reference, int& offset)
{
    return Reference(LireChapitreVersets, version, livre, reference, &offset);
}

QByteArray LireReferenceSansMarqueurs(int version, int livre, const QByteArray& reference)
{
    return Reference(LireChapitre, version, livre, reference, nullptr);
}

QByteArray LireReferenceCommentaire(int commentaire, int livre, const QByteArray& reference)
{
    Conteneur conteneur(NomFichierCommentaire(commentaire));
    return LireReferenceCommentaire(conteneur, livre, reference);
}

QByteArray LireReferenceCommentaire(Conteneur& conteneur, int livre, const QByteArray& reference)
{
    return LireReferenceEntrees(SourceCommentaire(conteneur), livre, reference);
}

QByteArray LireReferenceEntrees(const SourceEntrees& source, int livre, const QByteArray& reference)
{
    const Partie p = Analyser(reference);
    switch (p.forme) {
    case Partie::Livre:
        return LireLivreEntrees(source, livre);
    case Partie::Chapitre:
    case Partie::GammeVersets:
        // A verse range gives the whole chapter, like a chapter, with its entries' numbers
        // unshifted.
        return source(livre, p.c1);
    case Partie::GammeChapitres:
        if (p.c1 <= 0 || p.c2 < 0)
            return QByteArray();
        return LireGammeChapitresEntrees(source, livre, p.c1, p.c2 == 0 ? NombreChapitres(livre) : p.c2);
    case Partie::Verset:
        if (p.c1 <= 0 || p.v1 <= 0)
            return QByteArray();
        return EntreeVerset(source(livre, p.c1), p.v1);
    case Partie::Passage:
        // A passage gives its whole chapters, c1 to c2, with the verse numbers of the reference
        // unused.
        return LireGammeChapitresEntrees(source, livre, p.c1, p.c2);
    case Partie::Aucune:
        break;
    }
    return QByteArray();
}

void VersetSuivant(int& livre, int& chapitre, int& verset)
{
    // Stepping past the last verse of the last book leaves all three unchanged.
    if (verset < data::NombreVersets(livre, chapitre)) {
        ++verset;
    } else if (chapitre < NombreChapitres(livre)) {
        ++chapitre;
        verset = 1;
    } else if (livre < NombreLivres) {
        ++livre;
        chapitre = 1;
        verset = 1;
    }
}

void VersetPrecedent(int& livre, int& chapitre, int& verset)
{
    // Before the first verse of the first book, all three stay unchanged. Moving back a chapter or
    // a book lands on its last verse by the model's count.
    if (verset >= 2) {
        --verset;
    } else if (chapitre >= 2) {
        --chapitre;
        verset = data::NombreVersets(livre, chapitre);
    } else if (livre >= 2) {
        --livre;
        chapitre = NombreChapitres(livre);
        verset = data::NombreVersets(livre, chapitre);
    }
}

} // namespace data

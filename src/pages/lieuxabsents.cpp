/*
 * Names places in a Bible (book, chapter, verse, passage) as Lieu values and writes the French
 * sentences that say a version lacks a book or place, or that a commentary has no entry for a span
 * of verses. The Bible side checks the catalog first and reads the version's module only when the
 * book itself is not what is missing. The commentary side goes from the public Texte…/Avis…
 * overloads to a private function that builds a Lieu and an Etendue, then to
 * PhraseCommentaireAbsent, which validates the span, reads chapter entry tables from a container
 * and walks across chapters and books for the nearest commented verses. The Avis… forms wrap a
 * non-empty sentence as "<p>…</p>\n" and return empty otherwise; each overload either uses a
 * container the caller has open or opens one for that call.
 */
#include "pages/lieuxabsents.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "model/references.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"
#include "pages/pagesreferences.h"
#include "pages/squelette.h"
#include "runtime/messages.h"

#include <memory>

namespace pages {

namespace {

// The place's name is the book's name, followed by a space and `suite` when `suite` is not empty,
// so "Jean" alone names a whole book.
Lieu Nommer(Lieu::Genre genre, int livre, const QByteArray& suite)
{
    Lieu lieu;
    lieu.genre = genre;
    lieu.livre = livre;
    lieu.nom = NomLivre(livre);
    if (!suite.isEmpty())
        lieu.nom += ' ' + suite;
    return lieu;
}

// Whether the version's module can be opened and read as a module: only
// then does a place it lacks say anything of the version.
bool ModuleOuvert(int version)
{
    return data::Conteneur(data::NomFichierVersion(version)).Valide();
}

// True when TexteLivreAbsent has a sentence, that is, when the catalog marks the book as absent
// from this version.
bool LivreHorsCatalogue(int version, int livre)
{
    return !TexteLivreAbsent(version, livre).isEmpty();
}

} // namespace

Lieu LieuLivre(int livre)
{
    return Nommer(Lieu::Livre, livre, QByteArray());
}

// A book of one chapter is named as the whole book rather than as "Book 1".
Lieu LieuChapitre(int livre, int chapitre)
{
    if (LivreUnChapitre(livre))
        return LieuLivre(livre);
    return Nommer(Lieu::Chapitre, livre, QByteArray::number(chapitre));
}

// One-chapter books drop the chapter number, giving "Book 5" where others give "Book 3.5".
Lieu LieuVerset(int livre, int chapitre, int verset)
{
    if (LivreUnChapitre(livre))
        return Nommer(Lieu::Verset, livre, QByteArray::number(verset));
    return Nommer(Lieu::Verset, livre, Format("%d.%d", {chapitre, verset}));
}

// Different chapters are joined with an en dash ("3.16–4.2"); a span within one chapter uses a
// hyphen, with no chapter number in a one-chapter book ("5-7") and with it otherwise ("3.5-7").
Lieu LieuPassage(int livre, int chapitre1, int verset1, int chapitre2, int verset2)
{
    if (chapitre1 == chapitre2 && verset1 == verset2)
        return LieuVerset(livre, chapitre1, verset1);
    if (chapitre1 != chapitre2)
        return Nommer(Lieu::Passage, livre, Format("%d.%d–%d.%d", {chapitre1, verset1, chapitre2, verset2}));
    if (LivreUnChapitre(livre))
        return Nommer(Lieu::Passage, livre, Format("%d-%d", {verset1, verset2}));
    return Nommer(Lieu::Passage, livre, Format("%d.%d-%d", {chapitre1, verset1, verset2}));
}

// The name comes from the reference text as RegleTiret returns it, with a leading "1." removed for
// one-chapter books; the kind of place comes from the parsed form of the unchanged `partie`.
Lieu LieuReference(int livre, const QByteArray& partie)
{
    QByteArray suite = RegleTiret(partie);
    if (LivreUnChapitre(livre) && suite.startsWith("1."))
        suite = suite.mid(2);
    switch (data::AnalyserPartieReference(partie).forme) {
    case data::FormeReference::Livre:
        return LieuLivre(livre);
    case data::FormeReference::Chapitre:
        return LivreUnChapitre(livre) ? LieuLivre(livre) : Nommer(Lieu::Chapitre, livre, suite);
    case data::FormeReference::Verset:
        return Nommer(Lieu::Verset, livre, suite);
    default:
        return Nommer(Lieu::Passage, livre, suite);
    }
}

QByteArray TexteLivreAbsent(int version, int livre)
{
    // An out-of-range book, or a version whose table gives the book anything but 0, returns empty;
    // a book missing from the version's table counts as present because its default is 1.
    if (livre < 1 || livre > data::NombreLivres || data::LivresDisponibles(version).value(livre, 1) != 0)
        return QByteArray();
    QByteArray texte =
        Format("La version « %s » ne contient pas le livre « %s ».", {NomVersion(version), NomLivre(livre)});
    // In catalog order, as the version combos list them; the catalog says
    // first which versions hold the book, so that only their files are
    // looked for.
    QList<QByteArray> noms;
    // Here the default is 0, so a version lists the book only when its table names it explicitly,
    // and the version must also be installed.
    for (int v = 1; v <= data::NombreVersionsCatalogue; ++v) {
        if (data::LivresDisponibles(v).value(livre, 0) != 0 && data::VersionDisponible(v))
            noms << NomVersion(v);
    }
    if (noms.isEmpty())
        texte += " Aucune version installée ne le contient.";
    else
        texte += " Versions installées qui le contiennent : " + noms.join(", ") + ".";
    return texte;
}

QByteArray AvisLivreAbsent(int version, int livre)
{
    const QByteArray texte = TexteLivreAbsent(version, livre);
    return texte.isEmpty() ? QByteArray() : "<p>" + TexteHtml(texte) + "</p>\n";
}

namespace {
// Indexed by Lieu::Genre, so its order must follow that enum's order: book, chapter, verse,
// passage.
const char* const Genres[] = {"livre", "chapitre", "verset", "passage"};
} // namespace

QByteArray TexteAbsence(int version, const Lieu& lieu)
{
    // A book the catalog excludes is reported before the module is opened; otherwise the place
    // sentence is written only when the module can be read, so that an unreadable file is not
    // blamed on the text.
    const QByteArray livre = TexteLivreAbsent(version, lieu.livre);
    if (!livre.isEmpty())
        return TexteHtml(livre);
    if (!ModuleOuvert(version))
        return QByteArray();
    return TexteHtml(Format("La version « %s » ne contient pas le %s « %s ».",
                            {NomVersion(version), Genres[lieu.genre], lieu.nom}));
}

QByteArray AvisAbsence(int version, const Lieu& lieu)
{
    const QByteArray texte = TexteAbsence(version, lieu);
    return texte.isEmpty() ? QByteArray() : "<p>" + texte + "</p>\n";
}

namespace {

// A verse a commentary comments on; livre 0: none.
struct VersetCommente {
    int livre = 0;
    int chapitre = 0;
    int verset = 0;
};

// The verses of a chapter that the commentary has an entry for, in order.
// Read straight from the container: a damaged chapter beside the one asked
// for is no fault of the page being written, and is passed over.
QVector<int> VersetsCommentes(data::Conteneur& conteneur, int livre, int chapitre)
{
    // Any failure (no such chapter entry, or an empty text) returns an empty list, and the caller
    // then treats the chapter as having no commented verses.
    QVector<int> versets;
    const QByteArray nom = data::NomFichierChapitre(livre, chapitre).toUtf8();
    if (!conteneur.Nomme(nom))
        return versets;
    const QByteArray texte = conteneur.Lire(nom);
    if (texte.isEmpty())
        return versets;
    auto debuts = std::make_unique<data::TableEntrees>();
    auto fins = std::make_unique<data::TableEntrees>();
    // Both tables start at -1 so that an entry left unset by CalculerPointeursCommentaires reads
    // as uncommented.
    debuts->fill(-1);
    fins->fill(-1);
    // The count is capped at NombreEntreesMax so that (*debuts)[v - 1] stays inside the table.
    const long haut = qMin<long>(data::CalculerPointeursCommentaires(texte, *debuts, *fins), data::NombreEntreesMax);
    for (long v = 1; v <= haut; ++v) {
        if ((*debuts)[v - 1] >= 0)
            versets << int(v);
    }
    return versets;
}

// The nearest commented verse in the chapters before (pas -1) or after
// (pas 1) chapter `chapitre` of `livre`, across the books.
VersetCommente Voisin(data::Conteneur& conteneur, int livre, int chapitre, int pas)
{
    // Each turn steps one chapter; stepping past a book's edge moves to the next book's first
    // chapter (pas 1) or the previous book's last chapter (pas -1). For example, with pas -1 from
    // chapter 1 of book 2, chapter 0 is out of range, so the walk goes to book 1 at its last
    // chapter. Passing the first or last book returns an empty VersetCommente.
    for (;;) {
        chapitre += pas;
        while (chapitre < 1 || chapitre > data::NombreChapitres(livre)) {
            livre += pas;
            if (livre < 1 || livre > data::NombreLivres)
                return {};
            chapitre = pas < 0 ? data::NombreChapitres(livre) : 1;
        }
        const QVector<int> versets = VersetsCommentes(conteneur, livre, chapitre);
        if (!versets.isEmpty())
            return {livre, chapitre, pas < 0 ? versets.last() : versets.first()};
    }
}

QByteArray NomVerset(const VersetCommente& v)
{
    return LieuVerset(v.livre, v.chapitre, v.verset).nom;
}

} // namespace

namespace {

// The verses a page shows of `livre`, from verse `verset1` of `chapitre1`
// to verse `verset2` of `chapitre2`; a verse 0 stands for the edge of its
// chapter (its first verse for verset1, its last for verset2), so that the
// verses commented on are looked for beside it only in the chapters around.
struct Etendue {
    int livre = 0;
    int chapitre1 = 0;
    int verset1 = 0;
    int chapitre2 = 0;
    int verset2 = 0;
};

// The span must lie in the book model with chapitre1 before chapitre2. Within one chapter, verset1
// <= verset2 unless either is 0, the chapter edge.
bool DansLeModele(const Etendue& e)
{
    auto chapitre = [&e](int c) { return c >= 1 && c <= data::NombreChapitres(e.livre); };
    if (e.livre < 1 || e.livre > data::NombreLivres || !chapitre(e.chapitre1) || !chapitre(e.chapitre2))
        return false;
    if (e.verset1 < 0 || e.verset1 > data::NombreVersets(e.livre, e.chapitre1) || e.verset2 < 0
        || e.verset2 > data::NombreVersets(e.livre, e.chapitre2))
        return false;
    if (e.chapitre1 != e.chapitre2)
        return e.chapitre1 < e.chapitre2;
    return e.verset1 == 0 || e.verset2 == 0 || e.verset1 <= e.verset2;
}

// The sentence, read from the commentary's container `ouvert` when the page
// has it open already, else from one opened here.
QByteArray PhraseCommentaireAbsent(data::Conteneur* ouvert, int commentaire, const Lieu& lieu, const Etendue& e)
{
    // The span is checked before any container is opened, so an out-of-model reference costs no
    // file access and yields no sentence.
    if (!DansLeModele(e))
        return QByteArray();
    // `propre` owns a container opened here and frees it on every return; a container passed in by
    // the caller stays the caller's.
    std::unique_ptr<data::Conteneur> propre;
    if (!ouvert) {
        propre.reset(new data::Conteneur(data::NomFichierCommentaire(commentaire)));
        ouvert = propre.get();
    }
    data::Conteneur& conteneur = *ouvert;
    if (!conteneur.Valide())
        return QByteArray();
    const QByteArray nom = NomCommentaire(commentaire);
    // The lexicon's articles go by Strong number, never by verse: what it
    // holds is said at once, where a walk through every chapter of the
    // book model would only find that it comments on none of them.
    if (commentaire == data::CommentaireStrong)
        return TexteHtml(Format("Le commentaire « %s » ne commente pas les versets : il définit les mots hébreux "
                                "et grecs de la Bible, un article par numéro Strong (H430, G3056…). Un clic sur "
                                "un mot d'une Bible qui porte ces numéros ouvre son article, et « Rechercher une "
                                "définition Strong » (Ctrl+S, menu Bible) celui d'un numéro.",
                                {nom}));
    VersetCommente avant, apres;
    QVector<int> versets1;
    // A verse 0 skips the search within the chapter, so a chapter-edge span looks for neighbours
    // only in the chapters around it.
    if (e.verset1 > 0) {
        versets1 = VersetsCommentes(conteneur, e.livre, e.chapitre1);
        for (int v : versets1) {
            // The loop keeps overwriting `avant`, so it ends on the last commented verse before
            // verset1. For entries {2, 5, 9} and verset1 7, it ends on 5.
            if (v < e.verset1)
                avant = {e.livre, e.chapitre1, v};
        }
    }
    if (e.verset2 > 0) {
        // The same chapter is read once when chapitre1's list is already loaded.
        const QVector<int> versets2 = e.chapitre2 == e.chapitre1 && e.verset1 > 0
            ? versets1
            : VersetsCommentes(conteneur, e.livre, e.chapitre2);
        for (int v : versets2) {
            if (v > e.verset2) {
                apres = {e.livre, e.chapitre2, v};
                break;
            }
        }
    }
    // When the chapters of the span hold no neighbour on one side, the search continues through
    // the chapters and books beyond.
    if (avant.livre == 0)
        avant = Voisin(conteneur, e.livre, e.chapitre1, -1);
    if (apres.livre == 0)
        apres = Voisin(conteneur, e.livre, e.chapitre2, 1);
    // With no commented verse on either side, the sentence says the commentary comments on no
    // verse at all.
    if (avant.livre == 0 && apres.livre == 0)
        return TexteHtml(Format("Le commentaire « %s » ne commente aucun verset.", {nom}));
    QByteArray texte = lieu.genre == Lieu::Verset
        ? Format("Le commentaire « %s » ne commente pas le verset « %s ».", {nom, lieu.nom})
        : Format("Le commentaire « %s » ne commente aucun verset du %s « %s ».", {nom, Genres[lieu.genre], lieu.nom});
    if (avant.livre != 0 && apres.livre != 0)
        texte += Format(" Verset commenté le plus proche avant : %s ; après : %s.", {NomVerset(avant), NomVerset(apres)});
    else if (avant.livre != 0)
        texte += Format(" Verset commenté le plus proche avant : %s.", {NomVerset(avant)});
    else
        texte += Format(" Verset commenté le plus proche après : %s.", {NomVerset(apres)});
    return TexteHtml(texte);
}

// Set as the Bible pages set their signs: no « opens a line, no : ; »
// starts one.
QByteArray PhraseTypographiee(data::Conteneur* ouvert, int commentaire, const Lieu& lieu, const Etendue& etendue)
{
    const QByteArray phrase = PhraseCommentaireAbsent(ouvert, commentaire, lieu, etendue);
    return outils::Typographier(QString::fromUtf8(phrase)).toUtf8();
}

QByteArray CommentaireAbsent(data::Conteneur* ouvert, int commentaire, int livre, int chapitre, int verset)
{
    // A negative verse gives no sentence; verse 0 stands for the whole chapter, with both ends set
    // to the chapter's edges.
    if (verset < 0)
        return QByteArray();
    if (verset > 0)
        return PhraseTypographiee(ouvert, commentaire, LieuVerset(livre, chapitre, verset),
                                      {livre, chapitre, verset, chapitre, verset});
    return PhraseTypographiee(ouvert, commentaire, LieuChapitre(livre, chapitre),
                                  {livre, chapitre, 0, chapitre, 0});
}

QByteArray CommentaireAbsentPassage(data::Conteneur* ouvert, int commentaire, int livre, int chapitre1, int verset1,
                                    int chapitre2, int verset2)
{
    // A passage needs real verses at both ends; 0 or a negative verse gives no sentence.
    if (verset1 < 1 || verset2 < 1)
        return QByteArray();
    return PhraseTypographiee(ouvert, commentaire, LieuPassage(livre, chapitre1, verset1, chapitre2, verset2),
                                  {livre, chapitre1, verset1, chapitre2, verset2});
}

QByteArray CommentaireAbsentReference(data::Conteneur* ouvert, int commentaire, int livre, const QByteArray& partie)
{
    const data::PartieReference p = data::AnalyserPartieReference(partie);
    const int* n = p.nombres;
    const int dernier = data::NombreChapitres(livre);
    Etendue e;
    switch (p.forme) {
    case data::FormeReference::Livre:
        // A whole book spans chapter 1 to its last chapter, with verse 0 at both ends so that
        // neighbours are looked for only outside the book.
        e = {livre, 1, 0, dernier, 0};
        break;
    case data::FormeReference::Chapitre:
        e = {livre, n[0], 0, n[0], 0};
        break;
    case data::FormeReference::Chapitres:
        // A chapter range with no second number, such as "3-", runs to the book's last chapter.
        e = {livre, n[0], 0, n[1] == 0 ? dernier : n[1], 0};
        break;
    case data::FormeReference::Verset:
        e = {livre, n[0], n[1], n[0], n[1]};
        break;
    case data::FormeReference::Versets:
        // "8.3-" runs to the chapter's end.
        e = {livre, n[0], n[1], n[0], n[2]};
        break;
    case data::FormeReference::Passage:
        e = {livre, n[0], n[1], n[2], n[3]};
        break;
    case data::FormeReference::Incorrecte:
        return QByteArray();
    }
    // The forms that name verses need a first verse of at least 1; without it they give no
    // sentence rather than a chapter-edge span.
    if ((p.forme == data::FormeReference::Verset || p.forme == data::FormeReference::Versets
         || p.forme == data::FormeReference::Passage)
        && e.verset1 < 1)
        return QByteArray();
    return PhraseTypographiee(ouvert, commentaire, LieuReference(livre, partie), e);
}

QByteArray AvisCommentaire(data::Conteneur* ouvert, int commentaire, int livre, int chapitre, int verset)
{
    const QByteArray texte = CommentaireAbsent(ouvert, commentaire, livre, chapitre, verset);
    return texte.isEmpty() ? QByteArray() : "<p>" + texte + "</p>\n";
}

} // namespace

// With no container given, the commentary's file is opened for this call; the overloads that take
// a container read the one the page has open.
QByteArray TexteCommentaireAbsent(int commentaire, int livre, int chapitre, int verset)
{
    return CommentaireAbsent(nullptr, commentaire, livre, chapitre, verset);
}

QByteArray TexteCommentaireAbsent(data::Conteneur& conteneur, int commentaire, int livre, int chapitre, int verset)
{
    return CommentaireAbsent(&conteneur, commentaire, livre, chapitre, verset);
}

QByteArray TexteCommentaireAbsentPassage(int commentaire, int livre, int chapitre1, int verset1, int chapitre2,
                                         int verset2)
{
    return CommentaireAbsentPassage(nullptr, commentaire, livre, chapitre1, verset1, chapitre2, verset2);
}

QByteArray TexteCommentaireAbsentPassage(data::Conteneur& conteneur, int commentaire, int livre, int chapitre1,
                                         int verset1, int chapitre2, int verset2)
{
    return CommentaireAbsentPassage(&conteneur, commentaire, livre, chapitre1, verset1, chapitre2, verset2);
}

QByteArray TexteCommentaireAbsentReference(int commentaire, int livre, const QByteArray& partie)
{
    return CommentaireAbsentReference(nullptr, commentaire, livre, partie);
}

QByteArray TexteCommentaireAbsentReference(data::Conteneur& conteneur, int commentaire, int livre,
                                           const QByteArray& partie)
{
    return CommentaireAbsentReference(&conteneur, commentaire, livre, partie);
}

QByteArray AvisCommentaireAbsent(int commentaire, int livre, int chapitre, int verset)
{
    return AvisCommentaire(nullptr, commentaire, livre, chapitre, verset);
}

QByteArray AvisCommentaireAbsent(data::Conteneur& conteneur, int commentaire, int livre, int chapitre, int verset)
{
    return AvisCommentaire(&conteneur, commentaire, livre, chapitre, verset);
}

QString MessageAbsence(int version, const Lieu& lieu)
{
    // A book outside the catalog is named as missing without opening the module. Otherwise an
    // unreadable module gets the unreadable-Bible message in place of a claim that the place is
    // absent.
    const bool horsCatalogue = LivreHorsCatalogue(version, lieu.livre);
    if (!horsCatalogue && !ModuleOuvert(version))
        return data::MessageBibleIllisible(version);
    const QString genre = QString::fromLatin1(Genres[horsCatalogue ? Lieu::Livre : lieu.genre]).toUpper();
    const QString nom = horsCatalogue ? data::NomLivre(lieu.livre) : QString::fromUtf8(lieu.nom);
    return QStringLiteral("LA BIBLE « %1 » NE CONTIENT PAS LE %2 « %3 » !").arg(data::NomVersion(version), genre, nom);
}

} // namespace pages

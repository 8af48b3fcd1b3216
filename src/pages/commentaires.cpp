#include "pages/commentaires.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/filtre.h"
#include "modules/lecteurs.h"
#include "modules/versetsvides.h"
#include "notes/notesreferences.h"
#include "pages/lieuxabsents.h"
#include "pages/pagesreferences.h"
#include "pages/squelette.h"
#include "pages/versions.h"

#include <functional>
#include <memory>

using pages::Ajouter;

namespace pages {

const char DebutTable[] = "<table width='100%' align='center' cellspacing='10' cellpading='2'>\n";

QByteArray LigneEnTeteCommentaire(const QByteArray& version, const QByteArray& commentaire, bool finDeLigne)
{
    QByteArray ligne = Format("<tr><td valign='top' width='50%'><h1>%s</h1></td><td valign='top' "
                              "width='50%'><h1>%s</h1></td></tr>",
                              {version, commentaire});
    if (finDeLigne)
        ligne += '\n';
    return ligne;
}

} // namespace pages

namespace {

// A commentary chapter (or a chapter of notes) with its verse entries:
// entry N runs from debuts[N - 1] to fins[N - 1].
struct Commentaire {
    QByteArray texte;
    std::unique_ptr<data::TableEntrees> debuts{new data::TableEntrees};
    std::unique_ptr<data::TableEntrees> fins{new data::TableEntrees};
    long plusHaut = 0;
    // What stands in the place of the entries of a chapter that cannot be
    // read out of a damaged commentary (data::LigneChapitreIllisible).
    QByteArray ligne;
    // What a commentary sets before the chapter's first entry: the
    // chapter's title, an introduction (data::TeteCommentaire).
    QByteArray tete;
    // The commentary and the chapter read, and whether it has no verse
    // entry in it (a damaged chapter has its line instead).
    int numero = 0;
    int livre = 0;
    int chapitre = 0;
    bool sansEntree = false;
    // The commentary's container, open for the page: the chapters of a
    // book are read from it, and so is what its column says of a chapter
    // it has nothing for. Kept from one chapter to the next.
    std::unique_ptr<data::Conteneur> conteneur;

    Commentaire() { vider(); }
    void vider()
    {
        texte = QByteArray();
        ligne = QByteArray();
        tete = QByteArray();
        numero = livre = chapitre = 0;
        sansEntree = false;
        debuts->fill(-1);
        fins->fill(-1);
        plusHaut = 0;
    }
    void indexer()
    {
        debuts->fill(-1);
        fins->fill(-1);
        plusHaut = texte.isEmpty() ? 0 : data::CalculerPointeursCommentaires(texte, *debuts, *fins);
    }
    // Entry of verse v (from 1): present when it has a slot and v is not
    // above the highest number met.
    bool aEntree(long v) const
    {
        return !texte.isEmpty() && v >= 1 && v <= plusHaut && v <= data::NombreEntreesMax && (*debuts)[v - 1] >= 0;
    }
    // What its column says of a chapter it has nothing for, in place of a
    // blank column; empty for the personal notes and a commentary that is
    // not there. Looked for only where it is shown: it reads the chapters
    // around.
    QByteArray absence() const
    {
        return sansEntree && conteneur ? pages::TexteCommentaireAbsent(*conteneur, numero, livre, chapitre, 0)
                                       : QByteArray();
    }
    QByteArray entree(long v) const
    {
        const qint64 d = (*debuts)[v - 1];
        const qint64 f = qMin<qint64>((*fins)[v - 1], texte.size());
        if (d < 0 || f <= d)
            return QByteArray("");
        return texte.mid(int(d), int(f - d));
    }
    // Rows covered by the entry of verse i (from 0) among n verses: up to
    // the next verse that has an entry, or to the last row.
    int etendue(int i, int n, long decalage = 1) const
    {
        for (int j = i + 1; j < n; ++j)
            if (aEntree(j + decalage))
                return j - i;
        return n - i;
    }
};

// Reads the chapter's commentary (commentary 0: the user's notes). The
// container stays open for what the column says of a chapter without
// entry, and, when `garder` (the chapters of a book), for the next chapter.
void LireCommentaireChapitre(Commentaire& c, int commentaire, int livre, int chapitre, bool notes,
                             bool garder = false)
{
    c.vider();
    if (commentaire == 0 && notes) {
        c.plusHaut = data::LireNotes(livre, chapitre, c.texte, *c.debuts, *c.fins);
        return;
    }
    const QString chemin = data::NomFichierCommentaire(commentaire);
    if (!c.conteneur || c.conteneur->Chemin() != chemin)
        c.conteneur.reset(new data::Conteneur(chemin));
    data::SuiviIllisibles suivi;
    c.plusHaut = data::LireCommentaires(*c.conteneur, livre, chapitre, c.texte, *c.debuts, *c.fins);
    c.ligne = suivi.LigneCommentaire();
    c.tete = c.texte.left(int(data::TeteCommentaire(c.texte)));
    c.numero = commentaire;
    c.livre = livre;
    c.chapitre = chapitre;
    c.sansEntree = c.plusHaut == 0 && c.ligne.isEmpty();
    if (!c.sansEntree && !garder)
        c.conteneur.reset();
}

// The leading-paragraph rule of the chapter pages: a text of four bytes
// or more loses a "<p>" at its start.
QByteArray SansParagrapheChapitre(const QByteArray& texte)
{
    return texte.size() >= 4 ? pages::SansParagrapheInitial(texte) : texte;
}

void CelluleCommentaire(QByteArray& page, int etendue, const QByteArray& entree, const char* fin)
{
    if (etendue == 1)
        page += "<td valign='top'>";
    else
        Ajouter(page, "<td valign='top' rowspan='%d'>", {etendue});
    page += entree;
    page += fin;
}

void ParagrapheEntree(QByteArray& page, const QByteArray& nom, const QByteArray& entree)
{
    Ajouter(page, "<p><b style='color: chocolate'>%s</b> %s</p>\n", {nom, entree});
}

// `texte` with each addition put at its position, the positions in
// increasing order, in one pass.
QByteArray Inserer(const QByteArray& texte, const QVector<QPair<int, QByteArray>>& ajouts)
{
    qint64 taille = texte.size();
    for (const auto& a : ajouts)
        taille += a.second.size();
    QByteArray sortie;
    sortie.reserve(int(qMin<qint64>(taille, INT_MAX / 2)));
    int debut = 0;
    for (const auto& a : ajouts) {
        sortie.append(texte.constData() + debut, a.first - debut);
        sortie += a.second;
        debut = a.first;
    }
    sortie.append(texte.constData() + debut, texte.size() - debut);
    return sortie;
}

void ParagrapheVerset(QByteArray& page, const QByteArray& nom, const QByteArray& verset)
{
    Ajouter(page, "<p><b style='color: maroon'>%s</b> %s</p>\n", {nom, verset});
}

QByteArray TitreChapitre(int livre, int chapitre, const QByteArray& v, const QByteArray& genre)
{
    const QByteArray b = pages::NomLivre(livre);
    QByteArray tete;
    if (pages::LivreUnChapitre(livre)) {
        Ajouter(tete, "<title>%s (%s) (%s)</title>\n</head>\n<body>\n", {b, v, genre});
        Ajouter(tete, "<h1>%s</h1>\n", {b});
    } else {
        Ajouter(tete, "<title>%s %d (%s) (%s)</title>\n</head>\n<body>\n", {b, chapitre, v, genre});
        Ajouter(tete, "<h1>%s %d</h1>\n", {b, chapitre});
    }
    return tete;
}

// The heads of the commentaries' chapters, above the verses: in the
// column layout one row, each head in its commentary's column; nothing
// when none of them shows anything. A commentary that has nothing for the
// chapter but a head that shows nothing says so there.
void EcrireTetes(QByteArray& page, const Commentaire* commentaires, const QByteArray* noms, int n,
                 const QByteArray& filtre, bool interlineaire)
{
    QByteArray tetes[2];
    bool une = false;
    for (int k = 0; k < n; ++k) {
        const Commentaire& c = commentaires[k];
        if (!c.ligne.isEmpty())
            continue;
        const QByteArray tete = c.tete.isEmpty() ? QByteArray() : data::Filtrer(c.tete, filtre);
        tetes[k] = tete.isEmpty() || data::VersetSansTexte(tete) ? c.absence()
                                                                 : data::Equilibrer(SansParagrapheChapitre(tete));
        une = une || !tetes[k].isEmpty();
    }
    if (!une)
        return;
    if (interlineaire) {
        for (int k = 0; k < n; ++k)
            if (!tetes[k].isEmpty())
                ParagrapheEntree(page, noms[k], tetes[k]);
        return;
    }
    page += "<tr><td valign='top'></td>";
    for (int k = 0; k < n; ++k)
        page += "<td valign='top'>" + tetes[k] + "</td>";
    page += "</tr>\n";
}

// A chapter beside `n` (1 or 2) commentaries. A verse that filters to
// nothing has no row and shows no entry. In the column layout an entry's
// cell follows the verse, the last commentary's closing the row; until the
// first commentary has shown an entry, an empty cell keeps its column (on
// every verse, written or not) so that the second commentary's entries
// stay in the third.
bool EcrireChapitreCommentaires(const QString& nomPage, const QByteArray& genre, int version, int livre, int chapitre,
                                const Commentaire* commentaires, const QByteArray* noms, int n,
                                const QByteArray& filtre, bool interlineaire)
{
    const data::ChapitreVersion bible = data::LireChapitreVersion(version, livre, chapitre);
    const QByteArray v = pages::NomVersion(version);
    QByteArray page = pages::DebutPage();
    qint64 taille = qint64(bible.texte.size()) + 64 * bible.nombreVersets() + 4096;
    for (int k = 0; k < n; ++k)
        taille += commentaires[k].texte.size();
    page.reserve(int(qMin<qint64>(taille, INT_MAX / 2)));
    page += TitreChapitre(livre, chapitre, v, genre);
    if (!interlineaire) {
        page += pages::DebutTable;
        if (n == 1)
            page += pages::LigneEnTeteCommentaire(v, noms[0], true);
        else
            Ajouter(page,
                    "<tr><td valign='top' width='33.33%'><h1>%s</h1></td><td valign='top' width='33.33%'><h1>%s</h1>"
                    "</td><td valign='top' width='33.33%'><h1>%s</h1></td></tr>",
                    {v, noms[0], noms[1]});
    }

    // A chapter the version does not hold says so, with no entry beside.
    const QByteArray absence =
        bible.texte.isNull() ? pages::TexteAbsence(version, pages::LieuChapitre(livre, chapitre)) : QByteArray();
    if (!absence.isEmpty()) {
        if (interlineaire)
            ParagrapheVerset(page, v, absence);
        else
            page += "<tr><td valign='top'>" + absence + "</td></tr>\n";
    }

    bool premiereEcrite = false;
    bool lignesMises[2] = {false, false};
    // A chapter that cannot be read shows why, and no entry beside.
    const bool illisible = data::EstLigneIllisible(bible.texte);
    const int versets = bible.nombreVersets();
    if (!illisible && versets > 0)
        EcrireTetes(page, commentaires, noms, n, filtre, interlineaire);
    for (int i = 0; i < versets; ++i) {
        const QByteArray verset = data::FiltrerVSlash(bible.tranche(i), filtre);
        const bool ecrit = !verset.isEmpty();
        if (ecrit) {
            if (interlineaire)
                ParagrapheVerset(page, v, data::Equilibrer(SansParagrapheChapitre(verset)));
            else
                page += "<tr><td valign='top'>" + data::Equilibrer(SansParagrapheChapitre(verset)) + "</td>";
        }
        for (int k = 0; k < n; ++k) {
            const Commentaire& c = commentaires[k];
            const bool derniere = k == n - 1;
            // A commentary's chapter that cannot be read says so beside
            // the first verse written, over the rows of the others.
            const bool ligne = !c.ligne.isEmpty() && !lignesMises[k];
            if (ecrit && !illisible && (ligne || c.aEntree(i + 1))) {
                lignesMises[k] = lignesMises[k] || ligne;
                const QByteArray entree = ligne
                    ? c.ligne
                    : data::Equilibrer(SansParagrapheChapitre(data::Filtrer(c.entree(i + 1), filtre)));
                if (interlineaire)
                    ParagrapheEntree(page, noms[k], entree);
                else
                    CelluleCommentaire(page, c.etendue(i, versets), entree, derniere ? "</td></tr>\n" : "</td>");
                if (k == 0)
                    premiereEcrite = true;
            } else if (!interlineaire && !derniere && !premiereEcrite) {
                page += "<td></td>";
            }
        }
    }
    if (!interlineaire)
        page += "\n</table>";
    page += pages::FinPage;
    return data::EcrireFichier(nomPage, page);
}

} // namespace

namespace data {

bool Afficher1Commentaire(const QByteArray& genre, int version, int commentaire, int livre, int chapitre,
                          const QByteArray& filtre, bool interlineaire, const QString& nomPage)
{
    Commentaire c[1];
    LireCommentaireChapitre(c[0], commentaire, livre, chapitre, true);
    const QByteArray noms[1] = {pages::NomCommentaireOuNotes(commentaire)};
    return EcrireChapitreCommentaires(nomPage, genre, version, livre, chapitre, c, noms, 1, filtre, interlineaire);
}

bool Afficher2Commentaires(int version, int commentaire1, int commentaire2, int livre, int chapitre,
                           const QByteArray& filtre, bool interlineaire, const QString& nomPage)
{
    // Commentary 0 names no module here: it gives no entries and no name.
    Commentaire c[2];
    LireCommentaireChapitre(c[0], commentaire1, livre, chapitre, false);
    LireCommentaireChapitre(c[1], commentaire2, livre, chapitre, false);
    const QByteArray noms[2] = {pages::NomCommentaire(commentaire1), pages::NomCommentaire(commentaire2)};
    return EcrireChapitreCommentaires(nomPage, "2 commentaires", version, livre, chapitre, c, noms, 2, filtre,
                                      interlineaire);
}

bool AfficherLivreCommentaire(int version, int commentaire, int livre, const QByteArray& filtre, bool interlineaire,
                              const QString& nomPage)
{
    const QByteArray v = pages::NomVersion(version);
    const QByteArray nom = pages::NomCommentaireOuNotes(commentaire);
    QByteArray page = pages::DebutPage();
    Ajouter(page, "<title>%s (%s) (livre)</title>\n</head>\n<body>\n", {pages::NomLivre(livre), v});
    if (!interlineaire) {
        page += pages::DebutTable;
        page += pages::LigneEnTeteCommentaire(v, nom, false);
    }

    Commentaire c;
    const int chapitres = NombreChapitres(livre);
    bool lu = false;
    // The chapters whose column would show nothing, where it says so:
    // beside their first verse written, over their rows; a book the
    // commentary has nothing for says it once, over all of them.
    struct Absence {
        int position;
        int chapitre;
        int etendue;
        int ligne;
    };
    QVector<Absence> absences;
    bool livreSansEntree = true;
    int lignes = 0;
    for (int chapitre = 1; chapitre <= chapitres; ++chapitre) {
        const ChapitreVersion bible = LireChapitreVersion(version, livre, chapitre);
        lu = lu || !bible.texte.isNull();
        LireCommentaireChapitre(c, commentaire, livre, chapitre, true, true);
        const int n = bible.nombreVersets();
        bool ligneMise = data::EstLigneIllisible(bible.texte);
        // A chapter the version lacks may hold entries all the same.
        livreSansEntree = livreSansEntree && c.sansEntree;
        bool absenceMise = ligneMise || !c.sansEntree;
        for (int i = 0; i < n; ++i) {
            const QByteArray verset = FiltrerVSlash(bible.tranche(i), filtre);
            QByteArray entree;
            if (!verset.isEmpty() && !c.ligne.isEmpty() && !ligneMise) {
                entree = c.ligne;
                ligneMise = true;
            } else if (!verset.isEmpty() && c.aEntree(i + 1)) {
                entree = pages::SansParagrapheInitial(Filtrer(c.entree(i + 1), filtre));
            }
            const bool absence = !verset.isEmpty() && !absenceMise;
            absenceMise = absenceMise || absence;
            if (interlineaire) {
                if (!verset.isEmpty())
                    ParagrapheVerset(page, v, Equilibrer(pages::SansParagrapheInitial(verset)));
                if (!entree.isEmpty())
                    ParagrapheEntree(page, nom, Equilibrer(entree));
                if (absence)
                    absences.append({page.size(), chapitre, n - i, lignes});
                continue;
            }
            page += "\n<tr><td valign='top'>";
            page += Equilibrer(pages::SansParagrapheInitial(verset));
            page += "</td>";
            if (!entree.isEmpty())
                CelluleCommentaire(page, c.etendue(i, n), Equilibrer(entree), "</td>");
            if (absence)
                absences.append({page.size(), chapitre, n - i, lignes});
            if (!verset.isEmpty())
                page += "</tr>";
            ++lignes;
        }
    }
    if (!absences.isEmpty()) {
        QVector<QPair<int, QByteArray>> ajouts;
        auto ajouter = [&](int position, int etendue, const QByteArray& texte) {
            if (texte.isEmpty())
                return;
            QByteArray ajout;
            if (interlineaire)
                ParagrapheEntree(ajout, nom, texte);
            else
                CelluleCommentaire(ajout, etendue, texte, "</td>");
            ajouts.append({position, ajout});
        };
        // Every chapter was read, from its commentary's container.
        data::Conteneur& conteneur = *c.conteneur;
        if (livreSansEntree) {
            const Absence& a = absences.first();
            ajouter(a.position, lignes - a.ligne,
                    pages::TexteCommentaireAbsentReference(conteneur, commentaire, livre, ""));
        } else {
            for (const Absence& a : absences)
                ajouter(a.position, a.etendue,
                        pages::TexteCommentaireAbsent(conteneur, commentaire, livre, a.chapitre, 0));
        }
        page = Inserer(page, ajouts);
    }
    // A book the version does not hold says so, with no entry beside.
    const QByteArray absence = lu ? QByteArray() : pages::TexteAbsence(version, pages::LieuLivre(livre));
    if (!absence.isEmpty()) {
        if (interlineaire)
            ParagrapheVerset(page, v, absence);
        else
            page += "\n<tr><td valign='top'>" + absence + "</td></tr>";
    }
    if (!interlineaire)
        page += "\n</table>";
    page += pages::FinPage;
    return data::EcrireFichier(nomPage, page);
}

bool AfficherVersetCommentaire(int version, int commentaire, int livre, int chapitre, int verset,
                               const QByteArray& filtre, bool interlineaire, const QString& nomPage)
{
    const QByteArray texte = LireVerset(NomFichierVersion(version), livre, chapitre, verset);
    SuiviIllisibles suivi;
    Conteneur conteneur(commentaire == 0 ? QString() : NomFichierCommentaire(commentaire));
    QByteArray entree = commentaire == 0 ? LireNote(livre, chapitre, verset)
                                         : LireCommentaire(conteneur, livre, chapitre, verset);
    // The verse's chapter that cannot be read out of a damaged commentary.
    if (entree.isNull() && !EstLigneIllisible(texte))
        entree = suivi.LigneCommentaire();
    // A verse the commentary has nothing for says so beside it.
    const QByteArray sansEntree = entree.isNull() && commentaire > 0 && !texte.isNull() && !EstLigneIllisible(texte)
        ? pages::TexteCommentaireAbsent(conteneur, commentaire, livre, chapitre, verset)
        : QByteArray();

    const QByteArray b = pages::NomLivre(livre);
    const QByteArray v = pages::NomVersion(version);
    const QByteArray nom = pages::NomCommentaireOuNotes(commentaire);
    QByteArray page = pages::DebutPage();
    Ajouter(page, "<title>%s %d.%d</title>\n</head>\n<body>\n", {b, chapitre, verset});
    Ajouter(page, "<h1>%s %d.%d</h1>\n", {b, chapitre, verset});
    if (!interlineaire) {
        page += pages::DebutTable;
        page += pages::LigneEnTeteCommentaire(v, nom, true);
    }
    const QByteArray filtre1 = texte.isNull() ? QByteArray() : FiltrerVSlash(texte, filtre);
    // A verse the version does not hold says so, with no entry beside.
    const QByteArray absence =
        texte.isNull() ? pages::TexteAbsence(version, pages::LieuVerset(livre, chapitre, verset)) : QByteArray();
    if (!absence.isEmpty()) {
        if (interlineaire)
            ParagrapheVerset(page, v, absence);
        else
            page += "<tr><td valign='top'>" + absence + "</td></tr>";
    }
    if (!filtre1.isEmpty()) {
        const QByteArray filtre2 = entree.isNull() ? QByteArray() : Filtrer(entree, filtre);
        const QByteArray aCote = entree.isNull() ? sansEntree : Equilibrer(filtre2);
        if (interlineaire) {
            ParagrapheVerset(page, v, Equilibrer(pages::SansParagrapheInitial(filtre1)));
            if (!entree.isNull() || !sansEntree.isEmpty())
                ParagrapheEntree(page, nom, aCote);
        } else {
            page += "<tr><td valign='top'>" + Equilibrer(pages::SansParagrapheInitial(filtre1)) + "</td>";
            if (!entree.isNull() || !sansEntree.isEmpty())
                page += "<td valign='top'>" + aCote + "</td></tr>";
        }
    }
    if (!interlineaire)
        page += "\n</table>";
    page += pages::FinPage;
    return data::EcrireFichier(nomPage, page);
}

bool AfficherPassageCommentaire(int version, int commentaire, int livre, int chapitre1, int verset1, int chapitre2,
                                int verset2, const QByteArray& filtre, bool interlineaire, const QString& nomPage)
{
    const QByteArray passage = LireReference(version, livre, chapitre1, verset1, chapitre2, verset2);
    const QByteArray bible = Filtrer(passage, filtre);
    SuiviIllisibles suivi;
    Conteneur conteneur(commentaire == 0 ? QString() : NomFichierCommentaire(commentaire));
    const QByteArray notes = commentaire == 0 ? LireGammeChapitresNote(livre, chapitre1, chapitre2)
                                              : LireGammeChapitresCommentaire(conteneur, livre, chapitre1, chapitre2);
    const QByteArray entrees = Filtrer(notes, filtre);
    // A commentary that has nothing for the passage says so, and where it
    // has something; a chapter of it that cannot be read says that instead.
    const QByteArray illisible = suivi.LigneCommentaire();
    auto sansEntree = [&] {
        if (commentaire == 0)
            return QByteArray();
        return illisible.isNull()
            ? pages::TexteCommentaireAbsentPassage(conteneur, commentaire, livre, chapitre1, verset1, chapitre2,
                                                   verset2)
            : illisible;
    };

    const QByteArray b = pages::NomLivre(livre);
    const QByteArray v = pages::NomVersion(version);
    QByteArray page = pages::DebutPage();
    QByteArray titre;
    if (chapitre1 == chapitre2 && verset1 == verset2)
        titre = pages::Format("%s %d.%d", {b, chapitre1, verset1});
    else if (chapitre1 == chapitre2)
        titre = pages::Format("%s %d.%d–%d", {b, chapitre1, verset1, verset2});
    else
        titre = pages::Format("%s %d.%d–%d.%d", {b, chapitre1, verset1, chapitre2, verset2});
    Ajouter(page, "<title>%s (%s) (passage)</title>\n</head>\n<body>\n", {titre, v});
    Ajouter(page, "<h1>%s</h1>\n", {titre});
    QByteArray absent = pages::AvisLivreAbsent(version, livre);
    if (absent.isEmpty() && passage.isNull())
        absent = pages::AvisAbsence(version, pages::LieuPassage(livre, chapitre1, verset1, chapitre2, verset2));
    if (!absent.isEmpty()) {
        // No verse to set a commentary beside.
        page += absent;
        page += "</body>\n</html>";
        return data::EcrireFichier(nomPage, page);
    }

    const QByteArray nom = pages::NomCommentaireOuNotes(commentaire);
    if (!interlineaire) {
        page += pages::DebutTable;
        page += pages::LigneEnTeteCommentaire(v, nom, true);
    }
    pages::EcrireLignesPassage(page, bible, entrees, verset1, false, interlineaire ? &v : nullptr, nom, sansEntree);
    if (!interlineaire)
        page += "</table>\n";
    page += "</body>\n</html>";
    return data::EcrireFichier(nomPage, page);
}

} // namespace data

namespace pages {

void EcrireLignesPassage(QByteArray& page, const QByteArray& bible, const QByteArray& commentaire,
                         int premiereEntree, bool celluleVide, const QByteArray* interlineaire,
                         const QByteArray& nomCommentaire, const std::function<QByteArray()>& sansEntree)
{
    // Positions just after each verse marker; text before the first marker
    // belongs to no verse.
    QVector<int> positions;
    for (int p = bible.indexOf("<v/>"); p >= 0; p = bible.indexOf("<v/>", p + 4))
        positions.append(p + 4);
    const int n = positions.size();

    Commentaire c;
    c.texte = commentaire;
    c.indexer();

    // Each verse and the entry beside it; a verse that shows nothing has
    // no entry.
    QVector<QByteArray> versets(n), entrees(n);
    QVector<bool> remplis(n, false);
    int premierRempli = -1;
    bool uneEntree = false;
    for (int k = 0; k < n; ++k) {
        const int debut = positions.at(k);
        const int fin = k + 1 < n ? positions.at(k + 1) : bible.size();
        QByteArray verset = SansParagrapheInitial(bible.mid(debut, fin - debut));
        verset.replace("<v/>", "");
        if (verset.isEmpty())
            continue;
        remplis[k] = true;
        if (premierRempli < 0)
            premierRempli = k;
        // Each verse and entry, cut from one text, is a block of its own
        // in its cell or line.
        versets[k] = data::Equilibrer(verset);
        const long numero = long(premiereEntree) + k;
        if (c.aEntree(numero))
            entrees[k] = c.entree(numero);
        uneEntree = uneEntree || !entrees[k].isEmpty();
    }
    // A column that would show nothing beside the verses says why, beside
    // the first one and over the rows of all.
    const QByteArray absence = !uneEntree && premierRempli >= 0 && sansEntree ? sansEntree() : QByteArray();

    for (int k = 0; k < n; ++k) {
        const QByteArray& verset = versets.at(k);
        const bool rempli = remplis.at(k);
        const bool dit = k == premierRempli && !absence.isEmpty();
        const QByteArray entree = dit ? absence : entrees.at(k);
        if (interlineaire) {
            if (rempli)
                ParagrapheVerset(page, *interlineaire, verset);
            if (!entree.isEmpty())
                ParagrapheEntree(page, nomCommentaire, dit ? entree : data::Equilibrer(entree));
            continue;
        }
        if (rempli || celluleVide)
            page += "<tr>\n<td valign='top' width='50%'>" + verset + "</td>";
        if (!rempli)
            continue;
        if (!entree.isEmpty()) {
            const int etendue = dit ? n - k : c.etendue(k, n, premiereEntree);
            if (etendue == 1)
                page += "<td valign='top' width='50%'>";
            else
                Ajouter(page, "<td valign='top'  width='50%' rowspan='%d'>", {etendue});
            page += dit ? entree : data::Equilibrer(entree);
            page += "</td>";
        }
        page += "</tr>\n";
    }
}

} // namespace pages

#include "pages/pagesreferences.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "model/references.h"
#include "modules/conteneur.h"
#include "modules/filtre.h"
#include "modules/lecteurs.h"
#include "notes/notesreferences.h"
#include "pages/commentaires.h"
#include "pages/lieuxabsents.h"
#include "pages/squelette.h"
#include "runtime/messages.h"

#include <memory>

using pages::Ajouter;

namespace pages {

ReferenceDecoupee DecouperReference(const QByteArray& references)
{
    ReferenceDecoupee r;
    r.livre = NomLivreReference(references);
    r.chapitresVersets = references.mid(r.livre.size());
    return r;
}

QByteArray RegleTiret(const QByteArray& texte)
{
    const int points = texte.count('.');
    if (points != 0 && points != 2)
        return texte;
    QByteArray sortie = texte;
    return sortie.replace("-", "–");
}

} // namespace pages

namespace {

// The parts of a reference list; a designation that names no book says so
// once, as the validation does.
bool PartiesReconnues(const QByteArray& references, QList<data::PartieListe>& parties)
{
    parties = data::PartiesListe(references);
    for (const data::PartieListe& p : parties)
        if (p.livre == 0) {
            outils::Message(QStringLiteral("NOM DE LIVRE INCORRECT !"));
            return false;
        }
    return true;
}

// What the title names after the first book: the parts as written, a part
// with a book of its own under that book's name ("3.16;Romains 5.8").
QByteArray PartiesTitre(const QList<data::PartieListe>& parties)
{
    QByteArray texte;
    for (int i = 0; i < parties.size(); ++i) {
        const data::PartieListe& p = parties[i];
        if (i > 0) {
            texte += ';';
            if (p.livrePropre)
                texte += pages::NomLivre(p.livre) + (p.partie.isEmpty() ? "" : " ");
        }
        texte += p.partie;
    }
    return texte;
}

// The title's reference: at most 32 bytes of the chapter-and-verse part,
// followed by an ellipsis when it is longer.
QByteArray TitreReference(const QList<data::PartieListe>& parties, int version, int genre)
{
    const QByteArray livre = pages::NomLivre(parties.first().livre);
    const QByteArray chapitresVersets = PartiesTitre(parties);
    const QByteArray v = pages::NomVersion(version);
    const QByteArray sorte = genre == 1 ? QByteArray("référence") : QByteArray("titres");
    if (chapitresVersets.isEmpty())
        return pages::Format("<title>%s (%s) (%s)</title>\n", {livre, v, sorte});
    QByteArray montre = chapitresVersets;
    if (montre.size() >= 33)
        montre = pages::Champ(montre, 33) + "…";
    return pages::Format("<title>%s %s (%s) (%s)</title>\n", {livre, pages::TexteHtml(montre), v, sorte});
}

} // namespace

namespace data {

bool AfficherPassage(int version, int livre, int chapitre1, int verset1, int chapitre2, int verset2,
                     const QByteArray& filtre, const QString& nomPage)
{
    const QByteArray texte = LireReference(version, livre, chapitre1, verset1, chapitre2, verset2);
    const QByteArray b = pages::NomLivre(livre);
    const QByteArray v = pages::NomVersion(version);
    QByteArray titre, entete;
    if (chapitre1 == chapitre2 && verset1 == verset2) {
        if (pages::LivreUnChapitre(livre)) {
            titre = pages::Format("%s %d", {b, verset1});
            entete = titre;
        } else {
            titre = pages::Format("%s %d.%d", {b, chapitre1, verset1});
            entete = titre;
        }
    } else if (chapitre1 == chapitre2) {
        if (pages::LivreUnChapitre(livre)) {
            titre = pages::Format("%s %d-%d", {b, verset1, verset2});
            entete = titre;
        } else {
            // The title has an en dash, the heading a hyphen.
            titre = pages::Format("%s %d.%d–%d", {b, chapitre1, verset1, verset2});
            entete = pages::Format("%s %d.%d-%d", {b, chapitre1, verset1, verset2});
        }
    } else {
        titre = pages::Format("%s %d.%d–%d.%d", {b, chapitre1, verset1, chapitre2, verset2});
        entete = titre;
    }
    QByteArray page = pages::DebutPage();
    Ajouter(page, "<title>%s (%s) (passage)</title>\n</head>\n<body>\n", {titre, v});
    Ajouter(page, "<h1>%s</h1>\n", {entete});
    const QByteArray livreAbsent = pages::AvisLivreAbsent(version, livre);
    page += livreAbsent;
    if (!texte.isNull())
        page += FiltrerVSlash(texte, filtre);
    else if (livreAbsent.isEmpty())
        page += pages::AvisAbsence(version, pages::LieuPassage(livre, chapitre1, verset1, chapitre2, verset2));
    page += pages::FinPage;
    return data::EcrireFichier(nomPage, page);
}

bool AfficherReference(int version, const QByteArray& references, const QByteArray& filtre, int genre,
                       const QString& nomPage)
{
    if (!ValiditeReferences(references))
        return false;
    const QList<PartieListe> parties = PartiesListe(references);

    QByteArray page = pages::DebutPage();
    page += TitreReference(parties, version, genre);
    page += "</head>\n<body>\n";
    for (const PartieListe& p : parties)
        LireReference(page, version, p.livre, p.partie, filtre);
    page += pages::FinPage;
    return data::EcrireFichier(nomPage, page);
}

void LireReference(QByteArray& page, int version, int livre, const QByteArray& reference, const QByteArray& filtre)
{
    const QByteArray b = pages::NomLivre(livre);
    const QByteArray absent = pages::AvisLivreAbsent(version, livre);
    if (!absent.isEmpty()) {
        // The part keeps its place, headed as its text would be.
        QByteArray h = pages::RegleTiret(reference);
        if (pages::LivreUnChapitre(livre) && h.startsWith("1."))
            h = h.mid(2);
        if (h.isEmpty())
            Ajouter(page, "<h1>%s</h1>\n", {b});
        else
            Ajouter(page, "<h1>%s %s</h1>\n", {b, pages::TexteHtml(h)});
        page += absent;
        return;
    }
    if (reference.contains('.')) {
        for (const QByteArray& t : PassagesPartie(reference)) {
            const QByteArray texte = LireReference(version, livre, t);
            // A verse the version does not hold keeps its place too.
            const QByteArray absence =
                texte.isNull() ? pages::AvisAbsence(version, pages::LieuReference(livre, t)) : QByteArray();
            if (texte.isNull() && absence.isEmpty())
                continue;
            QByteArray h = pages::RegleTiret(t);
            if (pages::LivreUnChapitre(livre) && h.startsWith("1."))
                h = h.mid(2);
            Ajouter(page, "<h1>%s %s</h1>", {b, pages::TexteHtml(h)});
            page += texte.isNull() ? absence : Equilibrer(FiltrerVSlash(texte, filtre));
        }
        return;
    }
    // A part held without text (empty chapter files) keeps its heading,
    // without the sentence of a part the version lacks.
    const QByteArray texte = LireReference(version, livre, reference);
    const QByteArray absence =
        texte.isNull() ? pages::AvisAbsence(version, pages::LieuReference(livre, reference)) : QByteArray();
    if (texte.isNull() && absence.isEmpty())
        return;
    if (reference.isEmpty())
        Ajouter(page, "<h1>%s</h1>\n", {b});
    else
        Ajouter(page, "<h1>%s %s</h1>\n", {b, pages::TexteHtml(QByteArray(reference).replace("-", "–"))});
    page += texte.isNull() ? absence : Equilibrer(FiltrerVSlash(texte, filtre));
}

bool AfficherReferenceCommentaire(int version, int commentaire, const QByteArray& references,
                                  const QByteArray& filtre, bool interlineaire, int genre, const QString& nomPage)
{
    // Every caller asks for the column layout; the table serves both.
    Q_UNUSED(interlineaire)
    QList<PartieListe> parties;
    if (!PartiesReconnues(references, parties))
        return false;
    const QByteArray v = pages::NomVersion(version);
    const QByteArray nom = pages::NomCommentaireOuNotes(commentaire);
    // The commentary's container, opened once for all the parts, at the
    // first that has text to set it beside.
    std::unique_ptr<Conteneur> conteneur;

    QByteArray page = pages::DebutPage();
    page += TitreReference(parties, version, genre);
    page += "</head>\n<body>\n";
    for (const PartieListe& p : parties) {
        const QByteArray b = pages::NomLivre(p.livre);
        const int livre = p.livre;
        const QByteArray& partie = p.partie;
        if (partie.isEmpty())
            Ajouter(page, "<h1>%s</h1>\n", {b});
        else
            Ajouter(page, "<h1>%s %s</h1>\n", {b, pages::TexteHtml(partie)});
        QByteArray absent = pages::AvisLivreAbsent(version, livre);
        if (!absent.isEmpty()) {
            // No verse to set a commentary beside.
            page += absent;
            continue;
        }
        // A part that lists verses ("8.3,5") is read item by item, as the
        // reference page reads it: read whole, it would stop at the comma
        // and show verse 3 alone under a heading that names verse 5 too.
        const QList<QByteArray> morceaux = PassagesPartie(partie);
        struct Morceau {
            QByteArray reference, texte, absence;
            int decalage = 0;
        };
        QList<Morceau> lus;
        bool unTexte = false;
        for (const QByteArray& r : morceaux) {
            Morceau m;
            m.reference = r;
            m.texte = LireReferenceOffset(version, livre, r, m.decalage);
            // A part held without text has no sentence, only its heading.
            if (m.texte.isNull())
                m.absence = pages::AvisAbsence(version, pages::LieuReference(livre, r));
            unTexte = unTexte || !m.texte.isEmpty();
            lus << m;
        }
        if (!unTexte) {
            for (const Morceau& m : lus)
                page += m.absence;
            continue;
        }
        page += pages::DebutTable;
        page += pages::LigneEnTeteCommentaire(v, nom, true);
        if (commentaire != 0 && !conteneur)
            conteneur.reset(new Conteneur(NomFichierCommentaire(commentaire)));
        for (const Morceau& m : lus) {
            if (m.texte.isEmpty()) {
                // A verse of the list that the version lacks keeps its place.
                if (!m.absence.isEmpty())
                    page += "<tr><td valign='top' colspan='2'>" + m.absence + "</td></tr>\n";
                continue;
            }
            const QByteArray bible = Filtrer(m.texte, filtre);
            SuiviIllisibles suivi;
            const QByteArray notes = commentaire == 0 ? LireReferenceNote(livre, m.reference)
                                                      : LireReferenceCommentaire(*conteneur, livre, m.reference);
            const QByteArray entrees = notes.isEmpty() ? QByteArray() : Filtrer(notes, filtre);
            // A commentary that has nothing for the part says so, and where
            // it has something; a chapter of it that cannot be read says
            // that instead.
            const QByteArray illisible = suivi.LigneCommentaire();
            auto sansEntree = [&] {
                if (commentaire == 0)
                    return QByteArray();
                return illisible.isNull()
                           ? pages::TexteCommentaireAbsentReference(*conteneur, commentaire, livre, m.reference)
                           : illisible;
            };
            pages::EcrireLignesPassage(page, bible, entrees, m.decalage + 1, true, nullptr, QByteArray(),
                                       sansEntree);
        }
        page += "</table>\n";
    }
    page += "</body>\n</html>";
    return data::EcrireFichier(nomPage, page);
}

} // namespace data

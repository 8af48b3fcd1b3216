/*
 * Turns a link clicked in a reading page into the window or message it asks for. TraiterLien gets
 * a Decision from lien::Decider and dispatches on its genre to an opener. Most openers first check
 * that the matching factory in Fabriques is set, then hand ouverture::Ouvrir a registry, a
 * function that writes the page or the registry record, and one that builds the window. The
 * factories live in one static set shared by every opener; an opener whose factory is unset
 * returns without opening anything or saying anything.
 */
#include "windows/reading/traiterlien.h"

#include "desktop/enregistrements.h"
#include "desktop/ui/principale.h"
#include "library/catalogue_livres.h"
#include "library/pages_livre.h"
#include "model/catalogues.h"
#include "modules/lecteurs.h"
#include "modules/pagesmodules.h"
#include "pages/pagesentrees.h"
#include "pages/pagesreferences.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "search/recherche.h"
#include "tools/ui/cadre.h"
#include "windows/reading/core/liens.h"
#include "windows/reading/dialcommentaires.h"
#include "windows/reading/ouverture.h"
#include "windows/reference/core/enplace.h"
#include "windows/reference/fenwebimprimer.h"

#include <QWidget>

namespace lien {

FabriquesFenetres& Fabriques()
{
    // Built on first use and shared by all callers; a factory left empty makes its opener return
    // without a window.
    static FabriquesFenetres fabriques;
    return fabriques;
}

void OuvrirAdresseWeb(const QUrl& url)
{
    auto& f = Fabriques();
    if (!f.web)
        return;
    // The first function records the address in the web registry; the second builds the window for
    // the full url, with the global num_fenetre.
    ouverture::Ouvrir(
        bureau::RegistreWeb,
        [&](const QString&) {
            QByteArray adresse = url.toString().toUtf8();
            // Only the recorded address is cut to 255 bytes of UTF-8; the window gets the url
            // whole.
            if (adresse.size() > 255)
                adresse.truncate(255);
            bureau::EcrireWeb(QString::fromUtf8(adresse), num_fenetre);
            return true;
        },
        [&](const QString&) { return f.web(url, num_fenetre); });
}

namespace {

void OuvrirWeb(const Decision& d)
{
    OuvrirAdresseWeb(d.url);
}

void OuvrirGlossaire(const Decision& d)
{
    auto& f = Fabriques();
    if (!f.glossaire)
        return;
    // SansPage: no page is written; the glossary window is built from the decision's type, module
    // and text.
    ouverture::Ouvrir(bureau::RegistreGlossaireNavigation, ouverture::SansPage,
                    [&](const QString&) { return f.glossaire(num_fenetre, d.type, d.module, d.texte); });
}

void OuvrirRecherche(const Decision& d)
{
    auto& f = Fabriques();
    // Without its window the search is not run.
    if (!f.recherche)
        return;
    // The search runs before any window opens, so its hits (mots, refs) are ready for the factory;
    // the record keeps the word and its lower-case form.
    const QString mot = QString::fromUtf8(d.texte);
    QStringList mots, refs;
    // No hit: nothing opens, and the search has said nothing.
    if (!find::Rechercher(d.module, mot, 1, 1, mots, refs))
        return;
    ouverture::Ouvrir(
        bureau::RegistreRecherche,
        [&](const QString&) {
            bureau::EcrireRecherche(mot, d.module, 1, mot.toLower(), 1, 1, num_fenetre);
            return true;
        },
        [&](const QString&) { return f.recherche(d.module, mots, refs, 1); });
}

void OuvrirVerset(const Decision& d)
{
    // Indexed by commentary number from 1, with index 0 left false; a commentary counts only when
    // it is available at all and also for this verse.
    bool disponibles[30] = {};
    for (int c = 1; c <= data::NombreCommentairesCatalogue; ++c)
        disponibles[c] = data::CommentaireDisponible(c)
            && data::CommentaireDisponible(c, d.livre, d.chapitre, d.verset);
    // The dialog opens centred on the main window.
    outils::ui::OuvrirCentre(new DialCommentaires(d.module, d.livre, d.chapitre, d.verset, disponibles),
                             bureau::FenetrePrincipale());
}

QWidget* CreerNavigation(const QString& page)
{
    // Reached only from openers that have checked the navigation factory; the page path lies
    // directly in resDir.
    return Fabriques().navigation(resDir + QLatin1Char('/') + page, num_fenetre);
}

void OuvrirDictionnaire(const Decision& d)
{
    if (!Fabriques().navigation)
        return;
    // A non-empty text means the entry cannot be found: it is shown and nothing opens.
    const QString introuvable = navigation::DictionnaireIntrouvable(d.module, d.code, d.entree);
    if (!introuvable.isEmpty()) {
        outils::Message(introuvable);
        return;
    }
    ouverture::Ouvrir(
        bureau::NombreRegistres,
        [&](const QString& page) {
            data::AfficherDictionnaire(d.module, d.sousDossier, d.entree, page);
            return true;
        },
        &CreerNavigation);
}

void OuvrirIndexDictionnaire(int dictionnaire)
{
    if (!Fabriques().navigation)
        return;
    // OuvrirIndex writes the index page and its record, then builds the window through
    // CreerNavigation.
    ouverture::OuvrirIndex(&data::AfficherIndexDictionnaire, &bureau::EcrireIndexDictionnaire, dictionnaire,
                         &CreerNavigation);
}

void OuvrirPageBook(int livre, int page)
{
    // A full book registry opens nothing, and says nothing.
    const int emplacement = bureau::PremierEmplacementLibre(bureau::RegistreBook);
    // Stored before the check, so num_fen_book holds the negative slot when the registry is full.
    num_fen_book = emplacement;
    if (emplacement < 0)
        return;
    // The window is built only once a free slot is known and is installed in that slot; each
    // caller checks the book factory first.
    ouverture::Installer(bureau::RegistreBook, emplacement, Fabriques().book(livre, page, num_fenetre));
}

void OuvrirBook(int livre)
{
    if (!Fabriques().book)
        return;
    if (!BookInstalle(livre))
        return;
    OuvrirPageBook(livre, 0);
}

// A page of a library book named by its code, from a page that is not
// that book's (a dictionary's article, a glossary entry): the book opens in
// a window of its own at that page (at its index page past its last), as
// the book window opens another book; or it is said why not.
void OuvrirPageLivre(const Decision& d)
{
    if (!Fabriques().book)
        return;
    bibliotheque::LienPage lien;
    lien.pageLivre = true;
    lien.livre = d.module;
    lien.code = d.code;
    lien.page = d.page;
    const QString introuvable = bibliotheque::LivreIntrouvable(lien);
    if (!introuvable.isEmpty()) {
        outils::Message(introuvable);
        return;
    }
    const int pages = bibliotheque::NombrePagesBook(d.module);
    // A page outside 0..pages falls back to 0: with 40 pages, page 41 or -1 opens page 0.
    OuvrirPageBook(d.module, d.page >= 0 && d.page <= pages ? d.page : 0);
}

} // namespace

QWidget* OuvrirReference(int version, const QByteArray& references, const QByteArray& filtre, int notes)
{
    auto& f = Fabriques();
    if (!f.reference)
        return nullptr;
    // Returns the window Ouvrir gives, or nullptr without a factory; the first function returns
    // what AfficherReference gives.
    return ouverture::Ouvrir(
        bureau::RegistreReference,
        [&](const QString& page) { return data::AfficherReference(version, references, filtre, 1, page); },
        [&](const QString& page) { return f.reference(version, references, filtre, 1, notes, page); });
}

QWidget* OuvrirEntreeCommentaire(int commentaire, const QByteArray& reference)
{
    auto& f = Fabriques();
    if (!f.commentaire)
        return nullptr;
    // The window shows what its combo shows, whose first item stands for a
    // commentary that is not installed.
    if (const int installe = data::CommentaireInstalle(commentaire))
        commentaire = installe;
    // The page comes before the slot; it stays in resDir when none is free.
    // An entry of a damaged commentary is said on the window's line too.
    data::SuiviIllisibles suivi;
    // The tracker exists before the page is written and is handed, with the window, to
    // DireIllisibles.
    data::AfficherCommentaire(commentaire, reference, ouverture::PageSuivante());
    QWidget* fenetre = ouverture::Ouvrir(bureau::RegistreCommentaire, ouverture::SansPage, [&](const QString& page) {
        return f.commentaire(page, num_fenetre, commentaire, reference);
    });
    ouverture::DireIllisibles(fenetre, suivi);
    return fenetre;
}

bool BookInstalle(int livre)
{
    // A missing book comes with a message box and false; an available one returns true silently.
    if (data::BookDisponible(livre))
        return true;
    outils::Message(QStringLiteral("Ce livre n'est pas disponible !"));
    return false;
}

} // namespace lien

bool TraiterLien(const QUrl& url, const QByteArray& filtre)
{
    using lien::Genre;
    const lien::Decision d = lien::Decider(url, filtre);
    // false only for a link of no genre handled here; every other link counts as handled and
    // returns true, even when nothing opens.
    if (d.genre == Genre::Aucun)
        return false;
    // An invalid link with an empty message is dropped silently.
    if (!d.valide) {
        if (!d.message.isEmpty())
            outils::Message(d.message);
        return true;
    }
    switch (d.genre) {
    case Genre::Web: lien::OuvrirWeb(d); break;
    case Genre::Reference: lien::OuvrirReference(d.module, d.texte, d.filtre, d.notes); break;
    case Genre::GlossaireVersion:
    case Genre::GlossaireCommentaire:
    case Genre::GlossaireLivre: lien::OuvrirGlossaire(d); break;
    case Genre::Recherche: lien::OuvrirRecherche(d); break;
    case Genre::Verset: lien::OuvrirVerset(d); break;
    case Genre::EntreeCommentaire: lien::OuvrirEntreeCommentaire(d.module, d.texte); break;
    case Genre::EntreeDictionnaire: lien::OuvrirDictionnaire(d); break;
    // Version and commentary indexes go through functions outside the lien namespace.
    case Genre::IndexVersion: OuvrirIndexVersion(d.module); break;
    case Genre::IndexCommentaire: OuvrirIndexCommentaire(d.module); break;
    case Genre::IndexDictionnaire: lien::OuvrirIndexDictionnaire(d.module); break;
    case Genre::Book: lien::OuvrirBook(d.module); break;
    case Genre::PageLivre: lien::OuvrirPageLivre(d); break;
    case Genre::Aucun: break;
    }
    return true;
}

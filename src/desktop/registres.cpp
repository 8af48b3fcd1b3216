/*
 * Defines the 23 slot arrays and their counters, and ties each array and counter to its class name
 * in a descriptor table indexed by Registre. Everything else reaches the windows through that
 * table. The slot finders scan it for a free slot. InitialiserFenetres empties every slot. The
 * three refresh walks pass over the registries they list and call one FenetreInscrite method on
 * each window they find.
 */
#include "desktop/registres.h"

#include "desktop/enregistrements.h"
#include "runtime/messages.h"

using bureau::Emplacement;
using bureau::NombreEmplacements;

// A default-constructed QPointer is null, so every slot starts free before InitialiserFenetres is
// called.
Emplacement fen_reference[NombreEmplacements];
Emplacement fen_passage[NombreEmplacements];
Emplacement fen_chapitre[NombreEmplacements];
Emplacement fen_livre[NombreEmplacements];
Emplacement fen_verset[NombreEmplacements];
Emplacement fen_2versions[NombreEmplacements];
Emplacement fen_3versions[NombreEmplacements];
Emplacement fen_4versions[NombreEmplacements];
Emplacement fen_1commentaire[NombreEmplacements];
Emplacement fen_2commentaires[NombreEmplacements];
Emplacement fen_bible1an[NombreEmplacements];
Emplacement fen_promesse[NombreEmplacements];
Emplacement fen_recherche[NombreEmplacements];
Emplacement fen_groupe[NombreEmplacements];
Emplacement fen_dictionnaire[NombreEmplacements];
Emplacement fen_commentaire[NombreEmplacements];
Emplacement fen_note_html[NombreEmplacements];
Emplacement fen_note_html_navigation[NombreEmplacements];
Emplacement fen_glossaire_navigation[NombreEmplacements];
Emplacement fen_concordance[NombreEmplacements];
Emplacement fen_web[NombreEmplacements];
Emplacement fen_titres[NombreEmplacements];
Emplacement fen_book[NombreEmplacements];

// Nothing in this file writes these counters; the descriptor table keeps their addresses so that
// code reaching a registry through Descripteur can set its counter.
int num_fen_reference = 0, num_fen_passage = 0, num_fen_chapitre = 0, num_fen_livre = 0,
    num_fen_verset = 0, num_fen_2versions = 0, num_fen_3versions = 0, num_fen_4versions = 0,
    num_fen_1commentaire = 0, num_fen_2commentaires = 0, num_fen_bible1an = 0,
    num_fen_promesse = 0, num_fen_recherche = 0, num_fen_groupe = 0,
    num_fen_dictionnaire = 0, num_fen_commentaire = 0, num_fen_note_html = 0,
    num_fen_note_html_navigation = 0, num_fen_glossaire_navigation = 0,
    num_fen_concordance = 0, num_fen_web = 0, num_fen_titres = 0, num_fen_book = 0;

namespace bureau {

namespace {

// Rows are indexed by Registre value, so they must stay in the enum's order; a row moved would
// hand one registry another's slots and class name.
const DescripteurRegistre descripteurs[NombreRegistres] = {
    {"FenReference", fen_reference, &num_fen_reference},
    {"FenPassage", fen_passage, &num_fen_passage},
    {"FenChapitre", fen_chapitre, &num_fen_chapitre},
    {"FenLivre", fen_livre, &num_fen_livre},
    {"FenVerset", fen_verset, &num_fen_verset},
    {"Fen2Versions", fen_2versions, &num_fen_2versions},
    {"Fen3Versions", fen_3versions, &num_fen_3versions},
    {"Fen4Versions", fen_4versions, &num_fen_4versions},
    {"Fen1Commentaire", fen_1commentaire, &num_fen_1commentaire},
    {"Fen2Commentaires", fen_2commentaires, &num_fen_2commentaires},
    {"FenBibleUnAn", fen_bible1an, &num_fen_bible1an},
    {"FenPromesse", fen_promesse, &num_fen_promesse},
    {"FenRecherche", fen_recherche, &num_fen_recherche},
    {"FenGroupes", fen_groupe, &num_fen_groupe},
    {"FenDictionnaire", fen_dictionnaire, &num_fen_dictionnaire},
    {"FenCommentaire", fen_commentaire, &num_fen_commentaire},
    {"FenNoteHTML", fen_note_html, &num_fen_note_html},
    {"FenNoteHTMLNavigation", fen_note_html_navigation, &num_fen_note_html_navigation},
    {"FenGlossaireNavigation", fen_glossaire_navigation, &num_fen_glossaire_navigation},
    {"FenConcordance", fen_concordance, &num_fen_concordance},
    {"FenWeb", fen_web, &num_fen_web},
    {"FenTitres", fen_titres, &num_fen_titres},
    {"FenBook", fen_book, &num_fen_book},
};

// Which registries each refresh walks, in the order of its walk.
const Registre pourStyle[] = {
    RegistreReference, RegistrePassage, RegistreLivre, RegistreChapitre, RegistreVerset,
    Registre2Versions, Registre3Versions, Registre4Versions, Registre1Commentaire,
    Registre2Commentaires, RegistreBibleUnAn, RegistrePromesse, RegistreRecherche,
    RegistreTitres, RegistreGroupe, RegistreDictionnaire, RegistreCommentaire,
    RegistreNoteHTML, RegistreNoteHTMLNavigation, RegistreGlossaireNavigation,
    RegistreConcordance, RegistreBook,
};
// Unlike pourStyle, this walk includes RegistreWeb and leaves out the note navigation, glossary
// navigation and concordance registries.
const Registre pourPolice[] = {
    RegistreReference, RegistrePassage, RegistreLivre, RegistreChapitre, RegistreVerset,
    Registre2Versions, Registre3Versions, Registre4Versions, Registre1Commentaire,
    Registre2Commentaires, RegistreBibleUnAn, RegistrePromesse, RegistreRecherche,
    RegistreGroupe, RegistreDictionnaire, RegistreCommentaire, RegistreNoteHTML,
    RegistreWeb, RegistreTitres, RegistreBook,
};
// Only the first fourteen registries of pourStyle's list, ending with RegistreTitres;
// dictionaries, commentaries, HTML notes and books are not walked.
const Registre pourNotes[] = {
    RegistreReference, RegistrePassage, RegistreLivre, RegistreChapitre, RegistreVerset,
    Registre2Versions, Registre3Versions, Registre4Versions, Registre1Commentaire,
    Registre2Commentaires, RegistreBibleUnAn, RegistrePromesse, RegistreRecherche,
    RegistreTitres,
};

// Slot by slot: the windows of slot 0 of every walked registry come before
// those of slot 1.
template <size_t N>
void Parcourir(const Registre (&registres)[N], void (FenetreInscrite::*operation)())
{
    // Every walk visits all 1024 slots of each listed registry, empty or not; with registries A
    // and B the order is A[0], B[0], A[1], B[1], and so on.
    for (int i = 0; i < NombreEmplacements; ++i) {
        for (Registre r : registres) {
            // data() is null for a freed slot, and dynamic_cast of null yields null, so freed
            // slots and objects that do not implement FenetreInscrite are both passed over; the
            // cross-cast needs the concrete class to derive from both QObject and FenetreInscrite.
            if (auto* fenetre = dynamic_cast<FenetreInscrite*>(descripteurs[r].fenetres[i].data()))
                (fenetre->*operation)();
        }
    }
}

} // namespace

const DescripteurRegistre& Descripteur(Registre registre)
{
    // There is no bounds check: registre must be below NombreRegistres.
    return descripteurs[registre];
}

int PremierEmplacementLibre(Registre registre)
{
    // The scan returns the lowest free slot, so freed slots are reused: with slots 0, 1 and 3
    // taken and 2 freed, the result is 2.
    const Emplacement* fenetres = descripteurs[registre].fenetres;
    for (int i = 0; i < NombreEmplacements; ++i) {
        if (fenetres[i].isNull())
            return i;
    }
    // Reached only when all 1024 slots hold a live window.
    return -1;
}

int NombreFenetres(Registre registre)
{
    int n = 0;
    // A window destroyed by other means has already nulled its QPointer, so it is not counted.
    for (int i = 0; i < NombreEmplacements; ++i)
        n += descripteurs[registre].fenetres[i].isNull() ? 0 : 1;
    return n;
}

// Each finder only names its registry; the result is the same as PremierEmplacementLibre, -1
// included.
int NumeroFenetreReference() { return PremierEmplacementLibre(RegistreReference); }
int NumeroFenetrePassage() { return PremierEmplacementLibre(RegistrePassage); }
int NumeroFenetreChapitre() { return PremierEmplacementLibre(RegistreChapitre); }
int NumeroFenetreLivre() { return PremierEmplacementLibre(RegistreLivre); }
int NumeroFenetreVerset() { return PremierEmplacementLibre(RegistreVerset); }
int NumeroFenetre2Versions() { return PremierEmplacementLibre(Registre2Versions); }
int NumeroFenetre3Versions() { return PremierEmplacementLibre(Registre3Versions); }
int NumeroFenetre4Versions() { return PremierEmplacementLibre(Registre4Versions); }
int NumeroFenetre1Commentaire() { return PremierEmplacementLibre(Registre1Commentaire); }
int NumeroFenetre2Commentaires() { return PremierEmplacementLibre(Registre2Commentaires); }
int NumeroFenetreBibleUnAn() { return PremierEmplacementLibre(RegistreBibleUnAn); }
int NumeroFenetrePromesse() { return PremierEmplacementLibre(RegistrePromesse); }
int NumeroFenetreRecherche() { return PremierEmplacementLibre(RegistreRecherche); }
int NumeroFenetreGroupe() { return PremierEmplacementLibre(RegistreGroupe); }
int NumeroFenetreDictionnaire() { return PremierEmplacementLibre(RegistreDictionnaire); }
int NumeroFenetreCommentaire() { return PremierEmplacementLibre(RegistreCommentaire); }
int NumeroFenetreNoteHTML() { return PremierEmplacementLibre(RegistreNoteHTML); }
int NumeroFenetreNoteHTMLNavigation() { return PremierEmplacementLibre(RegistreNoteHTMLNavigation); }
int NumeroFenetreGlossaireNavigation() { return PremierEmplacementLibre(RegistreGlossaireNavigation); }
int NumeroFenetreConcordance() { return PremierEmplacementLibre(RegistreConcordance); }
int NumeroFenetreWeb() { return PremierEmplacementLibre(RegistreWeb); }
int NumeroFenetreTitres() { return PremierEmplacementLibre(RegistreTitres); }
int NumeroFenetreBook() { return PremierEmplacementLibre(RegistreBook); }

void InitialiserFenetres()
{
    // The table is const but its fenetres pointers are not, so the slots can be written; assigning
    // nullptr only drops the QPointer and does not delete the window.
    for (const DescripteurRegistre& d : descripteurs) {
        for (int i = 0; i < NombreEmplacements; ++i)
            d.fenetres[i] = nullptr;
    }
    // Runs after the slots are emptied, so no registry still refers to a window whose pending
    // record is dropped here.
    OublierEnregistrementsEnAttente();
}

void MessageDepassement()
{
    outils::Message(QStringLiteral("DÉPASSEMENT NOMBRE DE FENÊTRES !"));
}

void UpdateWindows()
{
    // pourStyle has no RegistreWeb, so internet windows do not recompose their page.
    Parcourir(pourStyle, &FenetreInscrite::AfficherPage);
}

void UpdatePolices()
{
    Parcourir(pourPolice, &FenetreInscrite::UpdatePolice);
}

void UpdateWindowsNotes()
{
    // Same operation as UpdateWindows, over the narrower pourNotes list.
    Parcourir(pourNotes, &FenetreInscrite::AfficherPage);
}

} // namespace bureau

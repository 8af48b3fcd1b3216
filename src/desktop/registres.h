#pragma once
// The registries of the open reading windows: one per registered window
// class, 1024 slots each, a null slot being free. An opener takes the first
// free slot with the class's slot finder and stores it in num_fen_<kind>
// before it creates the window; the window copies that number as its own
// slot, and its normal close empties the slot. The window number
// num_fenetre (runtime/globals.h) is separate: it names the page and record
// files and only grows.
//
// Slots hold QPointer<QObject>: the core never sees the window classes, and
// a window destroyed by other means leaves a free slot, not a dangling one.
//
// The refresh walks (bureau::UpdateWindows and its two siblings) reach the
// windows through FenetreInscrite, which the reading frame implements; a
// registered object that does not implement it is passed over.

#include <QObject>
#include <QPointer>

namespace bureau {

constexpr int NombreEmplacements = 1024;

// The 23 registries, in the order in which they are declared and emptied.
enum Registre {
    RegistreReference, RegistrePassage, RegistreChapitre, RegistreLivre, RegistreVerset,
    Registre2Versions, Registre3Versions, Registre4Versions,
    Registre1Commentaire, Registre2Commentaires, RegistreBibleUnAn, RegistrePromesse,
    RegistreRecherche, RegistreGroupe, RegistreDictionnaire, RegistreCommentaire,
    RegistreNoteHTML, RegistreNoteHTMLNavigation, RegistreGlossaireNavigation,
    RegistreConcordance, RegistreWeb, RegistreTitres, RegistreBook,
    NombreRegistres
};

using Emplacement = QPointer<QObject>;

struct DescripteurRegistre {
    const char* classe;        // "FenChapitre"
    Emplacement* fenetres;     // fen_chapitre
    int* numero;               // &num_fen_chapitre
};
const DescripteurRegistre& Descripteur(Registre registre);

// First free slot 0..1023 of a registry, or -1 when all are taken.
int PremierEmplacementLibre(Registre registre);
// Number of windows a registry holds.
int NombreFenetres(Registre registre);

int NumeroFenetreReference();
int NumeroFenetrePassage();
int NumeroFenetreChapitre();
int NumeroFenetreLivre();
int NumeroFenetreVerset();
int NumeroFenetre2Versions();
int NumeroFenetre3Versions();
int NumeroFenetre4Versions();
int NumeroFenetre1Commentaire();
int NumeroFenetre2Commentaires();
int NumeroFenetreBibleUnAn();
int NumeroFenetrePromesse();
int NumeroFenetreRecherche();
int NumeroFenetreGroupe();
int NumeroFenetreDictionnaire();
int NumeroFenetreCommentaire();
int NumeroFenetreNoteHTML();
int NumeroFenetreNoteHTMLNavigation();
int NumeroFenetreGlossaireNavigation();
int NumeroFenetreConcordance();
int NumeroFenetreWeb();
int NumeroFenetreTitres();
int NumeroFenetreBook();

// Empties every slot of the 23 registries and forgets the records held in
// memory for windows whose record file could not be written;
// num_fen_<kind> and num_fenetre are left as they are.
void InitialiserFenetres();

// The information box of an opener whose registry is full.
void MessageDepassement();

// What the refresh walks ask of every registered window.
class FenetreInscrite
{
public:
    virtual ~FenetreInscrite() = default;
    // Recomposes and reloads the window's page.
    virtual void AfficherPage() = 0;
    // Applies the interface font again to the window's controls.
    virtual void UpdatePolice() = 0;
};

// After a change of theme, font or size: every registered window but the
// internet windows recomposes its page.
void UpdateWindows();
// After a change of font or size: the interface font goes again to the
// controls of every window whose class has them.
void UpdatePolices();
// After a note or a mark changed: the windows whose pages can carry notes
// or marks recompose their page.
void UpdateWindowsNotes();

} // namespace bureau

extern bureau::Emplacement fen_reference[bureau::NombreEmplacements];
extern bureau::Emplacement fen_passage[bureau::NombreEmplacements];
extern bureau::Emplacement fen_chapitre[bureau::NombreEmplacements];
extern bureau::Emplacement fen_livre[bureau::NombreEmplacements];
extern bureau::Emplacement fen_verset[bureau::NombreEmplacements];
extern bureau::Emplacement fen_2versions[bureau::NombreEmplacements];
extern bureau::Emplacement fen_3versions[bureau::NombreEmplacements];
extern bureau::Emplacement fen_4versions[bureau::NombreEmplacements];
extern bureau::Emplacement fen_1commentaire[bureau::NombreEmplacements];
extern bureau::Emplacement fen_2commentaires[bureau::NombreEmplacements];
extern bureau::Emplacement fen_bible1an[bureau::NombreEmplacements];
extern bureau::Emplacement fen_promesse[bureau::NombreEmplacements];
extern bureau::Emplacement fen_recherche[bureau::NombreEmplacements];
extern bureau::Emplacement fen_groupe[bureau::NombreEmplacements];
extern bureau::Emplacement fen_dictionnaire[bureau::NombreEmplacements];
extern bureau::Emplacement fen_commentaire[bureau::NombreEmplacements];
extern bureau::Emplacement fen_note_html[bureau::NombreEmplacements];
extern bureau::Emplacement fen_note_html_navigation[bureau::NombreEmplacements];
extern bureau::Emplacement fen_glossaire_navigation[bureau::NombreEmplacements];
extern bureau::Emplacement fen_concordance[bureau::NombreEmplacements];
extern bureau::Emplacement fen_web[bureau::NombreEmplacements];
extern bureau::Emplacement fen_titres[bureau::NombreEmplacements];
extern bureau::Emplacement fen_book[bureau::NombreEmplacements];

extern int num_fen_reference, num_fen_passage, num_fen_chapitre, num_fen_livre,
    num_fen_verset, num_fen_2versions, num_fen_3versions, num_fen_4versions,
    num_fen_1commentaire, num_fen_2commentaires, num_fen_bible1an, num_fen_promesse,
    num_fen_recherche, num_fen_groupe, num_fen_dictionnaire, num_fen_commentaire,
    num_fen_note_html, num_fen_note_html_navigation, num_fen_glossaire_navigation,
    num_fen_concordance, num_fen_web, num_fen_titres, num_fen_book;

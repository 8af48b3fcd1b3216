// The list of window kinds: one line each. A kind's registration lives in
// the kind's own file (see the guide in windows/reading/fenlecture.h).

#include "desktop/ui/fenetres.h"

#define GENRES_FENETRES(G) \
    G(Chapitre)            \
    G(Livre)               \
    G(Verset)              \
    G(WebImprimer)         \
    G(DeuxVersions)        \
    G(TroisVersions)       \
    G(QuatreVersions)      \
    G(UnCommentaire)       \
    G(DeuxCommentaires)    \
    G(Reference)           \
    G(Passage)             \
    G(Titres)              \
    G(Sommaire)            \
    G(Book)                \
    G(BibleUnAn)           \
    G(Promesse)            \
    G(Recherche)           \
    G(Groupes)             \
    G(Concordance)         \
    G(Navigation)          \
    G(GlossaireNavigation) \
    G(Dictionnaire)        \
    G(Commentaire)         \
    G(Web)                 \
    G(Note)                \
    G(NoteHTML)            \
    G(NoteHTMLNavigation)  \
    G(Adresses)            \
    G(CarnetNotes)         \
    /* end of the list */

#define DECLARER(nom) bureau::InscriptionFenetre Inscription##nom();
GENRES_FENETRES(DECLARER)
#undef DECLARER

namespace bureau {

const QVector<InscriptionFenetre>& InscriptionsFenetres()
{
#define LISTER(nom) Inscription##nom(),
    static const QVector<InscriptionFenetre> genres = {GENRES_FENETRES(LISTER)};
#undef LISTER
    return genres;
}

} // namespace bureau

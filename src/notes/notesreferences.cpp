/*
 * Reads the chapter's notes file through LireChapitreNote and hands it to the shared entry
 * readers, so that notes take the same paths as a commentary: one chapter's tables, one verse, a
 * range, a whole book or a reference part.
 */
#include "notes/notesreferences.h"

#include "notes/lecteursnotes.h"

namespace data {

long LireNotes(int livre, int chapitre, QByteArray& texte, TableEntrees& debuts, TableEntrees& fins)
{
    // Both tables are reset first, so a chapter without notes keeps no entry of a chapter read
    // before.
    debuts.fill(-1);
    fins.fill(-1);
    texte = LireChapitreNote(livre, chapitre);
    // No notes file: the tables stay at -1 and the highest entry is 0.
    if (texte.isNull())
        return 0;
    return CalculerPointeursCommentaires(texte, debuts, fins);
}

QByteArray LireNote(int livre, int chapitre, int verset)
{
    return EntreeVerset(LireChapitreNote(livre, chapitre), verset);
}

QByteArray LireGammeChapitresNote(int livre, int chapitre1, int chapitre2)
{
    return LireGammeChapitresEntrees(LireChapitreNote, livre, chapitre1, chapitre2);
}

QByteArray LireLivreNote(int livre)
{
    return LireLivreEntrees(LireChapitreNote, livre);
}

QByteArray LireReferenceNote(int livre, const QByteArray& reference)
{
    return LireReferenceEntrees(LireChapitreNote, livre, reference);
}

} // namespace data

#pragma once
// Character references in module text ("l’&Eacute;ternel", "caf&#233;",
// "&eacute" without its ';'): the page shows their characters, so every
// reader of words (the word index, the search, the exact phrase, the
// prefix scan, the highlighting, the library's search, the statistics
// page) reads the character where its reference stands. A reference whose
// characters are word characters or marks of the character classes belongs
// to the word around it, "&Eacute;glise" being one word; one that stands
// for a blank, a sign or any other separator ("&nbsp;", "&rsquo;",
// "&amp;") parts words as that character does; a '&' that begins no
// reference is the text's own, a separator.

#include "search/caracteres.h"

#include <QByteArray>
#include <QString>

namespace find {

// A reference as the readers of words take it: the UTF-16 units of its
// characters and where it ends.
struct ReferenceLue {
    int fin = 0;
    char16_t unites[4] = {};
    int nombre = 0;

    // Whether it belongs to the word around it.
    bool DansMot() const
    {
        for (int k = 0; k < nombre; ++k)
            if (TypeUnite(unites[k]) == Separateur)
                return false;
        return nombre > 0;
    }
};

// The reference that starts at the '&' at `i` of a text of `n` units or
// bytes, as the page reads it; false when that '&' begins none.
bool LireReference(const char* t, int i, int n, ReferenceLue& r);
bool LireReference(const char16_t* t, int i, int n, ReferenceLue& r);

// Where the reference at `i` that belongs to a word ends; -1 when no such
// reference starts there.
template <typename Unite>
int FinReferenceDansMot(const Unite* t, int i, int n, ReferenceLue& r)
{
    if (i >= n || t[i] != Unite('&') || !LireReference(t, i, n, r) || !r.DansMot())
        return -1;
    return r.fin;
}

// The units from `debut` to `fin` of a word's text, its references read as
// their characters, appended to `sortie` (UTF-16, or UTF-8 for a text of
// bytes).
void AjouterLu(const char16_t* t, int debut, int fin, QString& sortie);
void AjouterLu(const char* t, int debut, int fin, QByteArray& sortie);

} // namespace find

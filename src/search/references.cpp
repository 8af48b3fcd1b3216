/*
 * Turns character references in module text into the characters they stand for: Lire takes the
 * codes balisage::LireReference reads in text context and stores them as UTF-16 units, for both
 * byte and UTF-16 text, and AjouterLu copies a span of text, putting each reference it can read as
 * its characters.
 */
#include "search/references.h"

#include "modules/balisage.h"

namespace find {

namespace {

template <typename Unite>
bool Lire(const Unite* t, int i, int n, ReferenceLue& r)
{
    balisage::CodesReference codes;
    const qint64 fin = balisage::LireReference(t, i, n, balisage::Contexte::Texte, codes);
    if (fin < 0)
        return false;
    r.fin = int(fin);
    // The same ReferenceLue is reused across a whole scan in AjouterLu, so the count of units
    // restarts here.
    r.nombre = 0;
    for (int k = 0; k < codes.nombre; ++k) {
        const uint code = codes.code[k];
        // A character past U+FFFF is two units, both separators.
        if (code > 0xFFFF) {
            r.unites[r.nombre++] = QChar::highSurrogate(code);
            r.unites[r.nombre++] = QChar::lowSurrogate(code);
        } else {
            r.unites[r.nombre++] = char16_t(code);
        }
    }
    return true;
}

} // namespace

bool LireReference(const char* t, int i, int n, ReferenceLue& r)
{
    return Lire(t, i, n, r);
}

bool LireReference(const char16_t* t, int i, int n, ReferenceLue& r)
{
    return Lire(t, i, n, r);
}

void AjouterLu(const char16_t* t, int debut, int fin, QString& sortie)
{
    ReferenceLue r;
    int copie = debut;
    for (int i = debut; i < fin; ++i) {
        // A '&' that starts no reference stays in the copied text as it is.
        if (t[i] != u'&' || !LireReference(t, i, fin, r))
            continue;
        sortie.append(reinterpret_cast<const QChar*>(t + copie), i - copie);
        sortie.append(reinterpret_cast<const QChar*>(r.unites), r.nombre);
        copie = r.fin;
        // Scanning resumes at the reference's end: the loop's increment brings i to r.fin.
        i = r.fin - 1;
    }
    sortie.append(reinterpret_cast<const QChar*>(t + copie), fin - copie);
}

void AjouterLu(const char* t, int debut, int fin, QByteArray& sortie)
{
    ReferenceLue r;
    int copie = debut;
    for (int i = debut; i < fin; ++i) {
        if (t[i] != '&' || !LireReference(t, i, fin, r))
            continue;
        sortie.append(t + copie, i - copie);
        // The units are turned to UTF-8 so that the byte output stays UTF-8 throughout.
        sortie += QString::fromRawData(reinterpret_cast<const QChar*>(r.unites), r.nombre).toUtf8();
        copie = r.fin;
        i = r.fin - 1;
    }
    sortie.append(t + copie, fin - copie);
}

} // namespace find

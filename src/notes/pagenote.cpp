/*
 * Builds a verse's note as an HTML page of its own, or as clipboard text, from the text handed
 * over, not from the stored note. Both take the note's UTF-8 bytes only up to a first NUL, so
 * whatever follows one is left out.
 */
#include "notes/pagenote.h"

#include "modules/conteneur.h"
#include "modules/filtre.h"
#include "pages/copie.h"
#include "pages/squelette.h"

namespace note {

namespace {

// The note's bytes up to their first NUL.
QByteArray Octets(const QString& note)
{
    QByteArray octets = note.toUtf8();
    // toUtf8 keeps a NUL as a byte; cutting there makes the page and the clipboard stop where the
    // stored note stops.
    const int nul = octets.indexOf('\0');
    if (nul >= 0)
        octets.truncate(nul);
    return octets;
}

} // namespace

QByteArray PageNoteHTML(int livre, int chapitre, int verset, const QString& note)
{
    QByteArray page = pages::DebutPage();
    pages::Ajouter(page, "<title>%s %d.%d (note HTML)</title>\n", {pages::NomLivre(livre), chapitre, verset});
    page += "</head>\n<body>\n";
    // Every element shown: the note is the user's own text.
    page += data::Filtrer(Octets(note), "111111111");
    page += pages::FinPage;
    return page;
}

bool AfficherNoteHTML(int numero, int livre, int chapitre, int verset, const QString& note)
{
    return data::EcrireFichier(QString::number(numero) + QStringLiteral(".html"),
                               PageNoteHTML(livre, chapitre, verset, note));
}

QByteArray TexteNoteHTML(int livre, int chapitre, int verset, const QString& note)
{
    // An empty note gives a null array, so the header alone is never copied.
    if (note.isEmpty())
        return QByteArray();
    return data::FiltrerTexte(data::EnteteNote(livre, chapitre, verset), Octets(note));
}

} // namespace note

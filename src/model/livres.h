#pragma once
// The fixed model of the 74 books: numbers, codes, French names, accepted
// designations, versification and the global chapter number.
// Pure data with lookups: no state, no files, no messages.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace data {

constexpr int NombreLivres = 74;
constexpr int NombreChapitresBible = 1334;
// The verses of the largest chapter, Psalm 119: notes and marks are kept
// for verses 1 to 176, and the dialogs offer no more.
constexpr int VersetsMax = 176;

// Chapter count of a book; 0 outside 1..74.
int NombreChapitres(int livre);
// Verse count of a chapter; 1 for any pair outside the tables.
int NombreVersets(int livre, int chapitre);
// The 74 French names in book order (element i is book i+1).
QStringList ListeLivresBibliques();
// French name of a book (at most 22 bytes of UTF-8); empty outside 1..74.
QString NomLivre(int livre);
// Book code ("GEN", "1SA", ...); empty outside 1..74.
QString AbbreviationLivre(int livre);
// Book of the accepted designation equal to the whole text; 0 if none.
// Exact comparison: no case or accent folding, no trimming.
int NumeroLivre(const QString& texte);
int NumeroLivre(const QByteArray& texteUtf8);
int NumeroLivre(const char* texteUtf8);  // spares callers an ambiguous literal
// The book whose code ("JHN") stands in the three bytes at `code`; 0 for
// none.
int LivreDuCode(const char* code);
// Book of a designation as a reader types it (blanks already removed): the
// accepted designations and the usual French names and short forms of
// Protestant and Catholic Bibles ("Isaïe", "Is", "Qohélet", "Apoc"), in any
// case, with or without accents; an accepted designation keeps its meaning.
// 0 if none.
int NumeroLivreSaisi(const QString& texte);
// Global chapter number 1..1334; 0 for a book outside 1..74.
int NumeroChapitre(int livre, int chapitre);
// Inverse of NumeroChapitre (see the book model for the values outside).
void NumerosLivreChapitre(int n, int& livre, int& chapitre);
// Chapter file name: book code, "/", chapter on three digits, ".html"
// ("GEN/001.html"); names a chapter's entry in a container and its notes
// and marks files.
QString NomFichierChapitre(int livre, int chapitre);
// The chapter of the book model that a chapter file name names, as
// NomFichierChapitre writes it ("GEN/001.html": book code, '/', chapter on
// three digits, ".html"), in `livre` and `chapitre`; false, and both 0, for
// any other name (another designation of the book, chapter 0 or beyond the
// book's last, another form of the number). Read from the bytes, for every
// name of a container's table.
bool ChapitreDuNomFichier(const QByteArray& nom, int& livre, int& chapitre);

} // namespace data

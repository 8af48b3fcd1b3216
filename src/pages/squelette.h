#pragma once
// The frame every composed page shares: the page skeleton (doctype, head
// with the style-sheet link, title, body) and the small formatting helpers
// the composers build their lines with. Pages are written by the page
// writer data::EcrireFichier (modules/conteneur.h).
//
// A page is built whole in memory and written in one go. The window loads
// it from disk right after the composer returns, so a composer tells its
// caller whether the file now holds the new page: false means the file was
// not (re)written and must not be shown as if it were new.

#include <QByteArray>
#include <QString>

#include <initializer_list>

namespace data {

// "<link rel='stylesheet' type='text/css' href='NAME' />\n" naming the style
// sheet of the current theme, font and size.
QByteArray LinkStyle();

} // namespace data

namespace pages {

// Pieces 1 to 4 of the skeleton: doctype, html, head and the meta line.
extern const char TeteSquelette[];
// Pieces 1 to 5: the above and the style-sheet link line.
QByteArray DebutPage();
// "\n</body>" and "\n</html>": the file ends without a line feed.
extern const char FinPage[];

// One value of a formatted line: bytes for %s, a number for %d.
class Valeur {
public:
    Valeur(const QByteArray& octets) : m_octets(octets) {}
    Valeur(const char* octets) : m_octets(octets) {}
    Valeur(int n) : m_octets(QByteArray::number(n)) {}
    Valeur(long n) : m_octets(QByteArray::number(qint64(n))) {}
    Valeur(long long n) : m_octets(QByteArray::number(qint64(n))) {}
    const QByteArray& octets() const { return m_octets; }

private:
    QByteArray m_octets;
};

// printf for the composers' lines: every "%s" and "%d" takes the next
// value, in order; any other '%' is an ordinary byte (so "width='50%'"
// needs no escape). The line is never cut.
QByteArray Format(const char* format, std::initializer_list<Valeur> valeurs);
// The same, appended to `page`.
void Ajouter(QByteArray& page, const char* format, std::initializer_list<Valeur> valeurs);

// The first `taille` - 1 bytes at most of `texte`, never cutting a UTF-8
// character: what a C field of `taille` bytes holds.
QByteArray Champ(const QByteArray& texte, int taille);

// Display names as the page writers format them: each in a 64-byte field.
QByteArray NomLivre(int livre);
QByteArray NomVersion(int version);
QByteArray NomCommentaire(int commentaire);
// The book's title, or "Notes personnelles" for commentary 0.
QByteArray NomCommentaireOuNotes(int commentaire);

// True for the six books of one chapter, whose titles and headings leave
// the chapter number out.
bool LivreUnChapitre(int livre);

// Text from the user or a file, made safe where it lands in markup:
// element content (& < >) and quoted attribute values (& < > " ').
QByteArray TexteHtml(const QByteArray& texte);
QByteArray AttributHtml(const QByteArray& texte);

// A verse or entry that starts with "<p>" loses those three bytes.
QByteArray SansParagrapheInitial(const QByteArray& texte);

} // namespace pages

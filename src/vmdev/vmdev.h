#pragma once
// Developer driver. Each file of this folder registers its subcommands with
// a static VmdevCommande object:
//
//     static VmdevCommande cmd("books", "vmdev books", &commandeBooks);
//
// A command gets its arguments (after its name) and returns the exit code:
// 0 success, 1 refused input (the program's message on stderr), 2 usage.
// Output is UTF-8, one record a line, tab-separated; use vmdev::out().

#include <QStringList>
#include <QTextStream>

#include <functional>
#include <stdexcept>

using VmdevFonction = int (*)(const QStringList& arguments);

struct VmdevCommande {
    VmdevCommande(const char* nom, const char* usage, VmdevFonction fonction);
};

// A kind of `vmdev page` or `vmdev copy` kept in a file of its own:
//
//     static VmdevGenre plan("page", "plan", "plan YYYY-MM-DD ABBR", &pagePlan);
//
// The function gets the arguments after the kind, options included, and
// returns the exit code as a command does, or vmdev::AutreGenre to leave
// the arguments to the command's own kind of the same name. Its usage
// line joins the command's.
struct VmdevGenre {
    VmdevGenre(const char* commande, const char* genre, const char* usage, VmdevFonction fonction);
};

namespace vmdev {
// Returned by a kind that does not take the arguments it was given.
constexpr int AutreGenre = -1;
// A text stream that writes UTF-8 whatever it is given: QTextStream takes
// a `const char*` or a QByteArray as Latin-1, which would double-encode the
// program's French messages.
class Flux
{
public:
    explicit Flux(FILE* fichier);
    Flux& operator<<(const char* texte);
    Flux& operator<<(const QByteArray& texte);
    template <typename T>
    Flux& operator<<(const T& valeur)
    {
        flux_ << valeur;
        return *this;
    }
    void flush() { flux_.flush(); }

private:
    QTextStream flux_;
};
Flux& out();   // standard output, UTF-8
Flux& err();   // standard error, UTF-8
int usage(const char* nom);  // prints the usage line of a command, returns 2
// The function of a kind registered with VmdevGenre; null when none is.
VmdevFonction Genre(const char* commande, const QString& genre);

// The version whose abbreviation is exactly `abreviation`; 0 when none is
// (unlike the catalog, which answers the default version).
int Version(const QString& abreviation);
// A book given as its number (1 to 74) or as an accepted designation in any
// case; 0 when it names none.
int Livre(const QString& texte);
// What an abbreviation that names no version is refused with, in French
// as the program says it ("Version inconnue : ZZZ"); a book is refused
// with the reference field's data::LivreIncorrect, a version whose
// container is not there with the tools' data::MessageBibleAbsente.
QString VersionInconnue(const QString& abreviation);
// A display filter as the options take it: nine characters 0 or 1.
bool FiltreValide(const QString& filtre);
// A reference as the program's reference fields prepare it before reading
// it: upper case, without blanks.
QByteArray PreparerReference(const QString& texte);
// Has `composer` write a page file of resDir under the name it is given,
// then moves the page to `sortie`; the exit code.
int ComposerPage(const QString& sortie, const std::function<bool(const QString&)>& composer);
// Prints a copy as the clipboard would receive it. A copy that met a
// damaged chapter is refused with the message that names it; an empty one
// with `refus`, what the window says instead (the version does not hold
// the place), or "RIEN À COPIER !" when the window says nothing. The exit
// code.
int ImprimerCopie(const QByteArray& copie, const QString& refus = QString());

// A refused argument: the message goes to stderr, the exit code is 1.
struct Refus : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A malformed command line: usage, exit code 2.
struct Usage {};

// The arguments of a page or copy kind: the words in order, and the options
// anywhere among them: -f FILTER (the display options, "111111111" without;
// a missing or malformed filter is a usage error), -i (interlinear layout),
// -n (headers without version). The readers take the words one after the
// other; a word that names nothing throws Refus, a missing or malformed one
// Usage.
struct Arguments {
    QStringList mots;
    QByteArray filtre = "111111111";
    bool interlineaire = false;
    bool sansVersion = false;
    int suivant = 0;

    explicit Arguments(const QStringList& arguments);
    // Usage unless there are exactly `n` words.
    void attendre(int n) const;
    QString texte() { return mots.value(suivant++); }
    QByteArray octets() { return texte().toUtf8(); }
    int nombre();
    // A version, commentary, dictionary or book; an unknown one is refused.
    int version();
    // A commentary abbreviation, or "notes" for the personal notes (0).
    int commentaire(bool notes);
    int dictionnaire();
    int livre();
};

// Runs a command's work and turns what it throws into the exit code: the
// usage line of `commande` for Usage, the message for Refus.
int Executer(const char* commande, const std::function<int()>& travail);
}

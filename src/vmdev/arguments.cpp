// The argument reader of the page and copy kinds.

#include "vmdev/vmdev.h"

#include "model/catalogues.h"
#include "model/references.h"

namespace vmdev {

// Options may stand anywhere: "-i" and "-n" set flags, "-f" takes the next argument as the filter,
// and every other argument joins mots in the order given.
Arguments::Arguments(const QStringList& arguments)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == QLatin1String("-i")) {
            interlineaire = true;
        } else if (a == QLatin1String("-n")) {
            sansVersion = true;
        } else if (a == QLatin1String("-f")) {
            // A trailing "-f" with no value, or a value FiltreValide rejects, is a usage error,
            // not a refusal.
            if (++i >= arguments.size() || !FiltreValide(arguments.at(i)))
                throw Usage();
            filtre = arguments.at(i).toLatin1();
        } else {
            mots << a;
        }
    }
}

void Arguments::attendre(int n) const
{
    // The count covers every word kept, the kind and any output path included.
    if (mots.size() != n)
        throw Usage();
}

int Arguments::nombre()
{
    bool ok = false;
    const int n = texte().toInt(&ok);
    if (!ok)
        throw Usage();
    return n;
}

namespace {

// `texte` through `numero`; a text that names none is refused with
// `refus`.
template <typename Numero>
int Connu(const QString& texte, Numero numero, const QString& refus)
{
    // Each lookup gives 0 for a text it does not know; the refusal text is built before the
    // lookup, whether or not it is needed.
    const int n = numero(texte);
    if (n == 0)
        throw Refus(refus.toStdString());
    return n;
}

} // namespace

int Arguments::version()
{
    const QString a = texte();
    return Connu(a, &Version, VersionInconnue(a));
}

int Arguments::commentaire(bool notes)
{
    const QString a = texte();
    // Only when notes is true does "notes" give 0; otherwise it goes to NumeroCommentaire like any
    // other name.
    if (notes && a == QLatin1String("notes"))
        return 0;
    return Connu(a, &data::NumeroCommentaire, QStringLiteral("Commentaire inconnu : ") + a);
}

int Arguments::dictionnaire()
{
    const QString a = texte();
    return Connu(a, &data::NumeroDictionnaire, QStringLiteral("Dictionnaire inconnu : ") + a);
}

int Arguments::livre()
{
    return Connu(texte(), &Livre, QString::fromUtf8(data::LivreIncorrect));
}

int Executer(const char* commande, const std::function<int()>& travail)
{
    // Only Usage and Refus are caught: a Usage returns the command's usage code, a Refus prints
    // its text on stderr and gives 1; any other exception passes through.
    try {
        return travail();
    } catch (const Usage&) {
        return usage(commande);
    } catch (const Refus& r) {
        err() << r.what() << "\n";
        return 1;
    }
}

} // namespace vmdev

// The argument reader of the page and copy kinds.

#include "vmdev/vmdev.h"

#include "model/catalogues.h"

namespace vmdev {

Arguments::Arguments(const QStringList& arguments)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == QLatin1String("-i")) {
            interlineaire = true;
        } else if (a == QLatin1String("-n")) {
            sansVersion = true;
        } else if (a == QLatin1String("-f")) {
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

int Arguments::version()
{
    const QString a = texte();
    const int n = Version(a);
    if (n == 0)
        throw Refus("unknown version: " + a.toStdString());
    return n;
}

int Arguments::commentaire(bool notes)
{
    const QString a = texte();
    if (notes && a == QLatin1String("notes"))
        return 0;
    const int n = data::NumeroCommentaire(a);
    if (n == 0)
        throw Refus("unknown commentary: " + a.toStdString());
    return n;
}

int Arguments::dictionnaire()
{
    const QString a = texte();
    const int n = data::NumeroDictionnaire(a);
    if (n == 0)
        throw Refus("unknown dictionary: " + a.toStdString());
    return n;
}

int Arguments::livre()
{
    const QString a = texte();
    const int n = Livre(a);
    if (n == 0)
        throw Refus("unknown book: " + a.toStdString());
    return n;
}

int Executer(const char* commande, const std::function<int()>& travail)
{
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

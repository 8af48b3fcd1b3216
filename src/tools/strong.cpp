#include "tools/strong.h"

#include "modules/conteneur.h"
#include "tools/fichiers.h"

namespace outils {

namespace {
// Digits of one run beyond this many are dropped from the output.
constexpr int ChiffresGardes = 255;

bool EstChiffre(char c)
{
    return c >= '0' && c <= '9';
}

bool EstLettre(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The end (one past) of the markup that starts at `i`: a tag "<h1 ...>" or
// "</p>", a comment or declaration "<!...>", or a character reference
// "&#233;", "&#x2019;", "&amp;". Its digits are not Strong numbers. `i`
// itself when no markup starts there (a "<" or "&" of running text).
int FinBalisage(const QByteArray& page, int i)
{
    const int n = page.size();
    const char c = page.at(i);
    if (c == '<' && i + 1 < n && (EstLettre(page.at(i + 1)) || page.at(i + 1) == '/' || page.at(i + 1) == '!')) {
        const int fermante = page.indexOf('>', i + 1);
        return fermante < 0 ? n : fermante + 1;
    }
    if (c == '&') {
        int j = i + 1;
        if (j < n && page.at(j) == '#')
            ++j;
        const int debut = j;
        while (j < n && j - debut < 32 && (EstLettre(page.at(j)) || EstChiffre(page.at(j))))
            ++j;
        if (j > debut && j < n && page.at(j) == ';')
            return j + 1;
    }
    return i;
}
} // namespace

QByteArray LierCodesStrong(const QByteArray& page)
{
    QByteArray sortie = SortieReservee(qint64(page.size()) * 3 / 2);
    const int n = page.size();
    int i = 0;
    while (i < n) {
        // Each digit becomes a whole link: a page of digits grows fifty-fold.
        LimiterSortie(sortie.size());
        const char c = page.at(i);
        if (EstChiffre(c)) {
            int fin = i;
            while (fin < n && EstChiffre(page.at(fin)))
                ++fin;
            const QByteArray chiffres = page.mid(i, qMin(fin - i, ChiffresGardes));
            const bool hebreu = chiffres.at(0) == '0';
            sortie += hebreu ? "<a class=\"glossaire\" href=\"h.php?c=STR&f=H"
                             : "<a class=\"glossaire\" href=\"h.php?c=STR&f=G";
            sortie += hebreu ? chiffres.mid(1) : chiffres;
            sortie += "\">";
            sortie += chiffres;
            sortie += "</a>";
            i = fin;
        } else if ((c == '<' || c == '&') && FinBalisage(page, i) > i) {
            // Markup is copied as it is: a Strong number is text.
            const int fin = FinBalisage(page, i);
            sortie.append(page.constData() + i, fin - i);
            i = fin;
        } else if (c == '{') {
            const int fermante = page.indexOf('}', i);
            const int fin = fermante < 0 ? n : fermante;
            sortie.append(page.constData() + i, fin - i);
            i = fin;
        } else {
            sortie += c;
            ++i;
        }
    }
    return sortie;
}

bool GenererLiensStrong(const QString& entree, const QString& sortie, QString* probleme)
{
    auto echec = [probleme](const QString& raison) {
        if (probleme)
            *probleme = raison;
        return false;
    };
    return SansAbandon(probleme, [&] {
        QByteArray page;
        if (!LireFichier(entree, page))
            return echec(QStringLiteral("impossible de lire le fichier ") + entree);
        if (!EcrireFichierSur(sortie, LierCodesStrong(page)))
            return echec(QStringLiteral("impossible d'écrire le fichier ") + sortie);
        return true;
    });
}

} // namespace outils

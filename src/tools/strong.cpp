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
} // namespace

QByteArray LierCodesStrong(const QByteArray& page)
{
    QByteArray sortie;
    sortie.reserve(page.size() + page.size() / 2);
    const int n = page.size();
    int i = 0;
    while (i < n) {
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

bool GenererLiensStrong(const QString& entree, const QString& sortie)
{
    QByteArray page;
    if (!LireFichier(entree, page))
        return false;
    return EcrireFichierSur(sortie, LierCodesStrong(page));
}

} // namespace outils

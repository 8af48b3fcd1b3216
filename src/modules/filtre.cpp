#include "modules/filtre.h"

#include "modules/entrees.h"

#include <cstring>

namespace {

// Longest href value kept; the rest of a longer value is dropped.
constexpr int LongueurLienMax = 255;

class Filtre
{
public:
    Filtre(const QByteArray& source, const QByteArray& options, bool sansVersets)
        : source(source), s(source.constData()), n(source.size()), options(options), sansVersets(sansVersets)
    {
    }

    QByteArray executer()
    {
        QByteArray sortie;
        if (n < 1)
            return QByteArray("");
        sortie.reserve(n);
        qint64 i = 0;
        while ((i = data::CopierJusquABalise(s, n, i, sortie)) < n)
            i = traiterBalise(i, sortie);
        return sortie;
    }

private:
    const QByteArray& source;
    const char* s;
    const qint64 n;
    const QByteArray& options;
    const bool sansVersets;

    bool supprime(int k) const { return options.size() > k && options.at(k) == '0'; }

    template <size_t L>
    bool motif(qint64 i, const char (&m)[L]) const { return data::Motif(s, n, i, m, qint64(L - 1)); }

    qint64 chercher(qint64 depuis, const char* m) const { return data::ChercherMotif(source, depuis, m); }

    // Position just after the closing tag, searched from `depuis`; the end
    // of the source when it is missing.
    template <size_t L>
    qint64 apres(qint64 depuis, const char (&fermeture)[L]) const
    {
        const qint64 k = chercher(depuis, fermeture);
        return k < 0 ? n : k + qint64(L - 1);
    }

    // Just after "</h" + any byte + ">", searched from `depuis`.
    qint64 apresTitre(qint64 depuis) const
    {
        for (qint64 k = chercher(depuis, "</h"); k >= 0; k = chercher(k + 1, "</h")) {
            if (k + 4 < n && s[k + 4] == '>')
                return k + 5;
        }
        return n;
    }

    // Just after the </span> that closes the span whose opening tag ends at
    // `depuis`, nested spans counted.
    qint64 apresSpanImbrique(qint64 depuis) const
    {
        int niveau = 0;
        for (qint64 k = depuis; k < n; ++k) {
            if (s[k] != '<')
                continue;
            if (motif(k, "<span")) {
                ++niveau;
                k += 4;
            } else if (motif(k, "</span>")) {
                if (niveau == 0)
                    return k + 7;
                --niveau;
                k += 6;
            }
        }
        return n;
    }

    // A reference or glossary link that is switched off: its text stays,
    // its tags go.
    qint64 deballerLien(qint64 i, qint64 longueurMotif, QByteArray& sortie) const
    {
        const qint64 fin = chercher(i + longueurMotif, ">");
        if (fin < 0)
            return n;
        const qint64 debutTexte = fin + 1;
        const qint64 k = chercher(debutTexte, "</a>");
        if (k < 0) {
            sortie.append(s + debutTexte, int(n - debutTexte));
            return n;
        }
        sortie.append(s + debutTexte, int(k - debutTexte));
        return k + 4;
    }

    // Copies a link tag up to its closing '>', rewriting every href value.
    // The bytes between are copied in runs: every Strong link of a verse
    // comes through here.
    qint64 copierLien(qint64 i, QByteArray& sortie) const
    {
        qint64 k = i;
        qint64 copie = i;  // first byte not copied yet
        while (k < n) {
            if (s[k] == '>') {
                sortie.append(s + copie, int(k + 1 - copie));
                return k + 1;
            }
            if (motif(k, "href=\"")) {
                sortie.append(s + copie, int(k + 6 - copie));
                const qint64 debut = k + 6;
                qint64 fin = chercher(debut, "\"");
                if (fin < 0)
                    fin = n;
                const qint64 longueur = qMin<qint64>(fin - debut, LongueurLienMax);
                sortie.append(Substituer(QByteArray::fromRawData(s + debut, int(longueur))));
                sortie.append('"');
                k = fin + 1;
                copie = k;
                continue;
            }
            ++k;
        }
        if (copie < n)
            sortie.append(s + copie, int(n - copie));
        return n;
    }

    // Handles the '<' at i and returns where the walk goes on.
    qint64 traiterBalise(qint64 i, QByteArray& sortie) const
    {
        if (motif(i, "<a class=\"ref\"") && supprime(7))
            return deballerLien(i, 14, sortie);
        if (motif(i, "<a class=\"glossaire\"") && supprime(8))
            return deballerLien(i, 20, sortie);
        if (motif(i, "<a "))
            return copierLien(i, sortie);
        if (sansVersets && motif(i, "<v/>"))
            return i + 4;
        if (supprime(0) && i + 3 < n && s[i + 1] == 'h' && s[i + 3] == '>')
            return apresTitre(i + 4);
        if (supprime(1) && motif(i, "<sr>"))
            return apres(i + 4, "</sr>");
        if (supprime(3) && motif(i, "<intro>"))
            return apres(i + 7, "</intro>");
        if (supprime(6) && motif(i, "<box>"))
            return apres(i + 5, "</box>");
        if (motif(i, "<span class=\"")) {
            const qint64 c = i + 13;
            if (supprime(1) && motif(c, "sr\">"))
                return apres(c + 4, "</span>");
            if (supprime(2) && (motif(c, "vn\">") || motif(c, "cn\">")))
                return apres(c + 4, "</span>");
            if (supprime(3) && motif(c, "note\">"))
                return apresSpanImbrique(c + 6);
            if (supprime(3) && motif(c, "intro\">"))
                return apresSpanImbrique(c + 7);
            if (supprime(4) && motif(c, "nn\">"))
                return apres(c + 4, "</span>");
            if (supprime(6) && motif(c, "box\">"))
                return apres(c + 5, "</span>");
        }
        if (supprime(5) && motif(i, "<img "))
            return apres(i + 5, ">");
        if (motif(i, "<p class=\"")) {
            const qint64 c = i + 10;
            if (supprime(1) && motif(c, "sr\">"))
                return apres(c + 4, "</p>");
            if (supprime(3) && motif(c, "note\">"))
                return apres(c + 6, "</p>");
            if (supprime(6) && motif(c, "box\">"))
                return apres(c + 5, "</p>");
        }
        sortie.append('<');
        return i + 1;
    }
};

} // namespace

namespace data {

QByteArray Filtrer(const QByteArray& source, const QByteArray& options)
{
    return Filtre(source, options, false).executer();
}

QByteArray FiltrerVSlash(const QByteArray& source, const QByteArray& options)
{
    return Filtre(source, options, true).executer();
}

} // namespace data

QByteArray Substituer(const QByteArray& href)
{
    static const char lettres[] = "cdghiklr";
    const int n = href.size();
    if (n < 6 || !std::memchr(lettres, href.at(0), 8)
        || std::memcmp(href.constData() + 1, ".php?", 5) != 0)
        return QByteArray(href.constData(), n);
    QByteArray sortie;
    sortie.reserve(n);
    sortie.append(href.at(0));
    for (int i = 6; i < n; ++i) {
        const char c = href.at(i);
        if (c == '&')
            continue;
        if (c >= 'a' && c <= 'z' && i + 1 < n && href.at(i + 1) == '=') {
            sortie.append('*');
            ++i;
            continue;
        }
        sortie.append(c);
    }
    return sortie;
}

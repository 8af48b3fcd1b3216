#include "modules/pagesmodules.h"

#include "app/globals.h"
#include "model/catalogues.h"
#include "modules/conteneur.h"
#include "modules/filtre.h"

#include <QFile>

#include <cstring>

namespace {

// Body size in pixels of each size number, 1 to 12.
const int TaillesCorps[12] = {72, 48, 36, 30, 24, 20, 18, 16, 15, 14, 13, 12};

int TailleCorps()
{
    // Held in 1..12 by the preferences and the size menu.
    return TaillesCorps[qBound(1, selectedTaille, 12) - 1];
}

// Size of a rule of heading level 1 to 6 (0: not a heading).
int TailleRegle(int corps, int niveau)
{
    switch (niveau) {
    case 1: return corps * 5 / 3;
    case 2: return corps * 4 / 3;
    case 3: return corps * 10 / 9;
    case 5: return corps * 7 / 9;
    case 6: return corps * 2 / 3;
    default: return corps;
    }
}

bool FinLigne(char c) { return c == '\n' || c == '\r'; }

bool AfficherIndex(const QString& conteneur, const QString& page)
{
    const QByteArray texte = data::LireFichier(conteneur, QByteArrayLiteral("index.html"));
    if (texte.isEmpty())
        return false;
    const QByteArray adapte = data::ChangerTaille(texte);
    if (adapte.isEmpty())
        return false;
    // The page file is a temporary copy; a failed write shows as an empty
    // window, as with any other page.
    data::EcrireFichier(page, data::Filtrer(adapte, QByteArrayLiteral("111111111")));
    return true;
}

} // namespace

namespace data {

QByteArray ChangerTaille(const QByteArray& source)
{
    const char* s = source.constData();
    const qint64 n = source.size();
    const int corps = TailleCorps();
    auto motif = [&](qint64 i, const char* m) {
        const qint64 l = qint64(std::strlen(m));
        return l <= n - i && std::memcmp(s + i, m, size_t(l)) == 0;
    };
    QByteArray sortie;
    sortie.reserve(int(n + 1024));
    auto copierReste = [&](qint64 i) { sortie.append(s + i, int(n - i)); };

    bool style = false;
    qint64 i = 0;
    while (i < n) {
        const char c = s[i];
        if (c == '<') {
            if (n - i >= 7 && std::memcmp(s + i, "<style", 6) == 0 && (s[i + 6] == ' ' || s[i + 6] == '>')) {
                style = true;
            } else if (motif(i, "</style>")) {
                copierReste(i);
                return sortie;
            }
            sortie.append(c);
            ++i;
            continue;
        }
        if (!FinLigne(c) || !style) {
            sortie.append(c);
            ++i;
            continue;
        }
        // A line end inside the style block: a rule may start here.
        sortie.append(c);
        ++i;
        if (i < n && FinLigne(s[i]))
            sortie.append(s[i++]);
        if (motif(i, "</style>")) {
            copierReste(i);
            return sortie;
        }
        const qint64 debutSelecteur = i;
        while (i < n && s[i] != '{')
            sortie.append(s[i++]);
        int niveau = 0;
        if (i - debutSelecteur >= 2 && s[debutSelecteur] == 'h' && s[debutSelecteur + 1] >= '1'
            && s[debutSelecteur + 1] <= '6')
            niveau = s[debutSelecteur + 1] - '0';
        const QByteArray taille = QByteArray::number(TailleRegle(corps, niveau));
        while (i < n && s[i] != '}') {
            if (motif(i, "font-size: ")) {
                // The old value is taken to be two digits long.
                sortie.append("font-size: ");
                sortie.append(taille);
                i = qMin(i + 13, n);
                continue;
            }
            sortie.append(s[i++]);
        }
        if (i < n)
            sortie.append(s[i++]);
    }
    return sortie;
}

void ChangerTailleFichier(const QString& source, const QString& cible)
{
    QFile entree(resDir + QLatin1Char('/') + source);
    if (!entree.open(QIODevice::ReadOnly))
        return;
    const QByteArray texte = entree.readAll();
    entree.close();
    if (texte.isEmpty())
        return;
    QFile sortie(resDir + QLatin1Char('/') + cible);
    if (sortie.open(QIODevice::WriteOnly | QIODevice::Truncate))
        sortie.write(ChangerTaille(texte));
}

bool AfficherIndexVersion(int version, const QString& page)
{
    return AfficherIndex(NomFichierVersion(version), page);
}

bool AfficherIndexCommentaire(int commentaire, const QString& page)
{
    return AfficherIndex(NomFichierCommentaire(commentaire), page);
}

bool AfficherIndexDictionnaire(int dictionnaire, const QString& page)
{
    return AfficherIndex(NomFichierDictionnaire(dictionnaire), page);
}

QString NomPolice(int police)
{
    static const char* const noms[20] = {"Arial", "Avenir", "Baskerville", "Calibri", "Cambria", "Century",
                                         "Constantia", "Courier", "Garamond", "Geneva", "Georgia", "Helvetica",
                                         "Impact", "Mistral", "Monaco", "Onyx", "Rockwell", "Tahoma", "Times",
                                         "Verdana"};
    if (police < 1 || police > 20)
        return QStringLiteral("Georgia");
    return QString::fromLatin1(noms[police - 1]);
}

} // namespace data

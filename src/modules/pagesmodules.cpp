#include "modules/pagesmodules.h"

#include "model/catalogues.h"
#include "modules/conteneur.h"
#include "modules/entrees.h"
#include "modules/filtre.h"
#include "pages/feuillestyles.h"
#include "runtime/globals.h"
#include "runtime/polices.h"

namespace {

// Size of a rule of heading level 1 to 6 (0: not a heading): the sizes of
// the style sheet, so that these pages and the composed ones match.
int TailleRegle(const data::TaillesFeuille& tailles, int niveau)
{
    const int parNiveau[7] = {tailles.corps, tailles.h1, tailles.h2, tailles.h3, tailles.h4, tailles.h5, tailles.h6};
    return parNiveau[niveau];
}

bool FinLigne(char c) { return c == '\n' || c == '\r'; }

const char MarqueUtf8[] = "\xef\xbb\xbf";

bool AfficherIndex(const QString& conteneur, const QString& page)
{
    const QByteArray texte = data::LireFichier(conteneur, QByteArrayLiteral("index.html"));
    if (texte.isEmpty())
        return false;
    // The adapted text is never empty: every byte of the source is kept.
    const QByteArray adapte = data::ChangerTaille(texte);
    // The page is written as stored, with no head of the program's: one
    // written like the articles, with no head at all, would be read in the
    // engine's default encoding, Latin-1 ("PÃ¨re"), and so would one whose
    // head names another encoding, if the filter did not drop that. The
    // compiler takes UTF-8 alone: the byte order mark says so, ahead of any
    // head, and changes nothing else of the page (its doctype still
    // counts).
    QByteArray filtre = data::Filtrer(adapte, QByteArrayLiteral("111111111"));
    if (!filtre.startsWith(MarqueUtf8))
        filtre.prepend(MarqueUtf8);
    // A page that could not be written is a failure: the window must not
    // show an older file under this name as if it were the front page.
    return data::EcrireFichier(page, filtre);
}

} // namespace

namespace data {

QByteArray ChangerTaille(const QByteArray& source)
{
    const char* s = source.constData();
    const qint64 n = source.size();
    // Held in 1..12 by the preferences and the size menu.
    const TaillesFeuille tailles = TaillesFeuilleStyles(selections.selectedTaille);
    auto finStyle = [&](qint64 i) { return Motif(s, n, i, "</style>", 8); };
    QByteArray sortie;
    sortie.reserve(int(n + 1024));
    auto copierReste = [&](qint64 i) { sortie.append(s + i, int(n - i)); };

    bool style = false;
    qint64 i = 0;
    while (i < n) {
        const char c = s[i];
        if (c == '<') {
            if (n - i >= 7 && Motif(s, n, i, "<style", 6) && (s[i + 6] == ' ' || s[i + 6] == '>')) {
                style = true;
            } else if (finStyle(i)) {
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
        if (finStyle(i)) {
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
        const QByteArray taille = QByteArray::number(TailleRegle(tailles, niveau));
        while (i < n && s[i] != '}') {
            if (Motif(s, n, i, "font-size: ", 11)) {
                // The whole old number goes, whatever its length; its unit
                // stays.
                sortie.append("font-size: ");
                sortie.append(taille);
                i += 11;
                while (i < n && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.'))
                    ++i;
                continue;
            }
            sortie.append(s[i++]);
        }
        if (i < n)
            sortie.append(s[i++]);
    }
    return sortie;
}

bool ChangerTailleFichier(const QString& source, const QString& cible, QString* raison)
{
    QByteArray texte;
    if (!outils::LireFichier(resDir + QLatin1Char('/') + source, texte) || texte.isEmpty())
        return true;
    // The copy is shown as it is left, and again from window records: it
    // goes through the page writer, which writes no link and no special
    // file and removes a copy cut short.
    return data::EcrireCopie(cible, ChangerTaille(texte), raison);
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
    return ::NomPolice(police);
}

} // namespace data

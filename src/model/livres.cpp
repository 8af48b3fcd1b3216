#include "model/livres.h"

#include "model/livres_tables.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace data {

namespace {

// The verse lists of the book table, read once into numbers, with the
// global number of each book's first chapter.
struct Versification {
    std::array<std::vector<int>, NombreLivres + 1> versets;  // [book][chapter - 1]
    std::array<int, NombreLivres + 2> decalage{};            // chapters before the book
};

const Versification& versification()
{
    static const Versification v = [] {
        Versification r;
        int total = 0;
        for (int livre = 1; livre <= NombreLivres; ++livre) {
            r.decalage[livre] = total;
            const char* p = tables::livres[livre - 1].versets;
            char* fin = nullptr;
            for (long n = std::strtol(p, &fin, 10); fin != p; n = std::strtol(p, &fin, 10)) {
                r.versets[livre].push_back(static_cast<int>(n));
                p = fin;
            }
            total += static_cast<int>(r.versets[livre].size());
        }
        r.decalage[NombreLivres + 1] = total;
        return r;
    }();
    return v;
}

// Upper case without accents, ligatures spelled out: "Qohélet" and
// "QOHELET" read alike, and "Œ" as "OE".
QString SansAccents(const QString& texte)
{
    QString r;
    const QString decompose = texte.toUpper().normalized(QString::NormalizationForm_KD);
    r.reserve(decompose.size());
    for (const QChar c : decompose) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c == QChar(0x0152))
            r += QLatin1String("OE");
        else if (c == QChar(0x00C6))
            r += QLatin1String("AE");
        else
            r += c;
    }
    return r;
}

// Every designation without its accents, the table's first: a usual form
// that reads like one of the table's is left out.
const QHash<QString, int>& designationsSansAccents()
{
    static const QHash<QString, int> h = [] {
        QHash<QString, int> r;
        const auto ajouter = [&r](const tables::Designations& ligne) {
            for (const char* nom : ligne.noms) {
                if (!nom)
                    break;
                const QString cle = SansAccents(QString::fromUtf8(nom));
                if (!r.contains(cle))
                    r.insert(cle, ligne.livre);
            }
        };
        for (const auto& ligne : tables::designations)
            ajouter(ligne);
        for (int i = 0; i < tables::NombreDesignationsUsuelles; ++i)
            ajouter(tables::designationsUsuelles[i]);
        return r;
    }();
    return h;
}

bool livreValide(int livre)
{
    return livre >= 1 && livre <= NombreLivres;
}

} // namespace

int NombreChapitres(int livre)
{
    if (!livreValide(livre))
        return 0;
    return static_cast<int>(versification().versets[livre].size());
}

int NombreVersets(int livre, int chapitre)
{
    if (chapitre < 1 || chapitre > NombreChapitres(livre))
        return 1;
    return versification().versets[livre][chapitre - 1];
}

QStringList ListeLivresBibliques()
{
    QStringList liste;
    liste.reserve(NombreLivres);
    for (int livre = 1; livre <= NombreLivres; ++livre)
        liste << NomLivre(livre);
    return liste;
}

QString NomLivre(int livre)
{
    if (!livreValide(livre))
        return QString();
    return QString::fromUtf8(tables::livres[livre - 1].nom);
}

QString AbbreviationLivre(int livre)
{
    if (!livreValide(livre))
        return QString();
    return QString::fromLatin1(tables::livres[livre - 1].code);
}

int NumeroLivre(const char* texteUtf8)
{
    if (!texteUtf8)
        return 0;
    // Every designation with the book of its first row in the table, as a
    // walk of the table in its order finds it: a look-up, where the walk
    // compared a reference's book with the 306 names, and the check of a
    // commentary's references with them each.
    static const std::unordered_map<std::string_view, int> livres = [] {
        std::unordered_map<std::string_view, int> t;
        for (const auto& ligne : tables::designations)
            for (const char* nom : ligne.noms) {
                if (!nom)
                    break;
                t.emplace(nom, ligne.livre);
            }
        return t;
    }();
    const auto trouve = livres.find(std::string_view(texteUtf8));
    return trouve == livres.end() ? 0 : trouve->second;
}

int NumeroLivre(const QByteArray& texteUtf8)
{
    // A designation never holds a NUL, so text with one matches nothing.
    if (texteUtf8.contains('\0'))
        return 0;
    return NumeroLivre(texteUtf8.constData());
}

int NumeroLivre(const QString& texte)
{
    return NumeroLivre(texte.toUtf8());
}

int NumeroLivreSaisi(const QString& texte)
{
    if (const int livre = NumeroLivre(texte.toUpper()))
        return livre;
    if (texte.isEmpty())
        return 0;
    return designationsSansAccents().value(SansAccents(texte), 0);
}

int NumeroChapitre(int livre, int chapitre)
{
    if (!livreValide(livre))
        return 0;
    return versification().decalage[livre] + chapitre;
}

void NumerosLivreChapitre(int n, int& livre, int& chapitre)
{
    // No lower bound: every n up to 50 falls in Genesis unchanged, so a
    // slider at 0 still names a book.
    const auto& v = versification();
    for (int b = 1; b <= NombreLivres; ++b) {
        if (v.decalage[b + 1] >= n) {
            livre = b;
            chapitre = n - v.decalage[b];
            return;
        }
    }
    livre = 1;
    chapitre = 1;
}

QString NomFichierChapitre(int livre, int chapitre)
{
    const QString code = AbbreviationLivre(livre);
    if (chapitre <= 9)
        return QStringLiteral("%1/00%2.html").arg(code).arg(chapitre);
    if (chapitre <= 99)
        return QStringLiteral("%1/0%2.html").arg(code).arg(chapitre);
    return QStringLiteral("%1/%2.html").arg(code).arg(chapitre);
}

int LivreDuCode(const char* c)
{
    // The books by their code's three bytes, in order.
    const auto code = [](const char* c) {
        return quint32(uchar(c[0])) << 16 | quint32(uchar(c[1])) << 8 | quint32(uchar(c[2]));
    };
    static const std::vector<std::pair<quint32, int>> livres = [&code] {
        std::vector<std::pair<quint32, int>> l;
        for (int n = 1; n <= NombreLivres; ++n) {
            const QByteArray c = AbbreviationLivre(n).toLatin1();
            if (c.size() == 3)
                l.emplace_back(code(c.constData()), n);
        }
        std::sort(l.begin(), l.end());
        return l;
    }();
    const auto trouve = std::lower_bound(livres.begin(), livres.end(), std::make_pair(code(c), 0));
    return trouve == livres.end() || trouve->first != code(c) ? 0 : trouve->second;
}

bool ChapitreDuNomFichier(const QByteArray& nom, int& livre, int& chapitre)
{
    livre = chapitre = 0;
    const char* d = nom.constData();
    if (nom.size() != 12 || d[3] != '/' || std::memcmp(d + 7, ".html", 5) != 0)
        return false;
    int c = 0;
    for (int i = 4; i < 7; ++i) {
        if (d[i] < '0' || d[i] > '9')
            return false;
        c = c * 10 + (d[i] - '0');
    }
    const int l = LivreDuCode(d);
    if (l == 0 || c < 1 || c > NombreChapitres(l))
        return false;
    livre = l;
    chapitre = c;
    return true;
}

} // namespace data

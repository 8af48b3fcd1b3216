#include "search/surlignage_livre.h"

#include "search/enligne.h"
#include "search/octets.h"

#include <QIODevice>
#include <QSet>

namespace {

const char Ouverture[] = "<font color=\"orangered\">";
const char Fermeture[] = "</font>";

using find::MotEnMorceaux;

// Walks a block: `copier(debut, fin)` for bytes that pass unchanged (tags,
// entities, separators, marks), `mot(mot)` for each word, whose pieces
// stand between inline tags when they cut it ("<i>répon</i>dirent").
template <typename Copier, typename Mot>
void ParcourirBloc(const QByteArray& bloc, Copier copier, Mot mot)
{
    const char* t = bloc.constData();
    const int n = bloc.size();
    MotEnMorceaux m;
    find::ReferenceLue r;
    const auto toutes = [](int, int) { return true; };
    int i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (find::octets::Separateur(c)) {
            copier(i, i + 1);
            ++i;
        } else if (c == '&' && find::FinReferenceDansMot(t, i, n, r) < 0) {
            // The text's own '&', or a reference that parts words as its
            // character does.
            const int j = find::LireReference(t, i, n, r) ? r.fin : i + 1;
            copier(i, j);
            i = j;
        } else if (c == '<') {
            // The '>' that ends it is copied next, as a separator.
            int j = bloc.indexOf('>', i);
            if (j < 0)
                j = n;
            copier(i, j);
            i = j;
        } else if (const int p = find::octets::Ponctuation(t, i, n)) {
            copier(i, i + p);
            i += p;
        } else if (const int e = find::octets::EspaceFine(t, i, n)) {
            copier(i, i + e);
            i += e;
        } else {
            const int suite = find::LireMotOctets(
                t, n, i, [](const char* s, int j, int l) { return find::octets::FinDuMot(s, j, l); }, toutes, m);
            mot(static_cast<const MotEnMorceaux&>(m));
            // Inline tags after a word that does not go on after them.
            if (suite > m.Fin())
                copier(m.Fin(), suite);
            i = suite;
        }
    }
}

// One word of the block, decoded once; compared with the entries.
class MotBloc {
public:
    explicit MotBloc(const QByteArray& octets) : m_mot(QString::fromUtf8(octets)) {}

    const QString& Minuscule()
    {
        if (m_minuscule.isNull())
            m_minuscule = m_mot.toLower();
        return m_minuscule;
    }

    bool Correspond(const QStringList& mots, const QVector<bool>& prefixes, const QVector<int>& longueurs,
                    int m)
    {
        const QString& entree = mots.at(m);
        if (m < prefixes.size() && prefixes.at(m)) {
            const int k = m < longueurs.size() ? qMax(longueurs.at(m), 0) : 0;
            if (m_mot.size() < k)
                return false;
            return m_mot.left(k).toLower() == entree.left(k);
        }
        return Minuscule() == entree;
    }

private:
    QString m_mot;
    QString m_minuscule;
};

// The word marked: each of its pieces, so that the markers close inside the
// inline tags around it; the tags between them as they stand.
void AjouterMarque(QByteArray& sortie, const char* t, const MotEnMorceaux& m)
{
    for (int k = 0; k < m.Morceaux(); ++k) {
        if (k > 0)
            sortie.append(t + m.FinMorceau(k - 1), m.DebutMorceau(k) - m.FinMorceau(k - 1));
        sortie += Ouverture;
        sortie.append(t + m.DebutMorceau(k), m.FinMorceau(k) - m.DebutMorceau(k));
        sortie += Fermeture;
    }
}

void Couper(QByteArray& resultat, qint64 taille)
{
    if (resultat.size() > taille)
        resultat.truncate(int(qMax<qint64>(taille, 0)));
}

} // namespace

int MettreEnGras(const QByteArray& bloc, const QStringList& mots, const QVector<bool>& prefixes,
                 const QVector<int>& longueurs, qint64 taille, QByteArray& resultat, int& occurrences)
{
    occurrences = 0;
    resultat.clear();
    resultat.reserve(int(qMin<qint64>(taille, bloc.size() * 2 + 1024)));
    QSet<QString> distincts;
    const char* t = bloc.constData();
    ParcourirBloc(
        bloc, [&](int debut, int fin) { resultat.append(t + debut, fin - debut); },
        [&](const MotEnMorceaux& m) {
            MotBloc mot(find::TexteMot(t, m));
            for (int k = 0; k < mots.size(); ++k) {
                if (mot.Correspond(mots, prefixes, longueurs, k)) {
                    AjouterMarque(resultat, t, m);
                    ++occurrences;
                    distincts.insert(mot.Minuscule());
                    return;
                }
            }
            resultat.append(t + m.Debut(), m.Fin() - m.Debut());
        });
    Couper(resultat, taille);
    return distincts.size();
}

QVector<int> PositionsPhraseExacte(const QByteArray& bloc, const QStringList& mots,
                                   const QVector<bool>& prefixes, const QVector<int>& longueurs)
{
    QVector<int> positions;
    const int n = mots.size();
    if (n == 0)
        return positions;
    const char* t = bloc.constData();
    int attendu = 0;
    int ordinal = 0;
    ParcourirBloc(
        bloc, [](int, int) {},
        [&](const MotEnMorceaux& m) {
            ++ordinal;
            MotBloc mot(find::TexteMot(t, m));
            if (!mot.Correspond(mots, prefixes, longueurs, attendu)) {
                // A word that breaks the phrase is not tried as its start.
                attendu = 0;
                return;
            }
            if (++attendu < n)
                return;
            for (int k = ordinal - n + 1; k <= ordinal; ++k)
                positions.append(k);
            attendu = 0;
        });
    return positions;
}

int MettreEnGrasPhraseExacte(const QByteArray& bloc, const QStringList& mots, const QVector<bool>& prefixes,
                             const QVector<int>& longueurs, qint64 taille, QByteArray& resultat)
{
    resultat.clear();
    if (mots.isEmpty())
        return 0;
    const QVector<int> positions = PositionsPhraseExacte(bloc, mots, prefixes, longueurs);
    resultat.reserve(int(qMin<qint64>(taille, bloc.size() * 2 + 1024)));
    const char* t = bloc.constData();
    int ordinal = 0;
    int suivante = 0;  // positions are in increasing order
    int trouves = 0;
    ParcourirBloc(
        bloc, [&](int debut, int fin) { resultat.append(t + debut, fin - debut); },
        [&](const MotEnMorceaux& m) {
            ++ordinal;
            if (suivante < positions.size() && positions.at(suivante) == ordinal) {
                ++suivante;
                ++trouves;
                AjouterMarque(resultat, t, m);
            } else {
                resultat.append(t + m.Debut(), m.Fin() - m.Debut());
            }
        });
    Couper(resultat, taille);
    return trouves / mots.size();
}

void EcrireEnteteChapitre(int page, QIODevice& fichier)
{
    if (page == 0)
        fichier.write("<h2>Page d'index</h2>\n");
    else
        fichier.write("<h2>Page " + QByteArray::number(page) + "</h2>\n");
}

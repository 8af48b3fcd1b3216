#include "search/surlignage_livre.h"

#include "search/octets.h"

#include <QIODevice>
#include <QSet>

namespace {

const char Ouverture[] = "<font color=\"orangered\">";
const char Fermeture[] = "</font>";

// Walks a block: `copier(debut, fin)` for bytes that pass unchanged (tags,
// entities, separators, marks), `mot(debut, fin)` for each word.
template <typename Copier, typename Mot>
void ParcourirBloc(const QByteArray& bloc, Copier copier, Mot mot)
{
    const char* t = bloc.constData();
    const int n = bloc.size();
    int i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (find::octets::Separateur(c)) {
            copier(i, i + 1);
            ++i;
        } else if (c == '&' || c == '<') {
            // The ';' or '>' that ends it is copied next, as a separator.
            int j = bloc.indexOf(c == '&' ? ';' : '>', i);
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
            const int j = find::octets::FinDuMot(t, i, n);
            mot(i, j);
            i = j;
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

void AjouterMarque(QByteArray& sortie, const char* debut, int longueur)
{
    sortie += Ouverture;
    sortie.append(debut, longueur);
    sortie += Fermeture;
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
        [&](int debut, int fin) {
            MotBloc mot(QByteArray::fromRawData(t + debut, fin - debut));
            for (int m = 0; m < mots.size(); ++m) {
                if (mot.Correspond(mots, prefixes, longueurs, m)) {
                    AjouterMarque(resultat, t + debut, fin - debut);
                    ++occurrences;
                    distincts.insert(mot.Minuscule());
                    return;
                }
            }
            resultat.append(t + debut, fin - debut);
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
        [&](int debut, int fin) {
            ++ordinal;
            MotBloc mot(QByteArray::fromRawData(t + debut, fin - debut));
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
        [&](int debut, int fin) {
            ++ordinal;
            if (suivante < positions.size() && positions.at(suivante) == ordinal) {
                ++suivante;
                ++trouves;
                AjouterMarque(resultat, t + debut, fin - debut);
            } else {
                resultat.append(t + debut, fin - debut);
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

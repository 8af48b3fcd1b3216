#include "search/surlignage_livre.h"

#include "search/elisions.h"
#include "search/enligne.h"
#include "search/octets.h"
#include "search/zones.h"

#include <QIODevice>
#include <QSet>

#include <algorithm>

namespace {

const char Ouverture[] = "<font color=\"orangered\">";
const char Fermeture[] = "</font>";

using find::MotEnMorceaux;

// Walks a block: `copier(debut, fin)` for bytes that pass unchanged (tags,
// entities, separators, marks), `mot(mot, colle)` for each word, whose
// pieces stand between inline tags when they cut it ("<i>répon</i>dirent");
// `colle`, asked for with `colles`, when it stands glued to the word
// before by one apostrophe ("l’homme", "l’<i>homme</i>", "[l’]homme"), as
// every reader of words tells it (find::ColleParApostrophe); false when
// not asked for.
template <typename Copier, typename Mot>
void ParcourirBloc(const QByteArray& bloc, Copier copier, Mot mot, bool colles = false)
{
    const char* t = bloc.constData();
    const int n = bloc.size();
    MotEnMorceaux m;
    find::ReferenceLue r;
    const auto toutes = [](int, int) { return true; };
    const find::zones::Octets source(t, colles ? n : 0);
    int finMot = -1;  // of the word before, when asked for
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
            // Copied with the '>' that ends it.
            const int j = bloc.indexOf('>', i);
            const int fin = j < 0 ? n : j + 1;
            copier(i, fin);
            i = fin;
        } else if (const int p = find::octets::Ponctuation(t, i, n)) {
            copier(i, i + p);
            i += p;
        } else if (const int e = find::octets::EspaceFine(t, i, n)) {
            copier(i, i + e);
            i += e;
        } else {
            const int suite = find::LireMotOctets(
                t, n, i, [](const char* s, int j, int l) { return find::octets::FinDuMot(s, j, l); }, toutes, m);
            const bool colle = colles && finMot >= 0 && find::ColleParApostrophe(source, finMot, i);
            finMot = m.Fin();
            mot(static_cast<const MotEnMorceaux&>(m), colle);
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
            return Commence(entree.left(k));
        }
        return Minuscule() == entree;
    }

    // Whether the word begins with `prefixe` (lower-case).
    bool Commence(const QString& prefixe) const
    {
        const int k = prefixe.size();
        return m_mot.size() >= k && m_mot.left(k).toLower() == prefixe;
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

// A phrase word by word: an elided entry ("l'homme") is its parts, each
// but the first glued to the word before; the last part of an elided
// prefix ("l'hom*") is the prefix.
struct Phrase {
    QStringList mots;
    QVector<bool> prefixes;
    QVector<int> longueurs;
    QVector<bool> collees;

    Phrase(const QStringList& entrees, const QVector<bool>& prefixesEntrees, const QVector<int>& longueursEntrees)
    {
        for (int m = 0; m < entrees.size(); ++m) {
            const bool prefixe = m < prefixesEntrees.size() && prefixesEntrees.at(m);
            if (!find::MotElide(entrees.at(m))) {
                mots.append(entrees.at(m));
                prefixes.append(prefixe);
                longueurs.append(m < longueursEntrees.size() ? longueursEntrees.at(m) : 0);
                collees.append(false);
                continue;
            }
            const QStringList parties = find::PartiesElision(entrees.at(m));
            for (int k = 0; k < parties.size(); ++k) {
                const bool derniere = k == parties.size() - 1;
                mots.append(parties.at(k));
                prefixes.append(prefixe && derniere);
                longueurs.append(prefixe && derniere ? parties.at(k).size() - 1 : 0);
                collees.append(k > 0);
            }
        }
    }
};

// The words to mark, over every word of the block, when the list holds
// elided words: the other entries' words as ever, and the parts of an
// elided one where they stand glued. Each elided word found is one
// occurrence, its parts as they stand one of the distinct words.
find::MarquesElisions Marques(const QByteArray& bloc, const QStringList& mots, const QVector<bool>& prefixes,
                              const QVector<int>& longueurs, int& occurrences, QSet<QString>& distincts)
{
    find::MarquesElisions marques(mots, true);
    QStringList minuscules;
    const char* t = bloc.constData();
    ParcourirBloc(
        bloc, [](int, int) {},
        [&](const MotEnMorceaux& m, bool colle) {
            MotBloc mot(find::TexteMot(t, m));
            bool marque = false;
            for (int k = 0; k < mots.size() && !marque; ++k) {
                if (!find::MotElide(mots.at(k)) && mot.Correspond(mots, prefixes, longueurs, k)) {
                    marque = true;
                    ++occurrences;
                    distincts.insert(mot.Minuscule());
                }
            }
            minuscules.append(mot.Minuscule());
            const int trouve = marques.Ajouter(marque, colle, [&](const QString& partie, bool prefixe) {
                return prefixe ? mot.Commence(partie) : mot.Minuscule() == partie;
            });
            if (trouve == 0)
                return;
            ++occurrences;
            distincts.insert(minuscules.mid(minuscules.size() - trouve).join(QChar(find::JointElision)));
        },
        true);
    return marques;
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
    if (std::any_of(mots.cbegin(), mots.cend(), find::MotElide)) {
        find::MarquesElisions marques = Marques(bloc, mots, prefixes, longueurs, occurrences, distincts);
        ParcourirBloc(
            bloc, [&](int debut, int fin) { resultat.append(t + debut, fin - debut); },
            [&](const MotEnMorceaux& m, bool) {
                if (marques.Suivant())
                    AjouterMarque(resultat, t, m);
                else
                    resultat.append(t + m.Debut(), m.Fin() - m.Debut());
            });
        Couper(resultat, taille);
        return distincts.size();
    }
    ParcourirBloc(
        bloc, [&](int debut, int fin) { resultat.append(t + debut, fin - debut); },
        [&](const MotEnMorceaux& m, bool) {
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
    if (mots.isEmpty())
        return positions;
    const Phrase phrase(mots, prefixes, longueurs);
    const int n = phrase.mots.size();
    const char* t = bloc.constData();
    int attendu = 0;
    int ordinal = 0;
    ParcourirBloc(
        bloc, [](int, int) {},
        [&](const MotEnMorceaux& m, bool colle) {
            ++ordinal;
            MotBloc mot(find::TexteMot(t, m));
            if ((phrase.collees.at(attendu) && !colle)
                || !mot.Correspond(phrase.mots, phrase.prefixes, phrase.longueurs, attendu)) {
                // A word that breaks the phrase is not tried as its start.
                attendu = 0;
                return;
            }
            if (++attendu < n)
                return;
            for (int k = ordinal - n + 1; k <= ordinal; ++k)
                positions.append(k);
            attendu = 0;
        },
        phrase.collees.contains(true));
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
        [&](const MotEnMorceaux& m, bool) {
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
    return trouves / Phrase(mots, prefixes, longueurs).mots.size();
}

void EcrireEnteteChapitre(int page, QIODevice& fichier)
{
    if (page == 0)
        fichier.write("<h2>Page d'index</h2>\n");
    else
        fichier.write("<h2>Page " + QByteArray::number(page) + "</h2>\n");
}

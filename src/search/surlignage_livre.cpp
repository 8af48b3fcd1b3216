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
// `colle`, with `Colles`, when it stands glued to the word before by one
// apostrophe ("l’homme", "l’<i>homme</i>", "[l’]homme"), as every reader of
// words tells it (find::ColleParApostrophe); always false without, a walk
// that does nothing for it.
template <bool Colles, typename Copier, typename Mot>
void ParcourirBloc(const QByteArray& bloc, Copier copier, Mot mot)
{
    const char* t = bloc.constData();
    const int n = bloc.size();
    MotEnMorceaux m;
    find::ReferenceLue r;
    const auto toutes = [](int, int) { return true; };
    const find::zones::Octets source(t, Colles ? n : 0);
    int finMot = -1;  // of the word before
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
            bool colle = false;
            if (Colles) {
                colle = finMot >= 0 && find::ColleParApostrophe(source, finMot, i);
                finMot = m.Fin();
            }
            mot(static_cast<const MotEnMorceaux&>(m), colle);
            // Inline tags after a word that does not go on after them.
            if (suite > m.Fin())
                copier(m.Fin(), suite);
            i = suite;
        }
    }
}

// One word of the block, compared with the entries. A word of ASCII bytes
// in one piece, most of a French page's words ("de", "la", "Dieu"), is
// compared as its bytes stand, lower-cased as they are read; any other is
// decoded once.
class MotBloc {
public:
    MotBloc(const char* t, const MotEnMorceaux& m)
    {
        if (!m.Compose()) {
            m_octets = t + m.Debut();
            m_longueur = m.Fin() - m.Debut();
            m_ascii = std::all_of(m_octets, m_octets + m_longueur,
                                  [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        }
        if (!m_ascii)
            m_mot = QString::fromUtf8(find::TexteMot(t, m));
    }

    const QString& Minuscule()
    {
        if (m_minuscule.isNull())
            m_minuscule = (m_ascii ? QString::fromLatin1(m_octets, m_longueur) : m_mot).toLower();
        return m_minuscule;
    }

    // Whether the word is the entry, or begins with it when it is a prefix.
    bool Est(const MotsLivre::Entree& entree) { return entree.prefixe ? Commence(entree.texte) : Egal(entree.texte); }

    // Whether the word, lower-cased, is `mot`.
    bool Egal(const QString& mot)
    {
        if (m_ascii)
            return m_longueur == mot.size() && AsciiEgal(mot, m_longueur);
        return Minuscule() == mot;
    }

    // Whether the word begins with `prefixe` (lower-case).
    bool Commence(const QString& prefixe) const
    {
        const int k = prefixe.size();
        if (m_ascii)
            return m_longueur >= k && AsciiEgal(prefixe, k);
        return m_mot.size() >= k && m_mot.left(k).toLower() == prefixe;
    }

private:
    // Whether the first `k` bytes of the ASCII word, lower-cased, are the
    // first `k` units of `mot`.
    bool AsciiEgal(const QString& mot, int k) const
    {
        const QChar* u = mot.constData();
        for (int i = 0; i < k; ++i) {
            char16_t c = static_cast<unsigned char>(m_octets[i]);
            if (c >= 'A' && c <= 'Z')
                c = char16_t(c + ('a' - 'A'));
            if (u[i].unicode() != c)
                return false;
        }
        return true;
    }

    const char* m_octets = nullptr;
    int m_longueur = 0;
    bool m_ascii = false;
    QString m_mot;  // decoded, when not ASCII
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

MotsLivre::Entree EntreeDe(const QString& texte, bool prefixe, int longueur, bool colle)
{
    MotsLivre::Entree e;
    e.prefixe = prefixe;
    e.texte = prefixe ? texte.left(qMax(longueur, 0)) : texte;
    e.elide = find::MotElide(texte);
    e.colle = colle;
    return e;
}

// The words to mark, over every word of the block, when the list holds
// elided words: the other entries' words as ever, and the parts of an
// elided one where they stand glued. Each elided word found is one
// occurrence, its parts as they stand one of the distinct words.
find::MarquesElisions Marques(const QByteArray& bloc, const MotsLivre& mots, int& occurrences,
                              QSet<QString>& distincts)
{
    find::MarquesElisions marques(mots.elisions);
    std::vector<MotEnMorceaux> lus;  // the block's words so far
    const char* t = bloc.constData();
    ParcourirBloc<true>(
        bloc, [](int, int) {},
        [&](const MotEnMorceaux& m, bool colle) {
            MotBloc mot(t, m);
            bool marque = false;
            for (const MotsLivre::Entree& entree : mots.entrees) {
                if (!entree.elide && mot.Est(entree)) {
                    marque = true;
                    ++occurrences;
                    distincts.insert(mot.Minuscule());
                    break;
                }
            }
            lus.push_back(m);
            const int trouve = marques.Ajouter(marque, colle, [&](const QString& partie, bool prefixe) {
                return prefixe ? mot.Commence(partie) : mot.Egal(partie);
            });
            if (trouve == 0)
                return;
            ++occurrences;
            QStringList parties;
            for (size_t k = lus.size() - size_t(trouve); k < lus.size(); ++k)
                parties.append(MotBloc(t, lus[k]).Minuscule());
            distincts.insert(parties.join(QChar(find::JointElision)));
        });
    return marques;
}

} // namespace

MotsLivre::MotsLivre(const QStringList& mots, const QVector<bool>& prefixes, const QVector<int>& longueurs)
    : elisions(mots, true)
{
    for (int m = 0; m < mots.size(); ++m) {
        const bool prefixe = m < prefixes.size() && prefixes.at(m);
        const int longueur = m < longueurs.size() ? longueurs.at(m) : 0;
        entrees.append(EntreeDe(mots.at(m), prefixe, longueur, false));
        elidees = elidees || entrees.last().elide;
        if (!entrees.last().elide) {
            phrase.append(entrees.last());
            continue;
        }
        const QStringList parties = find::PartiesElision(mots.at(m));
        for (int k = 0; k < parties.size(); ++k) {
            const bool derniere = k == parties.size() - 1;
            phrase.append(EntreeDe(parties.at(k), prefixe && derniere, parties.at(k).size() - 1, k > 0));
            phraseCollee = phraseCollee || k > 0;
        }
    }
}

int MettreEnGras(const QByteArray& bloc, const QStringList& mots, const QVector<bool>& prefixes,
                 const QVector<int>& longueurs, qint64 taille, QByteArray& resultat, int& occurrences)
{
    return MettreEnGras(bloc, MotsLivre(mots, prefixes, longueurs), taille, resultat, occurrences);
}

int MettreEnGras(const QByteArray& bloc, const MotsLivre& mots, qint64 taille, QByteArray& resultat,
                 int& occurrences)
{
    occurrences = 0;
    resultat.clear();
    resultat.reserve(int(qMin<qint64>(taille, bloc.size() * 2 + 1024)));
    QSet<QString> distincts;
    const char* t = bloc.constData();
    const auto copier = [&](int debut, int fin) { resultat.append(t + debut, fin - debut); };
    if (mots.elidees) {
        find::MarquesElisions marques = Marques(bloc, mots, occurrences, distincts);
        ParcourirBloc<false>(bloc, copier, [&](const MotEnMorceaux& m, bool) {
            if (marques.Suivant())
                AjouterMarque(resultat, t, m);
            else
                resultat.append(t + m.Debut(), m.Fin() - m.Debut());
        });
        Couper(resultat, taille);
        return distincts.size();
    }
    ParcourirBloc<false>(bloc, copier, [&](const MotEnMorceaux& m, bool) {
        MotBloc mot(t, m);
        for (const MotsLivre::Entree& entree : mots.entrees) {
            if (mot.Est(entree)) {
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
    return PositionsPhraseExacte(bloc, MotsLivre(mots, prefixes, longueurs));
}

QVector<int> PositionsPhraseExacte(const QByteArray& bloc, const MotsLivre& mots)
{
    QVector<int> positions;
    const QVector<MotsLivre::Entree>& phrase = mots.phrase;
    const int n = phrase.size();
    if (n == 0)
        return positions;
    const char* t = bloc.constData();
    int attendu = 0;
    int ordinal = 0;
    const auto pas = [&](const MotEnMorceaux& m, bool colle) {
        ++ordinal;
        MotBloc mot(t, m);
        const MotsLivre::Entree& entree = phrase.at(attendu);
        if ((entree.colle && !colle) || !mot.Est(entree)) {
            // A word that breaks the phrase is not tried as its start.
            attendu = 0;
            return;
        }
        if (++attendu < n)
            return;
        for (int k = ordinal - n + 1; k <= ordinal; ++k)
            positions.append(k);
        attendu = 0;
    };
    const auto rien = [](int, int) {};
    if (mots.phraseCollee)
        ParcourirBloc<true>(bloc, rien, pas);
    else
        ParcourirBloc<false>(bloc, rien, pas);
    return positions;
}

int MettreEnGrasPhraseExacte(const QByteArray& bloc, const QStringList& mots, const QVector<bool>& prefixes,
                             const QVector<int>& longueurs, qint64 taille, QByteArray& resultat)
{
    return MettreEnGrasPhraseExacte(bloc, MotsLivre(mots, prefixes, longueurs), taille, resultat);
}

int MettreEnGrasPhraseExacte(const QByteArray& bloc, const MotsLivre& mots, qint64 taille, QByteArray& resultat)
{
    resultat.clear();
    if (mots.phrase.isEmpty())
        return 0;
    const QVector<int> positions = PositionsPhraseExacte(bloc, mots);
    resultat.reserve(int(qMin<qint64>(taille, bloc.size() * 2 + 1024)));
    const char* t = bloc.constData();
    int ordinal = 0;
    int suivante = 0;  // positions are in increasing order
    int trouves = 0;
    ParcourirBloc<false>(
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
    return trouves / mots.phrase.size();
}

void EcrireEnteteChapitre(int page, QIODevice& fichier)
{
    if (page == 0)
        fichier.write("<h2>Page d'index</h2>\n");
    else
        fichier.write("<h2>Page " + QByteArray::number(page) + "</h2>\n");
}

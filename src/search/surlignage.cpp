#include "search/surlignage.h"

#include "search/elisions.h"
#include "search/zones.h"

#include <algorithm>

namespace find {

namespace {

// The style sheet gives the class its colours (pages/feuillestyles.cpp).
const QLatin1String Ouverture("<font class='trouve'>");
const QLatin1String Fermeture("</font>");
constexpr int MaximumPositions = 256;

QByteArray Resultat(const QString& sortie, qint64 taille)
{
    QByteArray octets = sortie.toUtf8();
    if (octets.size() > taille)
        octets.truncate(int(qMax<qint64>(taille, 0)));
    return octets;
}

// Walks the verse with output: `trouve(debut, fin)` decides for each
// eligible word whether it is marked.
template <typename Trouve>
QByteArray Surligner(const QByteArray& texte, qint64 taille, Trouve trouve)
{
    const QString t = zones::TexteUtf8(texte);
    QString sortie;
    sortie.reserve(t.size() + t.size() / 4 + 64);
    // The text is copied as it stands up to each marked word, in one piece:
    // most of it is no marked word.
    int copie = 0;
    QString joint;
    zones::Parcourir(
        zones::Unites(t),
        [&](const zones::Mot& mot) {
            if (mot.Compose())
                joint = zones::Texte(t, mot);
            if (!trouve(mot.Compose() ? QStringRef(&joint) : t.midRef(mot.Debut(), mot.Fin() - mot.Debut())))
                return true;
            // Each piece of a word that inline tags cut is marked where it
            // stands, so that the markers close inside the tags around it.
            for (int k = 0; k < mot.Morceaux(); ++k) {
                const int debut = mot.DebutMorceau(k), fin = mot.FinMorceau(k);
                sortie.append(t.constData() + copie, debut - copie);
                sortie += Ouverture;
                sortie.append(t.constData() + debut, fin - debut);
                sortie += Fermeture;
                copie = fin;
            }
            return true;
        });
    sortie.append(t.constData() + copie, t.size() - copie);
    return Resultat(sortie, taille);
}

// The words to mark, over the verse-text words, when the list holds elided
// words: their parts where they stand glued, and every word equal to
// another word of the list; `prefixe`, a list of one elided word whose
// last part is a prefix.
MarquesElisions Marques(const QString& t, const QStringList& mots, bool prefixe)
{
    MarquesElisions marques(mots, prefixe);
    QStringList simples;
    for (const QString& mot : mots)
        if (!mot.isEmpty() && !MotElide(mot))
            simples.append(mot);
    QString forme, joint;
    ParcourirColles(zones::Unites(t), [&](const zones::Mot& mot, bool colle) {
        if (mot.Compose())
            joint = zones::Texte(t, mot);
        zones::FormeNormale(mot.Compose() ? joint.constData() : t.constData() + mot.Debut(),
                            mot.Compose() ? joint.size() : mot.Fin() - mot.Debut(), forme);
        marques.Ajouter(simples.contains(forme), colle, [&](const QString& partie, bool enPrefixe) {
            return enPrefixe ? forme.startsWith(partie) : forme == partie;
        });
        return true;
    });
    return marques;
}

} // namespace

QByteArray MettreEnGras(const QByteArray& texte, const QStringList& mots, qint64 taille)
{
    if (std::any_of(mots.cbegin(), mots.cend(), MotElide)) {
        const bool prefixe = mots.size() == 1 && mots.first().endsWith(QLatin1Char('*'));
        MarquesElisions marques = Marques(zones::TexteUtf8(texte), mots, prefixe);
        return Surligner(texte, taille, [&](const QStringRef&) { return marques.Suivant(); });
    }
    // One storage for the normal form of every word: the grouped page of a
    // frequent word goes through hundreds of thousands of them.
    QString forme;
    if (mots.size() == 1 && mots.first().endsWith(QLatin1Char('*'))) {
        const QString prefixe = mots.first().chopped(1);
        return Surligner(texte, taille, [&](const QStringRef& mot) {
            zones::FormeNormale(mot.constData(), mot.size(), forme);
            return forme.startsWith(prefixe);
        });
    }
    return Surligner(texte, taille, [&](const QStringRef& mot) {
        zones::FormeNormale(mot.constData(), mot.size(), forme);
        return !forme.isEmpty() && mots.contains(forme);
    });
}

QVector<int> PositionsPhraseExacte(const QByteArray& texte, const QStringList& mots)
{
    QVector<int> positions;
    if (mots.isEmpty())
        return positions;
    const QString t = zones::TexteUtf8(texte);
    zones::SuitePhrase suite(mots);
    int ordinal = 0;
    QString joint;
    ParcourirColles(
        zones::Unites(t),
        [&](const zones::Mot& mot, bool colle) {
            ++ordinal;
            if (mot.Compose())
                joint = zones::Texte(t, mot);
            const bool complete =
                mot.Compose() ? suite.AvancerColle(colle, joint.constData(), joint.size())
                              : suite.AvancerColle(colle, t.constData() + mot.Debut(), mot.Fin() - mot.Debut());
            if (complete)
                for (int k = ordinal - suite.Longueur() + 1; k <= ordinal && positions.size() < MaximumPositions; ++k)
                    positions.append(k);
            return true;
        },
        suite.Elisions());
    return positions;
}

QByteArray MettreEnGrasPhraseExacte(const QByteArray& texte, const QStringList& mots, qint64 taille)
{
    const QVector<int> positions = PositionsPhraseExacte(texte, mots);
    int ordinal = 0;
    int suivante = 0;  // positions are in increasing order
    return Surligner(texte, taille, [&](const QStringRef&) {
        ++ordinal;
        if (suivante < positions.size() && positions.at(suivante) == ordinal) {
            ++suivante;
            return true;
        }
        return false;
    });
}

} // namespace find

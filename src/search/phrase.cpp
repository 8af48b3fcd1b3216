// Exact-phrase filter: of the verses that hold every word of the phrase,
// keeps those where the words stand one after the other in the verse text,
// walked exactly as the highlighting walks it.

#include "search/recherche.h"

#include "search/chapitres.h"
#include "search/elisions.h"
#include "search/phrase.h"
#include "search/zones.h"

#include "model/livres.h"
#include "modules/lecteurs.h"

namespace find {

bool VersetContientPhrase(const QByteArray& verset, const QStringList& mots)
{
    return VersetContientPhrase(verset.constData(), verset.size(), mots);
}

bool VersetContientPhrase(const char* verset, int taille, const QStringList& mots)
{
    // Walked in its bytes: most of a verse is tags, and most of its words
    // fail on their first letter.
    const zones::Octets texte(verset, taille);
    zones::SuitePhrase suite(mots);
    bool trouvee = false;
    // What stands between two words matters only to an elided word: a
    // phrase of plain words is walked as fast as it can be.
    if (suite.Elisions())
        return PhraseElidee(texte, suite);
    zones::Parcourir(
        texte,
        [&](const zones::Mot& mot) {
            if (mot.Compose()) {
                const QByteArray joint = zones::Texte(texte, mot);
                trouvee = suite.Avancer(joint.constData(), joint.size(), mot.ascii);
            } else {
                trouvee = suite.Avancer(texte.Donnees() + mot.Debut(), mot.Fin() - mot.Debut(), mot.ascii);
            }
            return !trouvee;
        });
    return trouvee;
}

bool PhraseDansVerset(ChapitresConteneur& chapitres, const QStringList& mots, int livre, int chapitre, int verset)
{
    int debut, fin;
    if (!chapitres.Verset(livre, chapitre, verset, debut, fin))
        return false;
    // Read in place in the chapter, which stays while its verses are tested.
    return VersetContientPhrase(chapitres.Texte() + debut, fin - debut, mots);
}

namespace {

// "GEN1.1": book of the first three characters, then chapter and verse.
void LireReference(const QString& reference, int& livre, int& chapitre, int& verset)
{
    livre = data::NumeroLivre(reference.left(3));
    const int point = reference.indexOf(QLatin1Char('.'), 3);
    const auto nombre = [](const QStringRef& texte) {
        int valeur = 0;
        for (QChar c : texte) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9') || valeur > 100000)
                break;
            valeur = valeur * 10 + (c.unicode() - '0');
        }
        return valeur;
    };
    chapitre = nombre(reference.midRef(3, point < 0 ? -1 : point - 3));
    verset = point < 0 ? 0 : nombre(reference.midRef(point + 1));
}

} // namespace

void PhraseExacte(const QString& fichier, const QStringList& mots, const QStringList& references,
                  QStringList& sortie)
{
    ChapitresConteneur chapitres(fichier);
    for (const QString& reference : references) {
        int livre, chapitre, verset;
        LireReference(reference, livre, chapitre, verset);
        if (livre > 0 && PhraseDansVerset(chapitres, mots, livre, chapitre, verset))
            sortie.append(reference);
    }
}

bool PhraseExacte(const QString& fichier, const QStringList& mots, const QString& reference)
{
    QStringList gardee;
    PhraseExacte(fichier, mots, QStringList{reference}, gardee);
    return !gardee.isEmpty();
}

} // namespace find

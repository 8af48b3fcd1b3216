/*
 * Splits the elided words of a word list into their parts and tests verse text for them. Each test
 * walks the verse's words through ParcourirColles, which tells whether each word is glued to the
 * one before. VersetContientElisions hands each word's bytes to Elisions::Avancer and stops the
 * walk once its answer is settled. PhraseElidee hands them to a phrase matcher instead.
 */
#include "search/elisions.h"

#include "search/chapitres.h"
#include "search/zones.h"

namespace find {

QStringList PartiesElision(const QString& mot)
{
    return mot.split(QChar(JointElision));
}

QString Elision(const QString& mot)
{
    // lastIndexOf gives -1 without an apostrophe, so left(0) is empty; "jusqu'ici" has it at 6,
    // giving left(7), "jusqu'".
    return mot.left(mot.lastIndexOf(QChar(JointElision)) + 1);
}

QString SansElision(const QString& mot)
{
    // Without an apostrophe, mid(0) gives the whole word.
    return mot.mid(mot.lastIndexOf(QChar(JointElision)) + 1);
}

Elisions::Elisions(const QStringList& mots, bool prefixes)
{
    for (const QString& mot : mots) {
        if (!MotElide(mot))
            continue;
        QStringList parties = PartiesElision(mot);
        // "l'*" splits into "l" and "*"; the chop leaves an empty last part, which Avancer then
        // takes as a prefix matching any word.
        const bool prefixe = prefixes && parties.last().endsWith(QLatin1Char('*'));
        if (prefixe)
            parties.last().chop(1);
        m_mots.append(parties);
        m_prefixes.append(prefixe);
    }
    // Sized only after the loop, since words without an apostrophe are skipped and get no entry.
    m_suivants.fill(0, m_mots.size());
    m_vus.fill(false, m_mots.size());
}

void Elisions::Recommencer()
{
    m_suivants.fill(0);
    m_vus.fill(false);
    m_trouves = 0;
}

bool VersetContientElisions(const char* verset, int taille, const QStringList& mots, bool toutes)
{
    Elisions elisions(mots);
    if (elisions.Vide())
        return false;
    const zones::Octets texte(verset, taille);
    QString unites, tampon;
    QByteArray joint;
    ParcourirColles(texte, [&](const zones::Mot& mot, bool colle) {
        const char* debut = texte.Donnees() + mot.Debut();
        int longueur = mot.Fin() - mot.Debut();
        // A word cut by tags or holding references is compared on its joined text; `joint` lives
        // outside the lambda so `debut` stays valid while Avancer compares.
        if (mot.Compose()) {
            joint = zones::Texte(texte, mot);
            debut = joint.constData();
            longueur = joint.size();
        }
        elisions.Avancer(colle, [&](const QString& partie, bool) {
            return zones::FormeEgale(debut, longueur, mot.ascii, partie, unites, tampon);
        });
        // The walk goes on while this is true: with `toutes` until every elided word is found,
        // otherwise until the first one is.
        return toutes ? elisions.Trouves() < elisions.Nombre() : elisions.Trouves() == 0;
    });
    return toutes ? elisions.Trouves() == elisions.Nombre() : elisions.Trouves() > 0;
}

bool ElisionsDansVerset(ChapitresConteneur& chapitres, const QStringList& mots, bool toutes, int livre,
                        int chapitre, int verset)
{
    int debut, fin;
    if (!chapitres.Verset(livre, chapitre, verset, debut, fin))
        return false;
    // Verset gives byte offsets into the chapter text, which is read once for all its verses.
    return VersetContientElisions(chapitres.Texte() + debut, fin - debut, mots, toutes);
}

bool PhraseElidee(const zones::Octets& texte, zones::SuitePhrase& suite)
{
    bool trouvee = false;
    ParcourirColles(texte, [&](const zones::Mot& mot, bool colle) {
        if (mot.Compose()) {
            const QByteArray joint = zones::Texte(texte, mot);
            trouvee = suite.AvancerColle(colle, joint.constData(), joint.size(), mot.ascii);
        } else {
            trouvee = suite.AvancerColle(colle, texte.Donnees() + mot.Debut(), mot.Fin() - mot.Debut(), mot.ascii);
        }
        // Stops the walk at the first word that completes the phrase.
        return !trouvee;
    });
    return trouvee;
}

} // namespace find

#include "search/lancement.h"

#include "search/recherche.h"
#include "search/resultats.h"

#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "model/catalogues.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"
#include "pages/speciales.h"
#include "runtime/balises.h"
#include "runtime/globals.h"
#include "runtime/messages.h"

#include <QVector>

namespace find {

namespace {

constexpr int LongueurMotSaisi = 255;

QString NomPage(int n)
{
    return QString::number(n) + QStringLiteral(".html");
}

} // namespace

QString MotSaisi(const QString& texte)
{
    // Cut as the preferences cut it, never inside a character.
    return QString::fromUtf8(outils::CouperUtf8(texte.toUtf8(), LongueurMotSaisi));
}

Demande DemandeSaisie(int version, const QString& texte, int option, int gamme, int affichage, bool histogramme)
{
    Demande d;
    d.version = version;
    d.mot = MotSaisi(texte);
    d.texte = texte.toLower();
    d.option = option;
    d.gamme = gamme;
    d.affichage = affichage;
    d.histogramme = histogramme;
    return d;
}

Issue Lancer(const Demande& demande, const Ouvreurs& ouvreurs)
{
    if (demande.version != 0) {
        QStringList mots, refs;
        bool illisible = false, sansIndex = false;
        data::ChapitreIllisible endommage;
        // A chapter that could not be read is named after what was found
        // in the rest, or after the rest was found to hold nothing.
        const auto nommer = [&] {
            if (endommage.version != 0)
                outils::Message(data::MessageChapitreIllisible(endommage.version, endommage.livre, endommage.chapitre));
        };
        if (!Rechercher(demande.version, demande.texte, demande.option, demande.gamme, mots, refs, &illisible,
                        &sansIndex, &endommage)) {
            // A version that cannot be read, or has no index to look its
            // words up in, has not been searched: it is not said to hold
            // none of the words.
            outils::Message(illisible   ? data::MessageBibleIllisible(demande.version)
                            : sansIndex ? MessageSansIndex(demande.version)
                                        : QStringLiteral("Mot(s) non trouvé(s) !"));
            nommer();
            return Issue::AucunResultat;
        }
        const bool ouvert = ouvreurs.resultats(demande.version, mots, refs);
        // The histogram takes no registry slot: it opens after the
        // overflow message too.
        if (demande.histogramme)
            ouvreurs.histogramme(demande.version, refs);
        nommer();
        return ouvert ? Issue::Ouvert : Issue::Depassement;
    }

    QVector<int> carte;
    data::ListeVersionsDisponibles(carte);
    bool ouvert = false;
    bool cherche = false;
    // Why each version that could not be searched was not, or which of its
    // chapters could not be, in catalog order.
    QStringList nonCherchees;
    for (int k = 1; k < carte.size(); ++k) {
        const int v = carte.at(k);
        if (v == 0)
            continue;
        QStringList mots, refs;
        bool illisible = false, sansIndex = false;
        data::ChapitreIllisible endommage;
        const bool trouve =
            Rechercher(v, demande.texte, demande.option, demande.gamme, mots, refs, &illisible, &sansIndex, &endommage);
        // The rest of a version with a chapter that could not be read is
        // searched; the chapter is named with the versions not searched.
        if (endommage.version != 0)
            nonCherchees.append(data::MessageChapitreIllisible(v, endommage.livre, endommage.chapitre));
        if (!trouve) {
            if (illisible)
                nonCherchees.append(data::MessageBibleIllisible(v));
            else if (sansIndex)
                nonCherchees.append(MessageSansIndex(v));
            else
                cherche = true;
            continue;
        }
        // A full registry ends the search with its message alone: what was
        // found is not reported as nothing found.
        if (!ouvreurs.resultats(v, mots, refs))
            return Issue::Depassement;
        ouvert = true;
        if (demande.histogramme)
            ouvreurs.histogramme(v, refs);
    }
    // Nothing found in the versions searched is said, also beside a version
    // that could not be searched (and when there was none to search); the
    // versions that could not be searched, once, after the others.
    if (!ouvert && (cherche || nonCherchees.isEmpty()))
        outils::Message(QStringLiteral("Mot(s) non trouvé(s) !"));
    if (!nonCherchees.isEmpty())
        outils::Message(nonCherchees.join(QLatin1Char('\n')));
    return ouvert ? Issue::Ouvert : Issue::AucunResultat;
}

bool EcrireRecordResultats(const Demande& demande, int version, int n)
{
    return bureau::EcrireRecherche(demande.mot, version, demande.affichage, demande.texte, demande.option,
                                   demande.gamme, n);
}

bool PreparerGroupes(const Demande& demande, int version, const QStringList& mots, const QStringList& refs, int n)
{
    const QString page = NomPage(n);
    const bool ecrite = ComposerGroupes(demande.mot.toUtf8(), version, demande.option, mots, refs, page);
    EcrireRecordResultats(demande, version, n);
    return ecrite;
}

bool PreparerHistogramme(const Demande& demande, int version, const QStringList& refs, int n)
{
    int total = 0;
    QVector<int> compte;
    StatistiquesHistogramme(refs, total, compte);
    bureau::EcrireHistogramme(demande.mot, demande.texte, version, demande.option, demande.gamme, n);
    const QString page = NomPage(n);
    return PageEcrite(data::AfficherHistogramme(demande.mot.toUtf8(), version, demande.option, demande.gamme, total,
                                                compte, page),
                      page);
}

Demande DemandeEnregistree(const QByteArray& enregistrement)
{
    using namespace bureau::balise;
    const bureau::ChampsEnregistrement champs(enregistrement);
    Demande d;
    d.histogramme = champs.genre() == bureau::genre::Histogramme;
    // A histogram record holds the version's number, a search record its
    // abbreviation.
    d.version = d.histogramme ? champs.entier(Version) : champs.version(Version);
    d.affichage = d.histogramme ? 1 : champs.entier(Affichage);
    d.mot = QString::fromUtf8(champs.texte(Mot));
    d.texte = QString::fromUtf8(champs.texte(Minuscule));
    d.option = champs.entier(Option);
    d.gamme = champs.entier(Gamme);
    return d;
}

} // namespace find

#include "desktop/manquants.h"

#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "library/catalogue_livres.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"
#include "runtime/globals.h"
#include "tools/fichiers.h"

#include <QFile>
#include <QFileInfo>

namespace bureau {

EtatModule EtatFichierModule(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (!info.exists())
        return EtatModule::Absent;
    if (!info.isFile())
        return EtatModule::PasUnFichier;
    if (info.size() == 0)
        return EtatModule::Vide;
    QFile fichier;
    if (!outils::OuvrirFichierRegulier(fichier, chemin, QIODevice::ReadOnly, outils::Lien::Suivi))
        return EtatModule::Illisible;
    return EtatModule::Lisible;
}

namespace {

bool VersionDuCatalogue(int v)
{
    return v >= 1 && v <= data::NombreVersionsCatalogue;
}

class Releve
{
public:
    void Ajouter(const QString& designation, const QString& chemin)
    {
        if (chemin.isEmpty())
            return;
        for (const ModuleNomme& m : modules) {
            if (m.chemin == chemin)
                return;
        }
        modules << ModuleNomme{designation, chemin, EtatFichierModule(chemin)};
    }
    void Version(int v)
    {
        if (VersionDuCatalogue(v))
            Ajouter(QStringLiteral("Le module « %1 »").arg(data::NomVersion(v)), data::NomFichierVersion(v));
    }
    void Commentaire(int c)
    {
        if (c >= 1 && c <= data::NombreCommentairesCatalogue)
            Ajouter(QStringLiteral("Le module « %1 »").arg(data::NomCommentaire(c)), data::NomFichierCommentaire(c));
    }
    void Dictionnaire(int d)
    {
        if (d >= 1 && d <= data::NombreDictionnairesCatalogue)
            Ajouter(QStringLiteral("Le module « %1 »").arg(data::NomDictionnaire(d)),
                    data::NomFichierDictionnaire(d));
    }
    void Book(int b)
    {
        if (b >= 1 && b <= data::NombreBooksCatalogue)
            Ajouter(QStringLiteral("Le livre « %1 »").arg(data::NomBook(b)), data::NomFichierBook(b));
    }

    QList<ModuleNomme> modules;
};

// A module of the catalog that a glossary record's `type` names (1
// versions, 2 commentaries, 3 library books), as its reader looks it up.
void ModuleDuType(Releve& releve, int type, const QString& abreviation)
{
    switch (type) {
    case 1:
        if (data::AbbreviationVersion(data::NumeroVersion(abreviation)) == abreviation)
            releve.Version(data::NumeroVersion(abreviation));
        break;
    case 2: releve.Commentaire(data::NumeroCommentaire(abreviation)); break;
    case 3: releve.Book(data::NumeroBook(abreviation)); break;
    default: break;
    }
}

QString Etat(EtatModule etat)
{
    switch (etat) {
    case EtatModule::Lisible: break;
    case EtatModule::Absent: return QStringLiteral("n'est pas installé");
    case EtatModule::PasUnFichier: return QStringLiteral("n'est pas un fichier ordinaire");
    case EtatModule::Vide: return QStringLiteral("est vide");
    case EtatModule::Illisible: return QStringLiteral("ne peut pas être lu");
    }
    return QString();
}

// The container's path as the user finds it in the resources folder.
QString CheminMontre(const QString& chemin)
{
    const QString debut = resDir + QLatin1Char('/');
    return chemin.startsWith(debut) ? chemin.mid(debut.size()) : chemin;
}

} // namespace

QList<ModuleNomme> ModulesNommes(const QByteArray& enregistrement)
{
    Releve releve;
    const ChampsEnregistrement champs(enregistrement);
    const DescriptionGenre* description = Description(champs.genre());
    if (!description)
        return releve.modules;
    for (const ChampGenre& champ : description->champs) {
        // Only what the record writes: a tag missing takes a default that
        // the window may well show otherwise (the first module installed).
        if (!champs.present(champ.balise))
            continue;
        const QString valeur = QString::fromUtf8(champs.texte(champ.balise));
        switch (champ.type) {
        case TypeChamp::Version:
            // An abbreviation no version has reads as the default version.
            if (data::AbbreviationVersion(data::NumeroVersion(valeur)) == valeur)
                releve.Version(data::NumeroVersion(valeur));
            break;
        case TypeChamp::Commentaire: releve.Commentaire(champs.commentaire(champ.balise)); break;
        case TypeChamp::Dictionnaire: releve.Dictionnaire(champs.dictionnaire(champ.balise)); break;
        case TypeChamp::Module: ModuleDuType(releve, champs.entier(balise::Type), valeur); break;
        case TypeChamp::Book: releve.Book(data::NumeroBook(valeur)); break;
        case TypeChamp::Entier:
            // The kinds that keep a version by its number.
            if (qstrcmp(champ.balise, balise::Version) == 0)
                releve.Version(champs.entier(champ.balise));
            break;
        case TypeChamp::Texte:
        case TypeChamp::Interrupteur:
            break;
        }
    }
    return releve.modules;
}

bool ModuleIllisible(const QByteArray& enregistrement)
{
    for (const ModuleNomme& m : ModulesNommes(enregistrement)) {
        if (m.etat != EtatModule::Lisible)
            return true;
    }
    return false;
}

namespace {

// Whether the container at `chemin` is sound but holds no front page: its
// table of contents reads whole and names no "index.html", or an empty one.
bool SansPageIndex(const QString& chemin)
{
    data::Conteneur conteneur(chemin);
    if (!conteneur.Valide())
        return false;
    const QByteArray page = conteneur.Lire(QByteArrayLiteral("index.html"));
    return page.isEmpty() && !conteneur.Endommage();
}

enum class Sorte { Illisibles, Endommages, PagesIndex };

// One clause per module of `enregistrement` whose state is among those
// `sorte` asks for: the files that cannot be read, or those that are there
// (whose content a reader found damaged, or, for a module's front page,
// which may hold none).
QString Clauses(const QByteArray& enregistrement, Sorte sorte)
{
    const bool endommages = sorte != Sorte::Illisibles;
    QStringList clauses;
    for (const ModuleNomme& m : ModulesNommes(enregistrement)) {
        if ((m.etat == EtatModule::Lisible) != endommages)
            continue;
        const QString etat = !endommages ? Etat(m.etat)
            : sorte == Sorte::PagesIndex && SansPageIndex(m.chemin)
            ? QStringLiteral("n'a pas de page d'index (index.html)")
            : QStringLiteral("est endommagé");
        QString clause = m.designation + QStringLiteral(" (") + CheminMontre(m.chemin) + QStringLiteral(") ") + etat;
        if (!clauses.isEmpty())
            clause[0] = clause.at(0).toLower();
        clauses << clause;
    }
    return clauses.join(QStringLiteral(" ; "));
}

} // namespace

QString ModulesIllisiblesTexte(const QByteArray& enregistrement)
{
    return Clauses(enregistrement, Sorte::Illisibles);
}

QString ModulesEndommagesTexte(const QByteArray& enregistrement)
{
    return Clauses(enregistrement, Sorte::Endommages);
}

QString PagesIndexTexte(const QByteArray& enregistrement)
{
    return Clauses(enregistrement, Sorte::PagesIndex);
}

QString AvisModules(const QByteArray& enregistrement)
{
    return AvisModulesTexte(ModulesIllisiblesTexte(enregistrement));
}

QString AvisChapitreIllisible(const data::SuiviIllisibles& suivi)
{
    // The text's chapter first: without it the commentary beside it has
    // nothing to stand by.
    return AvisChapitreIllisible(suivi.Vide() ? suivi.PremierCommentaire() : suivi.Premier());
}

QString AvisChapitreIllisible(const data::ChapitreIllisible& c)
{
    if (c.version == 0 && c.commentaire == 0)
        return QString();
    const bool commentaire = c.commentaire != 0;
    const QString nom = commentaire ? data::NomCommentaire(c.commentaire) : data::NomVersion(c.version);
    const QString fichier =
        commentaire ? data::NomFichierCommentaire(c.commentaire) : data::NomFichierVersion(c.version);
    const QString module = QStringLiteral("module « %1 » (%2)").arg(nom, CheminMontre(fichier));
    if (c.sansTable)
        return AvisModulesTexte(QStringLiteral("Le ") + module + QStringLiteral(" est endommagé"));
    return QStringLiteral("Le chapitre « %1 %2 » du %3 est endommagé : cette fenêtre ne peut pas le montrer.")
        .arg(data::NomLivre(c.livre))
        .arg(c.chapitre)
        .arg(module);
}

QString AvisModulesTexte(const QString& texte)
{
    if (texte.isEmpty())
        return texte;
    return texte + QStringLiteral(" : cette fenêtre ne peut pas en montrer le texte.");
}

} // namespace bureau

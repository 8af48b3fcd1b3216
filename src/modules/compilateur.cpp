#include "modules/compilateur.h"

#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/conteneur_interne.h"
#include "modules/ecrivain.h"
#include "modules/index.h"
#include "tools/fichiers.h"

#include <QDir>
#include <QFileInfo>
#include <QPair>
#include <QSaveFile>
#include <QVector>

#include <algorithm>
#include <new>
#include <vector>

namespace outils {

namespace {

const char* const racines[] = {"bible", "commentary", "dictionary", "book"};

bool ExtensionCompilee(const QString& nom)
{
    static const char* const extensions[] = {".xml", ".htm", ".html", ".xhtml", ".css", ".jpg", ".gif", ".png"};
    for (const char* e : extensions)
        if (nom.endsWith(QLatin1String(e)))
            return true;
    return false;
}

// Tells whether a path names the container being written: the same file
// once links are resolved when both exist, else the same clean path. The
// container's side is resolved once for a whole listing.
class EstConteneur
{
public:
    explicit EstConteneur(const QString& conteneur)
    {
        const QFileInfo info(conteneur);
        existe = info.exists();
        if (existe)
            canonique = info.canonicalFilePath();
        propre = QDir::cleanPath(info.absoluteFilePath());
    }
    bool operator()(const QString& chemin) const
    {
        const QFileInfo info(chemin);
        if (existe && info.exists())
            return info.canonicalFilePath() == canonique;
        return QDir::cleanPath(info.absoluteFilePath()) == propre;
    }

private:
    bool existe = false;
    QString canonique, propre;
};

// The entry name of a listed file: its path inside the module folder.
QString NomEntree(const QString& dossier, const QString& fichier)
{
    QString prefixe = dossier;
    while (prefixe.size() > 1 && (prefixe.endsWith(QLatin1Char('/')) || prefixe.endsWith(QLatin1Char('\\'))))
        prefixe.chop(1);
    return fichier.mid(prefixe.size() + 1);
}

// A name shown on one line of the log: a line feed in it is shown by its
// sign.
QString NomAffiche(const QString& dossier, const QString& fichier)
{
    QString nom = NomEntree(dossier, fichier);
    nom.replace(QLatin1Char('\n'), QChar(0x240A));
    return nom;
}

// Why a folder is refused: the files in cause and the line of the log.
struct Refus {
    QStringList fichiers;
    QString message;
};

void Refuser(Refus* refus, const QStringList& fichiers, const QString& message)
{
    if (refus)
        *refus = {fichiers, message};
}

QString MessageNoms(const QString& dossier, const QStringList& confondus)
{
    if (confondus.size() == 2)
        return QStringLiteral("PROBLÈME DE NOM : LES FICHIERS « %1 » ET « %2 » SERAIENT CONFONDUS DANS L'ARCHIVE !")
            .arg(NomAffiche(dossier, confondus[0]), NomAffiche(dossier, confondus[1]));
    return QStringLiteral("PROBLÈME DE NOM : LE NOM DU FICHIER « %1 » NE PEUT PAS ÊTRE INSCRIT DANS L'ARCHIVE !")
        .arg(confondus.isEmpty() ? QString() : NomAffiche(dossier, confondus[0]));
}

// The name as a table line holds it, read back as the readers read a
// name: up to its first '<', at most 511 bytes. The file of a name that
// comes back cut is unreadable (a request gives the whole name), and a
// dictionary lists it under the part it keeps.
QString NomCoupe(const QString& dossier, const QString& fichier, const QByteArray& table, int ligne,
                 const QByteArray& nom)
{
    lecture::NomTable lu;
    const int debut = ligne + int(sizeof("<input><name>")) - 1;
    if (lecture::NomSuivant(table, ligne, lu) && lu.debut == debut && lu.longueur == nom.size())
        return QString();
    const QString affiche = NomAffiche(dossier, fichier);
    if (nom.contains('<'))
        return QStringLiteral("PROBLÈME DE NOM : LE NOM DU FICHIER « %1 » CONTIENT « < », OÙ LA LECTURE DES NOMS "
                              "S'ARRÊTE : LE FICHIER SERAIT ILLISIBLE ; RETIREZ « < » DU NOM !")
            .arg(affiche);
    return QStringLiteral("PROBLÈME DE NOM : LE NOM DU FICHIER « %1 » COMPTE %2 OCTETS, ET LA LECTURE DES NOMS "
                          "S'ARRÊTE AU 511E : LE FICHIER SERAIT ILLISIBLE ; RACCOURCISSEZ SON CHEMIN À 511 OCTETS "
                          "AU PLUS !")
        .arg(affiche, QString::number(nom.size()));
}

// A dictionary lists the articles of its one-byte folders only: an article
// under a letter of two bytes or more ("É/Écriture.html") would never be
// listed. The author is told where to put it: under the letter without
// its accent when there is one.
QString ArticleHorsListe(const QString& dossier, const QString& fichier, const QByteArray& nom)
{
    const QString entree = NomEntree(dossier, fichier);
    const int barre = entree.indexOf(QLatin1Char('/'));
    if (lecture::EstArticle(nom) || barre < 1 || !entree.endsWith(QLatin1String(".html")))
        return QString();
    const QString lettre = entree.left(barre).normalized(QString::NormalizationForm_C);
    if (lettre.toUcs4().size() != 1)
        return QString();
    const QChar base = lettre.normalized(QString::NormalizationForm_D).at(0);
    const QString place = base.unicode() > 32 && base.unicode() < 127 && base != QLatin1Char('/')
        ? QStringLiteral("SOUS %1/").arg(base)
        : QStringLiteral("DANS UN DOSSIER D'UNE LETTRE SANS ACCENT");
    return QStringLiteral("PROBLÈME DE NOM : L'ARTICLE « %1 » EST DANS UN DOSSIER DONT LA LETTRE TIENT SUR %2 "
                          "OCTETS : LE DICTIONNAIRE NE LISTE QUE LES ARTICLES DES DOSSIERS D'UN OCTET ; PLACEZ-LE %3 !")
        .arg(NomAffiche(dossier, fichier), QString::number(lettre.toUtf8().size()), place);
}

// The readers of a Bible or a commentary ask for the chapters of the book
// model by their names (data::NomFichierChapitre: book code, '/', chapter
// on three digits, ".html"). A page named so in a folder named after
// another designation of its book ("MAR/" for Mark), or beyond its book's
// last chapter (an English-numbered Malachi 4,
// a Psalm 151), would never be shown, though the word index may find its
// words. Chapter 0 is a book's introduction, as the converter writes it.
QString ChapitreHorsModele(const QString& dossier, const QString& fichier)
{
    const QString entree = NomEntree(dossier, fichier);
    if (entree.size() != 12 || entree.at(3) != QLatin1Char('/') || !entree.endsWith(QLatin1String(".html")))
        return QString();
    int chapitre = 0;
    for (int i = 4; i < 7; ++i) {
        if (entree.at(i) < QLatin1Char('0') || entree.at(i) > QLatin1Char('9'))
            return QString();
        chapitre = chapitre * 10 + entree.at(i).digitValue();
    }
    const QString code = entree.left(3);
    const int livre = data::NumeroLivre(code);
    // A folder that names no book holds pages of the module's own (the
    // word index leaves them out too); one named after another designation
    // of a book is indexed as that book, and never read.
    if (livre == 0)
        return QString();
    if (data::AbbreviationLivre(livre) != code)
        return QStringLiteral("PROBLÈME DE NOM : LE DOSSIER « %1 » DU FICHIER « %2 » N'EST LE CODE D'AUCUN LIVRE : "
                              "AUCUNE FENÊTRE NE MONTRERAIT CE CHAPITRE ; NOMMEZ LE DOSSIER « %3 », CODE DU LIVRE "
                              "« %4 » !")
            .arg(code, entree, data::AbbreviationLivre(livre), data::NomLivre(livre));
    const int chapitres = data::NombreChapitres(livre);
    if (chapitre <= chapitres)
        return QString();
    return QStringLiteral("PROBLÈME DE NOM : LE CHAPITRE « %1 » DÉPASSE LE LIVRE « %2 », QUI COMPTE %3 DANS LA "
                          "NUMÉROTATION DU PROGRAMME : AUCUNE FENÊTRE NE LE MONTRERAIT ; PLACEZ SES VERSETS DANS LES "
                          "CHAPITRES DU LIVRE !")
        .arg(entree, data::NomLivre(livre),
             chapitres > 1 ? QStringLiteral("%1 CHAPITRES").arg(chapitres) : QStringLiteral("1 CHAPITRE"));
}

// Whether the readers will find every listed file under its own name. The
// table holds names unchanged, and a reader keeps of a name the bytes up
// to its first '<', at most 511 of them ("notes <1>.html" and
// "notes <2>.html" both read "notes "); once a name holds a '<', it finds
// the names by their "<name>" tags, which a name may hold too. A table that
// names one entry twice, or whose lines are not one per entry (a name with
// a line feed), makes a container that opens on no entry: the check is the
// readers' own, on the table as it would be written. A single name that
// they would read cut, and a name that no reader of the module's type asks
// for or lists, are refused as well. When the check fails, `refus`
// receives the two files read as one entry, or the one file in cause, and
// the log's line.
bool NomsLisibles(int type, const QString& dossier, const QStringList& fichiers, Refus* refus)
{
    QByteArray table;
    std::vector<int> lignes;
    lignes.reserve(size_t(fichiers.size()));
    QVector<QByteArray> noms;
    noms.reserve(fichiers.size());
    for (int i = 0; i < fichiers.size(); ++i) {
        noms.append(NomEntree(dossier, fichiers[i]).toUtf8());
        const QByteArray& nom = noms.last();
        if (nom.contains('\n')) {
            Refuser(refus, {fichiers[i]}, MessageNoms(dossier, {fichiers[i]}));
            return false;
        }
        // The line as the writer lays it out; the address, digits that
        // never hold a tag, changes nothing to the names read.
        lignes.push_back(table.size());
        table += "<input><name>" + nom + "</name><addr>0</addr></input>\n";
    }
    int premier = 0, second = 0;
    if (!lecture::NomsUniques(table, fichiers.size(), &premier, &second)) {
        // The file of each name is the one whose line it stands on; a name
        // holding a "<name>" tag can clash with itself.
        const auto ligne = [&](int position) {
            return int(std::upper_bound(lignes.begin(), lignes.end(), position) - lignes.begin()) - 1;
        };
        const int a = ligne(premier), b = ligne(second);
        const QStringList confondus = a == b ? QStringList{fichiers[a]} : QStringList{fichiers[a], fichiers[b]};
        Refuser(refus, confondus, MessageNoms(dossier, confondus));
        return false;
    }
    for (int i = 0; i < fichiers.size(); ++i) {
        const QByteArray& nom = noms.at(i);
        QString message = NomCoupe(dossier, fichiers[i], table, lignes[size_t(i)], nom);
        if (message.isEmpty() && type == 3)
            message = ArticleHorsListe(dossier, fichiers[i], nom);
        if (message.isEmpty() && type <= 2)
            message = ChapitreHorsModele(dossier, fichiers[i]);
        if (!message.isEmpty()) {
            Refuser(refus, {fichiers[i]}, message);
            return false;
        }
    }
    return true;
}

// Whether the bytes of a listed file will be read back as what its name
// holds: the readers' own check of every entry they read. A page that
// they would refuse as damaged is refused here, with what to do about it.
bool ContenuLisible(int type, const QString& dossier, const QString& fichier, const QByteArray& contenu, Refus* refus)
{
    const QString nom = NomEntree(dossier, fichier);
    const lecture::ExamenEntree examen = lecture::ExaminerEntree(nom.toUtf8(), contenu, type == 1);
    QString message;
    switch (examen.defaut) {
    case lecture::DefautEntree::Aucun:
        return true;
    case lecture::DefautEntree::OctetNul:
        // Text saved in UTF-16 holds a NUL byte beside every ASCII
        // character, its first or second one already.
        if (contenu.startsWith("\xFF\xFE") || contenu.startsWith("\xFE\xFF") || examen.position < 2)
            message = QStringLiteral("PROBLÈME DE CONTENU : LE FICHIER « %1 » EST ENREGISTRÉ EN UTF-16 : IL SERAIT "
                                     "LU COMME UN FICHIER ENDOMMAGÉ ; ENREGISTREZ-LE EN UTF-8 !")
                          .arg(NomAffiche(dossier, fichier));
        else
            message = QStringLiteral("PROBLÈME DE CONTENU : LE FICHIER « %1 » CONTIENT UN OCTET NUL (À L'ADRESSE "
                                     "%2) : IL SERAIT LU COMME UN FICHIER ENDOMMAGÉ ; RETIREZ CET OCTET !")
                          .arg(NomAffiche(dossier, fichier), QString::number(examen.position));
        break;
    case lecture::DefautEntree::AutreChapitre:
        // The edition's number beside the program's.
        message = QStringLiteral("PROBLÈME DE CONTENU : LE CHAPITRE « %1 » PORTE LA MARQUE DU CHAPITRE %2 : IL SERAIT "
                                 "LU COMME UN CHAPITRE ENDOMMAGÉ ; ÉCRIVEZ LE NUMÉRO DE L'ÉDITION SOUS UNE FORME QUI "
                                 "N'EST PAS UN NOMBRE SEUL, « %2 (%3) », OU RETIREZ LA MARQUE !")
                      .arg(NomAffiche(dossier, fichier), QString::number(examen.marque),
                           QString::number(examen.chapitre));
        break;
    }
    Refuser(refus, {fichier}, message);
    return false;
}

// The writer onto a device, defined beside the public one below.
int EcrireConteneur(int type, bool concordance, QIODevice& sortie, const QString& dossier,
                    const QStringList& fichiers, QString* illisible, Refus* refus);

// Writes the container through a temporary file that replaces `conteneur`
// only once complete, from sources that do not include it.
int CompilerSources(int type, bool concordance, const QString& conteneur, const QString& dossier,
                    const QStringList& sources, QString* illisible = nullptr, Refus* refus = nullptr)
{
    if (conteneur.isEmpty() || type < 1 || type > 4)
        return EchecOuverture;
    // Refused before the temporary file is made: nothing is written.
    if (!NomsLisibles(type, dossier, sources, refus))
        return EchecNoms;
    QSaveFile fichier(conteneur);
    if (!fichier.open(QIODevice::WriteOnly))
        return EchecOuverture;
    int resultat = EchecAllocation;
    try {
        resultat = EcrireConteneur(type, concordance, fichier, dossier, sources, illisible, refus);
    } catch (const std::bad_alloc&) {
        // The word index of a huge folder may not fit in memory: the
        // compilation fails and the old container stays.
    }
    if (resultat != CompilationReussie) {
        fichier.cancelWriting();
        return resultat;
    }
    return ValiderEcriture(fichier) ? CompilationReussie : EchecEcriture;
}

// A name read from a container is written only below the chosen folder.
bool NomSur(const QString& nom)
{
    if (nom.isEmpty() || QDir::isAbsolutePath(nom) || nom.startsWith(QLatin1Char('/'))
        || nom.startsWith(QLatin1Char('\\')))
        return false;
    QString chemin = nom;
    chemin.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return !chemin.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

} // namespace

void ListeFichiersCompilation(const QString& dossier, QStringList& fichiers, const QString& exclu)
{
    const EstConteneur conteneur(exclu);
    ListerArbre(
        dossier,
        [&](const QFileInfo& e) {
            return ExtensionCompilee(e.fileName()) && (exclu.isEmpty() || !conteneur(e.filePath()));
        },
        fichiers);
}

namespace {

// Writes the container of a type from 1 to 4 onto the device.
int EcrireConteneur(int type, bool concordance, QIODevice& sortie, const QString& dossier,
                    const QStringList& fichiers, QString* illisible, Refus* refus)
{
    const QByteArray racine = racines[type - 1];
    EcrivainConteneur e(sortie);
    e.Ecrire("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<");
    e.Ecrire(racine);
    e.Ecrire(">\n<files>\n<number>");
    e.Nombre(fichiers.size());
    e.Ecrire("</number>\n");

    std::vector<qint64> adresses;
    try {
        adresses.resize(size_t(fichiers.size()));
    } catch (const std::bad_alloc&) {
        e.Terminer();
        return EchecAllocation;
    }

    ConstructeurIndex index;
    for (int i = 0; i < fichiers.size(); ++i) {
        adresses[size_t(i)] = e.Position();
        QByteArray contenu;
        if (!LireFichier(fichiers[i], contenu)) {
            // Stored empty, the page would be lost from the module without
            // a word; the container being replaced is kept instead.
            e.Terminer();
            if (illisible)
                *illisible = fichiers[i];
            return EchecLecture;
        }
        // Each file is checked as it is read, once: the container being
        // replaced is kept as for a file that cannot be read.
        if (!ContenuLisible(type, dossier, fichiers[i], contenu, refus)) {
            e.Terminer();
            return EchecContenu;
        }
        e.Ecrire("<file>\n<size>");
        e.Nombre(contenu.size());
        e.Ecrire("</size>\n<data>");
        e.Ecrire(contenu);
        e.Ecrire("</data>\n</file>\n");
        int livre = 0, chapitre = 0;
        if (concordance && EstChapitreIndexe(fichiers[i], livre, chapitre))
            index.AjouterChapitre(contenu, livre, chapitre);
    }
    const qint64 premiere = fichiers.isEmpty() ? 0 : adresses.front();
    const qint64 finEntrees = fichiers.isEmpty() ? 0 : e.Position();

    e.Ecrire("</files>\n<toc>\n");
    const qint64 toc = e.Position();
    for (int i = 0; i < fichiers.size(); ++i) {
        e.Ecrire("<input><name>");
        e.Ecrire(NomEntree(dossier, fichiers[i]).toUtf8());
        e.Ecrire("</name><addr>");
        e.Nombre(adresses[size_t(i)]);
        e.Ecrire("</addr></input>\n");
    }
    const qint64 tailleToc = e.Position() - toc;
    e.Ecrire("</toc>\n");

    qint64 adresseMots = 0, tailleMots = 0, adresseIndex = 0, tailleIndex = 0;
    if (concordance)
        index.Ecrire(e, adresseMots, tailleMots, adresseIndex, tailleIndex);

    e.Ecrire("<addresses>\n<files><addr>");
    e.Nombre(premiere);
    e.Ecrire("</addr><size>");
    e.Nombre(finEntrees - premiere);
    e.Ecrire("</size></files>\n<toc><addr>");
    e.Nombre(toc);
    e.Ecrire("</addr><size>");
    e.Nombre(tailleToc);
    e.Ecrire("</size></toc>\n");
    if (concordance) {
        e.Ecrire("<words><addr>");
        e.Nombre(adresseMots);
        e.Ecrire("</addr><size>");
        e.Nombre(tailleMots);
        e.Ecrire("</size></words>\n<index><addr>");
        e.Nombre(adresseIndex);
        e.Ecrire("</addr><size>");
        e.Nombre(tailleIndex);
        e.Ecrire("</size></index>\n");
    }
    e.Ecrire("</addresses>\n</");
    e.Ecrire(racine);
    e.Ecrire(">");
    return e.Terminer() ? CompilationReussie : EchecEcriture;
}

} // namespace

int Compilation(int type, bool concordance, QIODevice& sortie, const QString& dossier, const QStringList& fichiers,
                QString* illisible, QStringList* enCause, QString* probleme)
{
    if (type < 1 || type > 4)
        return EchecOuverture;
    Refus refus;
    int resultat = EchecNoms;
    if (NomsLisibles(type, dossier, fichiers, &refus))
        resultat = EcrireConteneur(type, concordance, sortie, dossier, fichiers, illisible, &refus);
    if (resultat == EchecNoms || resultat == EchecContenu) {
        if (enCause)
            *enCause = refus.fichiers;
        if (probleme)
            *probleme = refus.message;
    }
    return resultat;
}

int Compilation(int type, bool concordance, const QString& conteneur, const QString& dossier,
                const QStringList& fichiers)
{
    // The compiler never stores its own output, even when the caller listed
    // a previous container lying inside the source folder.
    const EstConteneur estConteneur(conteneur);
    QStringList sources;
    for (const QString& f : fichiers)
        if (!estConteneur(f))
            sources.append(f);
    return CompilerSources(type, concordance, conteneur, dossier, sources);
}

QString LigneTypeArchive(int type)
{
    static const char* const noms[] = {"Bible", "Commentaire", "Dictionnaire", "Livre"};
    if (type < 1 || type > 4)
        return QString();
    return QStringLiteral("Type d'archive : ") + QLatin1String(noms[type - 1]) + QLatin1Char('\n');
}

QString JournalCompilation(int type, bool concordance, const QString& dossier, const QString& conteneur,
                           int* resultat)
{
    QString journal = LigneTypeArchive(type);
    journal += QStringLiteral("\nNom du dossier : ") + dossier + QLatin1Char('\n');
    journal += QStringLiteral("\nNom du fichier d'enregistrement : ") + conteneur + QLatin1Char('\n');
    // The listing leaves the container out already, so that the log names
    // only the files stored.
    QStringList fichiers;
    ListeFichiersCompilation(dossier, fichiers, conteneur);
    QString illisible;
    Refus refus;
    const int code = CompilerSources(type, concordance && type < 2, conteneur, dossier, fichiers, &illisible, &refus);
    if (resultat)
        *resultat = code;
    switch (code) {
    case EchecNoms:
    case EchecContenu:
        journal += QLatin1Char('\n') + refus.message;
        break;
    case EchecLecture:
        journal += QStringLiteral("\nPROBLÈME DE LECTURE DU FICHIER ") + NomEntree(dossier, illisible)
            + QStringLiteral(" !");
        break;
    case EchecAllocation:
        journal += QStringLiteral("\nPROBLÈME D'ALLOCATION MÉMOIRE !");
        break;
    case EchecOuverture:
        journal += QStringLiteral("\nPROBLÈME D'OUVERTURE DU FICHIER EN ÉCRITURE !");
        break;
    case EchecEcriture:
        journal += QStringLiteral("\nPROBLÈME D'ÉCRITURE DU FICHIER !");
        break;
    default:
        journal += QStringLiteral("\nLes fichiers suivants ont été incorporés dans l'archive :\n");
        for (int k = 0; k < fichiers.size(); ++k)
            journal += QLatin1Char('\n') + QString::number(k + 1) + QStringLiteral(". ") + NomEntree(dossier, fichiers[k]);
        break;
    }
    return journal;
}

bool DecompilerArchive(const QString& conteneur, const QString& dossier, int& nombre, QStringList* refusees)
{
    nombre = 0;
    QFile fichier;
    if (!data::OuvrirConteneur(fichier, conteneur))
        return false;
    qint64 adresseTable = 0;
    const QByteArray table = lecture::LireTable(fichier, &adresseTable);
    if (table.isEmpty())
        return false;

    // The lines of the table first: each entry ends where the next line's
    // begins (the last where the table stands), and is written out only
    // when it does, so that no file gets another entry's bytes.
    QVector<QPair<QByteArray, qint64>> lignes;
    bool entiere = true;
    lecture::ParcourirTable(
        table,
        [&](const QByteArray& nomUtf8, bool trouvee, qint64 adresse) {
            entiere = trouvee;
            if (trouvee)
                lignes.append({nomUtf8, adresse});
            return trouvee;
        },
        true);

    bool echec = !entiere;
    for (int i = 0; i < lignes.size(); ++i) {
        const qint64 adresse = lignes.at(i).second;
        if (adresse < 0)
            continue;
        qint64 suivante = entiere ? 0 : -1;
        if (i + 1 < lignes.size())
            suivante = lignes.at(i + 1).second > 0 ? lignes.at(i + 1).second : -1;
        const QByteArray octets =
            lecture::LireEntree(fichier, adresse, lecture::FinEntree(adresse, suivante, adresseTable));
        if (octets.isEmpty()) {
            echec = true;
            continue;
        }
        const QString nom = QString::fromUtf8(lignes.at(i).first);
        if (!NomSur(nom)) {
            if (refusees)
                refusees->append(nom);
            echec = true;
            continue;
        }
        const QString chemin = dossier + QLatin1Char('/') + nom;
        const QString parent = NomDossier(chemin);
        if (!parent.isEmpty() && !QDir(parent).exists())
            QDir().mkpath(parent);
        if (!EcrireFichierSur(chemin, octets)) {
            echec = true;
            continue;
        }
        ++nombre;
    }
    return !echec;
}

QString JournalDecompilation(const QString& conteneur, const QString& dossier, bool* reussi)
{
    QString journal = QStringLiteral("Nom de l'archive XML : ") + conteneur;
    journal += QStringLiteral("\n\nNom du dossier d'enregistrement : ") + dossier;
    int nombre = 0;
    QStringList refusees;
    const bool complet = DecompilerArchive(conteneur, dossier, nombre, &refusees);
    if (reussi)
        *reussi = complet;
    for (const QString& nom : refusees)
        journal += QStringLiteral("\n\nENTRÉE REFUSÉE (HORS DU DOSSIER) : ") + nom;
    if (!complet)
        journal += QStringLiteral("\n\nPROBLÈME SURVENU LORS DE LA DÉCOMPILATION !");
    journal += QStringLiteral("\n\nNombre de fichiers décompilés : ") + QString::number(nombre);
    return journal;
}

} // namespace outils

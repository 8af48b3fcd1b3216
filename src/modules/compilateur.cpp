#include "modules/compilateur.h"
#include "modules/compilateur_interne.h"
#include "modules/compilateur_ouvrages.h"

#include "library/pages_livre.h"
#include "model/livres.h"
#include "model/livres_tables.h"
#include "modules/balisage.h"
#include "modules/conteneur.h"
#include "modules/conteneur_interne.h"
#include "modules/decoupage.h"
#include "modules/ecrivain.h"
#include "modules/index.h"
#include "modules/lecteurs.h"
#include "modules/versetsvides.h"
#include "tools/fichiers.h"

#include <QByteArrayMatcher>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QSaveFile>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>
#include <vector>

namespace outils {

using namespace compilation;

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

// The name under which a file left out for its extension would be stored:
// the extension in lower case ("ROM/011.HTML", "photo.JPG"), or a JPEG
// picture's usual ".jpeg" as ".jpg". Empty for every other file, which
// no module is expected to need.
QString NomRectifie(const QString& chemin)
{
    const int point = chemin.lastIndexOf(QLatin1Char('.'));
    if (point < 0 || chemin.indexOf(QLatin1Char('/'), point) >= 0)
        return QString();
    QString extension = chemin.mid(point).toLower();
    if (extension == QLatin1String(".jpeg"))
        extension = QStringLiteral(".jpg");
    const QString rectifie = chemin.left(point) + extension;
    return rectifie != chemin && ExtensionCompilee(rectifie) ? rectifie : QString();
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

} // namespace

// Some systems save an accented name decomposed ("E" and U+0301): stored
// so, it would be reached by no name typed or written in a link, and
// beside the composed one it would make two entries that look alike.
QString compilation::NomEntree(const QString& dossier, const QString& fichier)
{
    QString prefixe = dossier;
    while (prefixe.size() > 1 && (prefixe.endsWith(QLatin1Char('/')) || prefixe.endsWith(QLatin1Char('\\'))))
        prefixe.chop(1);
    return fichier.mid(prefixe.size() + 1).normalized(QString::NormalizationForm_C);
}

QString compilation::NomAffiche(const QString& dossier, const QString& fichier)
{
    QString nom = NomEntree(dossier, fichier);
    nom.replace(QLatin1Char('\n'), QChar(0x240A));
    return nom;
}

namespace {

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
    if (lecture::DansDossierUnOctet(nom) || barre < 1 || !entree.endsWith(QLatin1String(".html")))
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

// "1 CHAPITRE", "50 CHAPITRES".
QString Chapitres(int nombre)
{
    return nombre > 1 ? QStringLiteral("%1 CHAPITRES").arg(nombre) : QStringLiteral("1 CHAPITRE");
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
        .arg(entree, data::NomLivre(livre), Chapitres(chapitres));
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
    QStringList confondus;
    const QString accents = NomsConfondusParAccents(dossier, fichiers, confondus);
    if (!accents.isEmpty()) {
        Refuser(refus, confondus, accents);
        return false;
    }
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

// Whether the entry name is that of a book's introduction page
// ("ROM/000.html", as the converter writes it); `livre` its book.
bool IntroductionLivre(const QString& nom, int& livre)
{
    if (nom.size() != 12 || nom.mid(3) != QLatin1String("/000.html"))
        return false;
    const int numero = data::NumeroLivre(nom.left(3));
    if (numero == 0 || data::AbbreviationLivre(numero) != nom.left(3))
        return false;
    livre = numero;
    return true;
}

// Whether the bytes of a listed file will be read back as what its name
// holds: the readers' own check of every entry they read, and for a
// Bible's chapter, that it holds one chapter of the program. A page that
// they would refuse as damaged, or read otherwise than as it is meant, is
// refused here, with what to do about it.
bool ContenuLisible(int type, const QString& dossier, const QString& fichier, const QByteArray& contenu, Refus* refus)
{
    const QString nom = NomEntree(dossier, fichier);
    const lecture::ExamenEntree examen = lecture::ExaminerEntree(nom.toUtf8(), contenu, type == 1);
    // A whole book in one file, its first mark another chapter's or not,
    // is told as what it is; so is one in the book's introduction page,
    // which no window reads as chapters.
    int livre = 0, chapitre = 0;
    const bool chapitreBible = type == 1
        && (data::ChapitreDuNomFichier(nom.toUtf8(), livre, chapitre) || IntroductionLivre(nom, livre));
    QString message;
    if (chapitreBible && examen.defaut != lecture::DefautEntree::OctetNul)
        message = decoupage::PlusieursChapitres(NomAffiche(dossier, fichier), contenu, livre, chapitre);
    if (!message.isEmpty()) {
        Refuser(refus, {fichier}, message);
        return false;
    }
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

// Follows a Bible's or a commentary's chapter (`suite`); false, with the
// refusal, when the chapter is refused on its own.
bool SuivreChapitre(decoupage::Suite& suite, int type, const QString& dossier, const QString& fichier,
                    const QByteArray& contenu, Refus* refus)
{
    int livre = 0, chapitre = 0;
    if (type > 2 || !data::ChapitreDuNomFichier(NomEntree(dossier, fichier).toUtf8(), livre, chapitre))
        return true;
    const QString affiche = NomAffiche(dossier, fichier);
    if (type == 2) {
        suite.NoterCommentaire(livre, chapitre, affiche, fichier, contenu);
        return true;
    }
    const QString message =
        suite.NoterChapitre(livre, chapitre, affiche, fichier, contenu, decoupage::Relever(contenu));
    if (message.isEmpty())
        return true;
    Refuser(refus, {fichier}, message);
    return false;
}

// ---- What is stored or left out without a window to show it ----------

// A designation as a folder may spell it: in upper case, without accents
// or blanks ("Osée" and "OSEE", "1 Jean" and "1JEAN").
QString Simplifiee(const QString& texte)
{
    QString r;
    for (const QChar c : texte.normalized(QString::NormalizationForm_D))
        if (!c.isMark() && !c.isSpace())
            r += c.toUpper();
    return r;
}

// The books whose chapters a folder seems to hold: its book code; else a
// designation of a book in any case, with or without accents and blanks
// ("rom", "Nombres", "1 Jean"); else, from three letters on, the start of
// designations of one book or more ("NOM", "CAN", "OSE", "1JE"; "PHI" for
// Philippians and Philemon). None for a folder of the module's own
// ("XYZ", "images"), whose pages no reader takes for chapters.
QVector<int> LivresDuDossier(const QString& dossier)
{
    const int code = data::NumeroLivre(dossier);
    if (code > 0 && data::AbbreviationLivre(code) == dossier)
        return {code};
    QString sansBlancs = dossier;
    sansBlancs.remove(QLatin1Char(' '));
    if (const int livre = data::NumeroLivreSaisi(sansBlancs))
        return {livre};
    QVector<int> livres;
    const QString cle = Simplifiee(dossier);
    if (cle.size() < 3)
        return livres;
    const auto examiner = [&](const data::tables::Designations& ligne) {
        for (const char* nom : ligne.noms) {
            if (!nom)
                break;
            if (!livres.contains(ligne.livre) && Simplifiee(QString::fromUtf8(nom)).startsWith(cle))
                livres.append(ligne.livre);
        }
    };
    for (const auto& ligne : data::tables::designations)
        examiner(ligne);
    for (int i = 0; i < data::tables::NombreDesignationsUsuelles; ++i)
        examiner(data::tables::designationsUsuelles[i]);
    std::sort(livres.begin(), livres.end());
    return livres;
}

} // namespace

int compilation::NumeroDePage(const QString& nom)
{
    const int point = nom.lastIndexOf(QLatin1Char('.'));
    const QString extension = nom.mid(point);
    if (point < 1 || point > 9
        || (extension != QLatin1String(".html") && extension != QLatin1String(".htm")
            && extension != QLatin1String(".xhtml")))
        return -1;
    int numero = 0;
    for (int i = 0; i < point; ++i) {
        if (nom.at(i) < QLatin1Char('0') || nom.at(i) > QLatin1Char('9'))
            return -1;
        numero = numero * 10 + nom.at(i).digitValue();
    }
    return numero;
}

namespace {

} // namespace

QString compilation::Fichiers(int nombre, const Avertissement& premier, const Avertissement& dernier)
{
    const QString ou = premier.dossier.isEmpty() ? QStringLiteral("DU DOSSIER DU MODULE")
                                                 : QStringLiteral("DU DOSSIER « %1 »").arg(premier.dossier);
    return QStringLiteral("LES %1 FICHIERS %2, DE « %3 » À « %4 »")
        .arg(QString::number(nombre), ou, premier.fichier, dernier.fichier);
}

namespace {

// A file that no window will show for `raison`: its line alone, which
// names it `nommez`, and that of several files of its folder, each named
// in turn, from the first's `nom` to the last's.
void NommerChacun(Avertissement& a, const QString& raison, const QString& nommez)
{
    a.ligne = QStringLiteral("AVERTISSEMENT : AUCUNE FENÊTRE NE MONTRERA LE FICHIER « %1 » : %2 ; NOMMEZ-LE %3 !")
                  .arg(a.fichier, raison, nommez);
    a.groupe = [raison](int nombre, const Avertissement& premier, const Avertissement& dernier) {
        return QStringLiteral("AVERTISSEMENT : AUCUNE FENÊTRE NE MONTRERA %1 : %2 ; NOMMEZ-LES %3 À %4 !")
            .arg(Fichiers(nombre, premier, dernier), raison, premier.nom, dernier.nom);
    };
}

QString Affiche(QString nom)
{
    nom.replace(QLatin1Char('\n'), QChar(0x240A));
    return nom;
}

// The log's lines about the source files that no window will show as
// they are meant: a page of a Bible or a commentary that seems a chapter
// but is not named as its readers ask for one (in a folder that is not
// its book's code, or with another number's form), a library book's page
// named otherwise than its window asks for pages, and a file left out for
// its extension's case or spelling. Each says what no window will do with
// it and how to name it. Nothing for every other file, the module's own
// pages among them.
class Avertisseur
{
public:
    Avertisseur(int type, const QString& dossier, const QVector<Source>& sources) : type(type), dossier(dossier)
    {
        for (const Source& s : sources)
            if (s.incorpore)
                incorpores.insert(NomEntree(dossier, s.chemin));
    }

    // False when there is nothing to say of the file.
    bool Examiner(const Source& source, Avertissement& a)
    {
        const QString entree = NomEntree(dossier, source.chemin);
        a = Avertissement();
        a.fichier = Affiche(entree);
        a.dossier = a.fichier.left(qMax(0, a.fichier.lastIndexOf(QLatin1Char('/'))));
        QString nom = entree;
        Raison pourquoi;
        if (!source.incorpore) {
            nom = NomRectifie(entree);
            // A file stored under that name already stands for it.
            if (nom.isEmpty() || incorpores.contains(nom))
                return false;
            const QString extension = entree.mid(entree.lastIndexOf(QLatin1Char('.')));
            const QString rectifiee = nom.mid(nom.lastIndexOf(QLatin1Char('.')));
            pourquoi.rectifiee = rectifiee;
            if (extension.toLower() == QLatin1String(".jpeg")) {
                pourquoi.seul = pourquoi.plusieurs = QStringLiteral("CAR LES IMAGES JPEG N'Y ENTRENT QU'EN « .jpg »");
            } else {
                pourquoi.seul = QStringLiteral("CAR SON EXTENSION « %1 » N'EST PAS EN MINUSCULES").arg(extension);
                pourquoi.plusieurs = QStringLiteral("CAR LEUR EXTENSION « %1 » N'EST PAS EN MINUSCULES").arg(extension);
            }
        }
        const int barre = nom.indexOf(QLatin1Char('/'));
        const bool simple = barre < 0, dansUnDossier = barre > 0 && nom.indexOf(QLatin1Char('/'), barre + 1) < 0;
        if (type <= 2 && dansUnDossier) {
            const int resultat = Chapitre(source, entree, nom, barre, pourquoi, a);
            if (resultat >= 0)
                return resultat > 0;
        }
        if (type == 4 && simple) {
            const int resultat = PageLivre(source, entree, nom, pourquoi, a);
            if (resultat >= 0)
                return resultat > 0;
        }
        if (source.incorpore)
            return false;
        const QString extension = nom.mid(nom.lastIndexOf(QLatin1Char('.')));
        if (type == 3 && lecture::EstArticle(nom.toUtf8()) && extension == QLatin1String(".html")) {
            LaisseDeCote(a, pourquoi, {"LE DICTIONNAIRE NE LISTERA PAS CET ARTICLE", "LE DICTIONNAIRE NE LISTERA PAS CES ARTICLES"},
                         QStringLiteral("« %1 »").arg(nom));
            return true;
        }
        Manque manque = {"AUCUNE FENÊTRE NE MONTRERA CETTE PAGE", "AUCUNE FENÊTRE NE MONTRERA CES PAGES"};
        if (extension == QLatin1String(".jpg") || extension == QLatin1String(".gif")
            || extension == QLatin1String(".png"))
            manque = {"AUCUNE PAGE NE MONTRERA CETTE IMAGE", "AUCUNE PAGE NE MONTRERA CES IMAGES"};
        else if (extension == QLatin1String(".css"))
            manque = {"AUCUNE PAGE NE PRENDRA CETTE FEUILLE DE STYLE", "AUCUNE PAGE NE PRENDRA CES FEUILLES DE STYLE"};
        else if (extension == QLatin1String(".xml"))
            manque = {"AUCUNE FENÊTRE NE LIRA CE FICHIER", "AUCUNE FENÊTRE NE LIRA CES FICHIERS"};
        // Pages and style sheets reach it by its name.
        LaisseDeCote(a, pourquoi, manque, QStringLiteral("« %1 »").arg(nom),
                     QStringLiteral(", ET LES LIENS QUI Y MÈNENT DE MÊME"));
        return true;
    }

private:
    // Why a file is left out, said of one file and of several; empty for
    // a file stored.
    struct Raison {
        QString seul, plusieurs, rectifiee;
    };
    // What no window will do with it, said of one file and of several.
    struct Manque {
        const char* seul;
        const char* plusieurs;
    };

    static void LaisseDeCote(Avertissement& a, const Raison& pourquoi, const Manque& manque, const QString& nommez,
                             const QString& suite = QString())
    {
        const QString seul = QString::fromUtf8(manque.seul), plusieurs = QString::fromUtf8(manque.plusieurs);
        a.cause = QStringLiteral("hors|") + pourquoi.seul + QLatin1Char('|') + seul;
        a.ligne = QStringLiteral("AVERTISSEMENT : LE FICHIER « %1 » EST LAISSÉ HORS DE L'ARCHIVE, %2 : %3 ; NOMMEZ-LE %4 !")
                      .arg(a.fichier, pourquoi.seul, seul, nommez + suite);
        a.groupe = [pourquoi, plusieurs, suite](int nombre, const Avertissement& premier,
                                                 const Avertissement& dernier) {
            return QStringLiteral("AVERTISSEMENT : %1, SONT LAISSÉS HORS DE L'ARCHIVE, %2 : %3 ; NOMMEZ-LES EN « %4 »%5 !")
                .arg(Fichiers(nombre, premier, dernier), pourquoi.plusieurs, plusieurs, pourquoi.rectifiee, suite);
        };
    }

    // A page named by digits in a folder that names a book (nothing for a
    // chapter named as its readers ask for it): 1 with a line, 0 without;
    // -1 for any other file.
    int Chapitre(const Source& source, const QString& entree, const QString& nom, int barre, const Raison& pourquoi,
                 Avertissement& a)
    {
        const int numero = NumeroDePage(nom.mid(barre + 1));
        if (numero < 1)
            return -1;
        // Refused before anything is written, with its own line.
        if (source.incorpore && !ChapitreHorsModele(dossier, source.chemin).isEmpty())
            return 0;
        const QString dossierNom = nom.left(barre);
        auto trouve = livresDossiers.find(dossierNom);
        if (trouve == livresDossiers.end())
            trouve = livresDossiers.insert(dossierNom, LivresDuDossier(dossierNom));
        const QVector<int>& livres = trouve.value();
        if (livres.isEmpty())
            return -1;
        a.numero = numero;
        const bool code = livres.size() == 1 && data::AbbreviationLivre(livres.first()) == dossierNom;
        // A folder named otherwise than by a book's code may be the
        // author's own (es/, HEBREU/): the name is given on condition.
        QStringList noms;
        QVector<int> possibles;
        for (int livre : livres)
            if (numero <= data::NombreChapitres(livre)) {
                const QString chapitre = data::NomFichierChapitre(livre, numero);
                if (source.incorpore && chapitre == entree)
                    return 0;
                possibles.append(livre);
                noms.append(code ? QStringLiteral("« %1 » (%2 %3)").arg(chapitre, data::NomLivre(livre)).arg(numero)
                                 : QStringLiteral("« %1 » S'IL CONTIENT %2 %3")
                                       .arg(chapitre, data::NomLivre(livre))
                                       .arg(numero));
            }
        if (noms.isEmpty()) {
            const int livre = livres.first();
            const QString compte = QStringLiteral("LE LIVRE « %1 » COMPTE %2 DANS LA NUMÉROTATION DU PROGRAMME ; ")
                                       .arg(data::NomLivre(livre), Chapitres(data::NombreChapitres(livre)));
            const QString seul = compte + QStringLiteral("PLACEZ SES VERSETS DANS LES CHAPITRES DU LIVRE !");
            const QString plusieurs = compte + QStringLiteral("PLACEZ LEURS VERSETS DANS LES CHAPITRES DU LIVRE !");
            if (source.incorpore) {
                a.cause = QStringLiteral("au-delà");
                a.ligne = QStringLiteral("AVERTISSEMENT : AUCUNE FENÊTRE NE MONTRERA LE FICHIER « %1 » : %2")
                              .arg(a.fichier, seul);
                a.groupe = [plusieurs](int nombre, const Avertissement& premier, const Avertissement& dernier) {
                    return QStringLiteral("AVERTISSEMENT : AUCUNE FENÊTRE NE MONTRERA %1 : %2")
                        .arg(Fichiers(nombre, premier, dernier), plusieurs);
                };
            } else {
                a.cause = QStringLiteral("hors au-delà|") + pourquoi.seul;
                a.ligne = QStringLiteral("AVERTISSEMENT : LE FICHIER « %1 » EST LAISSÉ HORS DE L'ARCHIVE, %2 : AUCUNE "
                                         "FENÊTRE NE MONTRERA CE CHAPITRE, ET %3")
                              .arg(a.fichier, pourquoi.seul, seul);
                a.groupe = [pourquoi, plusieurs](int nombre, const Avertissement& premier,
                                                 const Avertissement& dernier) {
                    return QStringLiteral("AVERTISSEMENT : %1, SONT LAISSÉS HORS DE L'ARCHIVE, %2 : AUCUNE FENÊTRE NE "
                                          "MONTRERA CES CHAPITRES, ET %3")
                        .arg(Fichiers(nombre, premier, dernier), pourquoi.plusieurs, plusieurs);
                };
            }
            return 1;
        }
        const QString nommez = noms.join(QStringLiteral(" OU "));
        if (!source.incorpore) {
            LaisseDeCote(a, pourquoi, {"AUCUNE FENÊTRE NE MONTRERA CE CHAPITRE", "AUCUNE FENÊTRE NE MONTRERA CES CHAPITRES"},
                         nommez);
            return 1;
        }
        if (code) {
            a.cause = QStringLiteral("numéro");
            a.nom = noms.first();
            NommerChacun(a, QStringLiteral("UN CHAPITRE SE NOMME PAR SON NUMÉRO SUR TROIS CHIFFRES, SUIVI DE « .html »"),
                         nommez);
            return 1;
        }
        // The folder's files share a line when they may be the same books'
        // chapters: the folder's name is then given for all of them.
        QStringList livresNoms;
        for (int livre : possibles)
            livresNoms.append(QString::number(livre));
        // Chapters named by their number on three digits need only their
        // folder renamed; the others, their own names too.
        const bool nomme = nom.mid(barre + 1) == QStringLiteral("%1.html").arg(numero, 3, 10, QLatin1Char('0'));
        a.cause = QStringLiteral("dossier|%1|%2").arg(livresNoms.join(QLatin1Char(','))).arg(nomme);
        const QString raison = QStringLiteral("LE DOSSIER « %1 » N'EST LE CODE D'AUCUN LIVRE").arg(Affiche(dossierNom));
        a.ligne = QStringLiteral("AVERTISSEMENT : AUCUNE FENÊTRE NE MONTRERA LE FICHIER « %1 » : %2 ; NOMMEZ-LE %3 !")
                      .arg(a.fichier, raison, nommez);
        a.groupe = [raison, possibles, nomme](int nombre, const Avertissement& premier,
                                              const Avertissement& dernier) {
            QStringList dossiers;
            for (int livre : possibles)
                dossiers.append(QStringLiteral("« %1 » S'IL CONTIENT %2")
                                    .arg(data::AbbreviationLivre(livre), data::NomLivre(livre)));
            const QString chapitres = nomme ? QString()
                                            : QStringLiteral(", ET SES CHAPITRES PAR LEUR NUMÉRO SUR TROIS CHIFFRES, "
                                                             "SUIVI DE « .html »");
            return QStringLiteral("AVERTISSEMENT : AUCUNE FENÊTRE NE MONTRERA %1 : %2 ; NOMMEZ-LE %3%4 !")
                .arg(Fichiers(nombre, premier, dernier), raison, dossiers.join(QStringLiteral(" OU ")), chapitres);
        };
        return 1;
    }

    // A library book's page named by digits at the folder's root (nothing
    // for one named as the window asks for pages): 1 with a line, 0
    // without; -1 for any other file.
    int PageLivre(const Source& source, const QString& entree, const QString& nom, const Raison& pourquoi,
                  Avertissement& a) const
    {
        const int numero = NumeroDePage(nom);
        if (numero < 1)
            return -1;
        const QString page = QString::fromLatin1(bibliotheque::NomPageBook(numero));
        if (source.incorpore && page == entree)
            return 0;
        a.numero = numero;
        const QString nommez = QStringLiteral("« %1 » (PAGE %2)").arg(page).arg(numero);
        if (!source.incorpore) {
            LaisseDeCote(a, pourquoi, {"AUCUNE FENÊTRE NE MONTRERA CETTE PAGE", "AUCUNE FENÊTRE NE MONTRERA CES PAGES"},
                         nommez);
            return 1;
        }
        a.cause = QStringLiteral("page");
        a.nom = nommez;
        NommerChacun(a,
                     QStringLiteral(
                         "UNE PAGE DE LIVRE SE NOMME PAR SON NUMÉRO SUR TROIS CHIFFRES AU MOINS, SUIVI DE « .html »"),
                     nommez);
        return 1;
    }

    const int type;
    const QString dossier;
    QSet<QString> incorpores;
    QHash<QString, QVector<int>> livresDossiers;
};

} // namespace

QStringList compilation::Regrouper(const QVector<Avertissement>& avertissements)
{
    QVector<QVector<int>> groupes;
    QHash<QPair<QString, QString>, int> indices;
    for (int i = 0; i < avertissements.size(); ++i) {
        const Avertissement& a = avertissements.at(i);
        const auto cle = qMakePair(a.dossier, a.cause);
        auto trouve = indices.find(cle);
        if (trouve == indices.end()) {
            trouve = indices.insert(cle, groupes.size());
            groupes.append(QVector<int>());
        }
        groupes[trouve.value()].append(i);
    }
    QStringList lignes;
    for (const QVector<int>& g : groupes) {
        const Avertissement& premier = avertissements.at(g.first());
        if (g.size() == 1 || !premier.groupe) {
            for (int i : g)
                lignes.append(avertissements.at(i).ligne);
            continue;
        }
        int bas = g.first(), haut = g.first();
        for (int i : g) {
            if (avertissements.at(i).numero < avertissements.at(bas).numero)
                bas = i;
            if (avertissements.at(i).numero > avertissements.at(haut).numero)
                haut = i;
        }
        if (premier.numero < 0) {
            bas = g.first();
            haut = g.last();
        }
        lignes.append(premier.groupe(g.size(), avertissements.at(bas), avertissements.at(haut)));
    }
    return lignes;
}

namespace {

// The log's lines about the files that no window will show, in the order
// of the listing, then those about the headings of a Bible's chapters
// (`titres`); the files a refusal names have their own line.
QStringList Avertissements(int type, const QString& dossier, const QVector<Source>& sources,
                           const QStringList& enCause, const QVector<Avertissement>& titres)
{
    Avertisseur avertisseur(type, dossier, sources);
    QVector<Avertissement> avertissements;
    for (const Source& source : sources) {
        if (enCause.contains(source.chemin))
            continue;
        Avertissement a;
        if (avertisseur.Examiner(source, a))
            avertissements.append(a);
    }
    return Regrouper(avertissements + titres);
}

// Whether a text may hold a comment: a '<' before a '!' or a '?'. Found
// from those signs, far rarer in module text than the '<' of its tags, so
// that the chapters, which hold none, are gone through at memory speed.
bool ContientCommentaire(const QByteArray& texte)
{
    const char* const s = texte.constData();
    const qint64 n = texte.size();
    for (const char signe : {'!', '?'}) {
        for (qint64 i = 1; i < n; ++i) {
            const void* p = std::memchr(s + i, signe, size_t(n - i));
            if (!p)
                break;
            i = static_cast<const char*>(p) - s;
            if (s[i - 1] == '<')
                return true;
        }
    }
    return false;
}

// The text with its comments ("<!-- … -->", and the "<!…>" and "<?…>"
// that the web engine reads as comments) turned to blanks, in their
// place: no window shows what they hold, a heading or a marker set aside
// there by the author. The text itself when it holds none.
QByteArray HorsCommentaires(const QByteArray& texte)
{
    if (!ContientCommentaire(texte))
        return texte;
    QByteArray sortie = texte;
    const char* s = texte.constData();
    const qint64 n = texte.size();
    balisage::Jeton jeton;
    for (qint64 i = 0; balisage::JetonSuivant(s, n, i, false, jeton);) {
        if (jeton.sorte == balisage::Sorte::Commentaire)
            std::memset(sortie.data() + jeton.debut, ' ', size_t(jeton.fin - jeton.debut));
        i = qMax(jeton.fin, jeton.debut + 1);
    }
    return sortie;
}

// The first heading of a text that the table of section titles does not
// take: a title is "<h1>", "<h2>" or "<h3>" as it stands, in lower case
// and without attributes, and "<H3>" or "<h3 class=…>" is none. Its tag
// as written, shortened for the log; empty when there is none.
QString TitreHorsTable(const QByteArray& texte)
{
    // One pass from '<' to '<' (a search for a two-byte pattern is slower
    // than the rest of the checks together): the first such heading in
    // lower case, or else in capitals.
    const char* s = texte.constData();
    const int n = texte.size();
    int trouvee = -1, capitales = -1;
    for (int i = 0; i + 3 < n;) {
        const void* p = std::memchr(s + i, '<', size_t(n - i));
        if (!p)
            break;
        i = int(static_cast<const char*>(p) - s);
        if (i + 3 >= n)
            break;
        const char h = s[i + 1], niveau = s[i + 2], apres = s[i + 3];
        if ((h == 'h' || h == 'H') && niveau >= '1' && niveau <= '3' && (apres == '>' || balisage::Blanc(apres))
            && !(h == 'h' && apres == '>')) {
            if (h == 'h') {
                trouvee = i;
                break;
            }
            if (capitales < 0)
                capitales = i;
        }
        ++i;
    }
    const int i = trouvee >= 0 ? trouvee : capitales;
    if (i < 0)
        return QString();
    const int fin = texte.indexOf('>', i);
    QString balise = QString::fromUtf8(texte.mid(i, fin < 0 ? 48 : qMin(fin + 1 - i, 48))).simplified();
    if (fin < 0 || fin + 1 - i > 48)
        balise += QChar(0x2026);
    return balise;
}

// Whether a chapter's text ends with headings after the words of its last
// verse, with nothing but markup and blanks after them: in the older
// layout, the headings of the next chapter, left there when a book was cut
// at its chapter marks.
bool TitresApresDernierVerset(const QByteArray& texte)
{
    const qint64 marqueur = decoupage::DernierMarqueur(texte, texte.size());
    if (marqueur < 0)
        return false;
    const qint64 debut = data::DebutTitres(texte, marqueur + 4, texte.size());
    if (debut < 0)
        return false;
    // Words of the verse between its marker and the headings: a marker
    // that the headings follow at once is theirs.
    bool dansBalise = false;
    for (qint64 i = marqueur + 4; i < debut; ++i) {
        const char c = texte.at(int(i));
        if (c == '<')
            dansBalise = true;
        else if (c == '>')
            dansBalise = false;
        else if (!dansBalise && !balisage::Blanc(c))
            return true;
    }
    return false;
}

// Whether a text holds an image ("<img", any case), which shows something
// where no word stands.
bool ContientImage(const QByteArray& texte)
{
    for (int i = texte.indexOf('<'); i >= 0 && i + 4 <= texte.size(); i = texte.indexOf('<', i + 1))
        if (balisage::MemeNom(texte.constData(), texte.size(), i + 1, i + 4, "img"))
            return true;
    return false;
}

// What a Bible's chapter says of itself, noted as its file is read: that it
// shows nothing, or its headings that are no section titles and those
// that stand after the words of its last verse.
void NoterTitres(const QString& dossier, const QString& fichier, const QByteArray& contenu,
                 QVector<Avertissement>& notes)
{
    const QString entree = NomEntree(dossier, fichier);
    int livre = 0, chapitre = 0;
    if (!data::ChapitreDuNomFichier(entree.toUtf8(), livre, chapitre))
        return;
    Avertissement a;
    a.fichier = Affiche(entree);
    a.dossier = a.fichier.left(qMax(0, a.fichier.lastIndexOf(QLatin1Char('/'))));
    a.numero = chapitre;
    // A placeholder for a chapter to come is sound, but its window shows
    // nothing.
    if (decoupage::PremierMot(contenu, 0, contenu.size(), 0) < 0 && !ContientImage(contenu)) {
        Avertissement v = a;
        v.cause = QStringLiteral("vide");
        v.ligne = QStringLiteral("AVERTISSEMENT : LE CHAPITRE « %1 » EST VIDE : SA FENÊTRE NE MONTRERA RIEN TANT "
                                 "QU'IL N'AURA PAS SES VERSETS !")
                      .arg(v.fichier);
        v.groupe = [](int nombre, const Avertissement& premier, const Avertissement& dernier) {
            return QStringLiteral("AVERTISSEMENT : %1, SONT VIDES : LEURS FENÊTRES NE MONTRERONT RIEN TANT QU'ILS "
                                  "N'AURONT PAS LEURS VERSETS !")
                .arg(Fichiers(nombre, premier, dernier));
        };
        notes.append(v);
        return;
    }
    // A heading inside a comment is shown nowhere: the checks leave it.
    const QByteArray texte = HorsCommentaires(contenu);
    const QString balise = TitreHorsTable(texte);
    if (!balise.isEmpty()) {
        const QString pourquoi = QStringLiteral("QUI NE SONT PAS DES TITRES DE SECTION : LA TABLE DES TITRES NE PREND "
                                                "QUE « <h1> », « <h2> » ET « <h3> », EN MINUSCULES ET SANS "
                                                "ATTRIBUT ; ÉCRIVEZ-LES AINSI !");
        Avertissement t = a;
        t.cause = QStringLiteral("titres");
        t.ligne = QStringLiteral("AVERTISSEMENT : LE FICHIER « %1 » A DES TITRES TELS QUE « %2 », %3")
                      .arg(t.fichier, balise, pourquoi);
        t.groupe = [balise, pourquoi](int nombre, const Avertissement& premier, const Avertissement& dernier) {
            return QStringLiteral("AVERTISSEMENT : %1, ONT DES TITRES TELS QUE « %2 », %3")
                .arg(Fichiers(nombre, premier, dernier), balise, pourquoi);
        };
        notes.append(t);
    }
    // A book's last chapter may end with headings of its own (a colophon).
    if (chapitre < 1 || chapitre >= data::NombreChapitres(livre) || !TitresApresDernierVerset(texte))
        return;
    a.cause = QStringLiteral("fin");
    a.nom = data::NomFichierChapitre(livre, chapitre + 1);
    a.ligne = QStringLiteral("AVERTISSEMENT : LE CHAPITRE « %1 » FINIT PAR DES TITRES APRÈS SON DERNIER VERSET : ILS "
                             "S'AFFICHERONT À LA FIN DE CE CHAPITRE, ET NON EN TÊTE DU SUIVANT ; PLACEZ-LES AU DÉBUT "
                             "DE « %2 », AVANT SA MARQUE DE CHAPITRE !")
                  .arg(a.fichier, a.nom);
    a.groupe = [](int nombre, const Avertissement& premier, const Avertissement& dernier) {
        return QStringLiteral("AVERTISSEMENT : %1, FINISSENT PAR DES TITRES APRÈS LEUR DERNIER VERSET : ILS "
                              "S'AFFICHERONT À LA FIN DE CES CHAPITRES, ET NON EN TÊTE DES SUIVANTS ; PLACEZ-LES AU "
                              "DÉBUT DU CHAPITRE QUI SUIT CHACUN, DE « %2 » À « %3 », AVANT SA MARQUE DE CHAPITRE !")
            .arg(Fichiers(nombre, premier, dernier), premier.nom, dernier.nom);
    };
    notes.append(a);
}

// The writer onto a device, defined beside the public one below; `titres`,
// when given, receives what the files read say of their headings, and
// what `pages` says of their links and pictures.
int EcrireConteneur(int type, bool concordance, QIODevice& sortie, const QString& dossier,
                    const QStringList& fichiers, QString* illisible, Refus* refus,
                    QVector<Avertissement>* titres = nullptr, PagesModule* pages = nullptr);

// Writes the container through a temporary file that replaces `conteneur`
// only once complete, from sources that do not include it.
int CompilerSources(int type, bool concordance, const QString& conteneur, const QString& dossier,
                    const QStringList& sources, QString* illisible = nullptr, Refus* refus = nullptr,
                    QVector<Avertissement>* titres = nullptr, PagesModule* pages = nullptr)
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
        resultat = EcrireConteneur(type, concordance, fichier, dossier, sources, illisible, refus, titres, pages);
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

namespace {

// The listing of the compiler; `sources`, when given, also receives in
// the same walk the files left out for their extension's case or
// spelling, each in its place.
void ListerSources(const QString& dossier, QStringList& fichiers, const QString& exclu, QVector<Source>* sources)
{
    const EstConteneur conteneur(exclu);
    ListerArbre(
        dossier,
        [&](const QFileInfo& e) {
            const bool compile = ExtensionCompilee(e.fileName());
            if (!compile && (!sources || NomRectifie(e.fileName()).isEmpty()))
                return false;
            if (!exclu.isEmpty() && conteneur(e.filePath()))
                return false;
            if (sources)
                sources->append({e.filePath(), compile});
            return compile;
        },
        fichiers);
}

} // namespace

void ListeFichiersCompilation(const QString& dossier, QStringList& fichiers, const QString& exclu)
{
    ListerSources(dossier, fichiers, exclu, nullptr);
}

namespace {

// Writes the container of a type from 1 to 4 onto the device.
int EcrireConteneur(int type, bool concordance, QIODevice& sortie, const QString& dossier,
                    const QStringList& fichiers, QString* illisible, Refus* refus, QVector<Avertissement>* titres,
                    PagesModule* pages)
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
    decoupage::Suite suite;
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
        if (!SuivreChapitre(suite, type, dossier, fichiers[i], contenu, refus)) {
            e.Terminer();
            return EchecContenu;
        }
        const QString horsUtf8 = TexteHorsUtf8(dossier, fichiers[i], contenu);
        if (!horsUtf8.isEmpty()) {
            Refuser(refus, {fichiers[i]}, horsUtf8);
            e.Terminer();
            return EchecContenu;
        }
        if (titres && type == 1)
            NoterTitres(dossier, fichiers[i], contenu, *titres);
        if (titres && pages)
            pages->Lire(fichiers[i], contenu, *titres);
        e.Ecrire("<file>\n<size>");
        e.Nombre(contenu.size());
        e.Ecrire("</size>\n<data>");
        e.Ecrire(contenu);
        e.Ecrire("</data>\n</file>\n");
        int livre = 0, chapitre = 0;
        if (concordance && EstChapitreIndexe(fichiers[i], livre, chapitre))
            index.AjouterChapitre(contenu, livre, chapitre);
    }
    // What the chapters read say of their boundaries and markers, once all
    // are read: every fault of the folder at once.
    QStringList enCause;
    QVector<decoupage::Nommee> nommees;
    const QStringList lignes = suite.Refus(enCause, titres ? &nommees : nullptr);
    if (!lignes.isEmpty()) {
        Refuser(refus, enCause, lignes.join(QLatin1Char('\n')));
        e.Terminer();
        return EchecContenu;
    }
    // The boundaries that bear a cut's trace and compile: a line each.
    for (const decoupage::Nommee& nommee : nommees) {
        Avertissement a;
        a.fichier = nommee.fichier;
        a.dossier = a.fichier.left(qMax(0, a.fichier.lastIndexOf(QLatin1Char('/'))));
        a.cause = QStringLiteral("coupe");
        a.ligne = nommee.ligne;
        titres->append(a);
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
    QVector<Source> sources;
    ListerSources(dossier, fichiers, conteneur, &sources);
    QString illisible;
    Refus refus;
    QVector<Avertissement> titres;
    PagesModule pages(type, dossier, conteneur, fichiers);
    const int code = CompilerSources(type, concordance && type < 2, conteneur, dossier, fichiers, &illisible, &refus,
                                     &titres, &pages);
    if (resultat)
        *resultat = code;
    // A refusal comes first: it says why nothing was written, which the
    // warnings after it would hide. Otherwise what no window will show
    // goes before the outcome, which may be a long list, so that the log
    // opens on it.
    // The headings are known of every file only once all were read.
    // So are the pages of a dictionary or a library book.
    if (code != CompilationReussie)
        titres.clear();
    else
        titres += AvertissementsOuvrage(type, dossier, conteneur, fichiers);
    const QStringList avertissements = Avertissements(type, dossier, sources, refus.fichiers, titres);
    const QString lignesAvertissements =
        avertissements.isEmpty() ? QString() : QLatin1Char('\n') + avertissements.join(QLatin1Char('\n'));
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
        if (!lignesAvertissements.isEmpty())
            journal += lignesAvertissements + QLatin1Char('\n');
        journal += QStringLiteral("\nLes fichiers suivants ont été incorporés dans l'archive :\n");
        for (int k = 0; k < fichiers.size(); ++k)
            journal += QLatin1Char('\n') + QString::number(k + 1) + QStringLiteral(". ") + NomEntree(dossier, fichiers[k]);
        return journal;
    }
    if (!lignesAvertissements.isEmpty())
        journal += QLatin1Char('\n') + lignesAvertissements;
    return journal;
}

bool DecompilerArchive(const QString& conteneur, const QString& dossier, int& nombre, QStringList* refusees,
                       QStringList* problemes)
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
        const QString nom = QString::fromUtf8(lignes.at(i).first);
        // An empty source file (a placeholder chapter) is stored as an entry
        // of 0 bytes, which reads as empty, not null: it is written back as
        // it was, so that a recompiled folder gives the same container.
        const QByteArray octets =
            lecture::LireEntree(fichier, adresse, lecture::FinEntree(adresse, suivante, adresseTable));
        if (octets.isNull()) {
            if (problemes)
                problemes->append(QStringLiteral("PROBLÈME DE LECTURE DE L'ENTRÉE « ") + nom + QStringLiteral(" » !"));
            echec = true;
            continue;
        }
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
            if (problemes)
                problemes->append(QStringLiteral("PROBLÈME D'ÉCRITURE DU FICHIER « ") + nom + QStringLiteral(" » !"));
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
    QStringList refusees, problemes;
    const bool complet = DecompilerArchive(conteneur, dossier, nombre, &refusees, &problemes);
    if (reussi)
        *reussi = complet;
    for (const QString& nom : refusees)
        journal += QStringLiteral("\n\nENTRÉE REFUSÉE (HORS DU DOSSIER) : ") + nom;
    for (const QString& ligne : problemes)
        journal += QStringLiteral("\n\n") + ligne;
    if (!complet)
        journal += QStringLiteral("\n\nPROBLÈME SURVENU LORS DE LA DÉCOMPILATION !");
    journal += QStringLiteral("\n\nNombre de fichiers décompilés : ") + QString::number(nombre);
    return journal;
}

} // namespace outils

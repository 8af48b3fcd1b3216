/*
 * Builds, writes, reads and parses window records, the tagged text through which each numbered
 * window is restored. The builders pass their values in the field order of the kind's description
 * to Enregistrement, which emits the kind line and then one tag line per field. The Ecrire writers
 * send such a record straight to n.xml through EcrireFichierEnregistrement. A record that cannot
 * be written is kept in a process-wide map by window number: LireFichierEnregistrement prefers it,
 * AjouterGeometrie rewrites it with fresh geometry, and a later successful write or a deletion
 * drops it. ChampsEnregistrement scans a record into tags, capping each value at its kind's length
 * and falling back on the kind's defaults.
 */
#include "desktop/enregistrements.h"

#include "desktop/genres.h"
#include "desktop/ressources.h"
#include "desktop/restauration.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "tools/fichiers.h"

#include <QFileInfo>
#include <QHash>

#include <climits>

namespace bureau {

using outils::LigneBalise;

namespace {

// Versions, commentaries and dictionaries are stored by abbreviation; the readers turn them back
// into numbers with data::NumeroVersion and the like.
QByteArray Version(int v)
{
    return data::AbbreviationVersion(v).toUtf8();
}

QByteArray Commentaire(int c)
{
    return data::AbbreviationCommentaire(c).toUtf8();
}

QByteArray Dictionnaire(int d)
{
    return data::AbbreviationDictionnaire(d).toUtf8();
}

QByteArray N(qlonglong n)
{
    return QByteArray::number(n);
}

// Switches are recorded as "1" or "0", the form of the Interrupteur defaults in genres.cpp.
QByteArray Interrupteur(bool oui)
{
    return oui ? "1" : "0";
}

QByteArray Utf8(const QString& texte)
{
    return texte.toUtf8();
}

// Used by the kinds recorded at opening: the record is built and written at once, so a failed
// write leaves it kept in memory for window n.
bool Ecrire(int n, const char* genre, const QVector<QByteArray>& valeurs)
{
    return EcrireFichierEnregistrement(n, Enregistrement(genre, valeurs));
}

// The records that could not be written to their file, by window number:
// the window still has its record for a desktop save and for the exit,
// which tries the file again.
QHash<int, QByteArray>& EnAttente()
{
    // A function-local static is built on first use and shared by every call for the whole run.
    static QHash<int, QByteArray> enregistrements;
    return enregistrements;
}

} // namespace

QByteArray LigneGenre(const char* genre)
{
    return QByteArray("<fenetre>") + genre + "</fenetre>\n";
}

QByteArray LignesGeometrie(const QRect& g)
{
    return LigneBalise("x", g.x()) + LigneBalise("y", g.y()) + LigneBalise("width", g.width())
        + LigneBalise("height", g.height());
}

// Each of the four tags is removed wherever it stands, with its value, its closing tag and one
// following newline. For example, in "<fenetre>livre</fenetre>\n<x>10</x>\n", "<x>" starts at 25,
// the value's '<' is at 30, the closing tag brings the end to 34 and the newline to 35, so 10
// bytes go.
QByteArray SansGeometrie(const QByteArray& enregistrement)
{
    QByteArray texte = enregistrement;
    for (const char* nom : {"x", "y", "width", "height"}) {
        const QByteArray ouvrante = QByteArray("<") + nom + ">";
        const QByteArray fermante = QByteArray("</") + nom + ">";
        // The search restarts at debut because the removal shifts the rest of the text there, so a
        // tag met several times is removed every time.
        for (int debut = texte.indexOf(ouvrante); debut >= 0; debut = texte.indexOf(ouvrante, debut)) {
            // A value runs to the next '<', which begins its closing tag.
            int fin = texte.indexOf('<', debut + ouvrante.size());
            // An unclosed value runs to the end of the record and is removed whole.
            if (fin < 0)
                fin = texte.size();
            else if (texte.mid(fin, fermante.size()) == fermante)
                fin += fermante.size();
            if (fin < texte.size() && texte.at(fin) == '\n')
                ++fin;
            texte.remove(debut, fin - debut);
        }
    }
    return texte;
}

// Each builder passes its values in the order of its kind's fields in genres.cpp. Enregistrement
// pairs them by position, so the two orders must change together.
QByteArray EnregistrementReference(const QString& reference, int version, const QString& filtre,
                                   int affichage, int notes)
{
    return Enregistrement(genre::Reference, {Utf8(reference), Version(version), Utf8(filtre), N(affichage), N(notes)});
}

QByteArray EnregistrementEntreeCommentaire(int commentaire, const QString& reference)
{
    return Enregistrement(genre::EntreeCommentaire, {Commentaire(commentaire), Utf8(reference)});
}

QByteArray EnregistrementEntreeDictionnaire(int dictionnaire, const QString& repertoire,
                                            const QString& entree)
{
    return Enregistrement(genre::EntreeDictionnaire, {Dictionnaire(dictionnaire), Utf8(repertoire), Utf8(entree)});
}

QByteArray EnregistrementBibleUnAn(int version, int notes)
{
    return Enregistrement(genre::BibleUnAn, {Version(version), N(notes)});
}

// The version is written as a number, not an abbreviation, to match this kind's Entier version
// field.
QByteArray EnregistrementPromesse(int version, long promesse, int notes)
{
    return Enregistrement(genre::Promesse, {N(version), N(promesse), N(notes)});
}

QByteArray EnregistrementChapitre(int version, int livre, int chapitre, const QString& filtre,
                                  int affichage, int notes)
{
    return Enregistrement(genre::Chapitre,
                          {Version(version), N(livre), N(chapitre), Utf8(filtre), N(affichage), N(notes)});
}

QByteArray EnregistrementLivre(int version, int livre, const QString& filtre, int affichage,
                               int notes)
{
    return Enregistrement(genre::Livre, {Version(version), N(livre), Utf8(filtre), N(affichage), N(notes)});
}

QByteArray EnregistrementVerset(int version, int livre, int chapitre, int verset,
                                const QString& filtre, int affichage, int notes)
{
    return Enregistrement(genre::Verset, {Version(version), N(livre), N(chapitre), N(verset), Utf8(filtre),
                                     N(affichage), N(notes)});
}

// The notes come before affichage here, as in the Passage description, which is not the order of
// the other kinds.
QByteArray EnregistrementPassage(int version, int livre, int chapitre1, int verset1,
                                 int chapitre2, int verset2, const QString& filtre, int notes,
                                 int affichage)
{
    return Enregistrement(genre::Passage, {Version(version), N(livre), N(chapitre1), N(verset1), N(chapitre2),
                                      N(verset2), Utf8(filtre), N(notes), N(affichage)});
}

// The versions come first, one per tag from version1 on; GenreVersions then picks the kind from
// their count. For three versions, the result is three version lines followed by the livre,
// chapitre, filtre, notes and inter lines.
QByteArray EnregistrementVersions(const QVector<int>& versions, int livre, int chapitre,
                                  const QString& filtre, int notes, bool inter)
{
    QVector<QByteArray> valeurs;
    for (int v : versions)
        valeurs << Version(v);
    valeurs << N(livre) << N(chapitre) << Utf8(filtre) << N(notes) << Interrupteur(inter);
    return Enregistrement(GenreVersions(versions.size()), valeurs);
}

QByteArray Enregistrement1Commentaire(int version, int commentaire, int livre, int chapitre,
                                      const QString& filtre, int notes, bool inter)
{
    return Enregistrement(genre::UnCommentaire, {Version(version), Commentaire(commentaire), N(livre), N(chapitre),
                                           Utf8(filtre), N(notes), Interrupteur(inter)});
}

QByteArray Enregistrement2Commentaires(int version, int commentaire1, int commentaire2,
                                       int livre, int chapitre, const QString& filtre,
                                       int notes, bool inter)
{
    return Enregistrement(genre::DeuxCommentaires,
                          {Version(version), Commentaire(commentaire1), Commentaire(commentaire2), N(livre),
                           N(chapitre), Utf8(filtre), N(notes), Interrupteur(inter)});
}

QByteArray EnregistrementConcordance(int version)
{
    return Enregistrement(genre::Concordance, {Version(version)});
}

// The caller chooses the kind; all three note kinds share the same three fields.
QByteArray EnregistrementNote(const char* genre, int livre, int chapitre, int verset)
{
    return Enregistrement(genre, {N(livre), N(chapitre), N(verset)});
}

QByteArray EnregistrementGlossaireNavigation(int type, const QString& module,
                                             const QString& entree)
{
    return Enregistrement(genre::GlossaireNavigation, {N(type), Utf8(module), Utf8(entree)});
}

QByteArray EnregistrementTitres(int version, int affichage, int notes, int valeur)
{
    return Enregistrement(genre::Titres, {Version(version), N(affichage), N(notes), N(valeur)});
}

QByteArray EnregistrementBook(const QString& livre, int chapitre)
{
    return Enregistrement(genre::Book, {Utf8(livre), N(chapitre)});
}

bool EcrireListeModules(int n)
{
    return Ecrire(n, genre::Modules, {});
}

bool EcrireIndexVersion(int version, int n)
{
    return Ecrire(n, genre::Version, {Version(version)});
}

bool EcrireIndexCommentaire(int commentaire, int n)
{
    return Ecrire(n, genre::Commentaire, {Commentaire(commentaire)});
}

bool EcrireIndexDictionnaire(int dictionnaire, int n)
{
    return Ecrire(n, genre::Dictionnaire, {Dictionnaire(dictionnaire)});
}

bool EcrireHTML(const QString& fichier, int n)
{
    return Ecrire(n, genre::Html, {Utf8(fichier)});
}

bool EcrireNavigation(const QString& fichier, int n)
{
    return Ecrire(n, genre::Navigation, {Utf8(fichier)});
}

bool EcrireWeb(const QString& url, int n)
{
    return Ecrire(n, genre::Web, {Utf8(url)});
}

// The values follow the description's order (affichage first), not the order of the parameters.
bool EcrireRecherche(const QString& mot, int version, int affichage, const QString& minuscule,
                     int option, int gamme, int n)
{
    return Ecrire(n, genre::Recherche,
                  {N(affichage), Utf8(mot), Utf8(minuscule), Version(version), N(option), N(gamme)});
}

bool EcrireHistogramme(const QString& mot, const QString& minuscule, int version, int option,
                       int gamme, int n)
{
    // The version is written as a number here, as the description's Entier field expects.
    return Ecrire(n, genre::Histogramme, {Utf8(mot), Utf8(minuscule), N(version), N(option), N(gamme)});
}

bool EcrireBase64(const QString& image, int n)
{
    return Ecrire(n, genre::Base64, {Utf8(image)});
}

bool EcrireSommaire(int version, int n)
{
    return Ecrire(n, genre::Sommaire, {N(version)});
}

QString NomFichierEnregistrement(int n)
{
    return resDir + QLatin1Char('/') + QString::number(n) + QStringLiteral(".xml");
}

// A name that does not exist counts as free. QFileInfo::isSymLink tests the link itself, so a link
// is refused even when it points at a regular file.
bool NumeroLibre(int n)
{
    const QString base = resDir + QLatin1Char('/') + QString::number(n);
    for (const char* suffixe : {".html", ".xml"}) {
        const QFileInfo info(base + QLatin1String(suffixe));
        if (info.isSymLink() || (info.exists() && !info.isFile()))
            return false;
    }
    return true;
}

void PasserNumerosOccupes()
{
    // The loop stops at INT_MAX even if that number is not free, so it always ends.
    while (num_fenetre < INT_MAX && !NumeroLibre(num_fenetre))
        ++num_fenetre;
}

void NumeroSuivant()
{
    // The guard keeps the increment from overflowing; at INT_MAX the number stays where it is.
    if (num_fenetre < INT_MAX)
        ++num_fenetre;
    PasserNumerosOccupes();
}

bool EcrireFichierEnregistrement(int n, const QByteArray& enregistrement, outils::Synchro synchro)
{
    // Once the file holds the latest record, the kept copy is stale and is dropped.
    if (outils::EcrireFichierRegulier(NomFichierEnregistrement(n), enregistrement, synchro)) {
        EnAttente().remove(n);
        return true;
    }
    // A failed write replaces any earlier kept record for n, so the memory always holds the newest
    // one.
    EnAttente().insert(n, enregistrement);
    outils::SignalerEcritureImpossible();
    return false;
}

bool AjouterGeometrie(int n, const QRect& geometrie)
{
    // The record is written again whole rather than appended to, so that a
    // full disk cannot leave it cut, and a link or a special file in its
    // place is refused as for any record. Without a record (its opener
    // wrote none, or could not and kept none) nothing is written: geometry
    // lines alone would be a record of no kind.
    const QByteArray enregistrement = LireFichierEnregistrement(n);
    // A null read means there is neither a kept record nor a file. A null kind means the text does
    // not begin with "<fenetre>".
    if (enregistrement.isNull() || GenreEnregistrement(enregistrement).isNull())
        return false;
    // The record may hold the place of its window already (written since
    // the window was placed): the place of now replaces it.
    return EcrireFichierEnregistrement(n, SansGeometrie(enregistrement) + LignesGeometrie(geometrie));
}

QByteArray LireFichierEnregistrement(int n)
{
    // The record the opener could not write is the one the window has.
    const auto attente = EnAttente().constFind(n);
    // The kept copy wins over the file, which was left older than the window's record, or was
    // never written.
    if (attente != EnAttente().constEnd())
        return *attente;
    return LireFichier(QString::number(n) + QStringLiteral(".xml"));
}

void SupprimerFichierEnregistrement(int n)
{
    EnAttente().remove(n);
    // The kept record is forgotten before the file is deleted, so a later read cannot bring back a
    // closed window's record.
    SupprimerFichierRessources(QString::number(n) + QStringLiteral(".xml"));
}

bool EnregistrementSurDisque(int n)
{
    const QFileInfo info(NomFichierEnregistrement(n));
    // A kept record means the disk copy is out of date, so this is false even when the file
    // exists.
    return !EnAttente().contains(n) && info.isFile() && !info.isSymLink();
}

void OublierEnregistrementsEnAttente()
{
    EnAttente().clear();
}

QByteArray GenreEnregistrement(const QByteArray& enregistrement)
{
    static const QByteArray marqueur("<fenetre>");
    if (!enregistrement.startsWith(marqueur))
        return QByteArray();
    // The kind normally ends at its "</fenetre>". For "<fenetre>chapitre</fenetre>\n" it is
    // "chapitre"; with no '<' after the marker, it runs to the end.
    int fin = enregistrement.indexOf('<', marqueur.size());
    if (fin < 0)
        fin = enregistrement.size();
    QByteArray genre = enregistrement.mid(marqueur.size(), fin - marqueur.size());
    // An empty kind is made non-null, so a null result only ever means the marker is missing.
    if (genre.isNull())
        genre = QByteArray("");
    return genre.left(outils::LongueurMaxBalise);
}

ChampsEnregistrement::ChampsEnregistrement(const QByteArray& enregistrement)
    : genre_(GenreEnregistrement(enregistrement))
{
    const QByteArray genre = genre_;
    // The kind is copied into the lambda so that each tag is cut at the length its own kind
    // allows; a tag or kind not in the descriptions gets LongueurMaxBalise.
    balises_ = outils::LireBalises(enregistrement, [genre](const QByteArray& nom) {
        const ChampGenre* champ = Champ(genre, nom);
        return champ ? champ->limite : outils::LongueurMaxBalise;
    });
}

const outils::Balise* ChampsEnregistrement::derniere(const char* balise) const
{
    // The search goes from the end, so the last occurrence of a repeated tag is the one read.
    for (int i = balises_.size() - 1; i >= 0; --i) {
        if (balises_.at(i).nom == balise)
            return &balises_.at(i);
    }
    return nullptr;
}

QByteArray ChampsEnregistrement::defaut(const char* balise) const
{
    const ChampGenre* champ = Champ(genre_, QByteArray(balise));
    // Every reader asks for the tags of its own kind only.
    Q_ASSERT(champ);
    // In a release build, a tag outside the kind's description yields an empty default rather than
    // stopping.
    return champ ? QByteArray(champ->defaut) : QByteArray("");
}

QByteArray ChampsEnregistrement::texte(const char* balise, const QByteArray& defaut) const
{
    const outils::Balise* b = derniere(balise);
    return b ? b->valeur : defaut;
}

QByteArray ChampsEnregistrement::texte(const char* balise) const
{
    return texte(balise, defaut(balise));
}

int ChampsEnregistrement::entier(const char* balise, int defaut) const
{
    const outils::Balise* b = derniere(balise);
    return b ? outils::EntierC(b->valeur) : defaut;
}

int ChampsEnregistrement::entier(const char* balise) const
{
    // The description's default text is converted with the same EntierC used for the recorded
    // values.
    return entier(balise, outils::EntierC(defaut(balise)));
}

int ChampsEnregistrement::version(const char* balise, int defaut) const
{
    const outils::Balise* b = derniere(balise);
    return b ? data::NumeroVersion(QString::fromUtf8(b->valeur)) : defaut;
}

int ChampsEnregistrement::version(const char* balise) const
{
    // A tag that is not in the kind's description takes 60 without calling defaut, so its
    // assertion is not reached.
    return version(balise, Champ(genre_, QByteArray(balise)) ? outils::EntierC(defaut(balise)) : 60);
}

int ChampsEnregistrement::commentaire(const char* balise, int defaut) const
{
    const outils::Balise* b = derniere(balise);
    return b ? data::NumeroCommentaire(QString::fromUtf8(b->valeur)) : defaut;
}

int ChampsEnregistrement::commentaire(const char* balise) const
{
    return commentaire(balise, outils::EntierC(defaut(balise)));
}

int ChampsEnregistrement::dictionnaire(const char* balise, int defaut) const
{
    const outils::Balise* b = derniere(balise);
    return b ? data::NumeroDictionnaire(QString::fromUtf8(b->valeur)) : defaut;
}

int ChampsEnregistrement::dictionnaire(const char* balise) const
{
    return dictionnaire(balise, outils::EntierC(defaut(balise)));
}

bool ChampsEnregistrement::present(const char* balise) const
{
    return derniere(balise) != nullptr;
}

QByteArray ChampsEnregistrement::filtre() const
{
    // Anything other than exactly nine '0' or '1' gives all ones; for example "10101" (five bytes)
    // gives "111111111".
    const QByteArray valeur = texte(balise::Filtre, "111111111");
    if (valeur.size() != 9)
        return "111111111";
    for (char c : valeur) {
        if (c != '0' && c != '1')
            return "111111111";
    }
    return valeur;
}

int ChampsEnregistrement::livre(const char* balise) const
{
    // Zero, negative and out-of-range numbers become 1. The chapter and verset checks depend on
    // the livre and chapitre passed in, so callers pass values already checked.
    const int n = entier(balise, 1);
    return n >= 1 && n <= data::NombreLivres ? n : 1;
}

int ChampsEnregistrement::chapitre(int livre, const char* balise) const
{
    const int n = entier(balise, 1);
    return n >= 1 && n <= data::NombreChapitres(livre) ? n : 1;
}

int ChampsEnregistrement::verset(int livre, int chapitre, const char* balise) const
{
    const int n = entier(balise, 1);
    return n >= 1 && n <= data::NombreVersets(livre, chapitre) ? n : 1;
}

QRect ChampsEnregistrement::geometrie() const
{
    // Positions are held to the signed 16-bit range and sizes to 0..32767; for example, a recorded
    // width of -5 becomes 0.
    const int x = qBound(-32768, entier("x", XParDefaut), 32767);
    const int y = qBound(-32768, entier("y", YParDefaut), 32767);
    const int w = qBound(0, entier("width", LargeurParDefaut), 32767);
    const int h = qBound(0, entier("height", HauteurParDefaut), 32767);
    return QRect(x, y, w, h);
}

} // namespace bureau

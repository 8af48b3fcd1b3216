#include "desktop/enregistrements.h"

#include "app/globals.h"
#include "desktop/restauration.h"
#include "model/catalogues.h"
#include "tools/fichiers.h"

#include <QFile>

namespace bureau {

using outils::LigneBalise;

namespace {

QByteArray Version(int v)
{
    return data::AbbreviationVersion(v).toUtf8();
}

QByteArray Commentaire(int c)
{
    return data::AbbreviationCommentaire(c).toUtf8();
}

QByteArray Interrupteur(bool oui)
{
    return oui ? "1" : "0";
}

bool Ecrire(int n, const QByteArray& enregistrement)
{
    return EcrireFichierEnregistrement(n, enregistrement);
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

QByteArray EnregistrementReference(const QString& reference, int version, const QString& filtre,
                                   int affichage, int notes)
{
    return LigneGenre("reference") + LigneBalise("reference", reference)
        + LigneBalise("version", Version(version)) + LigneBalise("filtre", filtre)
        + LigneBalise("affichage", affichage) + LigneBalise("notes", notes);
}

QByteArray EnregistrementEntreeCommentaire(int commentaire, const QString& reference)
{
    return LigneGenre("entree_commentaire") + LigneBalise("commentaire", Commentaire(commentaire))
        + LigneBalise("reference", reference);
}

QByteArray EnregistrementEntreeDictionnaire(int dictionnaire, const QString& repertoire,
                                            const QString& entree)
{
    return LigneGenre("entree_dictionnaire")
        + LigneBalise("dictionnaire", data::AbbreviationDictionnaire(dictionnaire))
        + LigneBalise("repertoire", repertoire) + LigneBalise("entree", entree);
}

QByteArray EnregistrementBibleUnAn(int version, int notes)
{
    return LigneGenre("bibleunan") + LigneBalise("version", Version(version))
        + LigneBalise("notes", notes);
}

QByteArray EnregistrementPromesse(int version, long promesse, int notes)
{
    return LigneGenre("promesse") + LigneBalise("version", version)
        + LigneBalise("r", QByteArray::number(qlonglong(promesse))) + LigneBalise("notes", notes);
}

QByteArray EnregistrementChapitre(int version, int livre, int chapitre, const QString& filtre,
                                  int affichage, int notes)
{
    return LigneGenre("chapitre") + LigneBalise("version", Version(version))
        + LigneBalise("livre", livre) + LigneBalise("chapitre", chapitre)
        + LigneBalise("filtre", filtre) + LigneBalise("affichage", affichage)
        + LigneBalise("notes", notes);
}

QByteArray EnregistrementLivre(int version, int livre, const QString& filtre, int affichage,
                               int notes)
{
    return LigneGenre("livre") + LigneBalise("version", Version(version))
        + LigneBalise("livre", livre) + LigneBalise("filtre", filtre)
        + LigneBalise("affichage", affichage) + LigneBalise("notes", notes);
}

QByteArray EnregistrementVerset(int version, int livre, int chapitre, int verset,
                                const QString& filtre, int affichage, int notes)
{
    return LigneGenre("verset") + LigneBalise("version", Version(version))
        + LigneBalise("livre", livre) + LigneBalise("chapitre", chapitre)
        + LigneBalise("verset", verset) + LigneBalise("filtre", filtre)
        + LigneBalise("affichage", affichage) + LigneBalise("notes", notes);
}

QByteArray EnregistrementPassage(int version, int livre, int chapitre1, int verset1,
                                 int chapitre2, int verset2, const QString& filtre, int notes,
                                 int affichage)
{
    return LigneGenre("passage") + LigneBalise("version", Version(version))
        + LigneBalise("livre", livre) + LigneBalise("chapitre1", chapitre1)
        + LigneBalise("verset1", verset1) + LigneBalise("chapitre2", chapitre2)
        + LigneBalise("verset2", verset2) + LigneBalise("filtre", filtre)
        + LigneBalise("notes", notes) + LigneBalise("affichage", affichage);
}

QByteArray EnregistrementVersions(const QVector<int>& versions, int livre, int chapitre,
                                  const QString& filtre, int notes, bool inter)
{
    const QByteArray genre = QByteArray::number(versions.size()) + "versions";
    QByteArray e = LigneGenre(genre.constData());
    for (int i = 0; i < versions.size(); ++i)
        e += LigneBalise(("version" + QByteArray::number(i + 1)).constData(), Version(versions.at(i)));
    return e + LigneBalise("livre", livre) + LigneBalise("chapitre", chapitre)
        + LigneBalise("filtre", filtre) + LigneBalise("notes", notes)
        + LigneBalise("inter", Interrupteur(inter));
}

QByteArray Enregistrement1Commentaire(int version, int commentaire, int livre, int chapitre,
                                      const QString& filtre, int notes, bool inter)
{
    return LigneGenre("1commentaire") + LigneBalise("version", Version(version))
        + LigneBalise("commentaire", Commentaire(commentaire)) + LigneBalise("livre", livre)
        + LigneBalise("chapitre", chapitre) + LigneBalise("filtre", filtre)
        + LigneBalise("notes", notes) + LigneBalise("inter", Interrupteur(inter));
}

QByteArray Enregistrement2Commentaires(int version, int commentaire1, int commentaire2,
                                       int livre, int chapitre, const QString& filtre,
                                       int notes, bool inter)
{
    return LigneGenre("2commentaires") + LigneBalise("version", Version(version))
        + LigneBalise("commentaire1", Commentaire(commentaire1))
        + LigneBalise("commentaire2", Commentaire(commentaire2)) + LigneBalise("livre", livre)
        + LigneBalise("chapitre", chapitre) + LigneBalise("filtre", filtre)
        + LigneBalise("notes", notes) + LigneBalise("inter", Interrupteur(inter));
}

QByteArray EnregistrementConcordance(int version)
{
    return LigneGenre("concordance") + LigneBalise("version", Version(version));
}

QByteArray EnregistrementNote(const char* genre, int livre, int chapitre, int verset)
{
    return LigneGenre(genre) + LigneBalise("livre", livre) + LigneBalise("chapitre", chapitre)
        + LigneBalise("verset", verset);
}

QByteArray EnregistrementGlossaireNavigation(int type, const QString& module,
                                             const QString& entree)
{
    return LigneGenre("glossaire_navigation") + LigneBalise("type", type)
        + LigneBalise("version", module) + LigneBalise("entree", entree);
}

QByteArray EnregistrementTitres(int version, int affichage, int notes, int valeur)
{
    return LigneGenre("titres") + LigneBalise("version", Version(version))
        + LigneBalise("affichage", affichage) + LigneBalise("notes", notes)
        + LigneBalise("valeur", valeur);
}

QByteArray EnregistrementBook(const QString& livre, int chapitre)
{
    return LigneGenre("book") + LigneBalise("livre", livre) + LigneBalise("chapitre", chapitre);
}

bool EcrireListeModules(int n)
{
    return Ecrire(n, LigneGenre("modules"));
}

bool EcrireIndexVersion(int version, int n)
{
    return Ecrire(n, LigneGenre("version") + LigneBalise("version", Version(version)));
}

bool EcrireIndexCommentaire(int commentaire, int n)
{
    return Ecrire(n, LigneGenre("commentaire") + LigneBalise("commentaire", Commentaire(commentaire)));
}

bool EcrireIndexDictionnaire(int dictionnaire, int n)
{
    return Ecrire(n, LigneGenre("dictionnaire")
                         + LigneBalise("dictionnaire", data::AbbreviationDictionnaire(dictionnaire)));
}

bool EcrireHTML(const QString& fichier, int n)
{
    return Ecrire(n, LigneGenre("html") + LigneBalise("fichier", fichier));
}

bool EcrireNavigation(const QString& fichier, int n)
{
    return Ecrire(n, LigneGenre("navigation") + LigneBalise("fichier", fichier));
}

bool EcrireWeb(const QString& url, int n)
{
    return Ecrire(n, LigneGenre("web") + LigneBalise("url", url));
}

bool EcrireRecherche(const QString& mot, int version, int affichage, const QString& minuscule,
                     int option, int gamme, int n)
{
    return Ecrire(n, LigneGenre("recherche") + LigneBalise("affichage", affichage)
                         + LigneBalise("mot", mot) + LigneBalise("minuscule", minuscule)
                         + LigneBalise("version", Version(version))
                         + LigneBalise("option", option) + LigneBalise("gamme", gamme));
}

bool EcrireHistogramme(const QString& mot, const QString& minuscule, int version, int option,
                       int gamme, int n)
{
    return Ecrire(n, LigneGenre("histogramme") + LigneBalise("mot", mot)
                         + LigneBalise("minuscule", minuscule) + LigneBalise("version", version)
                         + LigneBalise("option", option) + LigneBalise("gamme", gamme));
}

bool EcrireBase64(const QString& image, int n)
{
    return Ecrire(n, LigneGenre("base64") + LigneBalise("image", image));
}

bool EcrireSommaire(int version, int n)
{
    return Ecrire(n, LigneGenre("sommaire") + LigneBalise("version", version));
}

QString NomFichierEnregistrement(int n)
{
    return resDir + QLatin1Char('/') + QString::number(n) + QStringLiteral(".xml");
}

bool EcrireFichierEnregistrement(int n, const QByteArray& enregistrement)
{
    return outils::EcrireFichierSur(NomFichierEnregistrement(n), enregistrement);
}

bool AjouterGeometrie(int n, const QRect& geometrie)
{
    QFile fichier(NomFichierEnregistrement(n));
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray lignes = LignesGeometrie(geometrie);
    return fichier.write(lignes) == lignes.size();
}

QByteArray LireFichierEnregistrement(int n)
{
    return LireFichier(QString::number(n) + QStringLiteral(".xml"));
}

void SupprimerFichierEnregistrement(int n)
{
    QFile::remove(NomFichierEnregistrement(n));
}

QByteArray GenreEnregistrement(const QByteArray& enregistrement)
{
    static const QByteArray marqueur("<fenetre>");
    if (!enregistrement.startsWith(marqueur))
        return QByteArray();
    int fin = enregistrement.indexOf('<', marqueur.size());
    if (fin < 0)
        fin = enregistrement.size();
    QByteArray genre = enregistrement.mid(marqueur.size(), fin - marqueur.size());
    if (genre.isNull())
        genre = QByteArray("");
    return genre.left(outils::LongueurMaxBalise);
}

ChampsEnregistrement::ChampsEnregistrement(const QByteArray& enregistrement)
    : genre_(GenreEnregistrement(enregistrement))
{
    const QByteArray genre = genre_;
    balises_ = outils::LireBalises(enregistrement, [genre](const QByteArray& nom) {
        const bool longue = (genre == "reference" && nom == "reference")
            || (genre == "navigation" && nom == "fichier") || (genre == "base64" && nom == "image");
        return longue ? 1023 : 63;
    });
}

const outils::Balise* ChampsEnregistrement::derniere(const char* balise) const
{
    for (int i = balises_.size() - 1; i >= 0; --i) {
        if (balises_.at(i).nom == balise)
            return &balises_.at(i);
    }
    return nullptr;
}

QByteArray ChampsEnregistrement::texte(const char* balise, const QByteArray& defaut) const
{
    const outils::Balise* b = derniere(balise);
    return b ? b->valeur : defaut;
}

int ChampsEnregistrement::entier(const char* balise, int defaut) const
{
    const outils::Balise* b = derniere(balise);
    return b ? outils::EntierC(b->valeur) : defaut;
}

int ChampsEnregistrement::version(const char* balise, int defaut) const
{
    const outils::Balise* b = derniere(balise);
    return b ? data::NumeroVersion(QString::fromUtf8(b->valeur)) : defaut;
}

int ChampsEnregistrement::commentaire(const char* balise, int defaut) const
{
    const outils::Balise* b = derniere(balise);
    return b ? data::NumeroCommentaire(QString::fromUtf8(b->valeur)) : defaut;
}

int ChampsEnregistrement::dictionnaire(const char* balise, int defaut) const
{
    const outils::Balise* b = derniere(balise);
    return b ? data::NumeroDictionnaire(QString::fromUtf8(b->valeur)) : defaut;
}

QRect ChampsEnregistrement::geometrie() const
{
    const int x = qBound(-32768, entier("x", XParDefaut), 32767);
    const int y = qBound(-32768, entier("y", YParDefaut), 32767);
    const int w = qBound(0, entier("width", LargeurParDefaut), 32767);
    const int h = qBound(0, entier("height", HauteurParDefaut), 32767);
    return QRect(x, y, w, h);
}

} // namespace bureau

#include "windows/comparison/core/etats.h"

#include "app/balises.h"
#include "model/catalogues.h"
#include "model/livres.h"

namespace comparaison {

namespace {

constexpr int OctetsReference = 1023;

// The scanner keeps a fixed number of bytes of a value, which may end
// inside a character; such a broken end is dropped.
QByteArray SansFinCoupee(const QByteArray& texte)
{
    const int n = texte.size();
    for (int k = 1; k <= 4 && k <= n; ++k) {
        const uchar c = uchar(texte.at(n - k));
        if ((c & 0xC0) == 0x80)
            continue;
        const int longueur = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
        return longueur > k ? texte.left(n - k) : texte;
    }
    return texte;
}

} // namespace

int LivreBorne(int livre)
{
    return livre >= 1 && livre <= data::NombreLivres ? livre : 1;
}

int ChapitreBorne(int livre, int chapitre)
{
    return chapitre >= 1 && chapitre <= data::NombreChapitres(livre) ? chapitre : 1;
}

int VersetBorne(int livre, int chapitre, int verset)
{
    return verset >= 1 && verset <= data::NombreVersets(livre, chapitre) ? verset : 1;
}

int AffichageBorne(int affichage)
{
    return affichage >= 1 && affichage <= AffichageMaximal ? affichage : 1;
}

int VersionBornee(int version)
{
    return version >= 1 && version <= data::NombreVersionsCatalogue ? version : VersionParDefaut;
}

QByteArray FiltreValide(const QByteArray& filtre)
{
    if (filtre.size() != 9)
        return "111111111";
    for (char c : filtre) {
        if (c != '0' && c != '1')
            return "111111111";
    }
    return filtre;
}

EtatVersions LireEtatVersions(const bureau::ChampsEnregistrement& champs, int nombre)
{
    EtatVersions e;
    for (int k = 1; k <= nombre; ++k)
        e.versions << champs.version(("version" + QByteArray::number(k)).constData(), VersionParDefaut);
    e.livre = LivreBorne(champs.entier("livre", 1));
    e.chapitre = ChapitreBorne(e.livre, champs.entier("chapitre", 1));
    e.filtre = FiltreValide(champs.texte("filtre", e.filtre));
    e.notes = champs.entier("notes", 1);
    e.inter = champs.entier("inter", 0) == 1;
    return e;
}

EtatCommentaires LireEtatCommentaires(const bureau::ChampsEnregistrement& champs, int nombre)
{
    EtatCommentaires e;
    e.version = champs.version("version", VersionParDefaut);
    if (nombre == 1) {
        e.commentaires << champs.commentaire("commentaire", CommentaireParDefaut);
    } else {
        for (int k = 1; k <= nombre; ++k)
            e.commentaires << champs.commentaire(("commentaire" + QByteArray::number(k)).constData(),
                                                 CommentaireParDefaut);
    }
    e.livre = LivreBorne(champs.entier("livre", 1));
    e.chapitre = ChapitreBorne(e.livre, champs.entier("chapitre", 1));
    e.filtre = FiltreValide(champs.texte("filtre", e.filtre));
    e.notes = champs.entier("notes", 1);
    e.inter = champs.entier("inter", 0) == 1;
    return e;
}

EtatReference LireEtatReference(const bureau::ChampsEnregistrement& champs)
{
    EtatReference e;
    e.reference = SansFinCoupee(outils::CouperUtf8(champs.texte("reference", ""), OctetsReference));
    e.version = champs.version("version", VersionParDefaut);
    e.filtre = FiltreValide(champs.texte("filtre", e.filtre));
    e.affichage = AffichageBorne(champs.entier("affichage", 1));
    e.notes = champs.entier("notes", 1);
    return e;
}

EtatPassage LireEtatPassage(const bureau::ChampsEnregistrement& champs)
{
    EtatPassage e;
    e.version = champs.version("version", VersionParDefaut);
    e.livre = LivreBorne(champs.entier("livre", 1));
    e.chapitre1 = ChapitreBorne(e.livre, champs.entier("chapitre1", 1));
    e.verset1 = VersetBorne(e.livre, e.chapitre1, champs.entier("verset1", 1));
    e.chapitre2 = ChapitreBorne(e.livre, champs.entier("chapitre2", 1));
    e.verset2 = VersetBorne(e.livre, e.chapitre2, champs.entier("verset2", 1));
    e.filtre = FiltreValide(champs.texte("filtre", e.filtre));
    e.notes = champs.entier("notes", 1);
    e.affichage = AffichageBorne(champs.entier("affichage", 1));
    return e;
}

EtatTitres LireEtatTitres(const bureau::ChampsEnregistrement& champs)
{
    EtatTitres e;
    e.version = champs.version("version", VersionParDefaut);
    e.affichage = AffichageBorne(champs.entier("affichage", 1));
    e.notes = champs.entier("notes", 0);
    e.valeur = champs.entier("valeur", 1);
    return e;
}

int LireVersionSommaire(const bureau::ChampsEnregistrement& champs)
{
    return VersionBornee(champs.entier("version", VersionParDefaut));
}

} // namespace comparaison

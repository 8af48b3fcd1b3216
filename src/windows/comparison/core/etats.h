#pragma once
// What the window records of the comparison, commentary, passage,
// reference and section-title windows bring back, read with the defaults
// of their kinds (desktop/genres.cpp) and held within the tables they
// index: a book outside 1-74, a chapter or verse outside its book or
// chapter becomes 1 and a damaged option string "111111111" (as the
// record scanner brings them back), a display code outside 1-33 becomes 1
// (the 29 commentaries end at code 33), a version number outside the
// catalog 60. Abbreviations are looked up in the catalogs, which already
// answer within them (an unknown version 60, an unknown commentary 0, the
// personal notes).

#include "desktop/enregistrements.h"

#include <QByteArray>
#include <QVector>

namespace comparaison {

constexpr int VersionParDefaut = 60;
constexpr int CommentaireParDefaut = 2;
constexpr int AffichageMaximal = 4 + 29;

// "2versions", "3versions", "4versions".
struct EtatVersions {
    QVector<int> versions;
    int livre = 1, chapitre = 1;
    QByteArray filtre = "111111111";
    int notes = 1;
    bool inter = false;
};
// `nombre` versions, tags version1 to version<nombre>.
EtatVersions LireEtatVersions(const bureau::ChampsEnregistrement& champs, int nombre);

// "1commentaire" (tag commentaire) and "2commentaires" (commentaire1,
// commentaire2).
struct EtatCommentaires {
    int version = VersionParDefaut;
    QVector<int> commentaires;
    int livre = 1, chapitre = 1;
    QByteArray filtre = "111111111";
    int notes = 1;
    bool inter = false;
};
EtatCommentaires LireEtatCommentaires(const bureau::ChampsEnregistrement& champs, int nombre);

// "reference": the reference string as the scanner keeps it (1023 bytes at
// most, whole characters).
struct EtatReference {
    QByteArray reference;
    int version = VersionParDefaut;
    QByteArray filtre = "111111111";
    int affichage = 1;
    int notes = 1;
};
EtatReference LireEtatReference(const bureau::ChampsEnregistrement& champs);

// "passage".
struct EtatPassage {
    int version = VersionParDefaut;
    int livre = 1, chapitre1 = 1, verset1 = 1, chapitre2 = 1, verset2 = 1;
    QByteArray filtre = "111111111";
    int notes = 1;
    int affichage = 1;
};
EtatPassage LireEtatPassage(const bureau::ChampsEnregistrement& champs);

// "titres": the position is held within the version's titles by the
// window, which alone knows how many there are.
struct EtatTitres {
    int version = VersionParDefaut;
    int affichage = 1;
    int notes = 0;
    int valeur = 1;
};
EtatTitres LireEtatTitres(const bureau::ChampsEnregistrement& champs);

// "sommaire": the version by its number.
int LireVersionSommaire(const bureau::ChampsEnregistrement& champs);

// The bounds themselves.
int AffichageBorne(int affichage);
int VersionBornee(int version);

} // namespace comparaison

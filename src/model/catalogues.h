#pragma once
// The built-in catalogs of the 83 Bible versions, 29 commentaries and 18
// dictionaries. Availability (does the container file exist?) is tested
// afresh on every call; container paths are built on the current resDir.
//
// Display names come in two forms: the text form (QString, for menus and
// dialogs) and the page form (UTF-8 bytes, for pages, copy headers and tool
// output). They carry the same text but for one version row.
//
// Availability map: the list functions grow `carte` to at least the
// catalog's size + 1, set elements 1..size to 0, then element i+1 receives
// the catalog number of list item i. Element 0 and any element past the
// catalog's size are never written.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace data {

constexpr int NombreVersionsCatalogue = 83;
constexpr int NombreCommentairesCatalogue = 29;
constexpr int NombreDictionnairesCatalogue = 18;
constexpr int VersionParDefaut = 60;
// The Strong lexicon: definitions by Strong number ("H430", "G3056"), no
// verse entries; Strong links name it "STR" and the Strong-number dialog
// opens it by this number.
constexpr int CommentaireStrong = 28;

// The ...Installe functions: the module itself when it is installed, else
// the first installed one of its catalog; 0 when none is installed.

// Versions (1..83). NumeroVersion answers 60 for an unknown abbreviation.
QString NomVersion(int version);
QByteArray NomVersionUtf8(int version);
QString AbbreviationVersion(int version);
QString NomFichierVersion(int version);
int NumeroVersion(const QString& abreviation);
bool VersionDisponible(int version);
int VersionInstallee(int version);
QStringList ListeVersionsDisponibles(QVector<int>& carte);
// Books-held array: element b (1..74) is 1 when the version holds book b,
// else 0; element 0 unused. Size 75.
QVector<int> LivresDisponibles(int version);
QStringList ListeVersions();
qint64 TailleVersions();

// Commentaries (1..29). NumeroCommentaire answers 0 for an unknown one.
QString NomCommentaire(int commentaire);
QByteArray NomCommentaireUtf8(int commentaire);
QString AbbreviationCommentaire(int commentaire);
QString NomFichierCommentaire(int commentaire);
int NumeroCommentaire(const QString& abreviation);
bool CommentaireDisponible(int commentaire);
int CommentaireInstalle(int commentaire);
QStringList ListeCommentairesDisponibles(QVector<int>& carte);
QStringList ListeCommentaires();
qint64 TailleCommentaires();

// Dictionaries (1..18). NumeroDictionnaire answers 0 for an unknown one.
QString NomDictionnaire(int dictionnaire);
QByteArray NomDictionnaireUtf8(int dictionnaire);
QString AbbreviationDictionnaire(int dictionnaire);
QString NomFichierDictionnaire(int dictionnaire);
int NumeroDictionnaire(const QString& abreviation);
bool DictionnaireDisponible(int dictionnaire);
int DictionnaireInstalle(int dictionnaire);
QStringList ListeDictionnairesDisponibles(QVector<int>& carte);
QStringList ListeDictionnaires();
qint64 TailleDictionnaires();

void TrierListe(QStringList& liste);
void TrierListeInsensibleCasse(QStringList& liste);

} // namespace data

bool Insensible(const QString& a, const QString& b);

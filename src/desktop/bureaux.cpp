#include "desktop/bureaux.h"

#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "desktop/restauration.h"
#include "runtime/signaux.h"
#include "search/ordre.h"
#include "tools/fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace bureau {

namespace {

const QByteArray marqueur("<fenetre>");
const QLatin1String suffixe(".dkt");

bool Chiffre(char c)
{
    return c >= '0' && c <= '9';
}

// Whether `texte` holds `mot` at `i`.
bool A(const QByteArray& texte, int i, const char* mot)
{
    const int n = int(qstrlen(mot));
    return i >= 0 && i + n <= texte.size() && qstrncmp(texte.constData() + i, mot, uint(n)) == 0;
}

// The end of a line ("\n", or "\r\n" from an editor) at `i`: where the
// next line begins, -1 when no line ends there.
int FinLigne(const QByteArray& texte, int i)
{
    if (A(texte, i, "\r"))
        ++i;
    return A(texte, i, "\n") ? i + 1 : -1;
}

// Where the four geometry lines ("<x>5</x>" to "<height>200</height>", a
// decimal integer each) that begin at `i` end; -1 when they do not stand
// there whole.
int FinGeometrie(const QByteArray& e, int i)
{
    for (const char* nom : {"x", "y", "width", "height"}) {
        const QByteArray ouvrante = QByteArray("<") + nom + '>';
        const QByteArray fermante = QByteArray("</") + nom + '>';
        if (!A(e, i, ouvrante.constData()))
            return -1;
        i += ouvrante.size();
        if (A(e, i, "-"))
            ++i;
        const int chiffres = i;
        while (i < e.size() && Chiffre(e.at(i)))
            ++i;
        if (i == chiffres || !A(e, i, fermante.constData()))
            return -1;
        i = FinLigne(e, i + fermante.size());
        if (i < 0)
            return -1;
    }
    return i;
}

// What is wrong with record `e`, the n-th of its desktop (from 1); empty
// when it is whole.
QString DefautEnregistrement(const QByteArray& e, int n)
{
    const QByteArray genre = GenreEnregistrement(e);
    const int finGenre = marqueur.size() + genre.size();
    const int apresGenre = A(e, finGenre, "</fenetre>") ? FinLigne(e, finGenre + int(qstrlen("</fenetre>"))) : -1;
    if (apresGenre < 0)
        return QStringLiteral("la première ligne de la fenêtre %1 est coupée").arg(n);
    if (genre.isEmpty())
        return QStringLiteral("la fenêtre %1 n'a pas de genre").arg(n);
    if (!Description(genre))
        return QStringLiteral("la fenêtre %1 est d'un genre inconnu (« %2 »)")
            .arg(n)
            .arg(QString::fromUtf8(genre).toHtmlEscaped());
    if (genre == genre::Adresses && apresGenre == e.size())
        return QString();
    // Its last geometry lines: a save writes them at its end.
    int fin = -1;
    for (int i = e.lastIndexOf("\n<x>"); i >= apresGenre - 1 && fin < 0; i = e.lastIndexOf("\n<x>", i - 1)) {
        fin = FinGeometrie(e, i + 1);
        if (i == 0)
            break;
    }
    const QString nom = QStringLiteral("la fenêtre %1 (« %2 »)").arg(n).arg(QString::fromLatin1(genre));
    if (fin < 0)
        return nom + QStringLiteral(" s'arrête avant sa fin");
    if (fin < e.size())
        return QStringLiteral("des octets étrangers suivent ") + nom;
    return QString();
}

} // namespace

QStringList ListeBureaux(const QString& dossier)
{
    const QFileInfoList entrees = QDir(dossier).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    QStringList noms;
    for (const QFileInfo& info : entrees) {
        const QString nom = info.fileName();
        if (nom.startsWith(QLatin1Char('.')) || !nom.endsWith(suffixe) || !info.isFile())
            continue;
        noms << nom.left(nom.size() - suffixe.size());
    }
    // Listed for the reader: in the order a French reader looks in.
    QStringList libelles;
    for (const int i : find::OrdreDictionnaire(noms)) {
        if (libelles.size() == NombreBureauxMax)
            break;
        libelles << noms.at(i);
    }
    return libelles;
}

QString RefusNomBureau(const QString& nom)
{
    if (!nom.contains(QLatin1Char('/')) && !nom.contains(QLatin1Char('\\')))
        return QString();
    return QStringLiteral("Le bureau ne peut pas être enregistré sous le nom « %1 » : un nom de bureau ne peut "
                          "contenir ni « / » ni « \\ » !")
        .arg(nom.toHtmlEscaped());
}

QString MessageAucuneFenetreBureau()
{
    return QStringLiteral("AUCUNE FENÊTRE OUVERTE : IL N'Y A PAS DE BUREAU À SAUVEGARDER !");
}

QList<QByteArray> DecouperBureau(const QByteArray& contenu)
{
    QList<QByteArray> enregistrements;
    int debut = contenu.indexOf(marqueur);
    while (debut >= 0) {
        const int suivant = contenu.indexOf(marqueur, debut + marqueur.size());
        const int fin = suivant >= 0 ? suivant : contenu.size();
        enregistrements << contenu.mid(debut, fin - debut);
        debut = suivant;
    }
    return enregistrements;
}

QString DefautBureau(const QByteArray& contenu)
{
    const int nul = contenu.indexOf('\0');
    if (nul >= 0)
        return QStringLiteral("il contient des octets nuls (à partir de l'octet %1)").arg(nul + 1);
    int n = 0;
    for (const QByteArray& e : DecouperBureau(contenu)) {
        const QString defaut = DefautEnregistrement(e, ++n);
        if (!defaut.isEmpty())
            return defaut;
    }
    return QString();
}

LectureBureau LireBureau(const QString& chemin)
{
    LectureBureau lecture;
    const QFileInfo info(chemin);
    if (chemin.isEmpty() || !info.exists()) {
        lecture.etat = EtatBureau::Introuvable;
        return lecture;
    }
    // A folder, a device or a pipe is no desktop, and a pipe could keep the
    // program waiting for ever.
    if (!info.isFile()) {
        lecture.etat = EtatBureau::Illisible;
        return lecture;
    }
    if (info.size() > TailleBureauMax) {
        lecture.etat = EtatBureau::TropGrand;
        return lecture;
    }
    // Opened without waiting and checked once open: something else may
    // have taken the name since it was looked at.
    QFile fichier;
    if (!outils::OuvrirFichierRegulier(fichier, chemin, QIODevice::ReadOnly, outils::Lien::Suivi)) {
        lecture.etat = EtatBureau::Illisible;
        return lecture;
    }
    const QByteArray contenu = fichier.read(TailleBureauMax + 1);
    if (fichier.error() != QFileDevice::NoError) {
        lecture.etat = EtatBureau::Illisible;
        return lecture;
    }
    if (contenu.size() > TailleBureauMax) {
        lecture.etat = EtatBureau::TropGrand;
        return lecture;
    }
    if (contenu.isEmpty()) {
        lecture.etat = EtatBureau::Vide;
        return lecture;
    }
    // The whole file is checked before anything is closed: a damaged
    // desktop would close the open windows for the few it could bring back.
    lecture.raison = DefautBureau(contenu);
    if (!lecture.raison.isEmpty()) {
        lecture.etat = EtatBureau::Endommage;
        return lecture;
    }
    for (const QByteArray& e : DecouperBureau(contenu)) {
        if (lecture.enregistrements.size() < FenetresBureauMax)
            lecture.enregistrements << e;
        else
            ++lecture.laisses;
    }
    lecture.etat = lecture.enregistrements.isEmpty() ? EtatBureau::SansFenetre : EtatBureau::Lisible;
    return lecture;
}

QString NomBureau(const QString& chemin)
{
    return QStringLiteral("<i>") + QFileInfo(chemin).fileName().toHtmlEscaped() + QStringLiteral("</i>");
}

QString MessageBureau(EtatBureau etat, const QString& chemin, const QString& raison)
{
    const QString nom = NomBureau(chemin);
    switch (etat) {
    case EtatBureau::Lisible:
        return QString();
    case EtatBureau::Introuvable:
        return QStringLiteral("Le bureau %1 est introuvable !").arg(nom);
    case EtatBureau::Illisible:
        return QStringLiteral("Le bureau %1 ne peut pas être lu !").arg(nom);
    case EtatBureau::Vide:
        return QStringLiteral("Le bureau %1 est vide !").arg(nom);
    case EtatBureau::TropGrand:
        return QStringLiteral("Le fichier %1 est trop grand pour être un bureau !").arg(nom);
    case EtatBureau::SansFenetre:
        return QStringLiteral("Le bureau %1 ne contient aucune fenêtre !").arg(nom);
    case EtatBureau::Endommage:
        return QStringLiteral("Le bureau %1 est endommagé : %2. Il n'a pas été restauré, les fenêtres ouvertes "
                              "restent telles quelles !")
            .arg(nom, raison);
    }
    return QString();
}

QString MessageFenetresLaissees(int laisses, const QString& chemin)
{
    return QStringLiteral("Le bureau %1 contient trop de fenêtres : les %2 premières ont été ouvertes, "
                          "%3 laissée(s) de côté !")
        .arg(NomBureau(chemin))
        .arg(FenetresBureauMax)
        .arg(laisses);
}

void OuvrirEnregistrements(const QList<QByteArray>& enregistrements, QStringList* messages)
{
    for (const QByteArray& enregistrement : enregistrements) {
        if (outils::ArretEnAttente())
            return;
        AfficherFichier(enregistrement, messages);
    }
}

LectureBureau RestaurerDesktop(const QString& chemin, const std::function<void()>& avant)
{
    LectureBureau lecture = LireBureau(chemin);
    if (lecture.etat != EtatBureau::Lisible)
        return lecture;
    if (avant)
        avant();
    OuvrirEnregistrements(lecture.enregistrements, &lecture.messages);
    EcrireEnregistrementsFenetres();
    lecture.enregistrements.clear();
    return lecture;
}

bool BureauSupprimable(const QString& chemin, const QString& dossier)
{
    if (chemin.isEmpty() || dossier.isEmpty())
        return false;
    const QFileInfo info(chemin);
    if (info.isSymLink() || !info.isFile() || !info.fileName().endsWith(suffixe))
        return false;
    // The folder that holds the file, compared with the user data folder
    // once both are resolved: "vm3/../vm3/x.dkt" is in it, a file of a
    // sub-folder or of a folder linked elsewhere is not.
    const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
    const QString racine = QFileInfo(dossier).canonicalFilePath();
    return !parent.isEmpty() && parent == racine;
}

bool SupprimerBureau(const QString& chemin, const QString& dossier)
{
    return BureauSupprimable(chemin, dossier) && QFile::remove(chemin);
}

} // namespace bureau

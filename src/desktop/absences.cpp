#include "desktop/absences.h"

#include "library/catalogue_livres.h"
#include "model/catalogues.h"

#include <QDateTime>
#include <QFile>
#include <QHash>

#include <sys/stat.h>

namespace bureau {

namespace {

// What a folder's stat tells of it: an entry added, removed or renamed in
// it moves its times, and another folder put in its place has another
// identity.
struct EtatDossier {
    bool existe = false;
    dev_t peripherique = 0;
    ino_t noeud = 0;
    qint64 modification = 0;  // nanoseconds
    qint64 changement = 0;

    bool operator==(const EtatDossier& autre) const
    {
        return existe == autre.existe && peripherique == autre.peripherique && noeud == autre.noeud
            && modification == autre.modification && changement == autre.changement;
    }
};

struct Presence {
    bool existe = false;
    bool fichier = false;
    quint64 tour = 0;      // the round that looked at it
    bool durable = false;  // good for the later rounds while its folder stays as it was
};

struct Dossier {
    EtatDossier etat;
    quint64 tour = 0;   // the last round that looked at it
    bool sur = false;   // its entries may be kept for the later rounds
    QHash<QString, Presence> entrees;
};

// Below this age a folder's times may not yet show a change made in the
// same tick of a coarse clock (whole seconds on some disks, two on FAT).
constexpr qint64 AgeSurNs = 2'000'000'000;

struct Examens {
    int profondeur = 0;
    quint64 tour = 0;
    QHash<QString, Dossier> dossiers;
    qint64 fichiers = 0;
    qint64 dossiersVus = 0;
};

Examens& Etat()
{
    static Examens examens;
    return examens;
}

qint64 Nanosecondes(const timespec& t)
{
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

EtatDossier LireDossier(const QString& chemin)
{
    ++Etat().dossiersVus;
    EtatDossier etat;
    struct stat s {};
    if (::stat(QFile::encodeName(chemin).constData(), &s) != 0)
        return etat;
    etat.existe = true;
    etat.peripherique = s.st_dev;
    etat.noeud = s.st_ino;
    etat.modification = Nanosecondes(s.st_mtim);
    etat.changement = Nanosecondes(s.st_ctim);
    return etat;
}

// One look at a file: what it is, through a link to its target (a broken
// link is no file); `lien` tells whether it was a link.
Presence LireFichier(const QString& chemin, bool* lien = nullptr)
{
    ++Etat().fichiers;
    Presence p;
    const QByteArray nom = QFile::encodeName(chemin);
    struct stat s {};
    if (::lstat(nom.constData(), &s) != 0)
        return p;
    const bool estLien = S_ISLNK(s.st_mode);
    if (lien)
        *lien = estLien;
    if (estLien && ::stat(nom.constData(), &s) != 0)
        return p;
    p.existe = true;
    p.fichier = S_ISREG(s.st_mode);
    return p;
}

// The folder of an entry, looked at once in the round: when it is no
// longer as it was, what was kept of its entries goes.
Dossier& VoirDossier(const QString& chemin)
{
    Examens& e = Etat();
    Dossier& d = e.dossiers[chemin];
    if (d.tour == e.tour)
        return d;
    d.tour = e.tour;
    const EtatDossier etat = LireDossier(chemin);
    if (!(etat == d.etat))
        d.entrees.clear();
    d.etat = etat;
    const qint64 maintenant = QDateTime::currentMSecsSinceEpoch() * 1'000'000;
    d.sur = !etat.existe || maintenant - qMax(etat.modification, etat.changement) >= AgeSurNs;
    return d;
}

Presence Examiner(const QString& chemin)
{
    Examens& e = Etat();
    if (!e.profondeur)
        return LireFichier(chemin);
    const int barre = chemin.lastIndexOf(QLatin1Char('/'));
    const QString parent = barre > 0 ? chemin.left(barre) : barre == 0 ? QStringLiteral("/") : QStringLiteral(".");
    Dossier& dossier = VoirDossier(parent);
    const QString nom = chemin.mid(barre + 1);
    const auto connue = dossier.entrees.constFind(nom);
    if (connue != dossier.entrees.cend() && (connue->tour == e.tour || connue->durable))
        return connue.value();
    bool lien = false;
    Presence p = LireFichier(chemin, &lien);
    p.tour = e.tour;
    p.durable = dossier.sur && !lien;
    dossier.entrees.insert(nom, p);
    return p;
}

bool Installe(const QString& chemin)
{
    return !chemin.isEmpty() && Examiner(chemin).existe;
}

// One module of a catalog at least.
bool UnInstalle(QString (*fichier)(int), int nombre)
{
    for (int n = 1; n <= nombre; ++n) {
        if (Installe(fichier(n)))
            return true;
    }
    return false;
}

QString Guillemets(const QString& nom)
{
    return QStringLiteral("« ") + nom + QStringLiteral(" »");
}

} // namespace

TourExamens::TourExamens()
{
    Examens& e = Etat();
    if (e.profondeur++ == 0)
        ++e.tour;
}

TourExamens::~TourExamens()
{
    --Etat().profondeur;
}

qint64 FichiersExamines()
{
    return Etat().fichiers;
}

qint64 DossiersExamines()
{
    return Etat().dossiersVus;
}

QString AbsenceBook(int livre)
{
    if (Installe(data::NomFichierBook(livre)))
        return QString();
    return QStringLiteral("Livre non installé : ") + Guillemets(data::NomBook(livre));
}

QString AbsenceBooks(int premier, int dernier, const QString& collection)
{
    for (int n = premier; n <= dernier; ++n) {
        if (Installe(data::NomFichierBook(n)))
            return QString();
    }
    return QStringLiteral("Livres non installés : ") + Guillemets(collection);
}

QString AbsenceVersions()
{
    return UnInstalle(&data::NomFichierVersion, data::NombreVersionsCatalogue)
        ? QString()
        : QStringLiteral("Aucune bible installée");
}

QString AbsenceCommentaires()
{
    return UnInstalle(&data::NomFichierCommentaire, data::NombreCommentairesCatalogue)
        ? QString()
        : QStringLiteral("Aucun commentaire installé");
}

QString AbsenceDictionnaires()
{
    return UnInstalle(&data::NomFichierDictionnaire, data::NombreDictionnairesCatalogue)
        ? QString()
        : QStringLiteral("Aucun dictionnaire installé");
}

QString AbsenceVersionsOuCommentaires()
{
    const QString versions = AbsenceVersions();
    return !versions.isEmpty() ? versions : AbsenceCommentaires();
}

QString AbsenceCommentaire(int commentaire)
{
    if (Installe(data::NomFichierCommentaire(commentaire)))
        return QString();
    return QStringLiteral("Module non installé : ") + Guillemets(data::NomCommentaire(commentaire));
}

QString AbsenceEnregistrements(const QStringList& fichiers, const QString& lieu)
{
    for (const QString& fichier : fichiers) {
        if (Examiner(fichier).fichier)
            return QString();
    }
    return (fichiers.size() == 1 ? QStringLiteral("Enregistrement non installé : ")
                                 : QStringLiteral("Aucun enregistrement installé : "))
        + lieu;
}

} // namespace bureau

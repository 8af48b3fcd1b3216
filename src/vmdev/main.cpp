#include "vmdev/vmdev.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "runtime/signaux.h"
#include "tools/fichiers.h"
#include "windows/comparison/core/saisie.h"

#include <QCoreApplication>
#include <QMap>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {
struct Entree {
    const char* usage;
    VmdevFonction fonction;
};
QMap<QString, Entree>& registre()
{
    static QMap<QString, Entree> r;
    return r;
}
// Kinds of page and copy, by "command kind".
QMap<QString, Entree>& genres()
{
    static QMap<QString, Entree> g;
    return g;
}
QString Cle(const char* commande, const QString& genre)
{
    return QString::fromUtf8(commande) + QLatin1Char(' ') + genre;
}
// A message of the program's boxes as one line of standard error. The box
// takes a text that breaks its lines ("<br>") as rich text: its breaks are
// blanks here, and its entities the characters the box shows for them
// ("DEUXIÈME NUMÉRO DE VERSET HORS LIMITE ! NE PEUT EXCÉDER 25 !").
QString LigneMessage(QString texte)
{
    if (!texte.contains(QLatin1String("<br>")))
        return texte;
    texte.replace(QLatin1String("<br>"), QLatin1String(" "));
    for (const auto& entite : {std::make_pair("&lt;", "<"), std::make_pair("&gt;", ">"),
                               std::make_pair("&quot;", "\""), std::make_pair("&#39;", "'"),
                               std::make_pair("&amp;", "&")})
        texte.replace(QLatin1String(entite.first), QLatin1String(entite.second));
    return texte;
}
// The command's usage line, then those of its kinds.
QString LigneUsage(const QString& nom, const Entree& e)
{
    QString texte = QString::fromUtf8(e.usage);
    const QString prefixe = nom + QLatin1Char(' ');
    for (auto it = genres().constBegin(); it != genres().constEnd(); ++it) {
        if (it.key().startsWith(prefixe))
            texte += QStringLiteral("\n  ") + QString::fromUtf8(it->usage);
    }
    return texte;
}
}

VmdevGenre::VmdevGenre(const char* commande, const char* genre, const char* usage, VmdevFonction fonction)
{
    genres().insert(Cle(commande, QString::fromUtf8(genre)), Entree{usage, fonction});
}

VmdevCommande::VmdevCommande(const char* nom, const char* usage, VmdevFonction fonction)
{
    registre().insert(QString::fromUtf8(nom), Entree{usage, fonction});
}

namespace vmdev {
Flux::Flux(FILE* fichier)
    : flux_(fichier)
{
    flux_.setCodec("UTF-8");
}

Flux& Flux::operator<<(const char* texte)
{
    flux_ << QString::fromUtf8(texte);
    return *this;
}

Flux& Flux::operator<<(const QByteArray& texte)
{
    flux_ << QString::fromUtf8(texte);
    return *this;
}

Flux& out()
{
    static Flux s(stdout);
    return s;
}

Flux& err()
{
    static Flux s(stderr);
    return s;
}

int Version(const QString& abreviation)
{
    const int version = data::NumeroVersion(abreviation);
    return data::AbbreviationVersion(version) == abreviation ? version : 0;
}

QString VersionInconnue(const QString& abreviation)
{
    return QStringLiteral("Version inconnue : ") + abreviation;
}


int Livre(const QString& texte)
{
    bool nombre = false;
    const int n = texte.toInt(&nombre);
    if (nombre)
        return n >= 1 && n <= data::NombreLivres ? n : 0;
    return data::NumeroLivre(texte.toUpper());
}

bool FiltreValide(const QString& filtre)
{
    return filtre.size() == 9 && std::all_of(filtre.begin(), filtre.end(), [](QChar c) {
        return c == QLatin1Char('0') || c == QLatin1Char('1');
    });
}

QByteArray PreparerReference(const QString& texte)
{
    return comparaison::PreparerReference(texte).toUtf8();
}

int usage(const char* nom)
{
    const QString cle = QString::fromUtf8(nom);
    const auto it = registre().constFind(cle);
    err() << "usage: " << (it != registre().constEnd() ? LigneUsage(cle, *it) : cle) << "\n";
    err().flush();
    return 2;
}

VmdevFonction Genre(const char* commande, const QString& genre)
{
    const auto it = genres().constFind(Cle(commande, genre));
    return it != genres().constEnd() ? it->fonction : nullptr;
}
}

int main(int argc, char** argv)
{
    outils::IgnorerLimiteTailleFichiers();
    // A note or a mark being written when a signal comes is written whole
    // first.
    outils::DiffererArretPendantEcritures();
    QCoreApplication application(argc, argv);
    // The bundle's resources, resolved as the program resolves them.
    InitialiserDossiers(QCoreApplication::applicationDirPath());
    // Another user data folder (notes, marks), for scripts and tests that
    // must leave the bundle's alone.
    const QString donnees = QString::fromLocal8Bit(qgetenv("VM3_DATA"));
    if (!donnees.isEmpty())
        vm3Dir = donnees;
    // Messages the program would show in a box go to stderr, one a line.
    outils::InstallerGestionnaireMessage([](const QString& texte) {
        vmdev::err() << LigneMessage(texte) << "\n";
        vmdev::err().flush();
    });

    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty() || !registre().contains(arguments.first())) {
        vmdev::err() << "usage: vmdev COMMAND ARGS...\ncommands:\n";
        for (auto it = registre().constBegin(); it != registre().constEnd(); ++it)
            vmdev::err() << "  " << LigneUsage(it.key(), *it) << "\n";
        vmdev::err().flush();
        return 2;
    }
    const Entree e = registre().value(arguments.takeFirst());
    const int code = e.fonction(arguments);
    vmdev::out().flush();
    vmdev::err().flush();
    return code;
}

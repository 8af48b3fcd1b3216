#include "vmdev/vmdev.h"

#include "app/globals.h"
#include "app/messages.h"
#include "model/catalogues.h"
#include "model/livres.h"

#include <QCoreApplication>
#include <QMap>
#include <QRegularExpression>
#include <cstdio>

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
}

VmdevCommande::VmdevCommande(const char* nom, const char* usage, VmdevFonction fonction)
{
    registre().insert(QString::fromUtf8(nom), Entree{usage, fonction});
}

namespace vmdev {
QTextStream& out()
{
    static QTextStream s(stdout);
    static bool init = [] { s.setCodec("UTF-8"); return true; }();
    (void)init;
    return s;
}
QTextStream& err()
{
    static QTextStream s(stderr);
    static bool init = [] { s.setCodec("UTF-8"); return true; }();
    (void)init;
    return s;
}
int Version(const QString& abreviation)
{
    const int version = data::NumeroVersion(abreviation);
    return data::AbbreviationVersion(version) == abreviation ? version : 0;
}

int Livre(const QString& texte)
{
    bool nombre = false;
    const int n = texte.toInt(&nombre);
    if (nombre)
        return n >= 1 && n <= data::NombreLivres ? n : 0;
    return data::NumeroLivre(texte.toUpper());
}

QByteArray PreparerReference(const QString& texte)
{
    QString r = texte.toUpper();
    r.remove(QRegularExpression(QStringLiteral("\\s")));
    return r.toUtf8();
}

int usage(const char* nom)
{
    const auto it = registre().constFind(QString::fromUtf8(nom));
    err() << "usage: " << (it != registre().constEnd() ? it->usage : nom) << "\n";
    err().flush();
    return 2;
}
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // The bundle's resources, resolved as the program resolves them.
    InitialiserDossiers(QCoreApplication::applicationDirPath());
    // Messages the program would show in a box go to stderr.
    outils::InstallerGestionnaireMessage([](const QString& texte) {
        vmdev::err() << texte << "\n";
        vmdev::err().flush();
    });

    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty() || !registre().contains(arguments.first())) {
        vmdev::err() << "usage: vmdev COMMAND ARGS...\ncommands:\n";
        for (const auto& e : registre())
            vmdev::err() << "  " << e.usage << "\n";
        vmdev::err().flush();
        return 2;
    }
    const Entree e = registre().value(arguments.takeFirst());
    const int code = e.fonction(arguments);
    vmdev::out().flush();
    vmdev::err().flush();
    return code;
}

#pragma once
// Test helpers of the authoring tools: small files written and read back.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace {

// The names of the entries of a folder, hidden ones included, sorted.
inline QStringList Entrees(const QString& dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                   QDir::Name);
}

} // namespace

#include "runtime/globals.h"
#include "runtime/messages.h"
#include "modules/compilateur.h"
#include "dossiers_test.h"

#include <QMap>
#include <QTemporaryDir>

namespace {

// Keeps the last message the program would have shown, while it lives.
struct Messages {
    QString dernier;
    Messages()
    {
        outils::InstallerGestionnaireMessage([this](const QString& t) { dernier = t; });
    }
    ~Messages() { outils::InstallerGestionnaireMessage(nullptr); }
};

// A resources folder of its own, set as the program's folders.
struct Ressources {
    QTemporaryDir racine;
    Ressources()
    {
        ReinitialiserGlobales();
        PreparerDossiers(racine.path(), {"bibles"});
    }
};

// Compiles a Bible container resDir/bibles/<abreviation>.xml from chapter
// entries named as in a container ("GEN/001.html").
inline bool CompilerBible(const QString& abreviation, const QMap<QString, QByteArray>& chapitres)
{
    QTemporaryDir sources;
    for (auto it = chapitres.constBegin(); it != chapitres.constEnd(); ++it)
        if (!Ecrire(sources.path() + "/" + it.key(), it.value()))
            return false;
    if (!Ecrire(sources.path() + "/index.html", "<p>index</p>"))
        return false;
    QStringList fichiers;
    outils::ListeFichiersCompilation(sources.path(), fichiers);
    return outils::Compilation(1, false, resDir + "/bibles/" + abreviation + ".xml", sources.path(),
                               fichiers)
        == outils::CompilationReussie;
}

// `n` verses "<v/>1 … <v/>n".
inline QByteArray Versets(int n)
{
    QByteArray t;
    for (int v = 1; v <= n; ++v)
        t += "<v/>" + QByteArray::number(v) + " ";
    return t;
}

} // namespace

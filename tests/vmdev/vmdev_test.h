#pragma once
// Test helper: the developer driver run as a process of its own, as a
// script would run it, and what it printed.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

struct Sortie {
    // The exit code; -1 when the driver did not start or did not finish.
    int code = -1;
    // Standard output as printed.
    QByteArray sortie;
    // The same as UTF-8 lines, the last line feed dropped; none for no output.
    QStringList lignes;
    // Standard error, without the blanks around it.
    QString erreur;
};

// Runs `programme` (the bundle's driver unless another copy is named) with
// `arguments`, `entree` on its standard input, in `environnement`.
inline Sortie LancerVmdev(const QStringList& arguments,
                          const QString& programme = QStringLiteral(BUNDLE_BIN_DIR "/vmdev"),
                          const QByteArray& entree = QByteArray(),
                          const QProcessEnvironment& environnement = QProcessEnvironment::systemEnvironment())
{
    Sortie s;
    QProcess vmdev;
    vmdev.setProcessEnvironment(environnement);
    vmdev.start(programme, arguments);
    if (!vmdev.waitForStarted())
        return s;
    vmdev.write(entree);
    vmdev.closeWriteChannel();
    if (!vmdev.waitForFinished(120000))
        return s;
    s.code = vmdev.exitCode();
    s.sortie = vmdev.readAllStandardOutput();
    QString texte = QString::fromUtf8(s.sortie);
    if (texte.endsWith(QLatin1Char('\n')))
        texte.chop(1);
    if (!texte.isEmpty())
        s.lignes = texte.split(QLatin1Char('\n'));
    s.erreur = QString::fromUtf8(vmdev.readAllStandardError()).trimmed();
    return s;
}

// A copy of the driver in `racine`/bin, so that it takes `racine`/Resources
// as its resources folder and never touches the bundle's.
inline bool CopierVmdev(const QString& racine)
{
    return QDir().mkpath(racine + QStringLiteral("/bin"))
        && QFile::copy(QStringLiteral(BUNDLE_BIN_DIR "/vmdev"), racine + QStringLiteral("/bin/vmdev"));
}

#pragma once
// Test helper: the developer driver run as a process of its own, as a
// script would run it, and what it printed.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <unistd.h>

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

// Runs `script` with sh in a mount namespace of its own, where the script
// may mount what it needs (a small tmpfs it can fill, a read-only bind
// mount) without touching the machine's mounts; root needs no user
// namespace, anyone else gets one when the system allows it. The code is
// -1 when no namespace can be had.
inline Sortie LancerIsole(const QString& script)
{
    const QStringList espace = geteuid() == 0 ? QStringList({"--mount"})
                                              : QStringList({"--user", "--map-root-user", "--mount"});
    Sortie essai = LancerVmdev(espace + QStringList({"sh", "-c", "mount -t tmpfs none /mnt"}),
                               QStringLiteral("unshare"));
    if (essai.code != 0)
        return Sortie();
    return LancerVmdev(espace + QStringList({"sh", "-c", script}), QStringLiteral("unshare"));
}

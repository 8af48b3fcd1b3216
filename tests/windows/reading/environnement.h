#pragma once
// A run of the program in a temporary folder: bin/ and Resources/ side by
// side, the fixture Bible compiled under the abbreviations of the chosen
// versions, the fixture commentary under those of the chosen commentaries,
// the main window with its zoneCentrale, and the messages the user would
// have seen collected instead of shown.

#include "dossiers_test.h"

#include "app/preferences.h"
#include "app/ui/fenprincipale.h"
#include "desktop/registres.h"
#include "desktop/ui/fenetres.h"
#include "model/catalogues.h"
#include "modules/compilateur.h"
#include "pages/feuillestyles.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "tools/fichiers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class Environnement
{
public:
    // Version and commentary numbers to install (KJV is 31, LSG 60, WEB 24,
    // DBY 20; SCO is commentary 26).
    explicit Environnement(const QList<int>& versions = {31}, const QList<int>& commentaires = {})
    {
        ReinitialiserGlobales();
        PreparerDossiers(dossier.path(), {QStringLiteral("bibles"), QStringLiteral("commentaires")});
        bureau::InitialiserFenetres();
        for (int v : versions)
            Compiler(1, QStringLiteral("bible"), data::NomFichierVersion(v));
        for (int c : commentaires)
            Compiler(2, QStringLiteral("commentaire"), data::NomFichierCommentaire(c));
        if (!versions.isEmpty())
            selections.selectedVersion = versions.first();
        outils::InstallerGestionnaireMessage([this](const QString& texte) { messages << texte; });
        data::EcrireFeuilleStyles(selections.selectedTheme, selections.selectedPolice, selections.selectedTaille);
        principale = std::make_unique<FenPrincipale>(nullptr);
        mainwindow = principale.get();
        bureau::InscrireGenresFenetres();
    }

    ~Environnement()
    {
        // Windows of the area go with the main window; popups and dialogs
        // are top-level and go here.
        QList<QPointer<QWidget>> restes;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != principale.get() && !w->parentWidget())
                restes << w;
        }
        for (const QPointer<QWidget>& w : restes)
            delete w.data();
        mainwindow = nullptr;
        principale.reset();
        zoneCentrale = nullptr;
        outils::InstallerGestionnaireMessage({});
    }

    QString Res() const { return resDir; }
    bool Existe(const QString& nom) const { return QFile::exists(resDir + QLatin1Char('/') + nom); }
    QByteArray Lire(const QString& nom) const { return ::Lire(resDir + QLatin1Char('/') + nom); }
    QList<QMdiSubWindow*> SousFenetres() const
    {
        return zoneCentrale ? zoneCentrale->subWindowList(QMdiArea::CreationOrder) : QList<QMdiSubWindow*>();
    }
    // The window of the multiple-document area when it holds exactly one,
    // of class T; null otherwise.
    template <typename T>
    T* FenetreSeule() const
    {
        const QList<QMdiSubWindow*> liste = SousFenetres();
        return liste.size() == 1 ? qobject_cast<T*>(liste.first()->widget()) : nullptr;
    }
    // The top-level widgets of a class (popups, dialogs), visible ones.
    template <typename T>
    QList<T*> Fenetres() const
    {
        QList<T*> liste;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
                liste << t;
        }
        return liste;
    }

    QTemporaryDir dossier;
    QStringList messages;
    std::unique_ptr<FenPrincipale> principale;

private:
    static void Compiler(int type, const QString& source, const QString& conteneur)
    {
        const QString chemin = QStringLiteral(FIXTURES_DIR "/modules/") + source;
        QStringList fichiers;
        outils::ListeFichiersCompilation(chemin, fichiers);
        QCOMPARE(outils::Compilation(type, type == 1, conteneur, chemin, fichiers), 0);
    }
};

// The fixture Bible compiled as version 31, Genesis 1 with `tete` at its
// head.
inline void CompilerGenese(const Environnement& env, const QByteArray& tete)
{
    const QString source = env.dossier.path() + "/source";
    const QDir fixture(QStringLiteral(FIXTURES_DIR "/modules/bible"));
    QStringList fichiers;
    outils::ListeFichiersCompilation(fixture.path(), fichiers);
    for (const QString& f : fichiers)
        QVERIFY(Ecrire(source + "/" + fixture.relativeFilePath(f), Lire(fixture.absoluteFilePath(f))));
    fichiers.clear();
    outils::ListeFichiersCompilation(source, fichiers);
    const QByteArray chapitre = Lire(source + "/GEN/001.html");
    QVERIFY(chapitre.contains("Au commencement"));
    QVERIFY(Ecrire(source + "/GEN/001.html", tete + chapitre));
    QCOMPARE(outils::Compilation(1, true, data::NomFichierVersion(31), source, fichiers), 0);
}

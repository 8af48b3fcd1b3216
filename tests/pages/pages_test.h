#pragma once
// Test helper for the page composers: a resources folder of its own with
// hand-laid module containers, and the page files read back.

#include "model/catalogues.h"
#include "model/livres.h"
#include "runtime/globals.h"
#include "runtime/messages.h"

#include "dossiers_test.h"
#include "modules/conteneur_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace essai {

constexpr int KJV = 31;
constexpr int WEB = 24;
constexpr int LSG = 60;
constexpr int SCO = 26;
constexpr int STR = 28;

// A sentence of the program's own as the pages set it: a narrow no-break
// space inside « » and before ; : ! ?.
inline QByteArray Fines(const char* phrase)
{
    return outils::Typographier(QString::fromUtf8(phrase)).toUtf8();
}

// The skeleton's head up to the style-sheet link of the default style
// (theme 3, font 11, size 7).
inline const QByteArray Tete = "<!doctype html>\n<html>\n<head>\n"
                        "<meta http-equiv='content-type' content='text/html; charset=utf-8' />\n"
                        "<link rel='stylesheet' type='text/css' href='beige_georgia_18.css' />\n";

// Verse v of a chapter as module HTML: its marker, its number, its text.
inline QByteArray Verset(int v, const QByteArray& texte)
{
    return "<v/><span class=\"vn\">" + QByteArray::number(v) + "</span>" + texte;
}

// A chapter of `n` verses "Tc.v".
inline QByteArray Chapitre(int c, int n, const QByteArray& avant = QByteArray())
{
    QByteArray t = avant;
    for (int v = 1; v <= n; ++v)
        t += Verset(v, " T" + QByteArray::number(c) + "." + QByteArray::number(v) + " ");
    return t;
}

// The verse as the linked reader gives it for version `version`.
inline QByteArray VersetLie(int version, int livre, int c, int v, const QByteArray& texte)
{
    return "<v/><a href=\"n*" + QByteArray::number(version) + "*" + QByteArray::number(livre) + "*"
        + QByteArray::number(c) + "*" + QByteArray::number(v) + "\"><span class=\"vn\">" + QByteArray::number(v)
        + "</span></a>" + texte;
}

// The same after the display filter (all options on): the marker dropped,
// the verse link kept.
inline QByteArray VersetFiltre(int version, int livre, int c, int v, const QByteArray& texte)
{
    return VersetLie(version, livre, c, v, texte).mid(4);
}

inline QByteArray EntreeCommentaire(int n, const QByteArray& texte)
{
    return "<c v=\"" + QByteArray::number(n) + "\"/>" + texte;
}

class Ressources {
public:
    bool installer()
    {
        if (!m_racine.isValid())
            return false;
        // VM_GARDER_PAGES=1 keeps the folder, to look at the pages.
        if (qEnvironmentVariableIsSet("VM_GARDER_PAGES")) {
            m_racine.setAutoRemove(false);
            qInfo("%s", qPrintable(m_racine.path()));
        }
        ReinitialiserGlobales();
        return PreparerDossiers(m_racine.path(), {"bibles", "commentaires", "dictionnaires", "livres"});
    }

    // A Bible container of version `version` holding the chapters given
    // as (book, chapter, text).
    struct ChapitreSource {
        int livre;
        int chapitre;
        QByteArray texte;
    };
    static bool bible(int version, const QList<ChapitreSource>& chapitres, const Entrees& autres = Entrees())
    {
        Entrees entrees;
        for (const auto& c : chapitres)
            entrees.append({data::NomFichierChapitre(c.livre, c.chapitre).toUtf8(), c.texte});
        entrees += autres;
        return Ecrire(data::NomFichierVersion(version), Conteneur(entrees, "bible"));
    }
    static bool commentaire(int commentaire, const QList<ChapitreSource>& chapitres,
                            const Entrees& autres = Entrees())
    {
        Entrees entrees;
        for (const auto& c : chapitres)
            entrees.append({data::NomFichierChapitre(c.livre, c.chapitre).toUtf8(), c.texte});
        entrees += autres;
        return Ecrire(data::NomFichierCommentaire(commentaire), Conteneur(entrees, "commentary"));
    }
    static bool notes(int livre, int chapitre, const QByteArray& texte)
    {
        return Ecrire(vm3Dir + "/notes/" + data::NomFichierChapitre(livre, chapitre), texte);
    }
    static void effacerNotes()
    {
        QDir(vm3Dir + "/notes").removeRecursively();
        QDir(vm3Dir + "/marques").removeRecursively();
    }

    // The page file as written; null when there is none.
    static QByteArray page(const QString& nom)
    {
        QFile f(resDir + "/" + nom);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        return f.readAll();
    }
    static void effacer(const QString& nom) { QFile::remove(resDir + "/" + nom); }

    QString chemin() const { return m_racine.path(); }

private:
    QTemporaryDir m_racine;
};

} // namespace essai

using namespace essai;

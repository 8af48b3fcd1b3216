#include "tools/export.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "search/chapitres.h"
#include "tools/fichiers.h"

#include <QDir>
#include <QSaveFile>
#include <QVector>

namespace data {

namespace {

// The page of a book file around its text.
QByteArray DebutPageExport(const QString& nomLivre)
{
    QByteArray page = "<!doctype html>\n<html>\n<head>\n"
                      "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\" />\n"
                      "<link rel=\"stylesheet\" type=\"text/css\" href=\"styles.css\" />\n";
    page += "<title>" + nomLivre.toUtf8() + "</title>\n";
    page += "</head>\n<body>\n";
    return page;
}

const char FinPageExport[] = "\n</body>\n</html>";

// Writes the book file of `livre` at `chemin`: the chapters the version
// holds as the container stores them, each but chapter 1 after two line
// feeds (a book without its chapter 1 starts with them). Each chapter goes
// to the file as it is read, so that no more than one chapter is held.
// False when the file cannot be written whole (the old one then stays), or
// when a chapter checked a moment before can no longer be read, the module
// changed on disk meanwhile (`lecture` then says which).
bool EcrireLivre(find::ChapitresConteneur& chapitres, LectureEntiere& lecture, int livre, const QString& chemin)
{
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    bool ecrit = fichier.write(DebutPageExport(NomLivre(livre))) >= 0;
    lecture.Livre(livre);
    for (int c = 1; c <= NombreChapitres(livre) && ecrit; ++c) {
        const QByteArray chapitre = chapitres.Chapitre(livre, c);
        if (lecture.Chapitre(c, !chapitre.isNull())) {
            ecrit = false;
            break;
        }
        if (chapitre.isNull())
            continue;
        if (c > 1)
            ecrit = fichier.write("\n\n", 2) == 2;
        ecrit = ecrit && fichier.write(chapitre) == chapitre.size();
    }
    ecrit = ecrit && fichier.write(FinPageExport) == qint64(sizeof(FinPageExport) - 1);
    if (!ecrit) {
        fichier.cancelWriting();
        return false;
    }
    return outils::ValiderEcriture(fichier);
}

} // namespace

QString DossierExport(int version)
{
    return vm3Dir + QLatin1Char('/') + NomVersion(version);
}

QByteArray PageExportLivre(const QString& nomLivre, const QByteArray& texte)
{
    return DebutPageExport(nomLivre) + texte + FinPageExport;
}

bool ExporterHTML(int version)
{
    // The table of contents is read once for the whole export, and every
    // chapter is read and checked, without being kept, before any file is
    // written: a container that is missing, has no table or holds a
    // chapter that cannot be read would give files without their text,
    // and an export said to have succeeded. A chapter the version lacks is
    // no fault: the export writes what the version holds. The books are
    // then written one at a time, so that the export never holds more than
    // one chapter.
    find::ChapitresConteneur chapitres(NomFichierVersion(version));
    if (!chapitres.Valide()) {
        outils::Message(chapitres.Endommage() ? MessageBibleIllisible(version)
                                              : MessageBibleAbsente());
        return false;
    }
    const QVector<int> livres = LivresDisponibles(version);
    const auto tenu = [&livres](int livre) { return livre < livres.size() && livres.at(livre) != 0; };
    LectureEntiere lecture(chapitres.Ouvert());
    for (int livre = 1; livre <= NombreLivres && !chapitres.Endommage(); ++livre) {
        if (tenu(livre))
            lecture.VerifierLivre(livre);
    }
    const QString probleme = lecture.Message(version);
    if (!probleme.isEmpty()) {
        outils::Message(probleme);
        return false;
    }

    const QString dossier = DossierExport(version);
    QDir().mkpath(dossier);
    for (int livre = 1; livre <= NombreLivres; ++livre) {
        if (!tenu(livre))
            continue;
        const QString chemin = dossier + QLatin1Char('/') + NomLivre(livre) + QStringLiteral(".html");
        if (!EcrireLivre(chapitres, lecture, livre, chemin)) {
            const QString illisible = lecture.Message(version);
            outils::Message(!illisible.isEmpty() ? illisible
                                                 : QStringLiteral("IMPOSSIBLE D'ÉCRIRE LE FICHIER %1 !").arg(chemin));
            return false;
        }
    }
    outils::Message(QStringLiteral("Bible exportée en HTML dans le dossier vm3 de l'application."));
    return true;
}

} // namespace data

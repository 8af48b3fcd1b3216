#include "tools/versification.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"
#include "search/chapitres.h"

#include <QVector>

namespace outils {

namespace {
// The log box shows at most this many bytes of the report.
constexpr int TailleRapportMax = 65535;
} // namespace

QString RapportVersification(int version, bool* complet)
{
    const QVector<int> livres = data::LivresDisponibles(version);
    QByteArray rapport = "<" + data::NomVersionUtf8(version) + ">";
    // The table of contents is read once for every chapter; a container
    // that cannot be read has no chapter.
    find::ChapitresConteneur conteneur(data::NomFichierVersion(version));
    int chapitresTrouves = 0;
    int erreurs = 0;
    // The first chapter its table names that cannot be read.
    data::LectureEntiere lecture(conteneur.Ouvert());
    for (int livre = 1; livre <= data::NombreLivres; ++livre) {
        if (livre >= livres.size() || livres.at(livre) == 0)
            continue;
        const QByteArray nom = data::NomLivre(livre).toUtf8();
        rapport += "\n\n<" + nom + " = " + data::AbbreviationLivre(livre).toUtf8() + ">";
        const int chapitres = data::NombreChapitres(livre);
        rapport += "\n\n" + QByteArray::number(chapitres)
            + (chapitres == 1 ? " chapitre" : " chapitres");
        lecture.Livre(livre);
        for (int c = 1; c <= chapitres; ++c) {
            const QByteArray texte = conteneur.Chapitre(livre, c);
            // Named by the container, yet not there as it says; a chapter
            // the version lacks has no line.
            if (lecture.Chapitre(c, !texte.isNull()))
                rapport += (c == 1 ? "\n\n" : "\n") + nom + ' ' + QByteArray::number(c) + " : illisible";
            if (texte.isNull())
                continue;
            const int versets = texte.count("<v/>");
            rapport += (c == 1 ? "\n\n" : "\n") + nom + ' ' + QByteArray::number(c) + " : "
                + QByteArray::number(versets) + " versets";
            ++chapitresTrouves;
            const int attendus = data::NombreVersets(livre, c);
            if (versets != attendus) {
                rapport += (versets < attendus ? " (* < " : " (* > ") + QByteArray::number(attendus) + ')';
                ++erreurs;
            }
        }
    }
    rapport += "\n\nNombre total de chapitres = " + QByteArray::number(chapitresTrouves);
    rapport += "\n\nNombre d'erreurs = " + QByteArray::number(erreurs);
    // Said last, where the report would otherwise look whole.
    const QString probleme = lecture.Message(version);
    if (!probleme.isEmpty())
        rapport += "\n\n" + probleme.toUtf8();
    if (complet)
        *complet = probleme.isEmpty();
    return QString::fromUtf8(rapport.left(TailleRapportMax));
}

} // namespace outils

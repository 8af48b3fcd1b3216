#include "windows/reading/core/poids.h"

#include "modules/filtre.h"
#include "tools/fichiers.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

namespace vue {

namespace {

// The content of a data: address, decoded, and its type in lower case.
QByteArray ContenuDonnees(const QByteArray& adresse, QByteArray& type)
{
    const int virgule = adresse.indexOf(',');
    if (!adresse.startsWith("data:") || virgule < 0)
        return QByteArray();
    const QByteArray entete = QByteArray::fromPercentEncoding(adresse.mid(5, virgule - 5)).toLower();
    QByteArray contenu = QByteArray::fromPercentEncoding(adresse.mid(virgule + 1));
    if (entete.endsWith(";base64"))
        contenu = QByteArray::fromBase64(contenu);
    const int parametres = entete.indexOf(';');
    type = (parametres < 0 ? entete : entete.left(parametres)).trimmed();
    return contenu;
}

// The most of the style sheets a page links that is read, all of them
// together: real ones are far smaller, and a page that links one sheet
// thousands of times, or thousands of sheets, is not read without end
// before the view gets it.
constexpr qint64 FeuillesMax = 2 * 1024 * 1024;

// Whether the style sheet linked as `href` from a page whose relative
// addresses lead into `dossier` may show the page's elements otherwise than
// their tags say; `reste`: what may still be read of the page's sheets. One
// that is not read (elsewhere than in a local file or in the address
// itself, past what is left to read, not a regular file) may.
bool FeuilleChangeAffichage(const QByteArray& href, const QString& dossier, qint64& reste)
{
    if (href.startsWith("data:")) {
        QByteArray type;
        return data::StyleChangeAffichage(ContenuDonnees(href, type));
    }
    const QUrl url = QUrl::fromEncoded(href.trimmed());
    QString chemin;
    if (url.scheme() == QLatin1String("file")) {
        chemin = url.toLocalFile();
    } else if (url.scheme().isEmpty()) {
        const QString relatif = url.path(QUrl::FullyDecoded);
        if (relatif.isEmpty() || dossier.isEmpty())
            return false;
        chemin = relatif.startsWith(QLatin1Char('/')) ? relatif : dossier + QLatin1Char('/') + relatif;
    } else {
        return true;
    }
    const QFileInfo info(chemin);
    // A sheet that does not exist does not load either.
    if (!info.exists())
        return false;
    if (!info.isFile() || info.size() > reste)
        return true;
    QFile fichier;
    // One that cannot be read does not load either; one that is no longer
    // a regular file is not opened.
    if (!outils::OuvrirFichierRegulier(fichier, info.canonicalFilePath(), QIODevice::ReadOnly, outils::Lien::Suivi))
        return !QFileInfo(chemin).isFile();
    // It may have grown since it was looked at.
    const QByteArray css = fichier.read(reste + 1);
    if (css.size() > reste)
        return true;
    reste -= css.size();
    return data::StyleChangeAffichage(css);
}

} // namespace

Mesure MesurerHTML(const QByteArray& html, const QString& dossier)
{
    Mesure m;
    m.octets = html.size();
    if (m.octets > PoidsPageMax) {
        m.exces = Exces::Poids;
        return m;
    }
    if (data::ProfondeurImbrication(html, data::ImbricationMax) > data::ImbricationMax) {
        m.exces = Exces::Imbrication;
        return m;
    }
    const data::MiseEnPage mise = data::MesurerMiseEnPage(html);
    bool affichage = mise.styleAffichage || (mise.base && !mise.feuilles.isEmpty());
    // Each address once, however many links name it.
    QSet<QByteArray> lues;
    qint64 reste = FeuillesMax;
    for (int k = 0; !affichage && k < mise.feuilles.size(); ++k) {
        const QByteArray& href = mise.feuilles.at(k);
        if (!lues.contains(href)) {
            lues.insert(href);
            affichage = FeuilleChangeAffichage(href, dossier, reste);
        }
    }
    m.miseEnPage = mise.Poids(affichage);
    if (m.miseEnPage > data::MiseEnPageMax)
        m.exces = Exces::Elements;
    return m;
}

Mesure MesurerFichier(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (!info.exists())
        return Mesure();
    if (!info.isFile()) {
        Mesure m;
        m.exces = Exces::PasUnFichier;
        return m;
    }
    if (info.size() > PoidsPageMax) {
        Mesure m;
        m.exces = Exces::Poids;
        m.octets = info.size();
        return m;
    }
    // Left to the view when it cannot be read, or is no longer a regular
    // file (the view then reads it no more than this).
    QFile fichier;
    if (!outils::OuvrirFichierRegulier(fichier, info.canonicalFilePath(), QIODevice::ReadOnly, outils::Lien::Suivi))
        return Mesure();
    // The file may have grown since it was looked at.
    return MesurerHTML(fichier.read(PoidsPageMax + 1), info.absolutePath());
}

Mesure MesurerDonnees(const QUrl& url)
{
    const QByteArray adresse = url.toEncoded();
    if (!adresse.startsWith("data:") || !adresse.contains(','))
        return Mesure();
    QByteArray type;
    const QByteArray contenu = ContenuDonnees(adresse, type);
    if (type.isEmpty() || type == "text/html" || type == "application/xhtml+xml")
        return MesurerHTML(contenu);
    Mesure m;
    m.octets = contenu.size();
    if (m.octets > PoidsPageMax)
        m.exces = Exces::Poids;
    return m;
}

QString RaisonRefus(Exces exces, bool principale)
{
    const QLocale francais(QLocale::French, QLocale::France);
    const QString debut = principale ? QStringLiteral("Cette page n'a pas été chargée : ")
                                     : QStringLiteral("Un cadre de cette page n'a pas été chargé : ");
    switch (exces) {
    case Exces::Poids:
        return debut
            + (principale ? QStringLiteral("elle dépasse %1 Mo, la taille que le programme affiche au plus.")
                          : QStringLiteral("avec la page, il dépasse %1 Mo, la taille que le programme affiche au plus."))
                  .arg(PoidsPageMax / (1024 * 1024));
    case Exces::Imbrication:
        return debut
            + QStringLiteral("ses éléments s'imbriquent sur plus de %1 niveaux, ce que le programme n'affiche pas.")
                  .arg(francais.toString(data::ImbricationMax));
    case Exces::Elements:
        return debut
            + (principale ? QString() : QStringLiteral("avec la page, "))
            + QStringLiteral("ses éléments sont trop nombreux pour que le programme les mette en page.");
    case Exces::PasUnFichier:
        return debut + QStringLiteral("ce n'est pas un fichier ordinaire.");
    case Exces::Aucun:
        break;
    }
    return QString();
}

} // namespace vue

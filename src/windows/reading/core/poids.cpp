#include "windows/reading/core/poids.h"

#include "modules/filtre.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace vue {

Mesure MesurerHTML(const QByteArray& html)
{
    Mesure m;
    m.octets = html.size();
    if (m.octets > PoidsPageMax)
        m.exces = Exces::Poids;
    else if (data::ProfondeurImbrication(html, data::ImbricationMax) > data::ImbricationMax)
        m.exces = Exces::Imbrication;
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
    QFile fichier(info.canonicalFilePath());
    if (!fichier.open(QIODevice::ReadOnly))
        return Mesure();
    // The file may have grown since it was looked at.
    return MesurerHTML(fichier.read(PoidsPageMax + 1));
}

Mesure MesurerDonnees(const QUrl& url)
{
    const QByteArray adresse = url.toEncoded();
    const int virgule = adresse.indexOf(',');
    if (!adresse.startsWith("data:") || virgule < 0)
        return Mesure();
    const QByteArray entete = QByteArray::fromPercentEncoding(adresse.mid(5, virgule - 5)).toLower();
    QByteArray contenu = QByteArray::fromPercentEncoding(adresse.mid(virgule + 1));
    if (entete.endsWith(";base64"))
        contenu = QByteArray::fromBase64(contenu);
    const int parametres = entete.indexOf(';');
    const QByteArray type = (parametres < 0 ? entete : entete.left(parametres)).trimmed();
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
    case Exces::PasUnFichier:
        return debut + QStringLiteral("ce n'est pas un fichier ordinaire.");
    case Exces::Aucun:
        break;
    }
    return QString();
}

} // namespace vue

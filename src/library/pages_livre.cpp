#include "library/pages_livre.h"

#include "library/catalogue_livres.h"
#include "modules/conteneur.h"
#include "modules/conteneur_interne.h"
#include "runtime/balises.h"

namespace bibliotheque {

LienPage LirePageLien(const QUrl& url, int pages)
{
    LienPage lien;
    const QString chemin = url.path(QUrl::FullyDecoded);
    const int position = chemin.indexOf(QLatin1String("/l*"));
    if (position < 1)
        return lien;
    lien.pageLivre = true;
    const int n = outils::EntierC(outils::CouperUtf8(chemin.mid(position + 3).toUtf8(), 255));
    if (n >= 0 && n <= pages)
        lien.page = n;
    return lien;
}

QByteArray NomPageBook(int page)
{
    if (page < 0)
        return QByteArray();
    if (page == 0)
        return QByteArrayLiteral("index.html");
    QByteArray nom = QByteArray::number(page);
    if (nom.size() < 3)
        nom.prepend(QByteArray(3 - nom.size(), '0'));
    return nom + ".html";
}

int NombrePagesBook(int livre)
{
    QFile fichier;
    if (!data::BookDisponible(livre) || !data::OuvrirConteneur(fichier, data::NomFichierBook(livre)))
        return data::NombreChapitreBook(livre);
    const QByteArray table = lecture::LireTable(fichier);
    if (table.isEmpty())
        return data::NombreChapitreBook(livre);
    int derniere = 0;
    lecture::ParcourirTable(table, [&](const QByteArray& nom, bool, qint64) {
        // A page's name: its number on three digits at least, ".html".
        if (nom.size() >= 8 && nom.endsWith(".html")) {
            bool nombre = false;
            const int page = nom.left(nom.size() - 5).toInt(&nombre);
            if (nombre && page > derniere && NomPageBook(page) == nom)
                derniere = page;
        }
        return true;
    });
    return derniere;
}

} // namespace bibliotheque

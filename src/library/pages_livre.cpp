#include "library/pages_livre.h"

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

} // namespace bibliotheque

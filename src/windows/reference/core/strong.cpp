/*
 * Reads a typed Strong number, gives the reason it is refused, and builds its lexicon key.
 */
#include "windows/reference/core/strong.h"

#include "runtime/balises.h"

namespace strong {

int LireNumero(const QString& texte)
{
    return outils::EntierC(texte.toUtf8());
}

QString MessageNumero(int numero, Langue langue)
{
    // The lower bound is checked first, so unreadable text, which is read as 0, gets this message.
    if (numero < 1)
        return QStringLiteral("Le numéro Strong doit être supérieur ou égal à 1");
    if (langue == Langue::Hebreu && numero > MaximumHebreu)
        return QStringLiteral("Le numéro Strong hébreu doit être inférieur ou égal à 8853");
    if (langue == Langue::Grec && numero > MaximumGrec)
        return QStringLiteral("Le numéro Strong grec doit être inférieur ou égal à 5799");
    return QString();
}

QByteArray Entree(int numero, Langue langue)
{
    // 430 in Hebrew gives "H430"; 3056 in Greek gives "G3056".
    return (langue == Langue::Hebreu ? QByteArray("H") : QByteArray("G")) + QByteArray::number(numero);
}

} // namespace strong

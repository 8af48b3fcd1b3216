#include "search/elisions.h"

namespace find {

QStringList PartiesElision(const QString& mot)
{
    return mot.split(QChar(JointElision));
}

QString Elision(const QString& mot)
{
    return mot.left(mot.lastIndexOf(QChar(JointElision)) + 1);
}

QString SansElision(const QString& mot)
{
    return mot.mid(mot.lastIndexOf(QChar(JointElision)) + 1);
}

Elisions::Elisions(const QStringList& mots, bool prefixe) : m_prefixe(prefixe)
{
    for (const QString& mot : mots) {
        if (!MotElide(mot))
            continue;
        QStringList parties = PartiesElision(mot);
        if (prefixe && parties.last().endsWith(QLatin1Char('*')))
            parties.last().chop(1);
        m_mots.append(parties);
    }
    m_suivants.fill(0, m_mots.size());
    m_vus.fill(false, m_mots.size());
}

void Elisions::Recommencer()
{
    m_suivants.fill(0);
    m_vus.fill(false);
    m_trouves = 0;
}

} // namespace find

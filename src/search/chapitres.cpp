#include "search/chapitres.h"

#include "modules/entrees.h"
#include "modules/lecteurs.h"

namespace find {

ChapitresConteneur::ChapitresConteneur(QIODevice& conteneur) : m_conteneur(conteneur) {}

ChapitresConteneur::ChapitresConteneur(const QString& chemin) : m_conteneur(chemin) {}

QByteArray ChapitresConteneur::Chapitre(int livre, int chapitre)
{
    if (livre == m_livre && chapitre == m_chapitre)
        return m_texte;
    m_livre = livre;
    m_chapitre = chapitre;
    m_texte = data::LireChapitre(m_conteneur, livre, chapitre);
    m_marqueurs.clear();
    return m_texte;
}

bool ChapitresConteneur::Verset(int livre, int chapitre, int verset, int& debut, int& fin)
{
    const QByteArray texte = Chapitre(livre, chapitre);
    if (texte.isNull() || verset < 1)
        return false;
    if (m_marqueurs.isEmpty()) {
        for (qint64 p = data::ChercherMotif(texte, 0, "<v/>"); p >= 0; p = data::ChercherMotif(texte, p + 4, "<v/>"))
            m_marqueurs.append(int(p));
        m_marqueurs.append(texte.size());
    }
    if (verset >= m_marqueurs.size())
        return false;
    debut = m_marqueurs.at(verset - 1);
    fin = m_marqueurs.at(verset);
    return true;
}

} // namespace find

#include "search/chapitres.h"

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
    return m_texte;
}

} // namespace find

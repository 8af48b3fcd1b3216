#include "search/chapitres.h"

#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/conteneur_interne.h"

namespace find {

ChapitresConteneur::ChapitresConteneur(QIODevice& conteneur) : m_conteneur(conteneur)
{
    LireTable();
}

ChapitresConteneur::ChapitresConteneur(const QString& chemin)
    : m_fichier(new QFile(chemin)), m_conteneur(*m_fichier)
{
    if (!chemin.isEmpty() && m_fichier->open(QIODevice::ReadOnly))
        LireTable();
}

void ChapitresConteneur::LireTable()
{
    const QByteArray table = lecture::LireTable(m_conteneur);
    m_valide = !table.isEmpty();
    // As the entry lookup of the container does: the first entry of a name
    // wins, and a name without a usable address has no entry.
    lecture::ParcourirTable(table, [&](const QByteArray& nom, bool trouvee, qint64 adresse) {
        if (!m_adresses.contains(nom))
            m_adresses.insert(nom, trouvee && adresse > 0 ? adresse : 0);
        return true;
    });
}

QByteArray ChapitresConteneur::Chapitre(int livre, int chapitre)
{
    if (livre == m_livre && chapitre == m_chapitre)
        return m_texte;
    m_livre = livre;
    m_chapitre = chapitre;
    const qint64 adresse = m_adresses.value(data::NomFichierChapitre(livre, chapitre).toUtf8());
    m_texte = adresse > 0 ? data::LireFichier(m_conteneur, adresse) : QByteArray();
    return m_texte;
}

} // namespace find

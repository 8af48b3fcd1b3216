#pragma once
// The chapters of one open Bible container, for the searches that read the
// text itself (the prefix scan, the exact-phrase filter): the table of
// contents is read once, not once per chapter.

#include <QByteArray>
#include <QHash>

class QIODevice;

namespace find {

class ChapitresConteneur {
public:
    explicit ChapitresConteneur(QIODevice& conteneur);
    // False when the container has no table of contents.
    bool Valide() const { return m_valide; }
    // The module HTML of a chapter as stored; null when it is missing.
    // The last chapter read is kept, so the verses of one chapter are read
    // from one read.
    QByteArray Chapitre(int livre, int chapitre);

private:
    QIODevice& m_conteneur;
    bool m_valide = false;
    QHash<QByteArray, qint64> m_adresses;
    int m_livre = 0;
    int m_chapitre = 0;
    QByteArray m_texte;
};

} // namespace find

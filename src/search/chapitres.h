#pragma once
// The chapters of one Bible container, for the readers that go through many
// chapters in one run (the prefix scan, the exact-phrase filter, the HTML
// export, the versification checker): the table of contents is read once,
// not once per chapter.

#include "modules/conteneur.h"

#include <QByteArray>
#include <QVector>

namespace find {

class ChapitresConteneur {
public:
    // A container already open.
    explicit ChapitresConteneur(QIODevice& conteneur);
    // The container at `chemin`, opened here and kept open while this
    // lives; one that cannot be opened has no chapter.
    explicit ChapitresConteneur(const QString& chemin);
    // False when the container is not open or has no table of contents.
    bool Valide() const { return m_conteneur.Valide(); }
    // Whether the container was found damaged (data::Conteneur::Endommage):
    // a chapter its table names could not be read, or it has no table of
    // its own.
    bool Endommage() const { return m_conteneur.Endommage(); }
    // How many chapters its table names could not be read so far.
    int Refusees() const { return m_conteneur.Refusees(); }
    // Whether the chapter last asked for (by Chapitre or Verset) could not
    // be read and is damaged, not absent (data::ChapitreEndommage).
    bool DernierEndommage() const { return m_endommage; }
    // The container itself, for the readers that take one.
    data::Conteneur& Ouvert() { return m_conteneur; }
    // The module HTML of a chapter as stored; null when it is missing.
    // The last chapter read is kept, so the verses of one chapter are read
    // from one read.
    QByteArray Chapitre(int livre, int chapitre);
    // Where verse `verset` lies in that chapter's text, as
    // data::CouperVerset cuts it: from its marker "<v/>" (`debut`) up to the
    // next one or the end (`fin`); false when there is none. The markers of
    // the chapter last read are found once, however many of its verses are
    // asked for.
    bool Verset(int livre, int chapitre, int verset, int& debut, int& fin);
    // The text of the chapter last asked for (by Chapitre or Verset): valid
    // until another chapter is asked for.
    const char* Texte() const { return m_texte.constData(); }

private:
    void Lire(int livre, int chapitre);

    data::Conteneur m_conteneur;
    int m_livre = 0;
    int m_chapitre = 0;
    QByteArray m_texte;
    // The markers of m_texte found so far, then, once all are, its length.
    QVector<int> m_marqueurs;
    // Where the search for the next marker's 'v' resumes.
    int m_suite = 1;
    bool m_tousTrouves = false;
    bool m_endommage = false;
};

} // namespace find

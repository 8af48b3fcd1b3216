#pragma once
// The word index of a Bible container: for every distinct lower-case word of
// the verse text, the codes of the verses that hold it, in letter blocks so
// that a search reads only the block of the word's first character.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace outils {

class EcrivainConteneur;

// The digit of value d in the ordered base-64 alphabet ("+", "/", "0"-"9",
// "A"-"Z", "a"-"z"); "+" for a value outside 0..63.
QString base64(int d);
// Four digits for book × 65536 + chapter × 256 + verse, most significant
// first, so that codes compare in verse order.
QString EncoderVerset(int livre, int chapitre, int verset);
// The word items ("word=code") of one chapter's module HTML, in text order.
QStringList ListeMots(const QByteArray& html, int livre, int chapitre);
// From sorted word items, the distinct words and their concatenated codes.
void RegrouperReferences(const QStringList& items, QStringList& mots, QStringList& codes);

// Whether a listed source path is a chapter that the index reads
// (".../GEN/001.html"), and which.
bool EstChapitreIndexe(const QString& chemin, int& livre, int& chapitre);

// Gathers the words of the chapters one by one and writes the two sections.
// The result is the one the word items give once sorted and grouped, but
// words are held once each with their verse codes as numbers, which keeps a
// whole Bible fast to index.
class ConstructeurIndex
{
public:
    ConstructeurIndex();
    ~ConstructeurIndex();
    ConstructeurIndex(const ConstructeurIndex&) = delete;
    ConstructeurIndex& operator=(const ConstructeurIndex&) = delete;

    void AjouterChapitre(const QByteArray& html, int livre, int chapitre);
    bool Vide() const;
    // Writes the words and index sections at the writer's position and gives
    // the numbers of the trailer's two lines; nothing and four zeros when no
    // word was gathered.
    void Ecrire(EcrivainConteneur& sortie, qint64& adresseMots, qint64& tailleMots, qint64& adresseIndex,
                qint64& tailleIndex);

private:
    struct Mots;
    Mots* m;
};

} // namespace outils

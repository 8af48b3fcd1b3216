/*
 * Builds the refusal page data for reference and passage records. The reference field's validator
 * runs while outils::MessagesRetenus collects what it says, and the first message held back
 * becomes the reason. The heading and title are composed from the book's name, the range and the
 * version's name.
 */
#include "windows/comparison/core/refus.h"

#include "model/livres.h"
#include "model/references.h"
#include "pages/squelette.h"
#include "runtime/messages.h"

namespace comparaison {

namespace {

// What the check of the reference field says of `reference`; empty when it
// is valid.
QString RaisonRefus(bool (*valider)(const QByteArray&), const QByteArray& reference)
{
    // Built before validation, so any message the validator emits is collected by it; a refusal
    // without one gets the generic sentence.
    const outils::MessagesRetenus retenus;
    if (valider(reference))
        return QString();
    return retenus.Textes().value(0, QStringLiteral("elle n'est pas valide"));
}

} // namespace

Refus RefusReference(const QByteArray& reference, int version)
{
    Refus refus;
    const QString raison = RaisonRefus(&data::ValiditeReferences, reference);
    // A valid reference gives an empty Refus, whose Refuse() is false.
    if (raison.isEmpty())
        return refus;
    // Headed as its page would be: the book's name, then the references as
    // written after it.
    const QByteArray designation = NomLivreReference(reference);
    const int livre = data::NumeroLivre(designation);
    // When the designation names no book, the reference as written serves as the heading.
    refus.entete = livre != 0 ? pages::NomLivre(livre) + ' ' + reference.mid(designation.size()) : reference;
    refus.entete = refus.entete.trimmed();
    refus.titre = refus.entete + " (" + pages::NomVersion(version) + ") (référence)";
    refus.raison = QStringLiteral("Cette référence ne peut pas être affichée : ") + raison;
    return refus;
}

Refus RefusPassage(int version, int livre, int chapitre1, int verset1, int chapitre2, int verset2)
{
    Refus refus;
    // Ordered or equal ranges are not refused; 3.20 to 3.10 has equal chapters with 20 > 10, so it
    // goes on.
    if (chapitre1 < chapitre2 || (chapitre1 == chapitre2 && verset1 <= verset2))
        return refus;
    const QByteArray plage = PlagePassage(chapitre1, verset1, chapitre2, verset2);
    const QString raison = RaisonRefus(&data::ValiditeReference, data::AbbreviationLivre(livre).toUtf8() + plage);
    refus.entete = pages::NomLivre(livre) + ' ' + plage;
    refus.titre = refus.entete + " (" + pages::NomVersion(version) + ") (passage)";
    // If the validator accepts the range, the program's own sentence about the end lying before
    // the start is used.
    refus.raison = QStringLiteral("Ce passage ne peut pas être affiché : ")
        + (raison.isEmpty() ? QStringLiteral("sa fin est avant son début !") : raison);
    return refus;
}

QByteArray PlagePassage(int chapitre1, int verset1, int chapitre2, int verset2)
{
    // (3, 20, 3, 10) gives "3.20-3.10".
    return QByteArray::number(chapitre1) + '.' + QByteArray::number(verset1) + '-' + QByteArray::number(chapitre2)
        + '.' + QByteArray::number(verset2);
}

} // namespace comparaison

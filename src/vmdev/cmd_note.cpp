#include "vmdev/vmdev.h"

#include "model/livres.h"
#include "model/references.h"
#include "notes/notes.h"
#include "runtime/messages.h"

#include <QFile>
#include <cstdio>

namespace {

// Book, chapter and verse of the arguments, held to the versification; the
// reference field's refusal and false when they name no verse.
bool Verset(const QStringList& arguments, int& livre, int& chapitre, int& verset)
{
    livre = vmdev::Livre(arguments.at(0));
    if (livre == 0) {
        outils::Message(QString::fromUtf8(data::LivreIncorrect));
        return false;
    }
    // A number that is none is refused as a chapter or verse 0 would be.
    bool nombre = false;
    chapitre = qMax(arguments.at(1).toInt(&nombre), 0);
    if (!nombre)
        chapitre = 0;
    verset = qMax(arguments.at(2).toInt(&nombre), 0);
    if (!nombre)
        verset = 0;
    return data::ValiditeReference(
        QStringLiteral("%1%2.%3").arg(data::AbbreviationLivre(livre)).arg(chapitre).arg(verset));
}

// The note as stored, its last line feed included; nothing for a verse
// without a note.
int noteGet(const QStringList& arguments)
{
    if (arguments.size() != 3)
        return vmdev::usage("note");
    int livre, chapitre, verset;
    if (!Verset(arguments, livre, chapitre, verset))
        return 1;
    const QByteArray contenu = note::LireNote(livre, chapitre, verset);
    vmdev::out().flush();
    std::fwrite(contenu.constData(), 1, size_t(contenu.size()), stdout);
    std::fflush(stdout);
    return 0;
}

// Saves the text as the note editor saves it; "-" takes standard input as
// it comes, bytes and line ends unchanged. An empty text deletes the note.
int noteSet(const QStringList& arguments)
{
    if (arguments.size() != 4)
        return vmdev::usage("note");
    int livre, chapitre, verset;
    if (!Verset(arguments, livre, chapitre, verset))
        return 1;
    QString texte = arguments.at(3);
    if (texte == QLatin1String("-")) {
        QFile entree;
        if (!entree.open(stdin, QIODevice::ReadOnly)) {
            vmdev::err() << "L'ENTRÉE STANDARD NE PEUT PAS ÊTRE LUE !\n";
            return 1;
        }
        texte = QString::fromUtf8(entree.readAll());
    }
    QString probleme;
    if (!note::EcrireNote(livre, chapitre, verset, texte, &probleme)) {
        vmdev::err() << note::MessageEchecNote() << "\n" << probleme << "\n";
        return 1;
    }
    return 0;
}

int commandeNote(const QStringList& arguments)
{
    if (arguments.value(0) == QLatin1String("get"))
        return noteGet(arguments.mid(1));
    if (arguments.value(0) == QLatin1String("set"))
        return noteSet(arguments.mid(1));
    return vmdev::usage("note");
}

// The mark digit of a colour as the verse popup names it; "" for no mark;
// null when the text names none.
QString Marque(const QString& couleur)
{
    static const char* const noms[] = {"jaune", "rouge", "vert", "bleu", "orange", "violet", "gris"};
    const QString c = couleur.toLower();
    if (c == QLatin1String("0") || c == QLatin1String("aucune"))
        return QLatin1String("");
    for (int i = 0; i < 7; ++i) {
        if (c == QString::number(i + 1) || c == QLatin1String(noms[i]))
            return QString::number(i + 1);
    }
    return QString();
}

int commandeMark(const QStringList& arguments)
{
    if (arguments.size() != 4)
        return vmdev::usage("mark");
    const QString marque = Marque(arguments.at(3));
    if (marque.isNull())
        return vmdev::usage("mark");
    int livre, chapitre, verset;
    if (!Verset(arguments, livre, chapitre, verset))
        return 1;
    QString probleme;
    if (!note::EcrireMarque(livre, chapitre, verset, marque, &probleme)) {
        vmdev::err() << note::MessageEchecMarque() << "\n" << probleme << "\n";
        return 1;
    }
    return 0;
}

const VmdevCommande commandes[] = {
    {"note",
                         "vmdev note get BOOK CHAPTER VERSE | vmdev note set BOOK CHAPTER VERSE TEXT  (TEXT \"-\": "
                         "standard input as is; an empty TEXT deletes the note)",
                         &commandeNote},
    {"mark",
                         "vmdev mark BOOK CHAPTER VERSE COLOUR  (COLOUR: 1-7 or jaune, rouge, vert, bleu, orange, "
                         "violet, gris; 0 or aucune removes the mark)",
                         &commandeMark},
};

} // namespace

#include "tools/ui/listes.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>

namespace outils {
namespace ui {

namespace {

class ListesSansAccords : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::KeyPress)
            return false;
        auto* liste = qobject_cast<QComboBox*>(objet);
        // An editable list's letters are its line's, which knows chords.
        if (!liste || liste->isEditable())
            return false;
        auto* touche = static_cast<QKeyEvent*>(evenement);
        if (!(touche->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        // Alt+Down and the other keys that name no letter stay the list's.
        const QString texte = touche->text();
        if (texte.isEmpty() || !texte.at(0).isPrint())
            return false;
        touche->ignore();
        return true;
    }
};

} // namespace

void GarderListesDesAccords()
{
    static QPointer<ListesSansAccords> filtre;
    if (filtre || !qApp)
        return;
    filtre = new ListesSansAccords(qApp);
    qApp->installEventFilter(filtre);
}

} // namespace ui
} // namespace outils

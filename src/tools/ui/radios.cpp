#include "tools/ui/radios.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>

namespace outils {
namespace ui {

namespace {

class GroupeRadios : public QObject
{
public:
    GroupeRadios(const QList<QRadioButton*>& liste, QObject* parent)
        : QObject(parent)
    {
        for (QRadioButton* radio : liste) {
            radios.append(radio);
            radio->installEventFilter(this);
            connect(radio, &QAbstractButton::toggled, this, [this] { Ajuster(); });
        }
        Ajuster();
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::FocusOut) {
            // The toolkit gives Tab to the last button that had the focus.
            Ajuster();
            return false;
        }
        if (evenement->type() != QEvent::KeyPress)
            return false;
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        if (touche->modifiers() & ~Qt::KeypadModifier)
            return false;
        int pas = 0;
        switch (touche->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            pas = -1;
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            pas = 1;
            break;
        default:
            return false;
        }
        const int depart = radios.indexOf(static_cast<QRadioButton*>(objet));
        if (depart < 0)
            return false;
        for (int k = 1; k < radios.size(); ++k) {
            QRadioButton* suivant = radios.at(((depart + pas * k) % radios.size() + radios.size()) % radios.size());
            if (!Accessible(suivant))
                continue;
            suivant->setFocus(pas < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            if (!suivant->isChecked())
                suivant->click();
            break;
        }
        // A group of one button keeps the arrows too: they would otherwise
        // move the focus out of the group, as the toolkit does.
        return true;
    }

private:
    static bool Accessible(const QRadioButton* radio)
    {
        return radio && radio->isEnabled() && !radio->isHidden();
    }

    // Tab reaches the chosen button only; while none is chosen, the first
    // that can take the focus.
    void Ajuster()
    {
        QRadioButton* entree = nullptr;
        for (QRadioButton* radio : radios) {
            if (Accessible(radio) && radio->isChecked()) {
                entree = radio;
                break;
            }
        }
        for (int i = 0; i < radios.size() && !entree; ++i) {
            if (Accessible(radios.at(i)))
                entree = radios.at(i);
        }
        for (QRadioButton* radio : radios) {
            if (!radio)
                continue;
            const Qt::FocusPolicy politique = radio->focusPolicy();
            radio->setFocusPolicy(radio == entree ? Qt::FocusPolicy(politique | Qt::TabFocus)
                                                  : Qt::FocusPolicy(politique & ~Qt::TabFocus));
        }
    }

    QList<QPointer<QRadioButton>> radios;
};

} // namespace

void GrouperRadios(const QList<QRadioButton*>& radios)
{
    if (radios.isEmpty() || !radios.first())
        return;
    // It lives as long as the first button, which its group's parent owns.
    new GroupeRadios(radios, radios.first());
}

} // namespace ui
} // namespace outils

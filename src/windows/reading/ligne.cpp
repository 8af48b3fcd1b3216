/*
 * Builds the notice line: a label and an optional button in one box layout, where a click runs the
 * stored action. Montrer and Cacher set or clear the text, action and visibility together.
 * Disposer runs after every change of text, font or width and switches the layout between a row
 * and a column.
 */
#include "windows/reading/ligne.h"

#include "runtime/globals.h"
#include "runtime/polices.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

LigneAvis::LigneAvis(QWidget* parent)
    : QFrame(parent),
      rangee_(new QBoxLayout(QBoxLayout::LeftToRight, this)),
      texte_(new QLabel),
      bouton_(new QPushButton)
{
    setObjectName(QStringLiteral("ligneAvis"));
    // Quiet colours of its own, the same in every theme of the pages: it
    // is the window speaking, not the page.
    setStyleSheet(QStringLiteral("#ligneAvis { background: #F6F1E1; border-bottom: 1px solid #D9CFAF; }"
                                 "#ligneAvis QLabel { color: #3C3C3C; }"));
    texte_->setWordWrap(true);
    texte_->setTextFormat(Qt::PlainText);
    texte_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bouton_->setCursor(Qt::PointingHandCursor);
    bouton_->hide();
    rangee_->setContentsMargins(8, 4, 8, 4);
    rangee_->addWidget(texte_, 1);
    rangee_->addWidget(bouton_, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(bouton_, &QPushButton::clicked, this, [this] {
        // The action may show another line: it is taken out first.
        const std::function<void()> action = action_;
        if (action)
            action();
    });
    AppliquerPolice();
    hide();
}

void LigneAvis::Montrer(const QString& texte, const QString& bouton, const std::function<void()>& action)
{
    texte_->setText(texte);
    action_ = action;
    bouton_->setText(bouton);
    // The button shows only when it has both a label and an action. For example, Montrer("texte")
    // alone hides it.
    bouton_->setVisible(!bouton.isEmpty() && action);
    Disposer();
    show();
}

void LigneAvis::Cacher()
{
    hide();
    texte_->clear();
    bouton_->hide();
    action_ = nullptr;
}

QString LigneAvis::Texte() const
{
    // While the line is hidden it reports no text, whatever its label still holds.
    return isHidden() ? QString() : texte_->text();
}

QPushButton* LigneAvis::Bouton() const
{
    return !isHidden() && !bouton_->isHidden() ? bouton_ : nullptr;
}

void LigneAvis::AppliquerPolice()
{
    QFont police(NomPolice(selections.selectedPolice));
    // The pixel size comes from the same selections as the pages, so the line follows every text
    // size.
    police.setPixelSize(TaillePolice(selections.selectedTaille));
    texte_->setFont(police);
    bouton_->setFont(police);
    Disposer();
}

void LigneAvis::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first so that width() already holds the new size when Disposer
    // measures it.
    QFrame::resizeEvent(event);
    Disposer();
}

void LigneAvis::Disposer()
{
    // Side by side while the sentence keeps some thirty characters a row.
    const int texte = texte_->fontMetrics().averageCharWidth() * 30;
    const int marges = rangee_->contentsMargins().left() + rangee_->contentsMargins().right() + rangee_->spacing();
    const bool cote = bouton_->isHidden() || width() >= texte + bouton_->sizeHint().width() + marges;
    const QBoxLayout::Direction sens = cote ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (rangee_->direction() != sens)
        rangee_->setDirection(sens);
}

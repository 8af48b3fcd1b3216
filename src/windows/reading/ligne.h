#pragma once
// The line a reading window shows above its view when it has something to
// say about its page (a page it did not load, scripts it stopped): one
// French sentence, and at most one button that does what the sentence
// offers ("Charger la page"). It stays out of the way: a pale band, no
// icon, no box to answer, and it goes when the page it speaks of goes.
// Its text is the page text's font and size, so that it reads as the page
// does at every text size, and it wraps instead of being cut in a narrow
// window.

#include <QFrame>
#include <QString>

#include <functional>

class QBoxLayout;
class QLabel;
class QPushButton;

class LigneAvis : public QFrame
{
    Q_OBJECT
public:
    explicit LigneAvis(QWidget* parent = nullptr);

    // Shows `texte`, with a button `bouton` that runs `action` when both
    // are given; replaces whatever the line said.
    void Montrer(const QString& texte, const QString& bouton = QString(),
                 const std::function<void()>& action = {});
    void Cacher();

    QString Texte() const;
    // The button, null when the line has none.
    QPushButton* Bouton() const;

    // The font and size of the pages, taken again after a change.
    void AppliquerPolice();

protected:
    // The button goes under the sentence when the window is too narrow to
    // hold both side by side without squeezing the sentence.
    void resizeEvent(QResizeEvent* event) override;

private:
    void Disposer();

    QBoxLayout* rangee_;
    QLabel* texte_;
    QPushButton* bouton_;
    std::function<void()> action_;
};

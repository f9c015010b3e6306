#pragma once

#include <QLabel>

// A one-line label that never asks for its text's width: the text is drawn
// elided at the right to the room the label is given (its alignment kept),
// and while it is cut the whole text is the label's tool tip (its tool tip
// is its own). text() is the whole text. A long title (an experiment's
// name) thus never widens its page.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(const QString &text = QString(), QWidget *parent = nullptr);

    // The text as it is drawn in the room the label has now.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect textRect() const;
    // Elides the text anew when it, the room or the font changed.
    void elide();

    QString m_elided; // of m_from, for m_width
    QString m_from;
    int m_width = -1;
};

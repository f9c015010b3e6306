#pragma once

// Keeps the text of a label or a line edit whole inside the widget: the
// widget shows its text in a given font, or in the largest smaller size of
// that font whose text fits the room the widget draws it in, fitted again
// when the widget is resized and before it paints a changed text. So a long
// number or a longer translation is shown smaller, never cut. The widget
// takes the width its layout gives it (horizontal size policy Ignored: a
// font fitted to the room must not ask the layout for the room) and keeps the
// height of a line of the given font.

#include <QFont>
#include <QObject>

class QLabel;
class QLineEdit;

class TextFit : public QObject
{
    Q_OBJECT

public:
    // From now on; the fit lives as long as the widget.
    static void keep(QLabel *label, const QFont &font);
    static void keep(QLineEdit *edit, const QFont &font);

    // The smallest point size it shows a text in.
    static constexpr int kSmallestPointSize = 6;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TextFit(QWidget *widget, const QFont &font);
    void refit();
    QString text() const;
    QRect room() const;
    bool fits(const QFont &font, const QString &text, const QRect &room) const;

    QWidget *m_widget;
    QFont m_font;
    QString m_fittedText;
};

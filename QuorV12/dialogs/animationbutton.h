#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class QPropertyAnimation;

// A text button with a coloured band at its bottom that grows to fill the
// button (animateOut) or shrinks to a 2 px bar (animateIn) in 200 ms. A band
// that fills the button keeps filling it when the button is resized; a band
// height of -1 makes the first resize fill it. A tab of the Tab chain, as a
// tab bar's: its focus is drawn as every control's (focusring.h).
class animationButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QFont font READ font WRITE setFont)
    Q_PROPERTY(int backgroundHeight READ backgroundHeight WRITE setBackgroundHeight)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)

public:
    explicit animationButton(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    int backgroundHeight() const { return m_backgroundHeight; }
    void setBackgroundHeight(int height);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);

    void animateIn();
    void animateOut();

signals:
    // Released after a press on this button, wherever the release happened.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Space, Enter and Return press the tab; the arrows move the focus to the
    // next or the previous tab beside it.
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void animateTo(int from, int to);

    QString m_text;
    QFont m_font;
    int m_backgroundHeight = 2;
    QColor m_backgroundColor{255, 255, 255, 0};
    QColor m_textColor{Qt::black};
    bool m_pressed = false;
    QPropertyAnimation *m_animation;
};

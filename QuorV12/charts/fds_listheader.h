#pragma once

#include <QBrush>
#include <QColor>
#include <QPixmap>
#include <QWidget>

// The "check all" bar above the quick curve list: a check picture and a
// text on a framed background. Its dynamic property "checkState" tells
// whether every row is checked; the owner applies the look that goes with it.
class FDS_ListHeader : public QWidget
{
    Q_OBJECT

public:
    explicit FDS_ListHeader(QWidget *parent = nullptr);

    void setTextColor(const QColor &color) { m_textColor = color; }
    void setBackgroundBrush(const QBrush &brush) { m_background = brush; }
    void setBorderColor(const QColor &color) { m_borderColor = color; }
    void setText(const QString &text) { m_text = text; }
    void setPixmap(const QPixmap &pixmap) { m_pixmap = pixmap; }
    QString text() const { return m_text; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_textColor{0, 0, 0};
    QBrush m_background{Qt::white};
    QColor m_borderColor;
    QString m_text;
    QPixmap m_pixmap;
};

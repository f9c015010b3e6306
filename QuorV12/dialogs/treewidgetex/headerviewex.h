#pragma once

#include <QBrush>
#include <QColor>
#include <QHeaderView>

namespace TreeWidgetEx {

class QToolButtonEx;

// The device tree's header: the title left-aligned on a filled section and
// the round refresh button at the right end.
class headerViewEx : public QHeaderView
{
    Q_OBJECT

public:
    explicit headerViewEx(Qt::Orientation orientation, QWidget *parent = nullptr);

    QToolButtonEx *refreshButton() const { return m_refresh; }
    void setTextColor(const QColor &color);
    void setBackground(const QBrush &brush);

signals:
    // The refresh button was clicked.
    void refurbish();

public slots:
    // Starts the refresh button turning unless it turns already.
    void refurbishClicked();

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    QColor m_textColor{Qt::black};
    QBrush m_background{Qt::white, Qt::SolidPattern};
    QToolButtonEx *m_refresh;
};

} // namespace TreeWidgetEx

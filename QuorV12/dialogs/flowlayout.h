#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

// Places its items left to right at their size hints and wraps them into a
// new line when the width runs out. A negative spacing takes the style's.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in `rect` (only measures when testOnly); the height used.
    int doLayout(const QRect &rect, bool testOnly) const;
    int itemSpacing(int stored, QStyle::PixelMetric metric, Qt::Orientation orientation, QLayoutItem *item) const;

    QList<QLayoutItem *> m_items;
    int m_hSpacing;
    int m_vSpacing;
};

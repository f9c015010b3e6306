#pragma once

#include <QHeaderView>

// The header of the suspension bridge's tables: each force column in the
// colour of its sensor's curve, the others green, the outer top corners
// rounded.
class CustomHeaderView35009 : public QHeaderView
{
    Q_OBJECT

public:
    explicit CustomHeaderView35009(Qt::Orientation orientation, QWidget *parent = nullptr);

    // The colour of a column: its sensor's curve, green for the others.
    static QColor sectionColour(int logicalIndex);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};

#pragma once

#include <QHeaderView>

// A header whose section texts wrap onto several lines, centred in their
// sections; the table's style sheet gives the colours (no section frame
// or background is drawn).
class CustomWordWrapHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit CustomWordWrapHeaderView(QWidget *parent = nullptr);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};

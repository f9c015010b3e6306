#pragma once

#include <QHeaderView>

namespace TableWidgetEx {

// The data table's header: filled sections (#3F4D9B) with white, centred
// texts in the header's font, wrapped at their spaces where a section is
// narrower than its text (the header's default alignment says so).
class headerViewEx : public QHeaderView
{
    Q_OBJECT

public:
    explicit headerViewEx(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};

} // namespace TableWidgetEx

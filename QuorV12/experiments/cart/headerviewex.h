#pragma once

#include "cartrecords.h"

#include <QHeaderView>

class QLabel;

namespace movira {

// The vertical header of the momentum table: sections 4 and 7 (the totals)
// painted orange, sections 5 to 7 covered by labels whose rich text sets
// the small k beside E. The owner creates the three labels as children of
// the header; the header moves each onto its section when it paints it.
class headerViewEx : public QHeaderView
{
    Q_OBJECT

public:
    explicit headerViewEx(Qt::Orientation orientation, QWidget *parent = nullptr);

    void setSection5RichText(const QList<richText> &runs);
    void setSection6RichText(const QList<richText> &runs);
    void setSection7RichText(const QList<richText> &runs);

    QLabel *section5Label = nullptr;
    QLabel *section6Label = nullptr;
    QLabel *section7Label = nullptr;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};

} // namespace movira

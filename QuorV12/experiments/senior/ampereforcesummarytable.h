#pragma once

#include <QTableWidget>

namespace AmpereForce {

// The table of the Ampère force window's formula check: one row per
// measurement with n, B, I, L, θ and the measured force, and the force the
// formula gives. Its header has two rows, "测量值" over the measured columns
// and "计算值" over the computed one: a second table, which does not
// scroll, lies over the body's own header and keeps its width and columns.
class TDMSummaryTableWgt : public QTableWidget
{
    Q_OBJECT

public:
    // The columns of the body.
    enum { numberColumn, turnsColumn, fieldColumn, currentColumn, lengthColumn, angleColumn, forceColumn,
           computedColumn, columns };
    // The role of the field cell's data that holds θ in degrees.
    static constexpr int kAngleRole = Qt::UserRole + 2;
    static constexpr int kRows = 30;

    explicit TDMSummaryTableWgt(QWidget *parent = nullptr);

    QTableWidget *frozenHeader() const { return header; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The viewport changed (a scroll bar came or went): the header follows.
    void updateGeometries() override;

private:
    void initFrozenHeader();
    void initSummaryBody();
    void updateFrozenHeaderGeometry();
    void fitRows();

    QTableWidget *header;
};

} // namespace AmpereForce

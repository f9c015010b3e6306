#pragma once

#include <QScrollBar>

// The vertical scroll bar of a QCellsTableWidget; the table hands it the
// wheel turned over its grid.
class QCellsTableScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    using QScrollBar::QScrollBar;

    using QScrollBar::wheelEvent;
};

#pragma once

#include <QSplitterHandle>

// A splitter handle painted as a light bar with three dark dots in its
// middle and, when its dynamic property "Icon" holds an icon, that icon in a
// 30 px band 10 px below its top.
class mySplitterHandle : public QSplitterHandle
{
    Q_OBJECT

public:
    mySplitterHandle(Qt::Orientation orientation, QSplitter *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

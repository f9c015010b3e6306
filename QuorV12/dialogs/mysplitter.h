#pragma once

#include <QSplitter>

// A splitter whose handles are light bars with three dark dots.
class mySplitter : public QSplitter
{
    Q_OBJECT

public:
    explicit mySplitter(QWidget *parent = nullptr);
    mySplitter(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    QSplitterHandle *createHandle() override;
};

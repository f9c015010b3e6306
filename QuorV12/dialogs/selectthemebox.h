#pragma once

#include "basewindow.h"

class QListWidget;
class QListWidgetItem;

// The colour skin choice: one row per skin whose theme file lies in the
// working folder ("color_1.xml", "color_2.xml", ... in the order of their
// codes), then a row that chooses nothing. The choice is written to
// config.ini and takes effect at the next start.
class selectThemeBox : public BaseWindow
{
    Q_OBJECT

public:
    explicit selectThemeBox(QWidget *parent = nullptr);

public slots:
    void itemClicked(QListWidgetItem *item);

private:
    QListWidget *m_list = nullptr;
};

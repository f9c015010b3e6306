#pragma once

#include <QWidget>

// Placeholder of the settings page (see placeholderpage.h): it shows the
// connected-device page.
class setWidget : public QWidget
{
    Q_OBJECT

public:
    explicit setWidget(QWidget *parent = nullptr);
};

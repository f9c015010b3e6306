#pragma once

#include <QWidget>

// Placeholder of the general collection page (see placeholderpage.h).
class currencyWidget : public QWidget
{
    Q_OBJECT

public:
    explicit currencyWidget(QWidget *parent = nullptr);

signals:
    void screenCaptureFinish();
};

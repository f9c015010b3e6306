#pragma once

#include <QWidget>

// Placeholder of the data browser (see placeholderpage.h).
class dataBrowseWidget : public QWidget
{
    Q_OBJECT

public:
    explicit dataBrowseWidget(QWidget *parent = nullptr);

signals:
    void screenCaptureFinish();
};

#pragma once

#include <QWidget>

// Placeholder of the proprietary-experiment launcher (see placeholderpage.h).
class SpecialUseWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SpecialUseWidget(QWidget *parent = nullptr);

signals:
    void setMainWindowsShow(bool shown);
    void screenCaptureFinish();
};

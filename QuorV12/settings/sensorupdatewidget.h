#pragma once

#include <QWidget>

class QToolButton;

// The software-update page of the settings window: the installed version and
// the button "检查", which asks the shared software-update service to check.
// A newer release is offered by the service itself; this page only says that
// the installed version is the latest, and only while it is shown.
class sensorUpdateWidget : public QWidget
{
    Q_OBJECT

public:
    explicit sensorUpdateWidget(QWidget *parent = nullptr);

    QToolButton *checkButton() const { return m_check; }

public slots:
    void UpdateClicke();

private:
    void latestVersion(bool latest);

    QToolButton *m_check;
};

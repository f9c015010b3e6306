#pragma once

#include <QMainWindow>
#include <QStringList>

class QLabel;
class install;

// The installer's window: one line telling what the installation does,
// kept in front of other windows. It owns the installation object and hands
// it the arguments through a queued call.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    install *installer() const { return m_install; }

signals:
    void startInstall(QStringList arguments);

public slots:
    void updateText(QString text);

private:
    void fitText();

    QLabel *m_label = nullptr;
    install *m_install = nullptr;
};

#include "mainwindow.h"

#include "install.h"

#include <QDebug>
#include <QLabel>
#include <QVBoxLayout>

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    qDebug() << "MainWindow::MainWindow1";
    setObjectName(QStringLiteral("MainWindow"));
    resize(553, 129);
    setWindowTitle(tr("update"));
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    auto *layout = new QVBoxLayout(central);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    m_label = new QLabel(tr("During software installation..."), central);
    m_label->setObjectName(QStringLiteral("label"));
    QFont font = m_label->font();
    font.setPointSize(30);
    m_label->setFont(font);
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label);
    setCentralWidget(central);

    m_install = new install(this);
    connect(m_install, &install::updateText, this, &MainWindow::updateText);
    connect(this, &MainWindow::startInstall, m_install, &install::startInstall, Qt::QueuedConnection);
    qDebug() << "MainWindow::MainWindow2";
}

void MainWindow::updateText(QString text)
{
    m_label->setText(text);
}

#include "mainwindow.h"

#include "install.h"

#include <QDebug>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    qDebug() << "MainWindow::MainWindow1";
    setObjectName(QStringLiteral("MainWindow"));
    resize(553, 129);
    setWindowTitle(tr("update"));
    // The window stays in front of the main program it starts, whose window
    // maps over everything: a failure is read there until the user closes it.
    setWindowFlag(Qt::WindowStaysOnTopHint);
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
    m_label->setWordWrap(true);
    layout->addWidget(m_label);
    setCentralWidget(central);
    fitText();

    m_install = new install(this);
    connect(m_install, &install::updateText, this, &MainWindow::updateText);
    connect(this, &MainWindow::startInstall, m_install, &install::startInstall, Qt::QueuedConnection);
    qDebug() << "MainWindow::MainWindow2";
}

void MainWindow::updateText(QString text)
{
    m_label->setText(text);
    fitText();
}

void MainWindow::fitText()
{
    // As wide as the text on one line, up to the work area's width (less
    // the frame, once the window manager has framed the window); a longer
    // text wraps, and the window grows to hold its lines.
    const QRect area = screen()->availableGeometry();
    const QMargins margins = centralWidget()->layout()->contentsMargins() + contentsMargins();
    const int frame = frameGeometry().width() - width();
    const int line = QFontMetrics(m_label->font()).horizontalAdvance(m_label->text()) + 2 * m_label->margin() + 1;
    const int room = std::min(line, area.width() - frame - margins.left() - margins.right());
    m_label->setMinimumSize(room, m_label->heightForWidth(room));
    if (!isVisible())
        return;
    resize(size().expandedTo(minimumSizeHint()));
    // Grown, the window stays in the work area.
    QRect placed = frameGeometry();
    placed.moveRight(std::min(placed.right(), area.right()));
    placed.moveBottom(std::min(placed.bottom(), area.bottom()));
    placed.moveLeft(std::max(placed.left(), area.left()));
    placed.moveTop(std::max(placed.top(), area.top()));
    move(placed.topLeft());
}

/*
 * Shows experiment pages as tabs whose bar is hidden, so the two arrow buttons do the paging. A
 * click changes the current index, and the resulting currentChanged signal reaches tabChanged,
 * which decides which arrows are visible.
 */
#include "tabwidget.h"

#include "dialogs/qtopbutton.h"
#include "qwebexperimentview.h"

#include <QFileInfo>
#include <QTabBar>

namespace {

QTopButton *arrowButton(QWidget *parent, const QString &image)
{
    auto *button = new QTopButton(parent);
    button->setIcon(QIcon(image));
    button->setIconSize(QSize(100, 100));
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("background: transparent;"));
    button->hide();
    return button;
}

} // namespace

tabwidget::tabwidget(QWidget *parent) : QTabWidget(parent)
{
    // No remote-debugging port: it would let any local process script pages that drive the loggers.
    tabBar()->hide();
    // Created after the base class has made its page stack, so the arrows lie above the pages.
    m_next = arrowButton(this, QStringLiteral(":/new/prefix1/next"));
    m_left = arrowButton(this, QStringLiteral(":/new/prefix1/left"));
    connect(m_next, &QPushButton::clicked, this, &tabwidget::onNextpushbutton);
    connect(m_left, &QPushButton::clicked, this, &tabwidget::onLeftpushbutton);
    connect(this, &QTabWidget::currentChanged, this, &tabwidget::tabChanged);
}

tabwidget::~tabwidget()
{
    for (QWebExperimentView *view : std::as_const(m_pages))
        view->deleteLater();
}

void tabwidget::setPages(const QStringList &pageFiles)
{
    for (const QString &path : pageFiles) {
        const QString name = QFileInfo(path).fileName();
        auto *view = new QWebExperimentView(path, this);
        addTab(view, name);
        m_pages.insert(name, view);
    }
    // Placed from the size at this call: at 1000 x 600 the next arrow starts at (900, 300).
    m_next->setGeometry(width() - 100, height() / 2, 100, 100);
    m_left->setGeometry(10, height() / 2, 100, 100);
    // The first addTab already made tab 0 current while count() was 1, so tabChanged returned
    // early and setCurrentIndex(0) emits nothing; the arrow must be shown here.
    if (count() > 1)
        m_next->show();
    setCurrentIndex(0);
}

void tabwidget::onNextpushbutton()
{
    if (currentIndex() < count() - 1)
        setCurrentIndex(currentIndex() + 1);
}

void tabwidget::onLeftpushbutton()
{
    if (currentIndex() > 0)
        setCurrentIndex(currentIndex() - 1);
}

void tabwidget::tabChanged(int index)
{
    if (index < 0 || index >= count() || count() < 2)
        return;
    // With three pages, index 0 shows only next, 1 both, 2 only left.
    m_left->setVisible(index > 0);
    m_next->setVisible(index < count() - 1);
}

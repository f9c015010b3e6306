/*
 * Lays out a left column with the logo and the menu beside a stack of pages, and keeps the two in
 * step by using the menu row as the page index. The constructor adds the menu rows and then the
 * pages in the same order; selectChange() just passes the row on. Row heights and the menu width
 * are computed from the current size in the resize and show events, not by the layouts alone.
 */
#include "setwidget.h"

#include "documentwidget.h"
#include "fontsetwidget.h"
#include "localsetwidget.h"
#include "sensorinfowidget.h"
#include "sensorupdatewidget.h"

#include "devices/connectinfowidget.h"
#include "dialogs/deferredstack.h"
#include "shell/base/sharedtables.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

struct MenuRow
{
    const char *text;
    const char *icon;
};

// The order must match the addDeferredPage() calls in the constructor, since row i opens page i.
const MenuRow kMenuRows[] = {
    {QT_TRANSLATE_NOOP("setWidget", "字体设置"), ":/new/prefix1/font"},
    {QT_TRANSLATE_NOOP("setWidget", "软件信息"), ":/new/prefix1/icon/tip.png"},
    {QT_TRANSLATE_NOOP("setWidget", "软件更新"), ":/new/prefix1/icon/tip.png"},
    {QT_TRANSLATE_NOOP("setWidget", "已连接设备信息"), ":/new/prefix1/icon/msg.png"},
    {QT_TRANSLATE_NOOP("setWidget", "帮助文档"), ":/new/prefix1/icon/word.png"},
    {QT_TRANSLATE_NOOP("setWidget", "本机设置"), ":/new/prefix1/set4"},
};

// The picture is fitted into 173 by 104 pixels without distortion. The stretches 11, 10 and 11
// centre it and give it about a third of the area's height.
QWidget *logoArea()
{
    auto *area = new QWidget;
    auto *logo = new QLabel;
    logo->setPixmap(QPixmap(QStringLiteral(":/new/prefix1/orvLogo"))
                        .scaled(173, 104, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(11);
    layout->addWidget(logo, 10);
    layout->addStretch(11);
    return area;
}

} // namespace

setWidget::setWidget(QWidget *parent)
    : QWidget(parent),
      m_menu(new QListWidget),
      m_menuContainer(new QWidget),
      m_pages(new DeferredStack)
{
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("setWidget{background-color:#20264A;}"));

    m_menu->setObjectName(QStringLiteral("menu1"));
    m_menu->setViewMode(QListView::ListMode);
    m_menu->setFocusPolicy(Qt::NoFocus);
    m_menu->setFrameShape(QFrame::NoFrame);
    m_menu->setFont(QFont(uiFontFamily, int(uiPointSize(12))));
    m_menu->setStyleSheet(QStringLiteral(
        "QListWidget#menu1{background-color:#2A3266;border:none;}"
        "QListWidget#menu1::item{color:white;padding-left:20px;}"
        "QListWidget#menu1::item:selected{background-color:#4B5BB0;color:white;}"
        "QListWidget#menu1::item:hover:!selected{background-color:#343E77;}"));
    for (const MenuRow &row : kMenuRows) {
        auto *item = new QListWidgetItem(QIcon(QString::fromLatin1(row.icon)), tr(row.text), m_menu);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Row 0 must already exist here. The icon side is half its text height, so a text 20 pixels
    // high gets icons of 10 by 10.
    const int iconSide = m_menu->fontMetrics().boundingRect(m_menu->item(0)->text()).height() / 2;
    m_menu->setIconSize(QSize(iconSide, iconSide));

    auto *menuLayout = new QVBoxLayout(m_menuContainer);
    menuLayout->setContentsMargins(0, 0, 0, 0);
    menuLayout->setSpacing(0);
    menuLayout->addWidget(m_menu);

    auto *column = new QWidget;
    column->setAttribute(Qt::WA_StyledBackground);
    column->setStyleSheet(QStringLiteral("background-color:#2A3266;"));
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    columnLayout->addWidget(logoArea(), 2);
    columnLayout->addWidget(m_menuContainer, 8);

    m_pages->setObjectName(QStringLiteral("setArea"));
    // Each page is built when its row is first chosen, except the connected
    // devices: their list keeps what the loggers report from the start.
    m_pages->addDeferredPage([] { return new FontSetWidget; });
    m_pages->addDeferredPage([] { return new sensorInfoWidget; });
    m_pages->addDeferredPage([] { return new sensorUpdateWidget; });
    // addDeferredPage() returns the new page's index, and asking for page() with it builds that
    // page at once.
    m_pages->page(m_pages->addDeferredPage([] { return new connectInfoWidget; }));
    m_pages->addDeferredPage([] { return new documentWidget; });
    m_pages->addDeferredPage([] { return new LocalSetWidget; });

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(column, 1);
    layout->addWidget(m_pages, 5);

    // Row 0 is made current before the connection, so this first selection does not go through
    // selectChange().
    m_menu->setCurrentRow(0);
    connect(m_menu, &QListWidget::currentRowChanged, this, &setWidget::selectChange);
}

void setWidget::selectChange(int row)
{
    m_pages->setCurrentIndex(row);
}

void setWidget::setRowHeights()
{
    // Each row takes a tenth of the container: at a height of 600 a row is 60 high, and the six
    // rows fill 360.
    const int height = m_menuContainer->height() / 10;
    for (int row = 0; row < m_menu->count(); ++row)
        m_menu->item(row)->setSizeHint(QSize(0, height));
}

void setWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A sixth of the width matches the 1 to 5 stretch between column and pages: 1200 pixels give a
    // menu of 200.
    m_menuContainer->setFixedWidth(event->size().width() / 6);
    setRowHeights();
}

void setWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // While the widget is hidden its layouts may not have been applied, so the row heights are
    // taken again once it is shown.
    setRowHeights();
}

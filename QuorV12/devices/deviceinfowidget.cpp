/*
 * Presents one logger's report as a title, a name under the logo and five rows of text.
 * showDeviceInfo() replaces all of it at once, so the page keeps no copy of the report. fitRows()
 * shares the list area's height among the rows and has to run again whenever the rows or the size
 * change. The offline button leads out of the page by a signal.
 */
#include "deviceinfowidget.h"

#include "deviceslog.h"
#include "shell/base/sharedtables.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QWidget *styled(const QString &style)
{
    // The attribute makes the widget paint the background given in its style sheet.
    auto *widget = new QWidget;
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(style);
    return widget;
}

} // namespace

// The list is created with m_area as its parent, so m_area has to be initialised before m_list.
deviceInfoWidget::deviceInfoWidget(QWidget *parent)
    : QWidget(parent),
      m_titleLabel(new QLabel),
      m_area(new QWidget),
      m_list(new QListWidget(m_area)),
      m_logoLabel(new QLabel),
      m_nameLabel(new QLabel),
      m_offlineButton(new QPushButton(tr("离线实验")))
{
    const QFont font(uiFontFamily, int(uiPointSize(12)));
    m_area->setObjectName(QStringLiteral("area1"));
    // The style sheet below selects by this name; renaming the list would drop its border and
    // colours.
    m_list->setObjectName(QStringLiteral("list1"));
    m_list->setViewMode(QListView::ListMode);
    m_list->setFocusPolicy(Qt::NoFocus);
    // Hovered and selected rows look like the others, so the list reads as plain text.
    m_list->setStyleSheet(QStringLiteral("QListWidget#list1{color:white;border:1px dashed white;background:transparent;}"
                                         "QListWidget#list1::item:hover,QListWidget#list1::item:selected"
                                         "{background:transparent;color:white;}"));
    auto *areaLayout = new QVBoxLayout(m_area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    areaLayout->addWidget(m_list);

    QWidget *top = styled(QStringLiteral("background:#6584EC;border-radius:10px;"));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(font);
    m_titleLabel->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setSpacing(0);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addStretch(74);
    topLayout->addWidget(m_titleLabel, 343);
    topLayout->addStretch(978);

    auto *left = new QVBoxLayout;
    left->addStretch(50);
    left->addWidget(m_area, 366);
    left->addStretch(40);
    // The empty widget holds the lower part free: the list area gets 366 of 1216 shares, about 30
    // percent of the height.
    left->addWidget(new QWidget, 760);

    m_logoLabel->setPixmap(QPixmap(QStringLiteral(":/new/prefix1/orvLogo")));
    m_logoLabel->setAlignment(Qt::AlignCenter);
    m_nameLabel->setFont(font);
    m_nameLabel->setStyleSheet(QStringLiteral("color:white;"));
    m_nameLabel->setAlignment(Qt::AlignCenter);
    m_offlineButton->setStyleSheet(QStringLiteral("color:white;border:1px solid white;background:transparent;"));
    m_offlineButton->setMinimumHeight(32);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(175);
    buttonRow->addWidget(m_offlineButton, 200);
    buttonRow->addStretch(175);
    auto *right = new QVBoxLayout;
    right->setSpacing(0);
    right->addStretch(50);
    right->addWidget(m_logoLabel, 400);
    right->addWidget(m_nameLabel, 67);
    right->addLayout(buttonRow, 114);
    right->addStretch(580);

    QWidget *main = styled(QStringLiteral("background:#262E5E;"));
    auto *mainLayout = new QHBoxLayout(main);
    // The list takes part of the gap beside it: "Device name: Datalogger_3"
    // whole on a 4:3 screen.
    mainLayout->addStretch(74);
    mainLayout->addLayout(left, 550);
    mainLayout->addStretch(137);
    mainLayout->addLayout(right, 550);
    mainLayout->addStretch(85);

    auto *layout = new QVBoxLayout(this);
    // The side margins are a twentieth of the width the widget has while it is built, for example
    // 32 for 640.
    layout->setContentsMargins(width() / 20, 0, width() / 20, 0);
    layout->addStretch(40);
    layout->addWidget(top, 80);
    layout->addWidget(main, 1216);
    layout->addStretch(66);
    connect(m_offlineButton, &QPushButton::clicked, this, &deviceInfoWidget::showOutLinePage);
    fitRows();
}

// Checks the number but returns the logger's own text where it can: "85%" stays "85%" and "120%"
// becomes "100%". Text that is no number counts as 0 and comes back unchanged, so an empty report
// leaves its row without a value.
QString deviceInfoWidget::levelText(const QString &text)
{
    QString digits = text;
    digits.remove(QLatin1Char('%'));
    bool ok = false;
    int level = digits.toInt(&ok, 10);
    if (!ok)
        level = 0;
    // Tested before the limit of 100, which 255 would also exceed and so show as "100%".
    if (level == 255)
        return QStringLiteral("N/A");
    return level > 100 ? QStringLiteral("100%") : text;
}

void deviceInfoWidget::showDeviceInfo(DataLoggerInfo info)
{
    qCDebug(lcDevices) << "获取信息";
    const QString name = QString::fromStdString(info.deviceName);
    // A logger on a serial line has no Bluetooth name of its own here: its
    // name is that of the line.
    struct Link {
        int connectType;
        const char *kind;
        const char *nameCaption;
    };
    // The table is built once and holds untranslated keys: QT_TR_NOOP marks them for translation,
    // and tr() looks them up when the rows are made.
    static const Link links[] = {
        {CONNECTTYPE_USB, "USB", QT_TR_NOOP("蓝牙名：")},
        {CONNECTTYPE_SERIAL, QT_TR_NOOP("串口"), QT_TR_NOOP("设备名：")},
    };
    // The starting value stays for every connection type the table does not list, so
    // CONNECTTYPE_BLUETOOTH_SPP is shown as BLE as well.
    Link link{info.connectType, "BLE", QT_TR_NOOP("蓝牙名：")};
    for (const Link &known : links) {
        if (known.connectType == info.connectType)
            link = known;
    }
    // Both values are filled in by one arg() call, so a percent sign in a device name or a level
    // is not taken for a place marker.
    const QString line = QStringLiteral("%1   %2");
    // fitRows() divides by a fixed 5, so a row added or removed here needs that number changed
    // too.
    const QStringList texts = {
        line.arg(tr("连接方式："), tr(link.kind)),
        line.arg(tr(link.nameCaption), name),
        line.arg(tr("固件版本："), QString::fromStdString(info.detail.firmwareVersion)),
        line.arg(tr("电源电量："), levelText(QString::fromStdString(info.detail.electricity))),
        line.arg(tr("剩余空间："), levelText(QString::fromStdString(info.detail.storageRemaining))),
    };
    // Clearing deletes the old items, so a second report replaces the rows instead of adding five
    // more.
    m_list->clear();
    const QFont font(uiFontFamily, int(uiPointSize(12)));
    for (const QString &text : texts) {
        // Giving the list to the constructor appends the item and hands its ownership to the list.
        auto *item = new QListWidgetItem(text, m_list);
        item->setFont(font);
        item->setTextAlignment(Qt::AlignCenter);
    }
    // New items carry no size hint yet; without this call they would keep their default height
    // until the next resize.
    fitRows();
    m_titleLabel->setText(name);
    m_nameLabel->setText(name);
}

QString deviceInfoWidget::title() const
{
    return m_titleLabel->text();
}

void deviceInfoWidget::showOutLinePage()
{
    emit enterDeviceinfo2();
}

void deviceInfoWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitRows();
}

void deviceInfoWidget::fitRows()
{
    // Whole-number division: an area 366 high gives rows of 73, which together take 365 and so
    // never exceed the area. An empty list is left alone by the loop.
    const int height = m_area->height() / 5;
    for (int i = 0; i < m_list->count(); ++i) {
        m_list->item(i)->setTextAlignment(Qt::AlignCenter);
        m_list->item(i)->setSizeHint(QSize(0, height));
    }
}

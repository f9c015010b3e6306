/*
 * Builds the help page as a stack: page 0 holds the list of entries, and the pages after it hold
 * one link page for each entry. A click on row r opens page r + 1, so kEntries, the rows and the
 * link pages must keep the same order. getDetailInfo() shows the back button on a link page;
 * back() returns to the list and hides it.
 */
#include "documentwidget.h"

#include "dialogs/pagetitlestrip.h"
#include "dialogs/qrcodepainter.h"
#include "shell/base/logcategories.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"

#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// QT_TRANSLATE_NOOP leaves the text as it is and marks it for translation; tr(entry) looks it up
// at run time. The context must stay the class name, or tr() finds no translation.
const char *const kEntries[] = {QT_TRANSLATE_NOOP("documentWidget", "软件使用说明书"),
                                QT_TRANSLATE_NOOP("documentWidget", "软件使用教程视频"),
                                QT_TRANSLATE_NOOP("documentWidget", "实验资源管理平台")};

constexpr int kQrSide = 500;

QLabel *whiteLabel(const QString &text, int points)
{
    auto *label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color:white;"));
    label->setFont(QFont(uiFontFamily, int(uiPointSize(points))));
    return label;
}

} // namespace

QPixmap documentWidget::qrCodePicture(const QString &address)
{
    // A new QPixmap has undefined pixels, so the fill comes before the code is painted.
    QPixmap picture(kQrSide, kQrSide);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    if (!paintQrCode(painter, QRectF(0, 0, kQrSide, kQrSide), address.toUtf8()))
        return {};
    return picture;
}

QString documentWidget::userManualUrl()
{
    // QStringLiteral takes just a string literal, so the build must define this macro with its
    // quotes.
    return QStringLiteral(QUORV12_USER_MANUAL_URL);
}

QString documentWidget::tutorialVideoUrl()
{
    return QStringLiteral(QUORV12_TUTORIAL_VIDEO_URL);
}

documentWidget::documentWidget(QWidget *parent)
    : QWidget(parent), m_list(new QListWidget), m_pages(new QStackedWidget), m_backButton(new QToolButton)
{
    QLabel *title = makePageTitleStrip(tr("帮助文档"), m_backButton);
    connect(m_backButton, &QToolButton::clicked, this, &documentWidget::back);

    m_list->setObjectName(QStringLiteral("list"));
    m_list->setViewMode(QListView::ListMode);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setSpacing(10);
    m_list->setFont(QFont(uiFontFamily, int(uiPointSize(12))));
    m_list->setStyleSheet(QStringLiteral("QListWidget#list{background:transparent;border:none;}"
                                         "QListWidget#list::item{color:white;background-color:#2A3266;"
                                         "border-radius:10px;padding:10px;}"
                                         "QListWidget#list::item:selected{background-color:#4B5BB0;}"));
    for (const char *entry : kEntries)
        new QListWidgetItem(tr(entry), m_list);
    for (int row = 0; row < m_list->count(); ++row)
        m_list->item(row)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_list, &QListWidget::itemClicked, this, &documentWidget::getDetailInfo);

    m_pages->setStyleSheet(QStringLiteral("background-color:#20264A;"));
    auto *listPage = new QWidget;
    auto *listLayout = new QVBoxLayout(listPage);
    listLayout->setSpacing(10);
    listLayout->addStretch(40);
    listLayout->addWidget(m_list, 1296);
    listLayout->addStretch(66);
    m_pages->addWidget(listPage);
    m_pages->addWidget(linkPage(tr(kEntries[0]), userManualUrl(), true));
    m_pages->addWidget(linkPage(tr(kEntries[1]), tutorialVideoUrl(), true));
    m_pages->addWidget(linkPage(tr(kEntries[2]), labManualUrl(), false));
    // Taken once from the stack's width at construction; a later resize does not change the
    // margins.
    const int margin = m_pages->width() / 20;
    for (int page = 0; page < m_pages->count(); ++page)
        m_pages->widget(page)->layout()->setContentsMargins(margin, 0, margin, 0);
    m_pages->setCurrentIndex(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title, 99);
    layout->addWidget(m_pages, 1402);
}

// An empty address still gives a whole page: the link label says that no address is set, and the
// QR label, where there is one, stays blank.
QWidget *documentWidget::linkPage(const QString &heading, const QString &address, bool withQrCode)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    QLabel *headingLabel = whiteLabel(heading, 12);
    headingLabel->setObjectName(QStringLiteral("heading"));
    headingLabel->setStyleSheet(QStringLiteral("color:white;background-color:#4B5BB0;border-radius:10px;padding:10px;"));
    layout->addWidget(headingLabel);
    layout->addStretch(1);
    layout->addWidget(whiteLabel(tr("打开链接地址"), 12));

    // The address is shown as it is, never as markup of its own.
    QLabel *link = whiteLabel(QString(), 12);
    link->setObjectName(QStringLiteral("link"));
    if (address.isEmpty()) {
        link->setText(tr("未设置链接地址"));
    } else {
        // The escaped address serves as both target and text. Rich text turns the entities back,
        // so an ampersand reaches linkActivated as a plain one.
        const QString shown = address.toHtmlEscaped();
        link->setTextFormat(Qt::RichText);
        link->setText(QStringLiteral("<a style='color:#8FB0FF;' href=\"%1\">%1</a>").arg(shown));
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        // QLabel opens no links by itself unless told to; it emits linkActivated, and the handler
        // passes the target to the system.
        connect(link, &QLabel::linkActivated, this, [](const QString &target) {
            QDesktopServices::openUrl(QUrl(target));
        });
    }
    layout->addWidget(link);

    if (withQrCode) {
        layout->addWidget(whiteLabel(tr("或扫描屏幕二维码"), 12));
        auto *picture = new QLabel;
        picture->setObjectName(QStringLiteral("qrCode"));
        picture->setAlignment(Qt::AlignCenter);
        picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // If the code cannot be made the pixmap is null; scaling keeps it null and the label stays
        // empty.
        if (!address.isEmpty())
            picture->setPixmap(qrCodePicture(address).scaled(kQrSide, kQrSide, Qt::KeepAspectRatio, Qt::FastTransformation));
        layout->addWidget(picture, 50);
        layout->addStretch(50);
    } else {
        layout->addStretch(110);
    }
    return page;
}

void documentWidget::getDetailInfo(QListWidgetItem *item)
{
    qCDebug(lcQuorConfig) << "获取详细信息";
    // Row 0 leads to page 1 and row 2 to page 3, the last of four. An item that is not in the list
    // has row -1, which gives 0, the list page.
    const int target = m_list->row(item) + 1;
    if (target != m_pages->currentIndex() && target < m_pages->count())
        m_pages->setCurrentIndex(target);
    m_backButton->setVisible(m_pages->currentIndex() > 0);
}

void documentWidget::back()
{
    m_pages->setCurrentIndex(0);
    m_backButton->hide();
}

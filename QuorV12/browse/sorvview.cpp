/*
 * Shows one document and opens the play-back of a single chart page on request. `loadDocument`
 * puts the title strip over the report and keeps the chart pages by id; the button in a page's
 * title row carries the same id. A click leads to `onPagePlayBackClicked`, which converts the page
 * once, keeps the result in `m_playbackData`, fills the shared `playBackLayout` and hands the data
 * to one play-back widget that later clicks reuse.
 */
#include "sorvview.h"

#include "browse/playback/playbackwidget.h"
#include "dialogs/backgroundwork.h"
#include "dialogs/elidedlabel.h"
#include "dialogs/mymessagebox.h"
#include "dialogs/screenfit.h"
#include "linechart/view/linechartsettings.h"
#include "shell/base/themecolors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

// `m_pages` calls back into `chartTitle` through the lambda while it builds the report. The back
// button has no parent yet; the strip's layout gives it one in `loadDocument`.
sOrvView::sOrvView(QWidget *parent)
    : QWidget(parent),
      m_pages({/*selectableTable*/ false, /*logDescription*/ true,
               [this](const QString &title, const DocumentPage &page) { return chartTitle(title, page); },
               QStringLiteral("min-height: 50px;"), /*curvesLater*/ true}),
      m_backButton(new QToolButton)
{
    setObjectName(QStringLiteral("sOrvView"));
}

// Defined here because the header only declares `playbackWidget`, and the `unique_ptr` needs the
// complete type to delete it.
sOrvView::~sOrvView() = default;

void sOrvView::loadDocument(const ExperimentDocument &document)
{
    // Its style rule before its children, which then take their style once.
    setStyleSheet(QStringLiteral("#sOrvView{background:%1;border:none;}").arg(themeColorHex(10)));
    QScrollArea *scrollArea = m_pages.build(this, document);

    // The back button at the left of the strip, the name centred beside it
    // and elided before it would reach the button.
    m_titleStrip = new QWidget;
    m_titleStrip->setObjectName(QStringLiteral("titleStrip"));
    m_titleStrip->setStyleSheet(QStringLiteral("#titleStrip{background:%1;border:none;}").arg(themeColorHex(1)));
    // Makes the plain widget paint the background named in its style sheet.
    m_titleStrip->setAttribute(Qt::WA_StyledBackground);
    auto *title = new ElidedLabel(DocumentPages::shownText(m_pages.documentName(), DocumentPages::shownTitleLength));
    title->setObjectName(QStringLiteral("mainTitle"));
    title->setStyleSheet(QStringLiteral("background:transparent;color:%1;border:none;").arg(themeColorHex(11)));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(DocumentPages::font(14));
    auto *strip = new QHBoxLayout(m_titleStrip);
    strip->setSpacing(0);
    strip->setContentsMargins(20, 5, 0, 5);
    m_backButton->setObjectName(QStringLiteral("backButton"));
    m_backButton->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    m_backButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_backButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/back")));
    m_backButton->setAccessibleName(tr("返回"));
    m_backButton->setToolTip(tr("返回"));
    // The button and the empty stretch at the end take equal shares, which keeps the name near the
    // middle of the strip.
    strip->addWidget(m_backButton, 140);
    strip->addWidget(title, 1267);
    strip->addStretch(140);
    // Queued, so `closeFile` goes out after the button has finished handling its click; a receiver
    // may then remove the viewer without destroying the button in the middle of its own handler.
    connect(m_backButton, &QToolButton::clicked, this, &sOrvView::closeFile, Qt::QueuedConnection);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_titleStrip, 76);
    layout->addWidget(scrollArea, 1426);

    // A page's play-back data are made once it is asked for: for a long run
    // they took the window's turn for most of a second, opening or not.
    if (document.chart)
        for (const DocumentPage &page : document.chart->pages)
            m_chartPages.insert(page.pageId.text, page);
}

QWidget *sOrvView::chartTitle(const QString &title, const DocumentPage &page)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("titleWidget"));
    row->setStyleSheet(QStringLiteral("background:%1;border:none;").arg(themeColorHex(3)));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(40, 0, 10, 0);
    layout->setSpacing(0);
    auto *label = new ElidedLabel(DocumentPages::shownText(title, DocumentPages::shownTitleLength));
    label->setObjectName(QStringLiteral("subTitle"));
    label->setStyleSheet(QStringLiteral("background:transparent;color:%1;border:none;").arg(themeColorHex(11)));
    label->setFont(DocumentPages::font(12));
    layout->addWidget(label, 1);
    auto *button = new QToolButton;
    button->setObjectName(QStringLiteral("playBackButton"));
    button->setIcon(QIcon(QStringLiteral(":/new/prefix1/playBack")));
    button->setIconSize(QSize(35, 35));
    button->setFixedSize(40, 40);
    button->setToolTip(tr("回放"));
    button->setAccessibleName(tr("回放"));
    button->setStyleSheet(
        QStringLiteral("QToolButton{background:transparent;border:none;}QToolButton:hover{background:%1;"
                       "border-radius:5px;}")
            .arg(themeColorHex(12)));
    // The id is the link from the button back to its page; the slot reads it from the sender.
    button->setProperty("pageId", page.pageId.text);
    connect(button, &QToolButton::clicked, this, &sOrvView::onPagePlayBackClicked, Qt::QueuedConnection);
    layout->addWidget(button);
    return row;
}

// Converts on the calling thread if the page has not been converted yet. The pointer refers to the
// cached entry, which the viewer owns; an unknown id gives null.
const PlaybackPageData *sOrvView::playbackData(const QString &pageId) const
{
    if (!m_playbackData.contains(pageId) && m_chartPages.contains(pageId))
        m_playbackData.insert(pageId, playbackPageData(m_chartPages.value(pageId)));
    const auto found = m_playbackData.constFind(pageId);
    return found == m_playbackData.cend() ? nullptr : &*found;
}

void sOrvView::onPagePlayBackClicked()
{
    auto *button = qobject_cast<QToolButton *>(sender());
    // There is no sender when the slot is called directly instead of through a button's signal.
    if (!button)
        return;
    const QString pageId = button->property("pageId").toString();
    if (pageId.isEmpty())
        return;
    if (!m_playbackData.contains(pageId) && m_chartPages.contains(pageId)) {
        // Made off the window's thread, which goes on painting meanwhile.
        const DocumentPage page = m_chartPages.value(pageId);
        const QPointer<sOrvView> self(this);
        PlaybackPageData made = waitOffThread<PlaybackPageData>([page] { return playbackPageData(page); });
        // The viewer may have been deleted during the wait, and then no member may be used any
        // more.
        if (!self)
            return;
        m_playbackData.insert(pageId, std::move(made));
    }
    // The entry is cached by now, so for a known page this is a mere lookup.
    const PlaybackPageData *data = playbackData(pageId);
    // Besides telling the user, this guarantees the first column that the count below is read
    // from.
    if (!data || data->columns.empty()) {
        MyMessageBox::exec(this, tr("警告"), tr("无有效回放数据"));
        return;
    }
    if (!m_playback)
        m_playback = std::make_unique<playbackWidget>();
    // The layout comes before `upDateConfig`, which builds the charts from it.
    playBackLayout.chartCount = data->chartCount;
    playBackLayout.orientation = data->orientation;
    playBackLayout.curvesByChart = data->curvesByChart;
    // The length of the first column in key order serves as the sample count.
    const qint64 count = data->columns.constBegin()->size();
    m_playback->upDateConfig(data->columns, data->interval, count, data->startTime, data->stopTime);
    // The titles follow the configuration because they apply to the charts it has just set up.
    for (auto it = data->axisTitles.cbegin(); it != data->axisTitles.cend(); ++it)
        m_playback->setChartAxisLabels(it.key(), it.value().first, it.value().second);
    showMaximizedOnScreen(m_playback.get(), this);
}

void sOrvView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_pages.showCurvesAfterShow(this);
}

void sOrvView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_pages.relayout(height());
    // A resize can arrive before `loadDocument` has made the strip. The icon takes half the
    // strip's height, so 76 pixels give 38.
    if (m_titleStrip)
        m_backButton->setIconSize(QSize(m_titleStrip->height() / 2, m_titleStrip->height() / 2));
}

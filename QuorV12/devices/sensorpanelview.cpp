/*
 * Shows one variable's readings as a large number, on a dial or map, or as a curve, under a header
 * with title and flag and above a bar that chooses the page. A reading goes only to the page in
 * view, and a locked panel takes neither readings nor page changes. The setters store title, unit,
 * name and decimals, which the pages share. Sizes follow the panel: show and resize events start
 * fitContents() after a short delay, while fitTitle() runs whenever something in the header moves.
 * When enlarged, fitContents() stands back and fitNumberFont() is called from outside instead.
 */
#include "sensorpanelview.h"

#include "charts/customplotex.h"
#include "charts/dashboard.h"
#include "deviceslog.h"
#include "dialogs/ptforpx.h"
#include "dialogs/textroom.h"
#include "dialogs/tintedpixmap.h"
#include "shell/base/localehelpers.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QDomDocument>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The reading and its unit: the theme's text colour, which reads on the
// panel's ground (theme colour 0, dark in the shipped skin; the blue of the
// buttons, colour 2, did not: 2.4:1).
constexpr int kReadingColour = 11;

const QString buttonStyle = QStringLiteral("border:none;background-color:rgba(255,255,255,0);color:#ffffff;");
// Seven characters that stand for a usual reading. Fonts are sized for this sample, and only a
// longer text is measured itself, so the number does not change size with each reading.
const QString sampleNumber = QStringLiteral("-00.000");

void paint(QWidget *widget, int window, int text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, themeColor(window));
    palette.setColor(QPalette::WindowText, themeColor(text));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QToolButton *iconButton(const QString &icon = QString())
{
    auto *button = new QToolButton;
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setStyleSheet(buttonStyle);
    if (!icon.isEmpty())
        button->setIcon(QIcon(icon));
    return button;
}

// The Ignored policy drops the button's own size hint, so its width comes from the stretch factors
// of the bottom bar. Both icons are only stored here; setButtonHighlighted() puts one of them on
// the button.
QToolButton *viewButton(const QString &picture, const QFont &font)
{
    QToolButton *button = iconButton();
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    button->setFont(font);
    // The icon alone names the view: in the dark navigation colour on the
    // bar (theme colour 17), 4:1, white when chosen (the blue of colour 2
    // was 1.8:1 there).
    button->setProperty("normal", QIcon(tintedPixmap(picture, themeColorHex(1))));
    button->setProperty("highlight", QIcon(tintedPixmap(picture, themeColorHex(11))));
    return button;
}

// Walks the whole tree and recolours the path elements whose id is 1; a missing id converts to 0
// and is passed over. QDomElement is a handle to shared data, so the change reaches the caller's
// document although the element is passed by value.
void setPathFill(QDomElement element, const QString &colour)
{
    if (element.tagName() == QLatin1String("path") && QList<int>{1}.contains(element.attribute(QStringLiteral("id")).toInt()))
        element.setAttribute(QStringLiteral("fill"), colour);
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        setPathFill(child, colour);
}

QString degreesLine(double v, const QString &positive, const QString &negative, bool isPositive)
{
    const double a = std::fabs(v);
    const double degrees = std::floor(a);
    const double minutesAll = (a - degrees) * 60;
    const double minutes = std::floor(minutesAll);
    const double seconds = (minutesAll - minutes) * 60;
    return QStringLiteral("%1%2%3%4%5%6%7")
        .arg(qint64(degrees))
        .arg(sensorPanelView::tr("°"))
        .arg(qint64(minutes))
        .arg(sensorPanelView::tr("'"))
        .arg(QString::number(seconds, 'g', 6))
        .arg(QLatin1Char('"'))
        .arg(isPositive ? positive : negative);
}

} // namespace

sensorPanelView::sensorPanelView(int mode, QWidget *parent)
    : QWidget(parent),
      m_headerBar(new QWidget),
      m_pageStack(new QStackedWidget),
      m_bottomBar(new QWidget),
      m_flagLabel(new QLabel),
      m_channelLabel(new QLabel(QStringLiteral("12"))),
      m_titleLabel(new QLabel),
      m_enlargeButton(iconButton(QStringLiteral(":/new/prefix1/enlarge"))),
      m_closeButton(iconButton(QStringLiteral(":/new/prefix1/close"))),
      m_numberButton(nullptr),
      m_dialButton(nullptr),
      m_lineButton(nullptr),
      m_lockButton(iconButton(QStringLiteral(":/new/prefix1/lock"))),
      m_numberDialSeparator(new QFrame(this)),
      m_dialLineSeparator(new QFrame(this)),
      m_numberLabel(new QLabel(QStringLiteral("0.0"))),
      m_unitLabel(new QLabel),
      m_tipLabel(new QLabel),
      m_plot(new CustomPlotEx),
      m_mode(mode)
{
    const QFont panelFont(uiFontFamily, int(uiPointSize(24)));
    m_numberButton = viewButton(QStringLiteral(":/new/prefix1/numberIcon"), panelFont);
    m_dialButton = viewButton(QStringLiteral(":/new/prefix1/dialPlateIcon"), panelFont);
    m_lineButton = viewButton(QStringLiteral(":/new/prefix1/chartIcon"), panelFont);
    m_numberButton->setObjectName(QStringLiteral("numberButton"));
    m_dialButton->setObjectName(QStringLiteral("dialButton"));
    m_lineButton->setObjectName(QStringLiteral("lineButton"));
    m_numberButton->setAccessibleName(tr("数字显示"));
    // The middle button opens the dial in mode 0 and the map in the other modes, so its spoken
    // name follows the mode.
    m_dialButton->setAccessibleName(m_mode == 0 ? tr("仪表盘显示") : tr("地图显示"));
    m_lineButton->setAccessibleName(tr("曲线显示"));
    m_lockButton->setObjectName(QStringLiteral("lockButton"));
    m_enlargeButton->setObjectName(QStringLiteral("enlargeButton"));
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_numberDialSeparator->setObjectName(QStringLiteral("numberDialSeparator"));
    m_dialLineSeparator->setObjectName(QStringLiteral("dialLineSeparator"));

    // Header.
    m_headerBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    m_headerBar->setMaximumHeight(80);
    m_channelLabel->setFont(QFont(uiFontFamily, 12));
    m_channelLabel->setAccessibleName(tr("通道 %1").arg(m_channelLabel->text()));
    m_channelLabel->setAlignment(Qt::AlignCenter);
    m_channelLabel->setStyleSheet(QStringLiteral("background:transparent;color:%1;").arg(themeColorHex(11)));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleFont = panelFont;
    m_titleLabel->setFont(panelFont);
    // The title spans the whole header under the buttons; its text must not
    // widen the header's columns (fitTitle fits the text to them).
    m_titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    const QSize headerIcon(PtForPx::ptToPxX(15), PtForPx::ptToPxY(15));
    m_enlargeButton->setIconSize(headerIcon);
    m_closeButton->setIconSize(headerIcon);
    // Also sets the enlargeStatus property to false, which fitContents() reads to decide whether
    // it may resize the panel's parts.
    setEnlargeIcon(true);
    m_closeButton->setAccessibleName(tr("关闭"));
    auto *header = new QGridLayout(m_headerBar);
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    // The title covers all 4 rows and 25 columns, and flag, number and buttons share cells with
    // it. What is added later lies above it, the channel number thus above the flag, and the
    // buttons are raised so that clicks reach them.
    header->addWidget(m_titleLabel, 0, 0, 4, 25);
    header->addWidget(m_enlargeButton, 1, 21, 2, 1);
    header->addWidget(m_closeButton, 1, 23, 2, 1);
    header->addWidget(m_flagLabel, 0, 1, 3, 1, Qt::AlignTop | Qt::AlignHCenter);
    header->addWidget(m_channelLabel, 0, 1, 2, 1, Qt::AlignCenter);
    m_enlargeButton->raise();
    m_closeButton->raise();
    // The title's room depends on the geometry of all these widgets, so eventFilter() watches each
    // of them and refits the title.
    for (QWidget *widget : {static_cast<QWidget *>(m_titleLabel), static_cast<QWidget *>(m_flagLabel),
                            static_cast<QWidget *>(m_enlargeButton), static_cast<QWidget *>(m_closeButton),
                            static_cast<QWidget *>(m_headerBar)})
        widget->installEventFilter(this);

    // Pages: number, dial or map, chart.
    m_numberLabel->setFont(QFont(uiFontFamily, 180));
    m_numberLabel->setAlignment(Qt::AlignCenter);
    m_unitLabel->setFont(QFont(uiFontFamily, 60));
    m_unitLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    // Room for the ink a last letter puts beyond its advance ("mA").
    m_unitLabel->setIndent(4);
    m_unitLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The unit in the colour of its number, readable on the panel.
    m_unitLabel->setStyleSheet(QStringLiteral("background:transparent;color:%1;").arg(themeColorHex(kReadingColour)));
    m_tipLabel->setFont(QFont(uiFontFamily, 24));
    m_tipLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_tipLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tipLabel->setStyleSheet(QStringLiteral("background:transparent;color:%1;").arg(themeColorHex(12)));
    // The label carries a layout of its own: the number is drawn by the label itself, with the tip
    // above and the unit below it as children. The stretch of 5 between them keeps the middle free
    // for the digits.
    auto *numberLayout = new QVBoxLayout(m_numberLabel);
    numberLayout->setContentsMargins(0, 10, 10, 10);
    numberLayout->addWidget(m_tipLabel, 1);
    numberLayout->addStretch(5);
    numberLayout->addWidget(m_unitLabel, 1);
    // Pages are known by their position in the stack: 0 is the number, 1 the dial or map, 2 the
    // chart. The click handlers and both update methods use these indexes, so the pages must be
    // added in this order.
    m_pageStack->addWidget(m_numberLabel);

    // A panel gets either the dial or the map view, not both, which is why the other methods test
    // the pointer before they use one.
    if (m_mode == 0) {
        m_dashboard = new Dashboard;
        m_dashboard->setTextFont(QFont(uiFontFamily, currentLanguage() == QLatin1String("zh") ? 14 : 10));
        m_dashboard->setOuterCircleColor(QColor(118, 130, 196));
        m_dashboard->setPieColorStart(QColor(62, 181, 112));
        m_dashboard->setPieColorMid(QColor(236, 187, 101));
        m_dashboard->setPieColorEnd(QColor(188, 39, 39));
        for (auto setter : {&Dashboard::setPointerColor, &Dashboard::setCenterCircleColor, &Dashboard::setTextColor})
            (m_dashboard->*setter)(QColor(63, 77, 155));
        m_pageStack->addWidget(m_dashboard);
    } else {
        m_mapView = new QWebEngineView(this);
        // The page reaches the map service and nothing else of the machine.
        QWebEngineSettings *settings = m_mapView->settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        // The page is loaded with a qrc base address and so counts as local content; without this
        // setting it could not fetch anything from the network.
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
        connect(m_mapView, &QWebEngineView::loadFinished, this,
                [](bool ok) { qCDebug(lcDevices) << "mapView loadFinished:" << ok; });
        m_pageStack->addWidget(m_mapView);
        const QString page = isChinaLocale() ? QStringLiteral(":/mapHtml/mapHtml/tianMap.html")
                                             : QStringLiteral(":/mapHtml/mapHtml/googleMap.html");
        qCDebug(lcDevices) << "Map:" << QStringLiteral("qrc") + page;
        // QFile takes the resource path with its leading colon; the "qrc" prefix is used only for
        // the log line. If the file cannot be opened, no page is loaded.
        QFile file(page);
        if (file.open(QIODevice::ReadOnly))
            loadMapTemplate(QString::fromUtf8(file.readAll()));
    }
    auto *chartPage = new QWidget;
    auto *chartLayout = new QHBoxLayout(chartPage);
    chartLayout->setSpacing(0);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(m_plot);
    m_plot->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_plot->setInteractions(QCP::Interactions(40));
    m_plot->xAxis->setRange(0, 100);
    m_plot->yAxis->setRange(0, 100);
    m_plot->addGraph();
    m_plot->graph(0)->setPen(QPen(QColor(255, 124, 98), 3));
    m_plot->graph(0)->setLineStyle(QCPGraph::lsLine);
    m_plot->graph(0)->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 6));
    m_pageStack->addWidget(chartPage);

    // Bottom bar.
    m_bottomBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Maximum);
    m_bottomBar->setMaximumHeight(80);
    m_lockButton->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_lockButton->setIconSize(QSize(PtForPx::ptToPxX(25), PtForPx::ptToPxY(25)));
    showLock();
    auto *bottom = new QHBoxLayout(m_bottomBar);
    bottom->setSpacing(0);
    bottom->setContentsMargins(0, 0, 0, 0);
    // Centres the separator in the bar: it gets 28 of 80 parts of the height, with 26 above and 26
    // below.
    const auto separatorColumn = [](QFrame *separator) {
        auto *column = new QVBoxLayout;
        column->addStretch(26);
        column->addWidget(separator, 28);
        column->addStretch(26);
        return column;
    };
    // Widths are shares of 482 parts in all, so on a panel 730 wide a view button with its 63
    // parts is about 95 wide. The stretch of 236 pushes the lock to the right end.
    bottom->addWidget(m_numberButton, 63);
    bottom->addLayout(separatorColumn(m_numberDialSeparator), 1);
    bottom->addWidget(m_dialButton, 63);
    bottom->addLayout(separatorColumn(m_dialLineSeparator), 1);
    bottom->addWidget(m_lineButton, 63);
    bottom->addStretch(236);
    bottom->addWidget(m_lockButton, 35);
    bottom->addStretch(20);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // Shares of 1, 5 and 1 hold for the first layout; fitContents() then pins both bars to an
    // eighth of the panel's height.
    layout->addWidget(m_headerBar, 1);
    layout->addWidget(m_pageStack, 5);
    layout->addWidget(m_bottomBar, 1);

    paint(m_headerBar, 12, 11);
    paint(m_titleLabel, 0, 11);
    paint(m_bottomBar, 17, 11);
    paint(m_pageStack, 11, 11);
    paint(m_numberDialSeparator, 2, 2);
    paint(m_dialLineSeparator, 2, 2);
    paint(m_numberLabel, 0, kReadingColour);
    paint(m_unitLabel, 0, kReadingColour);

    connect(m_enlargeButton, &QToolButton::clicked, this, &sensorPanelView::enlargeClicked);
    connect(m_enlargeButton, &QToolButton::clicked, this, &sensorPanelView::enlargeClicked_SLOT);
    connect(m_closeButton, &QToolButton::clicked, this, &sensorPanelView::closeClicked);
    connect(m_numberButton, &QToolButton::clicked, this, &sensorPanelView::numberClicked);
    connect(m_dialButton, &QToolButton::clicked, this, &sensorPanelView::dialClicked);
    connect(m_lineButton, &QToolButton::clicked, this, &sensorPanelView::lineClicked);
    connect(m_lockButton, &QToolButton::clicked, this, &sensorPanelView::lockClicked);
    // A starting colour, so that the flag has a picture before the owner sets its own.
    setFlagColor(QColor(255, 0, 0));
    // Must come last, as it needs the buttons, the separators and the page stack. It also gives
    // the three view buttons their first icons.
    numberClicked();
}

// Puts the key in place of each {{key}} mark. An empty key gives an empty page, which
// loadMapTemplate() takes as a sign to load nothing. The template is copied first because
// replace() changes the string it is called on.
QString sensorPanelView::mapPageHtml(const QString &pageTemplate, const QString &key)
{
    if (key.isEmpty())
        return QString();
    QString page = pageTemplate;
    return page.replace(QLatin1String("{{key}}"), key);
}

void sensorPanelView::loadMapTemplate(const QString &pageTemplate)
{
    if (!m_mapView)
        return;
    const QString page = mapPageHtml(pageTemplate, isChinaLocale() ? tiandituToken() : googleMapsKey());
    // Without a valid key the map stays empty.
    if (!page.isEmpty())
        m_mapView->setHtml(page, QUrl(QStringLiteral("qrc:/mapHtml/mapHtml/")));
}

// Keeps the full name and tail, since the label may hold a shortened text and each refit has to
// start from the whole. The tail, such as a measuring range, is not elided.
void sensorPanelView::setTitle(const QString &title, const QString &wholeTail)
{
    m_title = title;
    m_titleTail = wholeTail;
    fitTitle();
}

QString sensorPanelView::titleText() const
{
    return m_title + m_titleTail;
}

void sensorPanelView::fitTitle()
{
    // The flag and the buttons stand in the title's area. The same margin on
    // both sides keeps the text centred over the header; a title too long for
    // that takes all the room between the flag and the buttons. Where the
    // header is too low for the title's font, or its room would keep less of
    // the name than its first word beside the range, the title is drawn
    // smaller (down to the smallest body size).
    const QRect title = m_titleLabel->geometry();
    const int gap = PtForPx::ptToPxX(4);
    // The room that the flag takes from the title's left edge, plus a gap; the next line does the
    // same for the leftmost button. Neither goes below 0, even before the header has been laid
    // out.
    const int left = qMax(0, m_flagLabel->geometry().right() + 1 - title.left() + gap);
    const int right = qMax(0, title.right() + 1 - qMin(m_enlargeButton->x(), m_closeButton->x()) + gap);
    const int both = qMax(left, right);
    // Starts from m_titleFont and not from the label's present font, so a title that was shrunk
    // can grow again when the room returns.
    m_titleLabel->setFont(shrunkToFit(m_titleFont, [&](const QFont &font) {
        const QFontMetrics metrics(font, m_titleLabel);
        return lineHeight(titleText(), font) <= title.height()
               && keptNameWidth(m_title, metrics) + metrics.horizontalAdvance(m_titleTail) <= title.width() - left - right;
    }));
    const QFontMetricsF metrics(m_titleLabel->font(), m_titleLabel);
    const QString whole = titleText();
    // With a title area of 700, 60 taken on the left and 120 on the right, a centred text may be
    // 700 - 2 * 120 = 460 wide. A text of 500 does not fit there and gets margins of 60 and 120,
    // which leave 520.
    if (metrics.horizontalAdvance(whole) <= title.width() - 2 * both)
        m_titleLabel->setContentsMargins(both, 0, both, 0);
    else
        m_titleLabel->setContentsMargins(left, 0, right, 0);
    // The tail's width is set aside first and only the name is elided into the rest. The room can
    // come out negative when the tail alone is too wide, so it is held at 0 below.
    const qreal room = qMax(0, m_titleLabel->contentsRect().width()) - metrics.horizontalAdvance(m_titleTail);
    const QString shown = metrics.elidedText(m_title, Qt::ElideRight, qMax<qreal>(0, room)) + m_titleTail;
    m_titleLabel->setText(shown);
    // The tooltip gives the full title only while the label shows a shortened one.
    m_titleLabel->setToolTip(shown == whole ? QString() : whole);
}

void sensorPanelView::setChannelText(const QString &text)
{
    m_channelLabel->setText(text);
    // What the number on the flag is, for a screen reader.
    m_channelLabel->setAccessibleName(tr("通道 %1").arg(text));
}

void sensorPanelView::setTipText(const QString &text)
{
    m_tipLabel->setText(text);
}

// The %1 is handed on unfilled: name T and unit V give "T %1V". Name and unit arrive through
// separate setters, so each of them rebuilds the format.
void sensorPanelView::updateGaugeFormat()
{
    if (m_dashboard)
        m_dashboard->setTextFromat(m_variableName + QStringLiteral(" %1") + m_unit);
}

void sensorPanelView::setUnit(const QString &unit)
{
    m_unit = unit;
    m_unitLabel->setText(unit);
    updateGaugeFormat();
}

void sensorPanelView::setVariableName(const QString &name)
{
    m_variableName = name;
    updateGaugeFormat();
}

void sensorPanelView::setRange(double minimum, double maximum)
{
    if (m_dashboard) {
        m_dashboard->setMinValue(minimum);
        m_dashboard->setMaxValue(maximum);
    }
}

// The value is kept for the number page and the chart as well, so it matters on map panels too,
// which have no dial.
void sensorPanelView::setDecimals(int decimals)
{
    m_decimals = decimals;
    if (m_dashboard)
        m_dashboard->setPrecision(decimals);
}

// Recolours the flag's SVG in memory and renders it at its own default size. If the resource
// cannot be read or parsed, flag and number colour both stay as they were.
void sensorPanelView::setFlagColor(const QColor &colour)
{
    QFile file(QStringLiteral(":/new/prefix1/flag"));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return;
    setPathFill(document.documentElement(), colour.name(QColor::HexRgb));
    QSvgRenderer renderer(document.toByteArray(1));
    QPixmap pixmap(renderer.defaultSize());
    // A new pixmap has undefined contents, so it is cleared before the flag is drawn on it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    // Painting has to end before the pixmap is copied into the property. fitContents() later
    // scales this stored picture onto the label.
    painter.end();
    m_flagLabel->setProperty("Icon", pixmap);
    // The channel's number is read on the flag: white on a dark flag, black
    // on a light one (a logger's palette has both).
    m_channelLabel->setStyleSheet(
        QStringLiteral("background:transparent;color:%1;").arg(readableTextOn(colour).name(QColor::HexRgb)));
}

void sensorPanelView::setEnlargeIcon(bool normal)
{
    m_enlargeButton->setIcon(QIcon(normal ? QStringLiteral(":/new/prefix1/enlarge") : QStringLiteral(":/new/prefix1/reduce")));
    m_enlargeButton->setAccessibleName(normal ? tr("放大") : tr("还原"));
    // True while the panel is enlarged; fitContents() then leaves the panel alone.
    m_enlargeButton->setProperty("enlargeStatus", !normal);
}

void sensorPanelView::enlargeClicked_SLOT() {}

// The theme colour fills the one %1 of either style: it is the background of the chosen button and
// the text colour of the others.
void sensorPanelView::setButtonHighlighted(QToolButton *button, bool on)
{
    button->setStyleSheet((on ? QStringLiteral("border:none;background-color:%1;color:#ffffff;")
                              : QStringLiteral("border:none;background-color:rgba(255,255,255,0);color:%1;"))
                              .arg(themeColorRgba(2)));
    const QVariant icon = button->property(on ? "highlight" : "normal");
    if (icon.isValid())
        button->setIcon(icon.value<QIcon>());
}

void sensorPanelView::numberClicked()
{
    if (m_locked)
        return;
    setButtonHighlighted(m_numberButton, true);
    setButtonHighlighted(m_dialButton, false);
    setButtonHighlighted(m_lineButton, false);
    // Separators next to the chosen button are hidden: the left one for the number, the right one
    // for the chart, both for the dial.
    m_numberDialSeparator->hide();
    m_dialLineSeparator->show();
    m_pageStack->setCurrentIndex(0);
}

void sensorPanelView::dialClicked()
{
    if (m_locked)
        return;
    setButtonHighlighted(m_dialButton, true);
    setButtonHighlighted(m_numberButton, false);
    setButtonHighlighted(m_lineButton, false);
    m_numberDialSeparator->hide();
    m_dialLineSeparator->hide();
    m_pageStack->setCurrentIndex(1);
}

void sensorPanelView::lineClicked()
{
    if (m_locked)
        return;
    setButtonHighlighted(m_lineButton, true);
    setButtonHighlighted(m_numberButton, false);
    setButtonHighlighted(m_dialButton, false);
    m_numberDialSeparator->show();
    m_dialLineSeparator->hide();
    // A click on the chart button while the chart is open keeps the curve. Coming from another
    // page it starts empty at sample 0, because readings that arrived meanwhile were not recorded.
    if (m_pageStack->currentIndex() == 2)
        return;
    m_sampleCount = 0;
    m_plot->graph(0)->data()->clear();
    m_plot->replot(QCustomPlot::rpQueuedRefresh);
    m_pageStack->setCurrentIndex(2);
}

// While locked, the page buttons and both update methods return at once, so the last reading and
// the curve stand still. The unlocked value 40 repeats the one in the constructor, so unlocking
// gives the plot its first set of interactions back.
void sensorPanelView::lockClicked()
{
    m_locked = !m_locked;
    showLock();
    m_plot->setInteractions(QCP::Interactions(m_locked ? 59 : 40));
}

void sensorPanelView::showLock()
{
    // The button shows what a click will do, not the present state: a locked panel carries the
    // unlock icon.
    m_lockButton->setIcon(QIcon(m_locked ? QStringLiteral(":/new/prefix1/unlock") : QStringLiteral(":/new/prefix1/lock")));
    m_lockButton->setAccessibleName(m_locked ? tr("解锁面板") : tr("锁定面板"));
}

int sensorPanelView::currentPage() const
{
    return m_pageStack->currentIndex();
}

QString sensorPanelView::numberText() const
{
    return m_numberLabel->text();
}

// Tries point sizes downwards from the given one and takes the first at which the sample is
// narrower than the width. The result is 2 if none fits or if the start is already below 2.
int sensorPanelView::fittingSize(const QString &family, const QString &sample, int from, int width)
{
    for (int size = from; size >= 2; --size) {
        if (QFontMetrics(QFont(family, size)).boundingRect(sample).width() < width)
            return size;
    }
    return 2;
}

void sensorPanelView::chart(double value)
{
    // Truncated toward zero to the shown decimals, in double precision; a
    // value that is not a number has no place on the curve.
    if (!std::isfinite(value))
        return;
    // With two decimals, 1.239 becomes 123.9, is cut to 123 and gives 1.23; -1.239 gives -1.23.
    const double p = std::pow(10.0, m_decimals);
    const double cut = std::trunc(value * p) / p;
    // A very large finite value can overflow in the multiplication, so the result is tested again.
    if (!std::isfinite(cut))
        return;
    // The horizontal axis counts samples, not time. Values dropped above do not raise the count,
    // so they leave no gap in the curve.
    m_plot->addData(0, double(m_sampleCount), cut);
    m_plot->rescaleAxes();
    m_plot->replot(QCustomPlot::rpQueuedRefresh);
    ++m_sampleCount;
}

void sensorPanelView::updateValue(double value, const QString &suffix)
{
    if (m_locked)
        return;
    switch (m_pageStack->currentIndex()) {
    case 0: {
        QString text = QLocale().toString(value, 'f', m_decimals);
        if (!suffix.isEmpty())
            text += suffix;
        // "-123.456" has eight characters and is measured; "-00.000" with seven is not. The search
        // starts at the present size, so the font can only shrink here; fitValueFonts() lets it
        // grow again at the next resize.
        if (text.size() > sampleNumber.size()) {
            QFont font = m_numberLabel->font();
            font.setFamily(QFont().family());
            font.setPointSize(fittingSize(font.family(), text, m_numberLabel->font().pointSize(),
                                          m_numberLabel->width() - m_numberLabel->width() / 10));
            m_numberLabel->setFont(font);
        }
        m_numberLabel->setText(text);
        break;
    }
    case 1:
        // A map panel has no dial and ignores a single value on this page.
        if (m_dashboard)
            m_dashboard->setValue(value);
        break;
    case 2:
        chart(value);
        break;
    }
}

// Longitude comes first, latitude on a second line; updateGpsValue() measures only the first line
// when it fits the font.
QString sensorPanelView::positionText(double longitude, double latitude)
{
    return degreesLine(longitude, QStringLiteral("E"), QStringLiteral("W"), longitude > 0) + QLatin1Char('\n') +
           degreesLine(latitude, QStringLiteral("N"), QStringLiteral("S"), latitude > 0);
}

// QString::number ignores the locale and always writes a decimal point; a decimal comma would
// split the script's arguments. With six significant digits, 116.397428 is written as 116.397.
QString sensorPanelView::markerScript(double longitude, double latitude)
{
    return QStringLiteral("addMarker(%0,%1)").arg(QString::number(longitude, 'g', 6), QString::number(latitude, 'g', 6));
}

// Takes a position where updateValue() takes one number. The number page shows both coordinates,
// the map gets a marker, and the chart follows the one coordinate that the mode selects.
void sensorPanelView::updateGpsValue(double longitude, double latitude)
{
    if (m_locked)
        return;
    switch (m_pageStack->currentIndex()) {
    case 0: {
        const QString text = positionText(longitude, latitude);
        if (text.size() > sampleNumber.size()) {
            QFont font = m_numberLabel->font();
            font.setFamily(QFont().family());
            font.setPointSize(fittingSize(font.family(), text.section(QLatin1Char('\n'), 0, 0),
                                          m_numberLabel->font().pointSize(),
                                          m_numberLabel->width() - m_numberLabel->width() / 20));
            m_numberLabel->setFont(font);
        }
        m_numberLabel->setText(text);
        // The position text has its own signs and letters, so the unit below it is emptied.
        m_unitLabel->clear();
        break;
    }
    case 1: {
        if (!m_mapView)
            break;
        const mapPosition position(longitude, latitude);
        // The last position is kept as a property of the view, so a reading that repeats it does
        // not run the script again.
        if (m_mapView->property("xy") == QVariant::fromValue(position))
            break;
        m_mapView->setProperty("xy", QVariant::fromValue(position));
        qCDebug(lcDevices) << "gps value1:" << longitude << ",value2:" << latitude;
        // No marker is set for the pair 0, 0 or for a value that is not finite; a single
        // coordinate of 0 is accepted.
        if ((longitude != 0 || latitude != 0) && std::isfinite(longitude) && std::isfinite(latitude))
            m_mapView->page()->runJavaScript(markerScript(longitude, latitude));
        break;
    }
    case 2:
        if (m_mode == 1)
            chart(longitude);
        else if (m_mode == 2)
            chart(latitude);
        break;
    }
}

void sensorPanelView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // fitContents() reads the sizes of header, bottom bar and lock button, so it waits until the
    // layout has had its turn. With the panel as context, the call is dropped if the panel is
    // deleted first.
    QTimer::singleShot(1, this, &sensorPanelView::fitContents);
}

void sensorPanelView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QTimer::singleShot(1, this, &sensorPanelView::fitContents);
}

// Scales from a design size of 730 by 640 and takes the smaller ratio, so the text fits both ways.
// A panel of 365 by 320 gives 0.5: the number starts at 45 points and shrinks until it is narrower
// than 365 - 36 = 329, and the unit gets 20 points.
int sensorPanelView::fitValueFonts()
{
    const double s = std::min(width() / 730.0, height() / 640.0);
    const QString sample = m_numberLabel->text().size() > sampleNumber.size() ? m_numberLabel->text() : sampleNumber;
    const int size = fittingSize(uiFontFamily, sample, int(s * 90), width() - width() / 10);
    m_numberLabel->setFont(QFont(uiFontFamily, size));
    QFont unitFont(uiFontFamily);
    // A point size must be greater than 0, so a panel that has no size yet still gets 1.
    unitFont.setPointSizeF(std::max(1.0, s * 40));
    m_unitLabel->setFont(unitFont);
    return size;
}

// sensorPanelList calls this for the clicked panel when the view is enlarged or restored; while
// enlarged, fitContents() would not refit the fonts.
void sensorPanelView::fitNumberFont()
{
    const int size = fitValueFonts();
    qCDebug(lcDevices) << m_titleLabel->text() << ":" << m_numberLabel->text() << ":numberEnlarge::" << size;
}

void sensorPanelView::fitContents()
{
    if (m_enlargeButton->property("enlargeStatus").toBool())
        return;
    // One eighth of the panel's height: 320 gives bars of 40. Minimum and maximum are set alike,
    // so the stretch factors no longer decide the bars' height.
    const int bar = int(height() / 640.0 * 80);
    m_headerBar->setMinimumHeight(bar);
    m_headerBar->setMaximumHeight(bar);
    m_bottomBar->setMinimumHeight(bar);
    m_bottomBar->setMaximumHeight(bar);
    // The header's buttons take the middle two of its four rows: their icons
    // keep their design size where that fits.
    const QSize headerIcon(std::min(PtForPx::ptToPxX(15), bar / 2), std::min(PtForPx::ptToPxY(15), bar / 2));
    m_enlargeButton->setIconSize(headerIcon);
    m_closeButton->setIconSize(headerIcon);
    fitValueFonts();
    // The flag is 40 by 60 on a header of 730 by 80 and follows width and height separately.
    const int w = int(m_headerBar->width() / 730.0 * 40);
    const int h = int(m_headerBar->height() / 80.0 * 60);
    m_flagLabel->resize(w, h);
    const QPixmap flag = m_flagLabel->property("Icon").value<QPixmap>();
    // Scaled from the stored picture and not from the one on the label, so repeated resizing does
    // not blur the flag. The size test keeps a panel without room from getting an empty picture.
    if (!flag.isNull() && w > 0 && h > 0)
        m_flagLabel->setPixmap(flag.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Half the bar's height, so a bar of 80 gives icons of 40 by 40.
    const int c = int(m_bottomBar->height() / 40.0 * 20);
    for (QToolButton *button : {m_numberButton, m_dialButton, m_lineButton})
        button->setIconSize(QSize(c, c));
    // The lock keeps its design size where its part of the bar holds it (on
    // a narrow panel, a 4:3 screen's, the part is narrower than the icon).
    if (const QSize room = m_lockButton->contentsRect().size(); !room.isEmpty())
        m_lockButton->setIconSize(QSize(PtForPx::ptToPxX(25), PtForPx::ptToPxY(25)).boundedTo(room));
}

bool sensorPanelView::eventFilter(QObject *watched, QEvent *event)
{
    // The title's room changes whenever the header lays its widgets out (and
    // is first known when it is shown).
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show)
        fitTitle();
    // The events are only observed: the base class's answer is returned, so the watched widget
    // still handles them.
    return QWidget::eventFilter(watched, event);
}

// Stops a wheel turn over the visible map at this panel. If it were passed on, it would climb to
// sensorPanelList, whose wheelEvent() moves the rows. Over the other parts of the panel the wheel
// takes its normal way.
bool sensorPanelView::event(QEvent *event)
{
    if (event->type() == QEvent::Wheel && m_mapView && m_mapView->isVisible()) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        // The map lies inside the page stack, so the global position is converted to the map's own
        // coordinates before the test.
        if (m_mapView->rect().contains(m_mapView->mapFromGlobal(wheel->globalPosition().toPoint()))) {
            qCDebug(lcDevices) << "sensorPanelView::event";
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

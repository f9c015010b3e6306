/*
 * Builds and runs the settings dialog of one sensor: unit, decimals and range, calibration,
 * sensor-dependent collect settings, offline experiments and the attachment panels. exec creates a
 * box, fills it with setSensor, runs it modally and lets it delete itself once its delayed steps
 * are done. The tables at the top decide by sensor id and logger model which rows, buttons and
 * first page are offered, and applySensorRules puts them into effect and sends the opening
 * requests. Requests that need gaps between them pass through runChain and later, which count
 * pending steps. Calibration work is left to m_calibration, while reports from the facade replace
 * m_sensor and refresh the lists drawn from it.
 */
#include "sensorsetbox.h"

#include "dialogs/customslider.h"
#include "acquisitionlog.h"
#include "comboboxitemdelegate.h"
#include "dialogs/maskwidget.h"
#include "dialogs/mymessagebox.h"
#include "dialogs/screenfit.h"
#include "dialogs/storesetting.h"
#include "sensorcalibration.h"
#include "setlistitemdelegate.h"

#include "shell/base/delaycall.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/queuedconnections.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"
#include "shell/base/typednumbers.h"

#include "Telvane.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMovie>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimeEdit>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Decodes as UTF-8, so units and names with non-ASCII signs, such as ℃, reach the widgets whole.
QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

bool among(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The same five ids have the Opening::Attachments rows in sensorRules. Both places have to agree:
// this test closes the offline row and selects the panel early, the rule names the panel and asks
// for its configuration.
bool attachmentSensor(int id)
{
    return among(id, {261, 262, 263, 306, 307});
}

// Lists whose range choice is never offered.
bool fixedRangeSensor(int id)
{
    return among(id, {40, 41, 42, 43, 44, 63, 82, 92, 94, 213, 214, 215, 216, 217});
}

// The scaled size is cut to whole points: a result of 13.9 gives a 13 point font.
QFont uiFont(int points)
{
    QFont font(uiFontFamily);
    font.setPointSize(int(uiPointSize(points)));
    return font;
}

// One colour serves as border, text and scroll handle (%1), one as background (%2) and one as
// selection (%3). The arguments are filled in by a single arg call, so they must be passed in that
// order.
QString comboStyle(const QString &border, const QString &background, const QString &selection)
{
    return QStringLiteral("QComboBox {border: 1px solid %1;border-radius: 3px;padding: 1px 18px 1px 3px;color: %1;"
                          "background-color:%2;}"
                          "QComboBox QAbstractItemView{border: 1px solid %1;color: %1;background-color:%2;"
                          "selection-background-color:%3;outline:0px;}"
                          "QComboBox::drop-down{subcontrol-origin: padding;subcontrol-position: top right;width: 25px;"
                          "border:none;}"
                          "QComboBox::down-arrow{image: url(:/new/prefix1/down);}"
                          "QComboBox::down-arrow:on{image: url(:/new/prefix1/up);}"
                          "QScrollBar:vertical{width:5px;background:%2;}"
                          "QScrollBar::handle:vertical{background:%1;border-radius:2px;}"
                          "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}")
        .arg(border, background, selection);
}

// Shows the count with a sample of its effect in the system's number format: 2 gives "2(0.00)"
// where the decimal sign is a point, "2(0,00)" where it is a comma.
QString decimalsText(int places)
{
    return QStringLiteral("%1(%2)").arg(QLocale::system().toString(places),
                                        QLocale::system().toString(0.0, 'f', places));
}

// The page-list rows.
const char *const pageRows[] = {QT_TRANSLATE_NOOP("sensorSetBox", "一般设置"), QT_TRANSLATE_NOOP("sensorSetBox", "校准"),
                                QT_TRANSLATE_NOOP("sensorSetBox", "标定"), QT_TRANSLATE_NOOP("sensorSetBox", "采集设置"),
                                QT_TRANSLATE_NOOP("sensorSetBox", "离线设置")};

// The ions of the ion list, by ion key.
const std::pair<int, const char *> ions[] = {
    {20, "pH"},
    {33, QT_TRANSLATE_NOOP("sensorSetBox", "亚硝酸根离子")},
    {40, QT_TRANSLATE_NOOP("sensorSetBox", "氯离子")},
    {41, QT_TRANSLATE_NOOP("sensorSetBox", "钠离子")},
    {42, QT_TRANSLATE_NOOP("sensorSetBox", "铵根离子")},
    {43, QT_TRANSLATE_NOOP("sensorSetBox", "硝酸根离子")},
    {44, QT_TRANSLATE_NOOP("sensorSetBox", "钙离子")},
    {61, QT_TRANSLATE_NOOP("sensorSetBox", "铜离子")},
    {63, QT_TRANSLATE_NOOP("sensorSetBox", "钾离子")},
    {71, QT_TRANSLATE_NOOP("sensorSetBox", "溶解二氧化碳")},
};

// Sampling intervals: key, general text, Ukrainian text.
struct IntervalChoice
{
    // The number stored as item data in the interval lists and used as key of intervalTexts. Keys
    // don't follow duration: 19 is 1h and 20 is 1ms, and 22 and 23 are not in the table.
    int key;
    const char *general;
    const char *ukrainian;
};
// Entries may stand in any order here, since they go into a QMap that sorts by key. A new key
// below 18 that is missing today would move the default row that fillIntervalLists picks by
// position.
const IntervalChoice intervalChoices[] = {
    {0, "1.25ms", "1.25мсек"}, {1, "2.5ms", "2.5мсек"},     {2, "5ms", "5мсек"},         {3, "10ms", "10мсек"},
    {4, "20ms", "20мсек"},     {5, "50ms", "50мсек"},       {6, "100ms", "100мсек"},     {7, "200ms", "200мсек"},
    {8, "500ms", "500мсек"},   {9, "1s", "1сек"},           {10, "2s", "2сек"},          {11, "5s", "5сек"},
    {12, "10s", "10сек"},      {13, "20s", "20сек"},        {14, "1min", "1хв"},         {15, "2min", "2хв"},
    {16, "5min", "5хв"},       {17, "10min", "10хв"},       {18, "20min", "20хв"},       {19, "1h", "1год"},
    {20, "1ms", "1мсек"},      {21, "0.5ms", "0.5мсек"},    {24, "0.2ms", "0.2мсек"},    {25, "2ms", "2мсек"},
    {26, "0.1ms", "0.1мсек"},  {27, "0.05ms", "0.05мсек"},  {28, "0.02ms", "0.02мсек"},  {29, "0.01ms", "0.01мсек"},
    {30, "0.125ms", "0.125мсек"}, {31, "0.0625ms", "0.0625мсек"}, {32, "0.03125ms", "0.03125мсек"},
};

// What the per-sensor rules decide.
enum class Collect { Always, OnModels, NotOnModels };
// How the main switch button of the collect page looks: left with its built-in text, hidden,
// captioned with the sensor's own name, or captioned as a range switch.
enum class MainSwitch { Default, Hidden, SwitchToName, Range };
// Which request chain applySensorRules starts while the dialog is being filled; None sends
// nothing.
enum class Opening { None, Titration, Ions, Attachments };

// One row of per-sensor behaviour. A sensor without a row gets the general page first, a disabled
// collect row and no opening requests.
struct SensorRule
{
    // An initializer_list doesn't own its elements. Here their arrays live as long as the static
    // table; a rule put together in a function and kept longer would point at dead storage.
    std::initializer_list<int> ids;
    Collect collect;
    // Read with OnModels and NotOnModels only, and compared with the sensor's deviceID; rows with
    // Always leave it empty.
    std::initializer_list<int> models;
    // Index into m_collectStack, in the order buildCollectPage adds its widgets: 0 switches, 1
    // titration and ion list, 2 high-precision ions, 3 run button, 4 exclusive mode.
    int subPage;
    MainSwitch main;
    const char *second; // null: hidden
    const char *third;  // null: hidden
    // Page that row 0 of the list opens. 0 is the general page, attachments name their panel
    // instead.
    int firstPage;
    Opening opening;
};

// Each id stands in one row only. If one were repeated, ruleFor would take the earlier row and the
// later one would have no effect for it.
const SensorRule sensorRules[] = {
    {{8, 14, 131}, Collect::OnModels, {17, 18, 19}, 0, MainSwitch::Default, nullptr, nullptr, 0, Opening::None},
    {{23, 28}, Collect::NotOnModels, {1, 2, 3, 4, 5}, 0, MainSwitch::Default, nullptr, nullptr, 0, Opening::None},
    {{65, 66}, Collect::OnModels, {16}, 0, MainSwitch::Default, nullptr, nullptr, 0, Opening::None},
    {{161, 164}, Collect::Always, {}, 0, MainSwitch::Default, nullptr, nullptr, 0, Opening::None},
    {{36, 56}, Collect::Always, {}, 0, MainSwitch::Hidden, QT_TRANSLATE_NOOP("sensorSetBox", "切换至色度"), nullptr, 0,
     Opening::None},
    {{135, 137, 139, 141, 143, 145}, Collect::Always, {}, 0, MainSwitch::SwitchToName,
     QT_TRANSLATE_NOOP("sensorSetBox", "切换至浊度"), QT_TRANSLATE_NOOP("sensorSetBox", "切换至吸光度"), 0, Opening::None},
    {{136, 138, 140, 142, 144, 146}, Collect::Always, {}, 0, MainSwitch::SwitchToName,
     QT_TRANSLATE_NOOP("sensorSetBox", "切换至浊度"), QT_TRANSLATE_NOOP("sensorSetBox", "切换至透光率"), 0, Opening::None},
    {{156, 157}, Collect::Always, {}, 0, MainSwitch::Range, nullptr, nullptr, 0, Opening::None},
    {{96}, Collect::Always, {}, 1, MainSwitch::Default, nullptr, nullptr, 0, Opening::Titration},
    {{213, 214, 215, 216, 217}, Collect::Always, {}, 2, MainSwitch::Default, nullptr, nullptr, 0, Opening::Ions},
    {{305}, Collect::Always, {}, 3, MainSwitch::Default, nullptr, nullptr, 0, Opening::None},
    {{261, 262, 263}, Collect::Always, {}, 4, MainSwitch::Default, nullptr, nullptr, sensorSetBox::TrailerPage,
     Opening::Attachments},
    {{306}, Collect::Always, {}, 4, MainSwitch::Default, nullptr, nullptr, sensorSetBox::FanPage, Opening::Attachments},
    {{307}, Collect::Always, {}, 4, MainSwitch::Default, nullptr, nullptr, sensorSetBox::LauncherPage,
     Opening::Attachments},
};

// Null means that the sensor has no special behaviour, so callers have to test the result before
// reading it.
const SensorRule *ruleFor(int sensorId)
{
    for (const SensorRule &rule : sensorRules)
        if (among(sensorId, rule.ids))
            return &rule;
    return nullptr;
}

} // namespace

// Both maps are built once, at the first call, and live until the program ends, so callers may
// hold the reference. Iteration runs by ascending key, which fixes the order of the interval
// lists.
const QMap<int, QString> &sensorSetBox::intervalTexts(bool ukrainian)
{
    static const auto build = [](bool uk) {
        QMap<int, QString> texts;
        for (const IntervalChoice &choice : intervalChoices)
            texts.insert(choice.key, QString::fromUtf8(uk ? choice.ukrainian : choice.general));
        return texts;
    };
    static const QMap<int, QString> general = build(false);
    static const QMap<int, QString> uk = build(true);
    return ukrainian ? uk : general;
}

// Blocks until the dialog closes and returns 1, or returns -1 at once, with no box made, while a
// collection is running. A negative `decimals` selects the sensor's own number of places.
// `receiver` must have a slot generalSetInfo(QString,int), which is looked up by name at run time.
int sensorSetBox::exec(QObject *receiver, const RealSensorInfo &sensor, int decimals)
{
    if (globalControl::instance()->isCollecting())
        return -1;
    // Created on the heap because delayed steps may still be waiting when the modal loop ends; a
    // local object would be gone before they ran.
    auto *box = new sensorSetBox;
    box->setSensor(sensor, decimals);
    box->placeOverItsWindow();
    // Queued, so the receiver's slot runs after onOkButtonClicked has returned to the event loop,
    // when applyDecimals has already passed the new decimals on.
    connect(box, SIGNAL(generalSetInfo(QString,int)), receiver, SLOT(generalSetInfo(QString,int)),
            Qt::QueuedConnection);
    box->runModal();
    // From here on the box may delete itself. Setting the flag before the loop has ended would let
    // a finished step delete the box while this function still uses it; the call that follows
    // covers the case that no step is left to do it.
    box->m_loopEnded = true;
    box->releaseWhenIdle();
    return 1;
}

sensorSetBox::sensorSetBox() : m_facade(Telvane::getDataLoggerCommunication())
{
    // Opened over the window the pupil works in, for its screen.
    const QScreen *screen = ownerScreen();
    // Sized from a 2048 by 1536 design in which the box takes 950 by 700. On a 1920 by 1080 screen
    // that gives 890 by 492, and with a zoom factor above 1.0 half as much again: 1335 by 738.
    const QSize screenSize = screen ? screen->size() : QSize();
    int w = int(screenSize.width() / 2048.0 * 950);
    int h = int(screenSize.height() / 1536.0 * 700);
    if (uiZoomFactor > 1.0) {
        w = int(w * 1.5);
        h = int(h * 1.5);
    }
    resize(w, h);
    setFixedSize(w, h);
    buildWidgets();
    // Runs before the icon sizes are worked out, as it gives the two switch buttons the font that
    // is measured next.
    loadSkin();
    // The switch pictures are three times as wide as high and take 80% of the text's height: text
    // 20 pixels high gives t = 16 and an icon of 48 by 16.
    const int t = int(QFontMetrics(m_accurateButton->font()).boundingRect(m_accurateButton->text()).height() * 0.8);
    m_accurateButton->setIconSize(QSize(3 * t, t));
    m_exclusiveButton->setIconSize(QSize(3 * t, t));
    setObjectName(QStringLiteral("sensorSetBox"));
    MaskWidget::instance()->addDialogName(QStringLiteral("sensorSetBox"));
    // The title takes one seventh of the height: 492 gives 70.
    titleLabel()->setFixedHeight(int(h / 560.0 * 80));
    connectFacade();
}

// Creates the page list, the stack of pages, the OK row and the busy indicator. Fonts and colours
// are left to loadSkin, which needs the widgets to exist.
void sensorSetBox::buildWidgets()
{
    titleLabel()->setText(tr("传感器设置"));

    m_pageList = new QListView;
    m_pageList->setObjectName(QStringLiteral("pageList"));
    m_pageModel = new QStandardItemModel(m_pageList);
    // Row numbers double as page numbers for the first five pages, so pageRows and the addWidget
    // calls on m_pages must keep the same order.
    for (const char *row : pageRows)
        m_pageModel->appendRow(new QStandardItem(tr(row)));
    m_pageList->setModel(m_pageModel);
    m_pageList->setItemDelegate(new setListItemDelegate(m_pageList));
    m_pageList->setSpacing(1);
    m_pageList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pageList->setFrameShape(QFrame::NoFrame);
    m_pageList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pageList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A child of the list outside its model: it floats over the rows and is moved by placeMarker,
    // so it takes no clickable row of its own.
    m_marker = new QLabel(m_pageList);
    m_marker->setAttribute(Qt::WA_TranslucentBackground);
    m_marker->setStyleSheet(QStringLiteral("background:transparent;"));
    m_marker->raise();
    m_markerAnimation = new QPropertyAnimation(m_marker, "pos", this);
    m_markerAnimation->setDuration(200);
    m_markerAnimation->setEasingCurve(QEasingCurve::InOutQuad);

    m_pages = new QStackedWidget;
    m_pages->setObjectName(QStringLiteral("pages"));
    // The order of these calls sets the page numbers that the page constants, the list rows and
    // SensorRule::firstPage rely on. The trailer, fan and launcher panels must stay next to each
    // other, because fitPageControls tests them as a range.
    m_pages->addWidget(buildGeneralPage());
    m_pages->addWidget(buildCalibrationPage());
    m_pages->addWidget(buildTwoPointPage());
    m_pages->addWidget(buildCollectPage());
    m_pages->addWidget(buildOfflinePage());
    m_pages->addWidget(buildTrailerPage());
    m_pages->addWidget(buildFanPage());
    m_pages->addWidget(buildLauncherPage());
    m_pages->addWidget(buildAmbientPage());

    m_okButton = new QPushButton(tr("确定"));
    m_okButton->setObjectName(QStringLiteral("okButton"));
    auto *okRow = new QHBoxLayout;
    okRow->addStretch(323);
    okRow->addWidget(m_okButton, 160);
    okRow->addStretch(39);
    // With the size hint ignored, the button's width follows the stretch factors 323:160:39 alone
    // and does not jump when setBusy empties its text.
    m_okButton->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);

    // Belongs to the dialog and to no layout; setBusy lays it over the OK button whenever it is
    // needed.
    m_busyLabel = new QLabel(this);
    m_busyLabel->setObjectName(QStringLiteral("busyIndicator"));
    m_busyLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_busyLabel->setAlignment(Qt::AlignCenter);
    m_busyMovie = new QMovie(QStringLiteral(":/new/prefix1/loading"), QByteArray(), this);
    m_busyLabel->setMovie(m_busyMovie);
    m_busyLabel->hide();

    auto *column = new QVBoxLayout;
    column->addWidget(m_pages, 380);
    column->addLayout(okRow, 70);
    column->addStretch(30);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_content = bodyWidget();
    m_content->setObjectName(QStringLiteral("content"));
    auto *row = new QHBoxLayout(m_content);
    row->addWidget(m_pageList, 260);
    row->addLayout(column, 522);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // List and pages ignore their size hints, so the split stays 260 to 522 whatever the contents
    // of a page ask for.
    m_pageList->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pages->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    connect(m_pageList, SIGNAL(clicked(QModelIndex)), this, SLOT(setListCilcked(QModelIndex)), Qt::QueuedConnection);
    setAcceptButton(m_okButton);
    connect(m_okButton, SIGNAL(clicked()), this, SLOT(onOkButtonClicked()), Qt::QueuedConnection);
}

namespace {

// Every caption is also noted in `captions`, because loadSkin styles what it finds there; a label
// made without this helper has to be added by hand.
QLabel *caption(const QString &text, Qt::Alignment alignment, QList<QLabel *> &captions)
{
    auto *label = new QLabel(text);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setIndent(4); // the last letter's ink right of its advance stays inside
    captions << label;
    return label;
}

// A row of caption 138, space 10, field 195, space 90; the caption never
// narrower than its text (the space at the end gives way first).
QHBoxLayout *fieldRow(QLabel *label, QWidget *field)
{
    auto *row = new QHBoxLayout;
    row->addWidget(label, 138);
    // Adds no width but counts as an item of the layout. The field is therefore item 3 and the end
    // stretch item 4, which is the position where buildTwoPointPage inserts its buttons; removing
    // it would put them behind the stretch.
    row->addSpacing(0);
    row->addStretch(10);
    row->addWidget(field, 195);
    row->addStretch(90);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    return row;
}

// A field takes what is typed as it stands; the page reads it when it is used
// (typedNumberOrNone) and says so when it cannot.
QLineEdit *numberField(const QString &name, QList<QLineEdit *> &fields)
{
    auto *field = new QLineEdit;
    field->setObjectName(name);
    fields << field;
    return field;
}

// Shows 0.0 until a reading replaces it, and is noted in `values` so that loadSkin gives it the
// colour of values rather than that of captions.
QLabel *valueLabel(const QString &name, QList<QLabel *> &values)
{
    auto *label = new QLabel(QStringLiteral("0.0"));
    label->setObjectName(name);
    values << label;
    return label;
}

void addRow(QVBoxLayout *column, QLayout *row, int stretch)
{
    column->addLayout(row, stretch);
}

} // namespace

QWidget *sensorSetBox::buildGeneralPage()
{
    auto *page = new QWidget;
    m_unitList = new QComboBox;
    m_unitList->setObjectName(QStringLiteral("unitList"));
    m_decimalsList = new QComboBox;
    m_decimalsList->setObjectName(QStringLiteral("decimalsList"));
    // Item position and item data both equal the number of places. These five entries also remain
    // for sensors that state no decimals, so the list is never empty when selectDecimals looks for
    // a position.
    for (int i = 0; i <= 4; ++i)
        m_decimalsList->addItem(decimalsText(i), i);
    m_rangeList = new QComboBox;
    m_rangeList->setObjectName(QStringLiteral("rangeList"));
    m_rangeCaption = new QLabel(tr("量程选择") + QStringLiteral(":"));
    m_rangeCaption->setBuddy(m_rangeList); // the caption stands above its list
    m_accurateButton = new QToolButton;
    m_accurateButton->setObjectName(QStringLiteral("accurateCollectButton"));
    m_accurateButton->setText(tr("灵敏采集:"));
    m_accurateButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Mirrors the button, which puts the switch picture to the right of its caption.
    m_accurateButton->setLayoutDirection(Qt::RightToLeft);
    m_accurateButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/switch_Off")));

    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(46);
    addRow(column, fieldRow(caption(tr("单位") + QStringLiteral(":"), Qt::AlignRight, m_captions), m_unitList), 50);
    column->addStretch(50);
    addRow(column, fieldRow(caption(tr("小数位数") + QStringLiteral(":"), Qt::AlignRight, m_captions), m_decimalsList),
           50);
    column->addStretch(20);
    auto *rangeCaptionRow = new QHBoxLayout;
    rangeCaptionRow->addStretch(2);
    rangeCaptionRow->addWidget(m_rangeCaption, 16);
    rangeCaptionRow->addStretch(2);
    m_rangeCaption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addRow(column, rangeCaptionRow, 50);
    column->addStretch(10);
    auto *rangeRow = new QHBoxLayout;
    rangeRow->addStretch(2);
    rangeRow->addWidget(m_rangeList, 16);
    rangeRow->addStretch(2);
    m_rangeList->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    addRow(column, rangeRow, 50);
    column->addStretch(12);
    auto *accurateRow = new QHBoxLayout;
    accurateRow->addWidget(m_accurateButton, 3);
    accurateRow->addStretch(17);
    addRow(column, accurateRow, 30);
    column->addStretch(12);

    connect(m_accurateButton, SIGNAL(clicked()), this, SLOT(accurateCollectButtonClicked()), Qt::QueuedConnection);
    return page;
}

// Builds the one-point page: a field for the true value above the live value and the raw reading.
// The two arrays are paired by index, so a new row needs an entry in both and a higher loop limit.
QWidget *sensorSetBox::buildCalibrationPage()
{
    auto *page = new QWidget;
    auto *hint = new QLabel(tr("（输入传感器当前读数对应的真实值）"));
    hint->setWordWrap(true);
    m_captions << hint;
    m_calibrationValue = numberField(QStringLiteral("calibrationValue"), m_numberFields);
    m_calibrationCurrent = valueLabel(QStringLiteral("calibrationCurrent"), m_values);
    m_calibrationAD = valueLabel(QStringLiteral("calibrationAD"), m_values);
    auto *column = new QVBoxLayout(page);
    column->addStretch(30);
    column->addWidget(hint, 40);
    const QString texts[] = {tr("校准值"), tr("当前值"), tr("AD值")};
    QWidget *fields[] = {m_calibrationValue, m_calibrationCurrent, m_calibrationAD};
    for (int i = 0; i < 3; ++i) {
        QLabel *label = caption(texts[i], Qt::AlignRight, m_captions);
        // Kept apart from m_captions as well, since setListCilcked gives these three one common
        // width.
        m_calibrationCaptions << label;
        column->addStretch(20);
        addRow(column, fieldRow(label, fields[i]), 50);
    }
    column->addStretch(60);
    return page;
}

// Builds the page for two-point calibration: a low and a high value, each with a button that takes
// the point, above the live value and the raw reading.
QWidget *sensorSetBox::buildTwoPointPage()
{
    auto *page = new QWidget;
    auto *hint = new QLabel(tr("（输入传感器当前读数对应的真实值）"));
    hint->setWordWrap(true);
    m_captions << hint;
    m_lowValue = numberField(QStringLiteral("lowValue"), m_numberFields);
    m_highValue = numberField(QStringLiteral("highValue"), m_numberFields);
    // The buttons' text has its own translation: the page of the list is
    // named the same in Chinese ("Two-point" in English).
    m_lowButton = new QPushButton(tr("标定", "the button that takes a point"));
    m_lowButton->setObjectName(QStringLiteral("lowDemarcateButton"));
    m_highButton = new QPushButton(tr("标定", "the button that takes a point"));
    m_highButton->setObjectName(QStringLiteral("highDemarcateButton"));
    m_twoPointCurrent = valueLabel(QStringLiteral("twoPointCurrent"), m_values);
    m_twoPointAD = valueLabel(QStringLiteral("twoPointAD"), m_values);
    auto *column = new QVBoxLayout(page);
    column->addStretch(30);
    column->addWidget(hint, 40);
    const auto pointRow = [&](const QString &label, QLineEdit *field, QPushButton *button) {
        auto *row = fieldRow(caption(label, Qt::AlignRight, m_captions), field);
        // Item 4 is the end stretch of fieldRow, so the button lands between the field and that
        // stretch.
        row->insertWidget(4, button, 60);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding); // its caption whole
        return row;
    };
    column->addStretch(20);
    addRow(column, pointRow(tr("低端值"), m_lowValue, m_lowButton), 50);
    column->addStretch(20);
    addRow(column, pointRow(tr("高端值"), m_highValue, m_highButton), 50);
    column->addStretch(20);
    addRow(column, fieldRow(caption(tr("当前值"), Qt::AlignRight, m_captions), m_twoPointCurrent), 50);
    column->addStretch(20);
    addRow(column, fieldRow(caption(tr("AD值"), Qt::AlignRight, m_captions), m_twoPointAD), 50);
    column->addStretch(40);

    connect(m_lowButton, SIGNAL(clicked()), this, SLOT(lowDemarcateClicked()), Qt::QueuedConnection);
    connect(m_highButton, SIGNAL(clicked()), this, SLOT(heightDemarcateClicked()), Qt::QueuedConnection);
    // textEdited reports typing only. The values that setSensor fills in with setText do not run
    // these slots and so don't count as an edit of a point.
    connect(m_lowValue, SIGNAL(textEdited(QString)), this, SLOT(lowValueEdited()), Qt::QueuedConnection);
    connect(m_highValue, SIGNAL(textEdited(QString)), this, SLOT(heightValueEdited()), Qt::QueuedConnection);
    return page;
}

// Builds the five sub-pages of the collect row and returns the stack that holds them. A sensor
// sees one of them, chosen by SensorRule::subPage, so they have to be added in the order of those
// numbers.
QWidget *sensorSetBox::buildCollectPage()
{
    m_collectStack = new QStackedWidget;
    m_collectStack->setObjectName(QStringLiteral("collectStack"));

    auto *switches = new QWidget;
    auto *switchColumn = new QVBoxLayout(switches);
    switchColumn->setContentsMargins(30, 30, 30, 30);
    m_switchMain = new QPushButton(tr("传感器切换"));
    m_switchMain->setObjectName(QStringLiteral("sensorSwitch"));
    m_switch3 = new QPushButton;
    m_switch3->setObjectName(QStringLiteral("sensorSwitch3"));
    m_switch2 = new QPushButton;
    m_switch2->setObjectName(QStringLiteral("sensorSwitch2"));
    // Button 3 is added before button 2 and therefore stands above it. Both start hidden, and
    // applySensorRules shows those that its rule gives a text.
    for (QPushButton *button : {m_switchMain, m_switch3, m_switch2}) {
        button->setMinimumHeight(40);
        switchColumn->addWidget(button);
    }
    switchColumn->addStretch(1);
    m_switch3->hide();
    m_switch2->hide();
    m_collectStack->addWidget(switches);

    auto *titration = new QWidget;
    auto *titrationColumn = new QVBoxLayout(titration);
    m_titrationSwitch = new QPushButton;
    m_titrationSwitch->setObjectName(QStringLiteral("titrationSwitch"));
    // The switch's state lives in this property, which loadSkin reads to draw it again in the
    // state it had.
    m_titrationSwitch->setProperty("state", false);
    m_titrationSwitch->setFixedSize(90, 36);
    m_titrationSwitch->setAccessibleName(tr("滴定")); // a switch drawn by its style sheet alone
    m_ionList = new QComboBox;
    m_ionList->setObjectName(QStringLiteral("ionList"));
    m_ionList->setAccessibleName(tr("离子标定"));
    auto *ionView = new QListView(m_ionList);
    ionView->setMouseTracking(true);
    m_ionList->setView(ionView);
    m_ionDelegate = new comboBoxItemDelegate(m_ionList);
    ionView->setItemDelegate(m_ionDelegate);
    auto *ionModel = new QStandardItemModel(m_ionList);
    for (const auto &[key, name] : ions) {
        auto *item = new QStandardItem(tr(name));
        // The ion key travels with the item, so the row's position and its translated name carry
        // no meaning for a calibration.
        item->setData(key, Qt::UserRole + 1);
        // Rows cannot be selected as a value; calibrating starts from the delegate's
        // pushButtonClick signal, which names the row.
        item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
        ionModel->appendRow(item);
    }
    m_ionList->setModel(ionModel);
    titrationColumn->addWidget(m_titrationSwitch, 0, Qt::AlignLeft);
    titrationColumn->addWidget(m_ionList);
    titrationColumn->addStretch(1);
    m_collectStack->addWidget(titration);

    auto *highPrecision = new QWidget;
    auto *highColumn = new QVBoxLayout(highPrecision);
    m_highPrecisionIonList = new QComboBox;
    m_highPrecisionIonList->setObjectName(QStringLiteral("highPrecisionIonList"));
    m_highPrecisionIonList->setAccessibleName(tr("测量的离子"));
    highColumn->addWidget(m_highPrecisionIonList);
    highColumn->addStretch(1);
    m_collectStack->addWidget(highPrecision);

    auto *run = new QWidget;
    auto *runColumn = new QVBoxLayout(run);
    m_runButton = new QToolButton;
    m_runButton->setObjectName(QStringLiteral("runButton"));
    m_runButton->setText(QStringLiteral("Run"));
    runColumn->addWidget(m_runButton, 0, Qt::AlignCenter);
    m_collectStack->addWidget(run);

    auto *exclusive = new QWidget;
    auto *exclusiveColumn = new QVBoxLayout(exclusive);
    m_exclusiveButton = new QToolButton;
    m_exclusiveButton->setObjectName(QStringLiteral("exclusiveButton"));
    m_exclusiveButton->setText(tr("独占模式:"));
    m_exclusiveButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_exclusiveButton->setLayoutDirection(Qt::RightToLeft);
    m_exclusiveButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/switch_Off")));
    exclusiveColumn->addWidget(m_exclusiveButton, 0, Qt::AlignLeft | Qt::AlignTop);
    m_collectStack->addWidget(exclusive);

    connect(m_switchMain, SIGNAL(clicked()), this, SLOT(collectSetting_sensorSwitch()), Qt::QueuedConnection);
    connect(m_switch2, SIGNAL(clicked()), this, SLOT(collectSetting_sensorSwitch2()), Qt::QueuedConnection);
    connect(m_switch3, SIGNAL(clicked()), this, SLOT(collectSetting_sensorSwitch3()), Qt::QueuedConnection);
    connect(m_titrationSwitch, SIGNAL(clicked()), this, SLOT(titrationSwitchButton()), Qt::QueuedConnection);
    connect(ionView, SIGNAL(entered(QModelIndex)), this, SLOT(entered(QModelIndex)), Qt::QueuedConnection);
    connect(m_ionDelegate, SIGNAL(pushButtonClick(QModelIndex)), this, SLOT(ionDemarcate(QModelIndex)),
            Qt::QueuedConnection);
    // currentIndexChanged also fires when code fills the list or sets its index, not just when the
    // user chooses.
    connect(m_highPrecisionIonList, SIGNAL(currentIndexChanged(int)), this, SLOT(highPrecisionIonSelect(int)),
            Qt::QueuedConnection);
    connect(m_runButton, SIGNAL(clicked()), this, SLOT(trailerRunButton()), Qt::QueuedConnection);
    connect(m_exclusiveButton, SIGNAL(clicked()), this, SLOT(exclusiveSetButtonClicked()), Qt::QueuedConnection);
    return m_collectStack;
}

// Shown in place of the two-point page for sensor 273. It belongs to no row of the list, and
// setListCilcked is what leads to it.
QWidget *sensorSetBox::buildAmbientPage()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    auto *label = new QLabel(tr("未标定时，环境温度默认为25℃"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    m_captions << label;
    m_thermalButton = new QPushButton(tr("环境温度标定"));
    m_thermalButton->setObjectName(QStringLiteral("ambientCalibrationButton"));
    m_thermalButton->setMinimumHeight(40);
    column->addStretch(1);
    column->addWidget(label);
    column->addWidget(m_thermalButton, 0, Qt::AlignCenter);
    column->addStretch(1);
    return page;
}

// Signals and slots are paired as text and looked up at run time. A changed parameter list still
// compiles but breaks its pair, so each signature has to match the declarations in spelling,
// namespaces and template arguments included.
void sensorSetBox::connectFacade()
{
    connectQueued(m_facade, this, {
        {SIGNAL(updateDataLoggerStatus_SIGNAL(dInfo)), SLOT(updateDataLoggerStatus(dInfo))},
        {SIGNAL(updateDataLoggerSensorInfo_SIGNAL(std::map<int32,RealSensorInfo>)),
         SLOT(updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo>))},
        {SIGNAL(updateDataLoggerData_SIGNAL(std::map<int32,std::vector<dataLoggerDataInfo>>)),
         SLOT(updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>>))},
        {SIGNAL(updateDataLoggeritrationChannelPowerSwitchStatus(TCPSStatus)),
         SLOT(updateDataLoggeritrationChannelPowerSwitchStatus(TCPSStatus))},
        {SIGNAL(updateDataLoggerIonsCalibrateList(std::vector<RealSensorInfo>)),
         SLOT(updateDataLoggerIonsCalibrateList(std::vector<RealSensorInfo>))},
        {SIGNAL(calibrationThermalRadiationSensorResult_SIGNAL(CalibrationThermalRadiationSensorResult)),
         SLOT(calibrationThermalRadiationSensorResult(CalibrationThermalRadiationSensorResult))},
        {SIGNAL(updateDataLoggerCreateOFFLineTestSuccess_SIGNAL(dInfo)),
         SLOT(updateDataLoggerCreateOFFLineTestSuccess(dInfo))},
        {SIGNAL(updateDataLoggerCreateOFFLineTestFail_SIGNAL(dInfo)), SLOT(updateDataLoggerCreateOFFLineTestFail(dInfo))},
        {SIGNAL(updateDataLoggerSwitchNotSent_SIGNAL(dInfo)), SLOT(updateDataLoggerSwitchNotSent(dInfo))},
        {SIGNAL(updateDataLoggerAttachmentConfigure_SIGNAL(std::vector<attachmentConfigure>)),
         SLOT(updateDataLoggerAttachmentConfigure(std::vector<attachmentConfigure>))},
    }, lcAcquisition);
}

// Applies the theme's colours and the fonts. It can run repeatedly, as the constructor and each
// showEvent call it, so it must only set looks and change no values or connections.
void sensorSetBox::loadSkin()
{
    titleLabel()->setStyleSheet(QStringLiteral("background:%1;color:%2;").arg(themeColorHex(2), themeColorHex(11)));
    titleLabel()->setFont(uiFont(16));
    m_content->setAutoFillBackground(true);
    QPalette palette = m_content->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_content->setPalette(palette);
    m_pageList->setStyleSheet(QStringLiteral("border:none;background-color:%1;").arg(themeColorHex(14)));

    const QFont font18 = uiFont(18);
    const QString buttonStyle = QStringLiteral("QPushButton{border:2px solid %1;border-radius:5px;color:%2;background:%3;}"
                                               "QPushButton:disabled{border-color:#CCCCCC;background:#CCCCCC;}")
                                    .arg(themeColorHex(12), themeColorHex(11), themeColorHex(12));
    for (QPushButton *button :
         {m_okButton, m_lowButton, m_highButton, m_switchMain, m_switch2, m_switch3, m_thermalButton}) {
        button->setStyleSheet(buttonStyle);
        button->setFont(font18);
    }
    // A pattern with %1 left open: arg returns a filled copy, so the same text serves captions and
    // values in different colours.
    const QString labelStyle = QStringLiteral("border:none;background:transparent;color:%1;");
    for (QLabel *label : std::as_const(m_captions)) {
        label->setStyleSheet(labelStyle.arg(themeColorHex(2)));
        label->setFont(font18);
    }
    for (QLabel *label : std::as_const(m_values)) {
        label->setStyleSheet(labelStyle.arg(themeColorHex(1)));
        label->setFont(font18);
    }
    for (QLineEdit *field : std::as_const(m_numberFields)) {
        field->setStyleSheet(QStringLiteral("border:1px solid %1;background:transparent;color:%2;")
                                 .arg(themeColorHex(12), themeColorHex(1)));
        field->setFont(font18);
    }
    for (QToolButton *button : {m_accurateButton, m_exclusiveButton}) {
        button->setFont(font18);
        button->setStyleSheet(QStringLiteral("border:none;background:transparent;color:%1;").arg(themeColorHex(2)));
    }
    for (QComboBox *list : {m_unitList, m_decimalsList}) {
        list->setStyleSheet(comboStyle(themeColorHex(12), themeColorHex(11), themeColorHex(17)));
        list->setFont(uiFont(16));
    }
    // Only the font is set here. The range list's colours depend on whether it can be used, and
    // rebuildRangeList sets them.
    m_rangeList->setFont(uiFont(16));
    m_rangeCaption->setStyleSheet(QStringLiteral("background:transparent;border:none;color:%1").arg(themeColorHex(12)));
    m_rangeCaption->setFont(font18);
    // Draws the switch again in its present state, since the theme colours may differ from those
    // of the last call.
    showTitrationState(m_titrationSwitch->property("state").toBool());
    m_highPrecisionIonList->setFont(uiFont(20));
}

// Replaces the base class's painting. A fill with alpha 0 in the painter's default mode changes no
// pixel.
void sensorSetBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 255, 255, 0));
}

void sensorSetBox::showEvent(QShowEvent *event)
{
    BaseWindow::showEvent(event);
    loadSkin();
    // Each row takes a sixth of the list's height, so the five rows leave some room below them.
    // The height is read here because the layout has given the list its size by the time it is
    // shown.
    const int rowHeight = m_pageList->height() / 6;
    for (int row = 0; row < m_pageModel->rowCount(); ++row)
        m_pageModel->item(row)->setSizeHint(QSize(m_pageList->width(), rowHeight));
    // Waits until the new row heights have been laid out; placeMarker reads the row's rectangle
    // from the view and would otherwise set the marker by old ones.
    later(100, [this] {
        m_pageList->setCurrentIndex(m_pageModel->index(0, 0));
        placeMarker(0, false);
        showFirstPage();
    });
    const QDateTime now = QDateTime::currentDateTime();
    qCDebug(lcAcquisition) << "currrentDateTime:" << now;
    // The timed experiment is offered with the moment of opening as its start, set anew each time
    // the dialog is shown.
    m_timedStart->setDateTime(now);
    later(100, [this] { fitPageControls(); });
}

// Puts the marker beside a row, centred on its height: a row 50 high gives a marker of 20 that
// starts 15 below the row's top. The first call must not be animated, because only that branch
// loads the picture, sets the size and shows the label.
void sensorSetBox::placeMarker(int row, bool animated)
{
    const QRect r = m_pageList->visualRect(m_pageModel->index(row, 0));
    const int side = int(r.height() / 10.0 * 4);
    const int y = r.y() + int(r.height() / 10.0 * 3);
    if (!animated) {
        const QPixmap triangle(QStringLiteral(":/new/prefix1/TriangleRight"));
        if (!triangle.isNull())
            m_marker->setPixmap(triangle.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_marker->setGeometry(r.x() + 2, y, side, side);
        m_marker->show();
        return;
    }
    // A click during a running slide stops it and starts the next one from where the marker
    // stands, so it doesn't jump.
    m_markerAnimation->stop();
    m_markerAnimation->setStartValue(m_marker->pos());
    m_markerAnimation->setEndValue(QPoint(m_marker->x(), y));
    m_markerAnimation->start();
}

int sensorSetBox::firstPage() const
{
    const SensorRule *rule = ruleFor(int(m_sensor.sensorID));
    return rule ? rule->firstPage : GeneralPage;
}

bool sensorSetBox::isAttachment() const
{
    return attachmentSensor(int(m_sensor.sensorID));
}

void sensorSetBox::showFirstPage()
{
    m_pages->setCurrentIndex(firstPage());
}

// Adapts the frame to the current page, so it has to be called after the page has changed.
// Attachment panels and the ambient page have no OK button, and a panel also claims the full
// content height.
void sensorSetBox::fitPageControls()
{
    const int page = m_pages->currentIndex();
    const bool panel = page >= TrailerPage && page <= LauncherPage;
    m_okButton->setVisible(!panel && page != AmbientPage);
    // The 0 matters as much as the height: without it the pages would keep a panel's height, and
    // no room would be left for the OK row on the next page.
    m_pages->setMinimumHeight(panel ? m_content->height() : 0);
    if (panel)
        sizePanels();
}

// Opens the page for a clicked row. Row 0 leads to the sensor's first page, which is a panel for
// attachments; row 2 leads to the ambient page for sensor 273; other rows open the page of the
// same number.
void sensorSetBox::setListCilcked(QModelIndex index)
{
    const int k = index.row();
    qCDebug(lcAcquisition) << "index.row():" << k;
    const QStandardItem *item = m_pageModel->item(k);
    // Rows that setSensor disabled leave page, marker and button as they are.
    if (!item || !item->isEnabled())
        return;
    placeMarker(k, true);
    if (k == 0)
        showFirstPage();
    else if (k == TwoPointPage && m_sensor.sensorID == 273)
        m_pages->setCurrentIndex(AmbientPage);
    else
        m_pages->setCurrentIndex(k);
    fitPageControls();
    // The ion list's style is worked out from its current size, hence only after its page has been
    // opened. A list of 433 by 50 gets a left padding of 41, items at least 48 high and an arrow
    // 20 wide.
    if (k == CollectPage && m_collectStack->currentIndex() == 1) {
        const int w = m_ionList->width();
        const int h = m_ionList->height();
        m_ionList->setStyleSheet(
            QStringLiteral("QComboBox{border:1px solid %1;padding-left:%2;color:%3;background:transparent;}"
                           "QComboBox QAbstractItemView::item { min-height: %4px;}"
                           "QComboBox::drop-down{width:  %5px;border:none;subcontrol-origin: padding;"
                           "subcontrol-position: right center;}"
                           "QComboBox::down-arrow{width: %5px;background: transparent;padding: 0px 0px 0px -10px;"
                           "image: url(:/new/prefix1/up);}"
                           "QComboBox::down-arrow:on{image: url(:/new/prefix1/down);}")
                .arg(themeColorRgba(12))
                .arg(int(w / 433.0 * 41))
                .arg(themeColorRgba(2))
                .arg(int(h / 50.0 * 48))
                .arg(int(h / 50.0 * 20)));
        m_ionList->setFont(uiFont(20));
    }
    if (k == CalibrationPage) {
        // Gives the three captions the width of the widest, so their fields begin at one line.
        // Measured on opening, when loadSkin has set the font that the size hints depend on.
        int widest = 0;
        for (QLabel *label : std::as_const(m_calibrationCaptions))
            widest = std::max(widest, label->sizeHint().width());
        for (QLabel *label : std::as_const(m_calibrationCaptions)) {
            label->setMinimumWidth(widest);
            label->setMaximumWidth(widest);
        }
    }
    m_okButton->setText(k == OfflinePage ? tr("创建") : tr("确定"));
}

// Acts on the page that is shown, not on the selected row. A calibration that is refused sends
// nothing, and the text it returns goes to showRefusal.
void sensorSetBox::onOkButtonClicked()
{
    switch (m_pages->currentIndex()) {
    case GeneralPage:
        setBusy(true);
        // Hands unit text and decimals to the receiver given to exec. The unit itself was already
        // sent to the sensor by unitSwitch when it was chosen.
        emit generalSetInfo(m_unitList->currentText(), m_decimalsList->currentData().toInt());
        applyDecimals(m_decimalsList->currentData().toInt());
        // The busy sign is shown for a fixed 200 ms; it does not wait for an answer.
        later(200, [this] { setBusy(false); });
        break;
    case CalibrationPage:
        // The question is passed as a function so that m_calibration can ask it once it has
        // compared the typed value with the live one. Result 1 of the message box goes ahead, any
        // other result sends nothing.
        showRefusal(nullptr, m_calibration->calibrateSinglePoint(m_calibrationValue->text(), [this] {
            return MyMessageBox::exec(this, tr("提示"), tr("校准值与当前值差距过大可能导致校准出错,是否继续标定？？"), 0, 1) == 1;
        }));
        break;
    case TwoPointPage:
        showRefusal(nullptr, m_calibration->calibrateTwoPoints());
        break;
    case CollectPage:
        // Sub-page 1 is the one with the ion list; on the other sub-pages OK has nothing to send,
        // as their buttons act at once.
        if (m_collectStack->currentIndex() == 1)
            chooseIonFromList();
        break;
    case OfflinePage:
        if (m_offlineStack->currentIndex() == 0)
            onCreateDefaultExp();
        else
            onCreateTimedExp();
        break;
    default:
        break;
    }
}

// Changes the decimals of the sensor's variable, found by name. Nothing is sent when the variable
// is unknown or already has this number, which spares the views a report without a change.
void sensorSetBox::applyDecimals(int decimals)
{
    // The variable's decimals are what every view shows (digital display,
    // table, charts); the logger link reports the changed variable to them.
    const auto &variables = m_facade->getCurrentAllvarNameInfo();
    const auto variable = variables.find(m_sensor.varName);
    if (variable == variables.end() || variable->second.decimalNum == decimals)
        return;
    // Changed in a copy: the map belongs to the facade and is read here through a const reference.
    variableNameInfo changed = variable->second;
    changed.decimalNum = decimals;
    m_facade->creatPersonVar(&changed);
}

// Swaps the OK button's text for the loading picture and back. It only changes what is seen; the
// button stays enabled.
void sensorSetBox::setBusy(bool on)
{
    if (!on) {
        m_busyMovie->stop();
        m_busyLabel->hide();
        m_okButton->setText(tr("确定"));
        return;
    }
    m_okButton->setText(QString());
    // Two thirds of the button's height, divided first: a height of 50 gives 16 * 2 = 32. On a
    // button 160 wide the picture then stands 64 from its left edge and 9 from its top.
    const int side = (m_okButton->height() / 3) * 2;
    // The picture is a child of the dialog, so the button's corner has to be converted into the
    // dialog's coordinates.
    const QPoint at = m_okButton->mapTo(this, QPoint(0, 0));
    m_busyLabel->setGeometry(at.x() + (m_okButton->width() - side) / 2, at.y() + (m_okButton->height() - side) / 2,
                             side, side);
    m_busyLabel->raise();
    m_busyLabel->show();
    m_busyMovie->start();
}

// Refills the list from m_sensor. The connection is taken off meanwhile, because clear, addItems
// and setCurrentText change the current text, and each change would otherwise store a unit and
// send it to the sensor.
void sensorSetBox::rebuildUnitList()
{
    disconnect(m_unitList, SIGNAL(currentTextChanged(QString)), this, SLOT(unitSwitch(QString)));
    m_unitList->clear();
    // A sensor that tells no unit offers no blank choice (a reader reads
    // it as nothing).
    QStringList units;
    for (const std::string &unit : m_sensor.unitList)
        units << text(unit);
    // Added after the listed units, so the unit in use can be chosen even if the list lacks it.
    // Duplicates go but the first occurrence stays: ℃, ℉ with ℃ in use remains ℃, ℉.
    units << text(m_sensor.unit);
    units.removeAll(QString());
    units.removeDuplicates();
    m_unitList->addItems(units);
    for (int i = 0; i < m_unitList->count(); ++i)
        m_unitList->setItemData(i, Qt::AlignCenter, Qt::TextAlignmentRole);
    // Leaves the first entry selected when the sensor's unit is empty, as no item matches it.
    m_unitList->setCurrentText(text(m_sensor.unit));
    connect(m_unitList, SIGNAL(currentTextChanged(QString)), this, SLOT(unitSwitch(QString)), Qt::QueuedConnection);
}

// Stores the choice per deviceID and sensorID, then switches the running sensor by its virtual
// channel. The switch is sent whatever storing gave, so the sensor follows the choice even if it
// could not be remembered.
void sensorSetBox::unitSwitch(QString unit)
{
    // The sensor takes the unit now; remembered, it comes back at its next
    // connection.
    storeSetting(this, [this, &unit](QString *why) {
        return setUnit(int(m_sensor.deviceID), int(m_sensor.sensorID), unit, why);
    });
    m_facade->switchUnit(int(m_sensor.virtualChannel), unit);
}

// Offers 0 up to `places`; 2 gives the three entries 0, 1 and 2. With 0 or less the list is only
// disabled and keeps its entries, so it never becomes empty.
void sensorSetBox::rebuildDecimalsList(int places)
{
    if (places <= 0) {
        m_decimalsList->setEnabled(false);
        return;
    }
    m_decimalsList->clear();
    for (int i = 0; i <= places; ++i)
        m_decimalsList->addItem(decimalsText(i), i);
    m_decimalsList->setEnabled(true);
}

// Works by position, which equals the number of places. With entries 0 to 2, asking for 4 selects
// 2, and a negative number selects 0. The list must not be empty: std::clamp requires its upper
// bound not to lie below the lower one.
void sensorSetBox::selectDecimals(int places)
{
    // A choice beyond the list stands for its last item: a confirmation
    // never sends 0 for a value the list cannot show.
    m_decimalsList->setCurrentIndex(std::clamp(places, 0, m_decimalsList->count() - 1));
}

// Refills the ranges from m_sensor with rangeSelectChanged disconnected, so that filling the list
// does not count as the user's choice of a range.
void sensorSetBox::rebuildRangeList()
{
    disconnect(m_rangeList, SIGNAL(currentIndexChanged(int)), this, SLOT(rangeSelectChanged(int)));
    m_rangeList->clear();
    const QString unit = text(m_sensor.unit);
    for (const sensorParam &range : m_sensor.sensorParamList)
        m_rangeList->addItem(QStringLiteral("%1%3~%2%3")
                                 .arg(QString::number(range.lowReal, 'g', 6), QString::number(range.highReal, 'g', 6),
                                      unit));
    const int id = int(m_sensor.sensorID);
    // Sensors 82 and 92 show their last range, the others the one that paramIndex names. Without
    // ranges, count() - 1 is -1, which selects nothing.
    m_rangeList->setCurrentIndex(among(id, {82, 92}) ? m_rangeList->count() - 1 : m_sensor.paramIndex);
    // A choice needs at least two ranges and a sensor that is not on the fixed list; otherwise the
    // range in use is shown in grey and cannot be changed.
    const bool enabled = m_rangeList->count() >= 2 && !fixedRangeSensor(id);
    m_rangeList->setStyleSheet(enabled ? comboStyle(themeColorHex(12), themeColorHex(11), themeColorHex(17))
                                       : comboStyle(QStringLiteral("#e6e6e6"), QStringLiteral("#CCCCCC"),
                                                    QStringLiteral("#CCCCCC")));
    m_rangeList->setEnabled(enabled);
    connect(m_rangeList, SIGNAL(currentIndexChanged(int)), this, SLOT(rangeSelectChanged(int)), Qt::QueuedConnection);
}

// Fills both interval lists once per box; later calls return early and keep what the user picked.
// The language is therefore the one in force at the first call.
void sensorSetBox::fillIntervalLists()
{
    if (m_defaultInterval->count() > 0)
        return;
    const QMap<int, QString> &texts = intervalTexts(currentLanguage() == QLatin1String("uk"));
    for (QComboBox *list : {m_defaultInterval, m_timedInterval}) {
        list->clear();
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            list->addItem(it.value(), it.key());
        // A position, not a key. The map is sorted and keys 0 to 21 have no gap, so position 18
        // holds key 18, "20min"; from key 24 on, position and key differ.
        list->setCurrentIndex(18);
    }
}

void sensorSetBox::setSwitchIcon(QToolButton *button, bool on)
{
    button->setIcon(QIcon(on ? QStringLiteral(":/new/prefix1/switch_On") : QStringLiteral(":/new/prefix1/switch_Off")));
}

// Fills the dialog for one sensor. m_sensor has to be set before the rebuild functions, the
// calibration and the rules run, since they read the sensor from it and not from the parameter.
void sensorSetBox::setSensor(const RealSensorInfo &sensor, int decimals)
{
    setWindowTitle(tr("传感器设置(%1)").arg(text(sensor.name)));
    titleLabel()->setText(windowTitle());
    m_sensor = sensor;
    const bool hasRange = !m_sensor.sensorParamList.empty();
    // Without a range record a default one stands in, so the lines below can read `first` without
    // asking again; `divisor` keeps its multiple from being used in that case.
    const sensorParam first = hasRange ? m_sensor.sensorParamList.front() : sensorParam();
    rebuildDecimalsList(first.decimal);
    // The list is rebuilt one line earlier because the selection is limited to its entries. A
    // negative `decimals` falls back to the sensor's own places.
    selectDecimals(decimals >= 0 ? decimals : first.decimal);
    fillIntervalLists();
    rebuildUnitList();
    const int id = int(m_sensor.sensorID);
    const bool calibration = sensorSettingIdLists.onePointCalibration.contains(id);
    const bool twoPoint = sensorSettingIdLists.twoPointCalibration.contains(id);
    m_calibrationValue->setText(sensorDefaultValues.contains(id)
                                    ? typedNumberText(sensorDefaultValues.value(id))
                                    : QString());
    // Without a divisor the two points cannot be shown.
    const bool divisor = hasRange && first.multiple != 0;
    // The record holds the points as scaled numbers: lowValue 400 with multiple 100 shows 4. The
    // cast keeps fractions, so 405 shows 4.05 and not 4.
    m_lowValue->setText(divisor ? typedNumberText(double(first.lowValue) / first.multiple) : QString());
    m_highValue->setText(divisor ? typedNumberText(double(first.highValue) / first.multiple) : QString());
    rebuildRangeList();
    // Inverted: sensitive collection is on when the data are not smoothed.
    setSwitchIcon(m_accurateButton, !m_sensor.dataSmooth);
    setSwitchIcon(m_exclusiveButton, m_sensor.channelState == 1);
    qCDebug(lcAcquisition).noquote() << "\033[32mSensorID:" << id << "\033[0m";
    setUpCalibration();
    applySensorRules();
    // Rows are only enabled or disabled, never removed, so row numbers keep matching page numbers
    // for every sensor.
    m_pageModel->item(CalibrationPage)->setEnabled(calibration);
    m_pageModel->item(TwoPointPage)->setEnabled(twoPoint);
    // Offline experiments are offered on logger models 17, 18 and 19, and not for attachments.
    m_pageModel->item(OfflinePage)->setEnabled(among(int(m_sensor.deviceID), {17, 18, 19}) && !isAttachment());
}

// Puts the sensor's row of sensorRules into effect: whether the collect page opens, which sub-page
// and buttons it shows, and which requests are sent on opening. Buttons 2 and 3 are only ever
// shown here, relying on their being hidden when built.
void sensorSetBox::applySensorRules()
{
    const SensorRule *rule = ruleFor(int(m_sensor.sensorID));
    const int model = int(m_sensor.deviceID);
    bool collect = false;
    if (rule) {
        // Sensor 8 on model 17 gets the collect page and on model 5 does not; sensor 23 is the
        // reverse kind and gets it on model 17 but not on model 3.
        switch (rule->collect) {
        case Collect::Always: collect = true; break;
        case Collect::OnModels: collect = among(model, rule->models); break;
        case Collect::NotOnModels: collect = !among(model, rule->models); break;
        }
        m_collectStack->setCurrentIndex(rule->subPage);
        switch (rule->main) {
        case MainSwitch::Default: break;
        case MainSwitch::Hidden: m_switchMain->hide(); break;
        case MainSwitch::SwitchToName: m_switchMain->setText(tr("切换至") + text(m_sensor.name)); break;
        case MainSwitch::Range: m_switchMain->setText(tr("量程切换")); break;
        }
        if (rule->second) {
            m_switch2->setText(tr(rule->second));
            m_switch2->show();
        }
        if (rule->third) {
            m_switch3->setText(tr(rule->third));
            m_switch3->show();
        }
    }
    m_pageModel->item(CollectPage)->setEnabled(collect);
    if (isAttachment())
        m_pages->setCurrentIndex(firstPage());
    if (m_sensor.sensorID == 306)
        qCDebug(lcAcquisition) << "风扇:" << m_pages->count();
    if (m_sensor.sensorID == 307)
        qCDebug(lcAcquisition) << "电磁炮:" << m_pages->count();

    // Copied, as the chains run later and updateDataLoggerSensorInfo may have replaced m_sensor by
    // then; every request of a chain goes to the same logger.
    const std::string mac = m_sensor.deviceMac;
    // Last step of each opening chain. It runs even if the dialog is closed midway, because
    // waiting steps keep the box alive; otherwise the collection would stay stopped.
    const auto restart = Step{500, [this] { restartCollect(); }};
    switch (rule ? rule->opening : Opening::None) {
    case Opening::None: break;
    case Opening::Titration: {
        const int channel = m_sensor.channel;
        const auto power = [this, mac](int ch, int state) {
            titrationChannelPowerSwitchStatus status;
            status.deviceMac = mac;
            status.channel = ch;
            status.state = state;
            m_facade->titrationChannelPowerSwitch(status);
        };
        // Delays count from the previous step: stop at 0, the sensor's channel at 500 ms, channel
        // 3 at 1000, the ion list at 1500, restart at 2000. The stop runs at once, still inside
        // setSensor and before the dialog is shown.
        runChain(nullptr, {{0, [this] { stopCollect(); }},
                           {500, [power, channel] { power(channel, 3); }},
                           {500, [power] { power(3, 1); }},
                           {500, [this, mac] { m_facade->getIonsCalibrateList(mac); }},
                           restart});
        break;
    }
    case Opening::Ions:
        runChain(nullptr,
                 {{0, [this] { stopCollect(); }}, {500, [this, mac] { m_facade->getIonsCalibrateList(mac); }}, restart});
        break;
    case Opening::Attachments:
        // Stop at 0, configuration at 500 ms, operating status at 700, restart at 1200.
        runChain(nullptr, {{0, [this] { stopCollect(); }},
                           {500, [this, mac] { m_facade->getAttachmentConfigure(mac); }},
                           {200, [this, mac] { m_facade->getAttachmentOperatingStatus(mac); }},
                           restart});
        break;
    }
}

// Finds the dialog's sensor by variable name in the new report and takes over its record. Range
// and decimals lists are refilled from it, which sets the decimals back to the sensor's own; the
// typed fields and the unit list stay as they are.
void sensorSetBox::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    const auto found = std::find_if(rsInfoMap.cbegin(), rsInfoMap.cend(),
                                    [this](const auto &entry) { return entry.second.varName == m_sensor.varName; });
    if (found == rsInfoMap.cend()) {
        // The sensor is no longer reported, so the dialog closes. A box that is already closed but
        // still waiting for steps also gets reports and must not be closed a second time.
        if (isVisible())
            onButtonCloseClicked();
        return;
    }
    const RealSensorInfo sensor = found->second;
    m_sensor = sensor;
    // m_calibration keeps a record of its own; without this it would go on working with the range
    // and channel of the earlier report.
    m_calibration->setSensor(m_sensor);
    rebuildRangeList();
    const int places = m_sensor.sensorParamList.empty() ? 0 : m_sensor.sensorParamList.front().decimal;
    rebuildDecimalsList(places);
    selectDecimals(places);
}

bool sensorSetBox::ownLogger(const dInfo &info) const
{
    return info.deviceMac == m_sensor.deviceMac;
}

// Follows the attachment's running state, reading only the first entry of the list and only if it
// belongs to this sensor's logger. Trailer and fan settings can be changed only while the status
// is 0.
void sensorSetBox::updateDataLoggerStatus(dInfo dataLoggerInfo)
{
    qCDebug(lcAcquisition) << "updateDataLoggerStatus";
    if (dataLoggerInfo.attachmentParameterList.empty())
        return;
    const attachmentParameter &first = dataLoggerInfo.attachmentParameterList.front();
    qCDebug(lcAcquisition) << "updateDataLoggerStatus attachmentParameterList" << first.OperatingStatus;
    if (first.deviceMac != m_sensor.deviceMac)
        return;
    const int id = int(m_sensor.sensorID);
    if (among(id, {261, 262, 263})) {
        showRunningState(m_trailerStartStop, first.OperatingStatus);
        setTrailerEnable(first.OperatingStatus == 0);
    } else if (id == 306) {
        showRunningState(m_fanStartStop, first.OperatingStatus);
        setFanGearEnable(first.OperatingStatus == 0);
    }
}

void sensorSetBox::onButtonCloseClicked()
{
    BaseWindow::onButtonCloseClicked();
}

// Shows a notice centred on the dialog for `ms` milliseconds: with a dialog 890 wide and a text
// 290 wide, the position asked for starts 300 from the left edge.
void sensorSetBox::showToolTip(QString text, int ms)
{
    QFont font;
    font.setPointSize(18);
    const QRect box = QFontMetrics(font).boundingRect(text);
    // The tool tip font holds for the whole application, so it is put back after this notice.
    const QFont previous = QToolTip::font();
    QToolTip::setFont(font);
    QToolTip::showText(mapToGlobal(QPoint((width() - box.width()) / 2, (height() - box.height()) / 2)), text, this,
                       QRect(), ms);
    QToolTip::setFont(previous);
}

void sensorSetBox::showToolTip(QString text)
{
    showToolTip(text, 1500);
}

void sensorSetBox::entered(QModelIndex)
{
}

// Runs `call` after `ms` and counts it as pending until it has returned. Use it for every delayed
// step that touches the box: a delay started in another way is not counted, and the box could be
// deleted before it fires.
void sensorSetBox::later(int ms, std::function<void()> call)
{
    ++m_pendingSteps;
    delayCall(this, ms, [this, call = std::move(call)] {
        // The call comes before the count goes down. A chain step starts its successor inside it,
        // so the count goes 1, 2, 1 and never reaches 0 between two steps, which would release the
        // box in mid-chain.
        call();
        --m_pendingSteps;
        releaseWhenIdle();
    });
}

// Runs the steps one after another, each `ms` after the one before it. It takes the first step off
// its own copy of the list and calls itself with the rest. A button that is given stays disabled
// until the list is empty, so a second click can't start a chain over the first; null means that
// no button is involved.
void sensorSetBox::runChain(QWidget *button, QList<Step> steps)
{
    if (steps.isEmpty()) {
        if (button)
            button->setEnabled(true);
        return;
    }
    if (button)
        button->setEnabled(false);
    const Step step = steps.takeFirst();
    const auto run = [this, button, step, steps] {
        step.call();
        runChain(button, steps);
    };
    // A step without delay runs within this call, so its effect is there before runChain returns
    // to the caller.
    if (step.ms == 0)
        run();
    else
        later(step.ms, run);
}

// Called when the modal loop ends and after each delayed step; whichever comes last deletes the
// box. deleteLater waits for the event loop, so the function that led here can still finish on a
// living object.
void sensorSetBox::releaseWhenIdle()
{
    if (m_loopEnded && m_pendingSteps == 0)
        deleteLater();
}

void sensorSetBox::stopCollect()
{
    m_facade->stopCollect(std::string());
}

void sensorSetBox::restartCollect()
{
    m_facade->startContinuouslyCollect({});
}

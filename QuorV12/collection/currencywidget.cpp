/*
 * Builds the collection page, a bar of view buttons and tools above a stack of four views that are
 * built when first needed, and answers its clicks. The last sorted sensor map is kept here, so
 * that a view built late starts from the same sensors as the others. Signals from the logger link
 * drive the connection icon, with its blinking count, and a warning that is held to a minimum gap.
 * A save takes a document from the plot and line views on the window's thread, then hands it to a
 * writer on another thread.
 */
#include "currencywidget.h"

#include "collection/document/experimentdocumentfile.h"
#include "collection/widgets/collectionlog.h"
#include "datawidget.h"
#include "labelex.h"
#include "linechart/view/linetypewidget.h"
#include "mixedwidget.h"
#include "plotwidget.h"

#include "dialogs/animationbutton.h"
#include "dialogs/backgroundwork.h"
#include "dialogs/deferredstack.h"
#include "dialogs/mymessagebox.h"
#include "dialogs/savedatainfomessagebox.h"
#include "dialogs/unsavedrun.h"

#include "shell/base/delaycall.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"
#include "shell/base/storagefolders.h"
#include "shell/base/themecolors.h"

#include "ProgramRunner.h"
#include "Telvane.h"
#include "WholeFile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimerEvent>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <type_traits>

namespace {

constexpr char kCameraProgramName[] = "QuorV12CameraApp";
constexpr qint64 kLumoraWarningGapMs = 2000;

} // namespace

// The clock, the document writer and the camera path get working defaults here, and each can be
// replaced through its setter. UnsavedRun is given saveRun as its way to save; the bool tells it
// whether the run was saved.
currencyWidget::currencyWidget(QWidget *parent)
    : QWidget(parent), topBar(new QWidget), viewStack(new DeferredStack), dataButton(new animationButton),
      chartButton(new animationButton), lineButton(new animationButton), mixButton(new animationButton),
      cameraButton(new QToolButton), saveButton(new QToolButton), connectLabel(new LabelEx),
      screenCaptureButton(new QToolButton), now([] { return QDateTime::currentDateTime(); }),
      documentWriter(&::writeExperimentDocument),
      cameraProgram(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kCameraProgramName)),
      runRecord(new UnsavedRun(this, [this] { return saveRun(); }))
{
    qCDebug(lcCollection) << "currencyWidget1";
    // The gap between warnings counts from construction, so none is shown in the page's first two
    // seconds.
    lastLumoraWarning = now();

    QPalette barPalette = topBar->palette();
    barPalette.setColor(QPalette::Window, themeColor(0));
    topBar->setPalette(barPalette);
    topBar->setAutoFillBackground(true);
    topBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    for (animationButton *button : {dataButton, chartButton, lineButton, mixButton})
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    // This property holds the blink's current value, which timerEvent reads back at each tick; the
    // effect only shows it.
    connectLabel->setProperty("Opacity", 1.0);
    connectLabel->opacity()->setOpacity(1);
    connectLabel->setText(QString());
    connectLabel->setIcon(QStringLiteral(":/new/prefix1/disConnect1"));
    connectLabel->setAccessibleName(tr("未连接设备"));
    qCDebug(lcCollection) << "currencyWidget2";

    auto *bar = new QHBoxLayout(topBar);
    bar->setSpacing(0);
    bar->setContentsMargins(20, 5, 10, 0);
    bar->addWidget(dataButton, 160);
    bar->addStretch(11);
    bar->addWidget(chartButton, 160);
    bar->addStretch(11);
    bar->addWidget(lineButton, 160);
    bar->addStretch(11);
    bar->addStretch(160);
    bar->addStretch(500);
    bar->addWidget(cameraButton, 50);
    bar->addStretch(50);
    bar->addWidget(saveButton, 50);
    bar->addStretch(50);
    bar->addWidget(connectLabel, 50);
    bar->addStretch(50);
    bar->addWidget(screenCaptureButton, 50);
    qCDebug(lcCollection) << "currencyWidget3";

    // Connected before the pages are added, so that a view built later in this constructor also
    // reaches viewBuilt and gets its sensors.
    connect(viewStack, &DeferredStack::pageBuilt, this, &currencyWidget::viewBuilt);
    // The order fixes the indexes: 0 data, 1 plot, 2 line, 3 mixed. The casts in dataView() and
    // its siblings, the switch in viewBuilt and the array in viewButton all rely on it, so a page
    // moved here must be moved there too.
    viewStack->addDeferredPage([] { return new dataWidget; });
    viewStack->addDeferredPage([] { return new plotWidget; });
    viewStack->addDeferredPage([] { return new lineTypeWidget; });
    viewStack->addDeferredPage([] { return new mixedWidget; });
    qCDebug(lcCollection) << "currencyWidget4";

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The heights are shared 1 to 21: of 880 pixels the bar gets 40 and the stack 840, unless the
    // bar's minimum height, set further down, asks for more.
    layout->addWidget(topBar, 1);
    layout->addWidget(viewStack, 21);

    // Queued, so each slot runs from the event loop after the button has finished handling its
    // click. That matters for slots that open a modal dialog, as switchView and saveRun do.
    connect(dataButton, SIGNAL(clicked()), this, SLOT(dataClicked()), Qt::QueuedConnection);
    connect(chartButton, SIGNAL(clicked()), this, SLOT(chartClicked()), Qt::QueuedConnection);
    connect(lineButton, SIGNAL(clicked()), this, SLOT(lineClicked()), Qt::QueuedConnection);
    connect(cameraButton, SIGNAL(clicked()), this, SLOT(cameraButtonClicked()), Qt::QueuedConnection);
    connect(screenCaptureButton, SIGNAL(clicked()), this, SLOT(screenCaptureClicked()), Qt::QueuedConnection);
    connect(saveButton, SIGNAL(clicked()), this, SLOT(saveData()), Qt::QueuedConnection);
    Telvane *link = Telvane::getDataLoggerCommunication();
    // Queued delivery runs the slot on this widget's thread, whichever thread the link emits from.
    // The argument is copied into the event, so its type must be known to Qt's meta-type system.
    connect(link, SIGNAL(updateDataLoggerStatus_SIGNAL(dInfo)), this, SLOT(updateDataLoggerStatus(dInfo)),
            Qt::QueuedConnection);
    connect(link, SIGNAL(updateDataLoggerlumoraDisplayConnect_SIGNAL(dInfo)), this,
            SLOT(updateDataLoggerlumoraDisplayConnect(dInfo)), Qt::QueuedConnection);

    mixButton->hide();
    QSizePolicy savePolicy = saveButton->sizePolicy();
    // Keeps the save button's place in the bar while it is hidden, so its neighbours do not shift.
    savePolicy.setRetainSizeWhenHidden(true);
    saveButton->setSizePolicy(savePolicy);

    // Opens on the plot view when the data view is to stay out of sight. The index is set directly
    // first, because chartClicked goes through switchView, which changes nothing during a
    // collection; chartClicked then adds the buttons' animation.
    if (isBidEdition() && isDataWidgetHidden()) {
        viewStack->setCurrentIndex(1);
        dataButton->hide();
        chartClicked();
    }

    QPalette pagePalette = palette();
    pagePalette.setColor(QPalette::Window, themeColor(1));
    setPalette(pagePalette);
    setAutoFillBackground(true);
    QPalette stackPalette = viewStack->palette();
    stackPalette.setColor(QPalette::Window, themeColor(10));
    viewStack->setPalette(stackPalette);
    viewStack->setAutoFillBackground(true);
    for (animationButton *button : {dataButton, chartButton, lineButton, mixButton}) {
        button->setBackgroundColor(themeColor(12));
        button->setTextColor(themeColor(11));
    }
    const bool edition = isBidEdition();
    cameraButton->setIcon(QIcon(edition ? QStringLiteral("video.png") : QStringLiteral(":/new/prefix1/video")));
    saveButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/dataSave")));
    screenCaptureButton->setIcon(
        QIcon(edition ? QStringLiteral("screenCapture.png") : QStringLiteral(":/new/prefix1/screenCapture")));
    for (QToolButton *button : {cameraButton, saveButton, screenCaptureButton})
        button->setStyleSheet(QStringLiteral("QToolButton{background:transparent;border:none;}"));
    cameraButton->setAccessibleName(tr("打开相机"));
    saveButton->setAccessibleName(tr("保存数据"));
    screenCaptureButton->setAccessibleName(tr("保存截图"));
    updateCameraHint();

    dataButton->setText(tr("数据"));
    chartButton->setText(tr("图表"));
    lineButton->setText(tr("线型"));
    mixButton->setText(tr("混合"));
    QFont buttonFont(uiFontFamily);
    buttonFont.setPointSizeF(uiPointSize(18));
    for (animationButton *button : {dataButton, chartButton, lineButton, mixButton})
        button->setFont(buttonFont);
    // Measured with the button's widget font, not the text font just set.
    topBar->setMinimumHeight(2 * QFontMetrics(dataButton->QWidget::font()).boundingRect(dataButton->text()).height());
    // The first resize fills the data button's band.
    dataButton->setBackgroundHeight(-1);
    qCDebug(lcCollection) << "currencyWidget5";
}

// The cast is unchecked and rests on the order in which the constructor added the pages. Asking
// for a view that does not exist yet builds it, which saveRun uses on purpose and pageResized
// avoids.
dataWidget *currencyWidget::dataView() const
{
    return static_cast<dataWidget *>(viewStack->page(0));
}

plotWidget *currencyWidget::plotView() const
{
    return static_cast<plotWidget *>(viewStack->page(1));
}

lineTypeWidget *currencyWidget::lineView() const
{
    return static_cast<lineTypeWidget *>(viewStack->page(2));
}

mixedWidget *currencyWidget::mixView() const
{
    return static_cast<mixedWidget *>(viewStack->page(3));
}

void currencyWidget::viewBuilt(int index, QWidget *view)
{
    // The views that list sensors follow the device lists from here on,
    // starting from their last sorted map.
    const auto follow = [this](auto *shown) {
        using View = std::remove_pointer_t<decltype(shown)>;
        // The slot is named through the view's own type, deduced from the pointer passed in, so
        // one lambda serves three unrelated classes.
        connect(this, &currencyWidget::sensorsSorted, shown, &View::sensorSortMap);
        // A view built after the last map arrived has missed the signal, so it is given the kept
        // copy. An empty map is not passed on.
        if (!sortedSensors.isEmpty())
            shown->sensorSortMap(sortedSensors);
    };
    switch (index) {
    case 0:
        follow(static_cast<dataWidget *>(view));
        break;
    case 1:
        follow(static_cast<plotWidget *>(view));
        break;
    case 2:
        follow(static_cast<lineTypeWidget *>(view));
        break;
    default:
        break; // the mixed view hears of the sensors from the logger link
    }
}

// Stored before it is emitted: the signal reaches only the views built so far, and viewBuilt hands
// the stored map to the rest.
void currencyWidget::sensorSortMap(QMap<int, QMap<int, sensorView>> sortSensorMap)
{
    sortedSensors = sortSensorMap;
    emit sensorsSorted(sortedSensors);
}

void currencyWidget::pageResized()
{
    // Without this test mixView() would build the mixed view just to tell it of a resize.
    if (viewStack->isBuilt(3))
        mixView()->pageResized();
}

animationButton *currencyWidget::viewButton(int index) const
{
    // The array's element type adds a const that the members' own type does not have; the cast
    // below only takes it off again. An index outside 0 to 3 gives nullptr, which switchView never
    // meets.
    const animationButton *const buttons[] = {dataButton, chartButton, lineButton, mixButton};
    return index >= 0 && index < 4 ? const_cast<animationButton *>(buttons[index]) : nullptr;
}

void currencyWidget::setClock(std::function<QDateTime()> clock)
{
    now = std::move(clock);
    // Restarts the gap on the new clock, since a time taken from the old one could silence the
    // warning or let it through too early. The clock is called here, so it must not be empty.
    lastLumoraWarning = now();
}

void currencyWidget::setCameraProgram(const QString &path)
{
    cameraProgram = path;
    updateCameraHint();
}

void currencyWidget::updateCameraHint()
{
    // An empty tooltip means the program can be run. The hint is set at construction and when the
    // path changes, while cameraButtonClicked looks at the file again at each click.
    cameraButton->setToolTip(QFileInfo(cameraProgram).isExecutable() ? QString() : tr("相机程序未安装"));
}

// Brings up one view, or refuses during a collection: the user is told in a modal box, buttons and
// stack stay as they were, and false comes back so that a caller can drop what it meant to do
// next.
bool currencyWidget::switchView(int index)
{
    if (globalControl::instance()->isCollecting()) {
        QMessageBox box(QMessageBox::Information, tr("提示"), tr("数据采集中，请停止采集！"), QMessageBox::NoButton);
        box.setObjectName(QStringLiteral("collectingInformation"));
        box.setDefaultButton(box.addButton(tr("确定"), QMessageBox::AcceptRole));
        box.exec();
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (i == index)
            viewButton(i)->animateOut();
        else
            viewButton(i)->animateIn();
    }
    viewStack->setCurrentIndex(index);
    return true;
}

void currencyWidget::dataClicked()
{
    // A refused switch must stop here, or the commands below would end the collection that is
    // running.
    if (!switchView(0))
        return;
    // The digital display shows the loggers' 200 ms stream.
    Telvane *link = Telvane::getDataLoggerCommunication();
    // The commands are spaced out: stop at once, the interval after 500 ms, the start about 1000
    // ms after the click. Nesting the second delay in the first keeps the start behind the
    // interval.
    link->stopCollect(std::string());
    delayCall(this, 500, [this, link] {
        link->setFrequency(std::string(), 200.0);
        delayCall(this, 500, [link] { link->startContinuouslyCollect({}); });
    });
}

void currencyWidget::chartClicked()
{
    switchView(1);
}

void currencyWidget::lineClicked()
{
    switchView(2);
}

void currencyWidget::mixClicked()
{
    switchView(3);
}

void currencyWidget::resizeEvent(QResizeEvent *event)
{
    // fitBarItems changes size limits, which sets off another layout, so it is put off until this
    // event is done. Several quick resizes leave several calls, but each reads the size the bar
    // has by then.
    delayCall(this, 10, [this] { fitBarItems(); });
    QWidget::resizeEvent(event);
}

void currencyWidget::fitBarItems()
{
    // Icons take six tenths of the bar's height and view buttons at least 1/8.5 of its width, both
    // rounded down: a bar of 1280 by 50 gives icons of 30 and buttons of 150 pixels.
    const int side = int(topBar->height() / 10.0 * 6.0);
    connectLabel->setMinimumSize(side, side);
    connectLabel->setMaximumSize(side, side);
    for (QToolButton *button : {cameraButton, saveButton, screenCaptureButton})
        button->setIconSize(QSize(side, side));
    const int width = int(topBar->width() / 8.5);
    for (animationButton *button : {dataButton, chartButton, lineButton, mixButton})
        button->setMinimumWidth(width);
}

void currencyWidget::cameraButtonClicked()
{
    qCDebug(lcCollection) << "openZephyraUpdate";
    if (!QFileInfo(cameraProgram).isExecutable()) {
        QToolTip::showText(cameraButton->mapToGlobal(cameraButton->rect().center()), tr("相机程序未安装"), cameraButton);
        return;
    }
    const QStringList arguments{
        QStringLiteral("VideoPath=") + storedVideosFolder(),
        QStringLiteral("ImagePath=") + storedPicturesFolder(),
        QStringLiteral("windowsTitle=") + programTitle(),
        QStringLiteral("language=") + savedLanguage(),
    };
    qCDebug(lcCollection) << "arguments:" << arguments;
    // The camera program keeps a single copy of itself running.
    ProgramRunner::instance()->start(cameraProgram, arguments);
}

void currencyWidget::screenCaptureClicked()
{
    // Without an active window (a click from a script), this page's own.
    QWidget *shown = QApplication::activeWindow() ? QApplication::activeWindow() : window();
    // grab() renders the widget itself rather than copying the screen, so other windows lying over
    // it are not in the picture.
    const QPixmap picture = shown->grab(shown->rect());
    const QString folder = storedPicturesFolder();
    QDir().mkpath(folder);
    // Milliseconds keep two pictures of the same second apart, and hyphens stand in for colons,
    // which some file systems refuse in names.
    const QString file =
        folder + QLatin1Char('/') + now().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss-zzz")) + QStringLiteral(".png");
    // The tooltip font is shared by the whole program and the link's warning sets another size, so
    // it is set again just before this message.
    QToolTip::setFont(QFont(uiFontFamily, 20));
    const QPoint centre = shown->mapToGlobal(QPoint(shown->width() / 2, shown->height() / 2));
    if (!picture.isNull() && replacePictureFile(file, picture.toImage(), "PNG")) {
        emit screenCaptureFinish();
        QToolTip::showText(centre, tr("截图保存成功"), this);
    } else {
        qCDebug(lcCollection) << "screen Capture failed";
        QToolTip::showText(centre, tr("截图保存失败"), this);
    }
}

void currencyWidget::updateDataLoggerStatus(dInfo)
{
    // The count is read from the link, not from the signal's argument, so a queued signal that
    // arrives late still shows the present state.
    const qsizetype connected = Telvane::getDataLoggerCommunication()->getCurrentConnectDevice().size();
    // The old timer goes first, so that repeated signals never leave two running; -1 means there
    // is none. The icon is then made opaque, as it must not stay half faded when no device is
    // left.
    if (blinkTimerId != -1) {
        killTimer(blinkTimerId);
        blinkTimerId = -1;
    }
    connectLabel->opacity()->setOpacity(1);
    if (connected <= 0) {
        connectLabel->setIcon(QStringLiteral(":/new/prefix1/disConnect1"));
        connectLabel->setText(QString());
        connectLabel->setAccessibleName(tr("未连接设备"));
        return;
    }
    connectLabel->setIcon(QStringLiteral(":/new/prefix1/connect1"));
    connectLabel->setText(QLocale::system().toString(qlonglong(connected)));
    // What the number on the icon counts, for a screen reader.
    connectLabel->setAccessibleName(tr("已连接设备：%1").arg(connectLabel->text()));
    blinkTimerId = startTimer(200, Qt::CoarseTimer);
}

void currencyWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == blinkTimerId) {
        // Fades by 0.1 a tick and then jumps back: 1 becomes 0.9, and a value at or below 0 has 1
        // added before the step, so 0 becomes 0.9 as well. At 200 ms a tick one fade takes about
        // two seconds.
        double x = connectLabel->property("Opacity").toDouble();
        if (x >= 1)
            x = 1;
        else if (x <= 0)
            x += 1;
        x -= 0.1;
        connectLabel->setProperty("Opacity", x);
        connectLabel->opacity()->setOpacity(x);
    }
    QWidget::timerEvent(event);
}

void currencyWidget::updateDataLoggerlumoraDisplayConnect(dInfo)
{
    const QDateTime current = now();
    // Exactly 2000 ms is still too soon. Signals dropped here do not move the stored time, so a
    // steady stream shows the warning again just after each gap instead of being silenced for
    // good.
    if (lastLumoraWarning.msecsTo(current) <= kLumoraWarningGapMs)
        return;
    lastLumoraWarning = current;
    QFont font = QApplication::font();
    font.setPointSize(24);
    QToolTip::setFont(font);
    QToolTip::showText(mapToGlobal(QPoint(width() / 2, height() / 2)), tr("采集频率超过100Hz会导致鲁莫拉数显断连"),
                       nullptr, QRect(), 2000);
}

// Gathers the document from the dialog's answers, the link and two views. It reads widgets and may
// build them, so it belongs on the window's thread. The answers come as name, author, description;
// value() gives an empty string for one that is absent.
ExperimentDocument currencyWidget::experimentDocument(const QDateTime &time, const QStringList &answers) const
{
    const QByteArray idSource = time.toString(QStringLiteral("yyMMddHHmmss")).toUtf8();
    const QString createTime = time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    qCDebug(lcCollection) << "t1:" << createTime;
    qCDebug(lcCollection) << "t2:" << QString::fromUtf8(idSource);
    // The facade's maps are copied before they are walked.
    Telvane *link = Telvane::getDataLoggerCommunication();
    const std::map<int, RealSensorInfo> sensors = link->getCurrentAllSensorInfo();
    const std::map<std::string, variableNameInfo> variables = link->getCurrentAllvarNameInfo();
    ExperimentDocument document;
    // The id is the MD5 of the time as 32 hex digits and depends on nothing else, with a
    // resolution of one second.
    document.id = QString::fromLatin1(QCryptographicHash::hash(idSource, QCryptographicHash::Md5).toHex());
    document.name = answers.value(0);
    document.description = answers.value(2);
    document.system = osProductName();
    document.author = answers.value(1);
    document.createTime = createTime;
    document.experimentGuide = documentGuideAddress();
    document.thumbnail = documentGuideAddress();
    document.sensors = documentSensors(sensors);
    document.variables = documentVariables(variables);
    document.table = plotView()->documentTable();
    document.chart = lineView()->documentChart();
    return document;
}

// The writer is called off the window's thread, so it must not touch widgets. It reports failure
// by an empty path and puts the reason in the error string.
void currencyWidget::setDocumentWriter(DocumentWriter writer)
{
    documentWriter = std::move(writer);
}

QString currencyWidget::writeExperimentDocument(const QString &fileName, const ExperimentDocument &document)
{
    struct Written
    {
        QString path;
        QString error;
    };
    // The worker gets its own copies of the writer, folder, name and document and uses nothing of
    // the page, which may change while the write goes on. The path comes back to the caller, empty
    // on failure.
    const Written written = waitOffThread<Written>(
        [write = documentWriter, folder = storedDataFolder(), fileName, document] {
            Written w;
            w.path = write(folder, fileName, document, &w.error);
            return w;
        });
    if (written.path.isEmpty())
        MyMessageBox::exec(this, tr("提示"), tr("实验数据保存失败：%1").arg(written.error));
    else
        runRecord->saved(); // before what waited for the write (a Start) comes
    return written.path;
}

void currencyWidget::saveData()
{
    // Another save is being written: this one comes once it is done.
    if (isWaitingOffThread()) {
        // The repeated call tests again, so if another wait has begun by then it is put off once
        // more.
        afterWaitingOffThread(this, [this] { saveData(); });
        return;
    }
    saveRun();
}

// Runs the save dialog and returns true if it closed with answers. During another write it gives
// false at once, where saveData waits, because its caller needs a result now.
bool currencyWidget::saveRun()
{
    if (isWaitingOffThread())
        return false;
    // Taken from the page at the click and written off the window's thread
    // while the dialog is open: a document that could not be written is
    // told, and the dialog stays with its texts for another try.
    return !saveDataInfoMessageBox::create(nullptr, [this](const QStringList &answers, std::function<void(bool)> done) {
        // A view never shown is built first, in a turn of its own: the turn
        // that takes the document stays short.
        plotView();
        lineView();
        // Runs after the callback has returned, so `answers` and `done` are captured by copy. With
        // the page as context, the call is dropped if the page is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this, answers, done] {
                // One reading of the clock serves both the file name and the document, so the two
                // agree. `done` gets true only for a path that is not empty.
                const QDateTime time = now();
                done(!writeExperimentDocument(
                          QStringLiteral("orvExp") + time.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss.zzz")),
                          experimentDocument(time, answers))
                          .isEmpty());
            },
            Qt::QueuedConnection);
    }).isEmpty();
}

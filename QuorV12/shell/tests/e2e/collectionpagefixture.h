// The fixtures of the collection page's walks: the real main window on a
// virtual X screen, with the real logger link and loggersim on a
// pseudo-terminal named in SerialPort.ini of a temporary program folder
// (CollectionPageEndToEnd), and the same window started as the program
// starts in the system's language (StartedMainWindow, EnglishMainWindow).
#pragma once

#include "collection/currencywidget.h"

#include "browse/databrowsewidget.h"
#include "browse/playback/playbackunitwidget.h"
#include "browse/playback/playbackwidget.h"
#include "browse/sorvview.h"
#include "charts/customplotex.h"
#include "charts/fds_listheader.h"
#include "charts/highspeedcollectionchannelselect.h"
#include "collection/document/experimentdocumentfile.h"
#include "collection/datawidget.h"
#include "collection/mixedwidget.h"
#include "collection/plotwidget.h"
#include "collection/qwebview.h"
#include "collection/widgets/plottablewidget.h"
#include "collection/widgets/toolbarwidget.h"
#include "devices/connectinfowidget.h"
#include "devices/devicelistwidget.h"
#include "acquisition/sensorsetbox.h"
#include "acquisition/variableeditwidget.h"
#include "devices/sensorpanellist.h"
#include "devices/usbdevicelistview.h"
#include "devices/sensorpanelview.h"
#include "dialogs/animationbutton.h"
#include "dialogs/colorselectbox.h"
#include "dialogs/deferredstack.h"
#include "dialogs/ptforpx.h"
#include "dialogs/screenfit.h"
#include "dialogs/tablewidgetex/tablemodel.h"
#include "dialogs/treewidgetex/treeroles.h"
#include "dialogs/unsavedrun.h"
#include "collection/widgets/palybacktoolbarwidget.h"
#include "linechart/graphview/chartwidget.h"
#include "linechart/graphview/sharedkeygraph.h"
#include "linechart/linetypechartwidget.h"
#include "linechart/lt_chartsetwidget.h"
#include "linechart/lt_curvesetwidget.h"
#include "linechart/lt_legendwidget.h"
#include "linechart/sampledcurve.h"
#include "linechart/view/linetypeunitwidget.h"
#include "linechart/view/linetypewidget.h"
#include "settings/filebroswerwidget.h"
#include "settings/fontsetwidget.h"
#include "settings/sensorinfolistwidget.h"
#include "settings/sensorinfowidget.h"
#include "settings/localsetwidget.h"
#include "settings/sensorupdatewidget.h"
#include "settings/setwidget.h"
#include "settings/fileviews/filesystemmodel.h"
#include "shell/base/frequencytable.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"
#include "shell/base/startupconfig.h"
#include "shell/base/uifontfamily.h"
#include "shell/base/sortedsensormap.h"
#include "shell/base/storagefolders.h"
#include "shell/base/themecolors.h"
#include "shell/mainwindow.h"
#include "shell/telvaneloggerlink.h"

#include "LoggersimOnSerial.h"
#include "shell/tests/support/mainwindowonloggersim.h"
#include "SimulatorOptions.h"
#include "testing/dialogdriver.h"
#include "testing/layoutchecks.h"
#include "testing/qrcodereading.h"
#include "testing/layoutvariant.h"
#include "testing/screenshotchecks.h"

#include "shell/loggerlink.h"
#include "web/qloginwebengineview.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <functional>
#include <set>
#include <span>

#include <unistd.h>

inline const std::vector<uint32_t> kSensors = {30, 7};
// The Lines page's eight curves: four sensors on each of two loggers.
inline constexpr int kLinesCurves = 8;

class CollectionPageEndToEnd : public MainWindowOnLoggersim
{
protected:
    double lastValueOf(const QString &name) const
    {
        return lastValues.value(name, qQNaN());
    }
    void keepShot(const QString &name)
    {
        DialogDriver::deliverPosted();
        const QImage shot = grabbedOnceDrawn(window.get(), 20);
        EXPECT_GT(distinctColours(shot, shot.rect()), 20) << name.toStdString() << " looks blank";
        const QString folder = qEnvironmentVariable("COLLECTION_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            shot.save(folder + QStringLiteral("/collection_%1.png").arg(name));
        }
    }
    QVariant pageValue(const QString &script) { return scriptValue(page->mixView()->webView(), script); }
    QStringList pageCalls() { return pageValue("calls.map(function (c) { return c.name; })").toStringList(); }
    // A run of `limit` points every `interval` on a collection bar.
    static void chooseRun(toolBarWidget *bar, const QString &limit, const QString &interval)
    {
        bar->findChildren<QRadioButton *>().at(1)->setChecked(true);
        DialogDriver::deliverPosted();
        QComboBox *limits = bar->findChildren<QComboBox *>().at(1);
        QComboBox *intervals = bar->findChildren<QComboBox *>().at(0);
        limits->setCurrentIndex(limits->findText(limit));
        DialogDriver::deliverPosted();
        intervals->setCurrentIndex(intervals->findText(interval));
        DialogDriver::deliverPosted();
    }
    static QList<QPointF> pointsOf(const lineTypeChartWidget *chart, const QString &key)
    {
        QList<QPointF> points;
        if (const SampledCurve *curve = chart->curve(key)) {
            const auto kept = curve->points();
            for (auto p = kept->constBegin(); p != kept->constEnd(); ++p)
                points << QPointF(p->key, p->value);
        }
        return points;
    }

    QMap<QString, double> lastValues;
};

// The program in the system's language (`language()`, from LANG): the
// settings read, the translators installed and the interface font and zoom
// set as the start-up does, from the built program folder, at a new user's
// font step or at the layout walk's (stored as the font page stores it).
class StartedMainWindow : public CollectionPageEndToEnd
{
protected:
    virtual QString language() const = 0;
    void SetUp() override
    {
        // The settings caches read the configuration folder once.
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
        const QString previous = QDir::currentPath();
        QDir::setCurrent(QCoreApplication::applicationDirPath());
        loadConfigIni();
        storeLayoutFontStep(stateStoragePath());
        loadStateStorage();
        ASSERT_EQ(currentLanguage(), language());
        translators = installTranslators(nullptr);
        uiFontFamily = installedUiFontFamily(configuredFontFamily());
        uiZoomFactor = configuredZoomFactor();
        QFont font(uiFontFamily);
        font.setPointSizeF(uiPointSize(12));
        QApplication::setFont(font);
        QDir::setCurrent(previous);
        ASSERT_FALSE(translators.isEmpty()) << "build the target quorv12_translations";
        CollectionPageEndToEnd::SetUp();
    }
    void TearDown() override
    {
        CollectionPageEndToEnd::TearDown();
        for (QTranslator *translator : std::as_const(translators)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    QList<QTranslator *> translators;
};

// The program in English on an English system (LANG=en_US.UTF-8); the
// general page, the line chart during a collection and the settings window
// are kept as screenshots (checked not blank) to be looked at.
class EnglishMainWindow : public StartedMainWindow
{
protected:
    QString language() const override { return QStringLiteral("en"); }
};

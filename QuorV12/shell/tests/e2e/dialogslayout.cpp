// The dialogs the main window's pages open, in Chinese and in English, read
// by the layout checks.
#include "chartpageonscreen.h"

namespace {

// The dialogs the main window's pages open, each opened as a pupil opens it
// (the button's slot, a row of the device tree, a page's own control) on the
// laptop's screen with a window manager, in the system's language, and read
// by checkShown's checks once framed and still: the sensor settings dialog
// with each page its sensor enables, the photogate set-up, the custom
// variables, the trigger, the plot dialogs of the Lines page, the save
// dialog, the data page's sending window, received files' record, folder
// choice and warning, and the settings pages' dialogs and notices. The
// first logger carries a pH sensor (the two-point page), a temperature and a pressure
// sensor (the one-point page, units) and a photogate; the sensors whose
// loggers no simulator plays (the collection settings' switches, ions and
// titration, an offline logger, the cart's panels, the ambient-temperature
// page) are opened with their records. The screens stay as
// chartpage-<language>-dialog-<step>.png in $COLLECTION_SCREENSHOTS.
template <class Language>
class DialogsOnScreen : public ChartPageOnScreen<Language>
{
protected:
    DialogsOnScreen() { this->checksTab = true; } // Tab leaves every table and list of a dialog
    QList<QStringList> loggers() const override
    {
        return {{"--model", "41", "--sensors", "20,30,1,97"}, {"--model", "41", "--sensors", "7,10,11,3"}};
    }
    std::vector<uint32_t> sensors() const override { return {20, 30, 1, 97, 7, 10, 11, 3}; }

    // The pupil's click that opens a dialog makes the main window the active
    // one, unless a dialog of it is open.
    void clickIntoTheWindow(const QString &step)
    {
        if (QApplication::activeWindow())
            return;
        this->window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(this->window.get())) << step.toStdString();
    }

    // Runs `open`, which shows the window `name` (modally or not, from a
    // slot or a queued call), and reads the window once shown as `step`;
    // then `answer` closes it as a pupil does (the window closed without).
    void checkDialog(const QString &name, const QString &step, const std::function<void()> &open,
                     const std::function<void(QWidget *)> &answer = {})
    {
        DialogDriver driver(this->kSettleMs);
        driver.then(name, [&](QWidget *dialog) {
            this->checkShown(dialog, QStringLiteral("dialog-") + step, qPrintable(step));
            if (answer)
                answer(dialog);
            else
                dialog->close();
        });
        clickIntoTheWindow(step);
        open();
        EXPECT_TRUE(waitUntil([&] { return driver.finished() || !driver.failures().isEmpty(); }, 3 * this->kSettleMs))
            << step.toStdString();
        EXPECT_TRUE(driver.finished()) << step.toStdString() << ": " << driver.report();
        DialogDriver::deliverPosted();
    }

    usbDeviceListView *wiredList() const { return this->window->template findChild<usbDeviceListView *>(); }
    // The device tree's row of the sensor of a connected logger.
    QStandardItem *sensorRow(uint32_t sensorId) const
    {
        for (const DataLoggerInfo &device : this->facade->getCurrentConnectDevice()) {
            QStandardItem *logger = wiredList()->loggerRow(QString::fromStdString(device.deviceMac));
            for (int i = 0; logger && i < logger->rowCount(); ++i)
                if (logger->child(i)->data(TreeWidgetEx::SensorRole).template value<RealSensorInfo>().sensorID
                    == sensorId)
                    return logger->child(i);
        }
        return nullptr;
    }

    // Each row of the sensor settings dialog's page list that the sensor
    // enables, clicked as a pupil clicks it, and the dialog read with that
    // page (the offline page with each of its two kinds).
    void checkSensorSettingsPages(QWidget *dialog, const QString &step)
    {
        auto *list = dialog->findChild<QListView *>(QStringLiteral("pageList"));
        auto *pages = dialog->findChild<QStackedWidget *>(QStringLiteral("pages"));
        ASSERT_TRUE(list && pages) << step.toStdString();
        // The first row is chosen once the dialog has shown.
        ASSERT_TRUE(waitUntil([&] { return list->currentIndex().row() == 0; }, 5000)) << step.toStdString();
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (!index.flags().testFlag(Qt::ItemIsEnabled))
                continue;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
            DialogDriver::deliverPosted();
            ASSERT_TRUE(waitUntil([&] { return list->currentIndex().row() == row; }, 5000)) << step.toStdString();
            const QString shown = QStringLiteral("%1-%2").arg(step).arg(row);
            this->checkShown(dialog, QStringLiteral("dialog-") + shown, qPrintable(shown));
            // The OK button, when shown, keeps its row below the page.
            const QWidget *ok = dialog->findChild<QWidget *>(QStringLiteral("okButton"));
            EXPECT_FALSE(ok->isVisible() && onScreen(ok).intersects(onScreen(pages)))
                << shown.toStdString() << ": the OK button lies over the page";
            if (pages->currentIndex() == sensorSetBox::OfflinePage) {
                QTest::mouseClick(dialog->findChild<QToolButton *>(QStringLiteral("timedExpButton")), Qt::LeftButton);
                DialogDriver::deliverPosted();
                this->checkShown(dialog, QStringLiteral("dialog-") + shown + QStringLiteral("-timed"),
                                 qPrintable(shown + QStringLiteral(" timed")));
            }
        }
    }

    // A sensor whose logger no simulator plays, as its logger reports it.
    struct recordedSensor
    {
        uint32_t id;
        int model;
        const char *zh;
        const char *en;
    };
    RealSensorInfo recordOf(const recordedSensor &sensor) const
    {
        RealSensorInfo s;
        s.deviceMac = "DIALOG:WALK";
        s.deviceID = sensor.model;
        s.channel = 1;
        s.virtualChannel = 1;
        s.sensorID = sensor.id;
        s.name = this->language() == QLatin1String("zh") ? sensor.zh : sensor.en;
        s.varName = "S1";
        sensorParam range;
        range.lowReal = 0;
        range.highReal = 100;
        range.decimal = 2;
        s.sensorParamList = {range};
        return s;
    }

    void checkSensorSettings()
    {
        this->window->showMaximized();
        ASSERT_TRUE(framedAndStill(this->window.get(), this->kSettleMs));
        ASSERT_TRUE(waitUntil([&] { return sensorRow(20) && sensorRow(30) && sensorRow(1); }, 10000))
            << "the device tree's rows";
        for (uint32_t sensor : {20u, 30u, 1u})
            checkDialog(QStringLiteral("sensorSetBox"), QStringLiteral("settings-%1").arg(sensor),
                        [&] { wiredList()->nodeClick(sensorRow(sensor)->index()); },
                        [&](QWidget *dialog) {
                            checkSensorSettingsPages(dialog, QStringLiteral("settings-%1").arg(sensor));
                            dialog->close();
                        });
        const recordedSensor recorded[] = {
            {8, 17, "电压(多量程)", "Voltage (multi-range)"}, // collection settings and offline, on an offline logger
            {36, 41, "传感器 36", "Sensor 36"},               // the sensor switches
            {96, 41, "计数器", "Counter"},                    // the titration switch and the ion list
            {213, 41, "碘离子", "Iodide ion"},                // the high-precision ion list
            {305, 14, "启动按钮", "Start button"},            // Run
            {261, 14, "电机拖车 1", "Motor trailer 1"},       // the trailer panel, exclusive mode
            {306, 14, "风扇", "Fan"},                         // the fan panel
            {307, 14, "电磁弹射器", "Electromagnetic launcher"}, // the launcher panel
            {273, 41, "传感器 273", "Sensor 273"},            // the ambient-temperature calibration
        };
        for (const recordedSensor &sensor : recorded) {
            const QString step = QStringLiteral("settings-%1").arg(sensor.id);
            checkDialog(QStringLiteral("sensorSetBox"), step,
                        [&] { sensorSetBox::exec(wiredList(), recordOf(sensor), -1); },
                        [&](QWidget *dialog) {
                            checkSensorSettingsPages(dialog, step);
                            dialog->close();
                        });
        }
        // A closed dialog lives until the steps it scheduled have run (the
        // collection it stopped restarted), then deletes itself: gone before
        // the logger link it calls.
        const auto dialogs = [] {
            QList<const sensorSetBox *> found;
            for (const QWidget *widget : QApplication::topLevelWidgets())
                if (const auto *dialog = qobject_cast<const sensorSetBox *>(widget))
                    found << dialog;
            return found;
        };
        EXPECT_TRUE(waitUntil(
            [&] {
                const QList<const sensorSetBox *> open = dialogs();
                return std::all_of(open.cbegin(), open.cend(),
                                   [](const sensorSetBox *dialog) { return dialog->pendingSteps() == 0; });
            },
            10000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialogs().isEmpty());
    }

    // The photogate's set-up from its tree row, the custom variables with
    // each kind of variable and their own unit's dialog, the collection
    // table's trigger and curve choice, and the save dialog.
    void checkCollectionDialogs()
    {
        MainWindow *main = this->window.get();
        main->showMaximized();
        ASSERT_TRUE(framedAndStill(main, this->kSettleMs));
        ASSERT_TRUE(waitUntil([&] { return sensorRow(97) != nullptr; }, 10000)) << "the photogate's row";
        // Its page comes from the program folder, as the main program ships it.
        const QDir built(QCoreApplication::applicationDirPath());
        const QDir program(this->folder.path());
        ASSERT_TRUE(program.mkpath(QStringLiteral("html/high_physics")));
        for (const char *file : {"qwebchannel.js", "html/high_physics/index.html"})
            QFile::copy(built.filePath(QLatin1String(file)), program.filePath(QLatin1String(file)));
        // Read once its page has loaded.
        DialogDriver photogate(this->kSettleMs);
        photogate.then(QStringLiteral("GDMConfigWidget"), [&](QWidget *dialog) {
            auto *view = dialog->findChild<QWebEngineView *>();
            ASSERT_NE(view, nullptr);
            ASSERT_TRUE(waitUntil(
                [&] {
                    return this->scriptValue(view, QStringLiteral("document.readyState")).toString()
                           == QLatin1String("complete");
                },
                20000))
                << "the photogate's page did not load";
            this->checkShown(dialog, QStringLiteral("dialog-photogate"), "the photogate's set-up");
            dialog->close();
        });
        wiredList()->nodeClick(sensorRow(97)->index());
        EXPECT_TRUE(photogate.finished()) << photogate.report();

        checkDialog(QStringLiteral("customVariableBox"), QStringLiteral("variables"),
                    [&] { QMetaObject::invokeMethod(wiredList(), "varSetClick", Qt::QueuedConnection); },
                    [&](QWidget *dialog) {
                        auto *editor = dialog->findChild<variableEditWidget *>();
                        ASSERT_NE(editor, nullptr);
                        for (int kind = 1; kind < editor->typeBox()->count(); ++kind) {
                            editor->typeBox()->setCurrentIndex(kind);
                            DialogDriver::deliverPosted();
                            this->checkShown(dialog, QStringLiteral("dialog-variables-%1").arg(kind),
                                             qPrintable(QStringLiteral("variables, kind %1").arg(kind)));
                        }
                        checkDialog(QStringLiteral("customUnitDialog"), QStringLiteral("variable-unit"),
                                    [&] { editor->unitBox()->setCurrentIndex(0); });
                        dialog->close();
                    });

        this->chooseView(1);
        plotTableWidget *table = this->page->plotView()->tableView();
        ASSERT_TRUE(waitUntil([&] { return table->isVisible(); }, 5000));
        checkDialog(QStringLiteral("TriggerConfigBox"), QStringLiteral("trigger"),
                    [&] { table->triggerButtonClicked(); });
        checkDialog(QStringLiteral("drawSelectionBox"), QStringLiteral("draw"), [&] { table->drawClicked(); });
        checkDialog(QStringLiteral("saveDataInfoMessageBox"), QStringLiteral("save"), [&] { this->page->saveData(); });
        // The question before a run not saved goes: save, discard, cancel.
        UnsavedRun *run = this->page->unsavedRun();
        run->recorded(table);
        checkDialog(QStringLiteral("MyMessageBox"), QStringLiteral("unsaved-run"), [&] { run->mayDiscard(table); });
        run->cleared(table);
    }

    // The Lines page's dialogs: its quick curve choice, the curve editor
    // with its colour choice, the choice of a curve's data, the choice of
    // the plots and their range once the page holds two, and the channels of
    // a high-speed run.
    void checkLinesDialogs()
    {
        MainWindow *main = this->window.get();
        main->showMaximized();
        ASSERT_TRUE(framedAndStill(main, this->kSettleMs));
        lineTypeWidget *lines = this->page->lineView();
        checkDialog(QStringLiteral("fastDrawSelectionBox"), QStringLiteral("lines-quick"),
                    [&] { QTest::mouseClick(this->page->viewButton(2), Qt::LeftButton); },
                    [](QWidget *dialog) {
                        QWidget *all = dialog->findChild<FDS_ListHeader *>();
                        ASSERT_NE(all, nullptr);
                        if (!all->property("checkState").toBool())
                            QTest::mouseClick(all, Qt::LeftButton);
                        DialogDriver::deliverPosted();
                        DialogDriver::pressButton(dialog, QCoreApplication::translate("fastDrawSelectionBox", "确定"));
                    });
        lineTypeUnitWidget *binder = lines->page(0);
        lineTypeChartWidget *chart = binder->charts().first();
        ASSERT_TRUE(waitUntil([&] { return !chart->curveKeys().isEmpty(); }, 5000)) << "the curves drawn";

        // With curves, the chart's request opens the curve editor.
        checkDialog(QStringLiteral("graphEditBox"), QStringLiteral("lines-editor"), [&] { emit chart->drawRequest(); },
                    [&](QWidget *editor) {
                        checkDialog(QStringLiteral("colorSelectBox"), QStringLiteral("lines-editor-colour"),
                                    [&] { QMetaObject::invokeMethod(editor, "colorSet", Qt::QueuedConnection); });
                        editor->close();
                    });
        checkDialog(QStringLiteral("curveDataViewBox"), QStringLiteral("lines-curve-data"),
                    [&] { binder->readCurveData(chart->curveKeys().first()); });

        binder->chartSubfield();
        ASSERT_TRUE(waitUntil([&] { return binder->charts().size() == 2; }, 5000)) << "a second plot";
        DialogDriver plotsThenRange(this->kSettleMs);
        plotsThenRange
            .then(QStringLiteral("PlotSelectBox"),
                  [&](QWidget *dialog) {
                      this->checkShown(dialog, QStringLiteral("dialog-lines-plots"), "the choice of plots");
                      for (QAbstractButton *choice : dialog->findChildren<QCheckBox *>())
                          choice->setChecked(true);
                      DialogDriver::pressButton(dialog, QCoreApplication::translate("PlotSelectBox", "确定"));
                  })
            .then(QStringLiteral("plotRangSetBox"), [&](QWidget *dialog) {
                this->checkShown(dialog, QStringLiteral("dialog-lines-range"), "the plots' range");
                dialog->close();
            });
        clickIntoTheWindow(QStringLiteral("lines-plots"));
        binder->curveOperate1();
        EXPECT_TRUE(waitUntil([&] { return plotsThenRange.finished() || !plotsThenRange.failures().isEmpty(); },
                              3 * this->kSettleMs));
        EXPECT_TRUE(plotsThenRange.finished()) << plotsThenRange.report();

        // A run at the highest rates asks which channels first, as the
        // page asks (no simulated logger offers those rates).
        QList<loggerChannels> loggers;
        for (const DataLoggerInfo &logger : this->facade->getCurrentConnectDevice()) {
            loggerChannels channels{logger, {}};
            for (const auto &[key, sensor] : this->facade->getCurrentAllSensorInfo())
                if (sensor.deviceMac == logger.deviceMac)
                    channels.sensors << sensor;
            loggers << channels;
        }
        std::vector<int> chosen;
        checkDialog(QStringLiteral("highSpeedCollectionChannelSelect"), QStringLiteral("lines-channels"),
                    [&] { highSpeedCollectionChannelSelect::exec(lines, loggers, 3, chosen); });
    }

    // The data page's file browser with a stored document chosen: its
    // sending window, the received files' record, the choice of the folder
    // it moves to, and its warning of a send of two files at once.
    void checkDataDialogs()
    {
        MainWindow *main = this->window.get();
        main->showMaximized();
        ASSERT_TRUE(framedAndStill(main, this->kSettleMs));
        const QDir documents(storedDataFolder());
        ASSERT_TRUE(documents.mkpath(QStringLiteral(".")));
        const QStringList names = {QStringLiteral("orvExp a.sorv"), QStringLiteral("orvExp b.sorv")};
        for (const QString &name : names) {
            QFile file(documents.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("{}");
        }
        main->dataButtonClick();
        auto *browser = main->findChild<dataBrowseWidget *>();
        ASSERT_NE(browser, nullptr);
        ASSERT_TRUE(waitUntil([&] { return browser->isVisible(); }, 5000));
        browser->tree()->clearSelection();
        browser->tree()->topLevelItem(0)->child(1)->setSelected(true);
        DialogDriver::deliverPosted();
        fileBroswerWidget *files = browser->fileBrowser();
        auto *list = files->findChild<QListView *>(QStringLiteral("listView"));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(waitUntil([&] { return list->model()->rowCount(list->rootIndex()) == 2; }, 5000));
        const auto choose = [&](const QStringList &chosen) {
            list->selectionModel()->clearSelection();
            for (const QString &name : chosen)
                list->selectionModel()->select(files->shownIndex(documents.filePath(name)),
                                               QItemSelectionModel::Select);
            DialogDriver::deliverPosted();
        };
        choose({names.first()});
        checkDialog(QStringLiteral("FileSendWidget"), QStringLiteral("data-send"), [&] { files->fileSend(); });
        checkDialog(QStringLiteral("AuthenticationBox"), QStringLiteral("data-records"),
                    [&] { files->receiveRecordAll(); });
        checkDialog(QStringLiteral("fileSelectDialog"), QStringLiteral("data-move"), [&] { files->moveAsFile(); });
        choose(names);
        checkDialog(QStringLiteral("fileBroswerWarning"), QStringLiteral("data-send-two"), [&] { files->fileSend(); },
                    [](QWidget *box) { qobject_cast<QMessageBox *>(box)->accept(); });
    }

    // The settings pages' notices in the program's own box, the role
    // switch's password, the choice of the receive folder; the font page's
    // notice once a step is chosen and applied.
    void checkSettingsDialogs()
    {
        MainWindow *main = this->window.get();
        main->showMaximized();
        ASSERT_TRUE(framedAndStill(main, this->kSettleMs));
        main->findChild<QToolButton *>(QStringLiteral("setButton"))->click();
        auto *settings = main->template findChild<setWidget *>();
        ASSERT_NE(settings, nullptr);
        const auto chooseRow = [&](int row) {
            QListWidget *menu = settings->menu();
            QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualItemRect(menu->item(row)).center());
            EXPECT_TRUE(waitUntil(
                [&] { return settings->pages()->currentIndex() == row && settings->pages()->currentWidget()->isVisible(); },
                5000))
                << "settings row " << row;
            return settings->pages()->currentWidget();
        };
        const QString ok = QCoreApplication::translate("MyMessageBox", "确定");
        const auto pressOk = [ok](QWidget *box) { DialogDriver::pressButton(box, ok); };

        auto *font = qobject_cast<FontSetWidget *>(chooseRow(0));
        ASSERT_NE(font, nullptr);
        QTest::mouseClick(font->stepButtons().at(3), Qt::LeftButton);
        checkDialog(QStringLiteral("MyMessageBox"), QStringLiteral("font-notice"),
                    [&] { QTest::mouseClick(font->applyButton(), Qt::LeftButton); }, pressOk);

        auto *language = chooseRow(1)->template findChild<QComboBox *>();
        ASSERT_NE(language, nullptr);
        checkDialog(QStringLiteral("MyMessageBox"), QStringLiteral("language-notice"),
                    [&] { language->setCurrentIndex((language->currentIndex() + 1) % language->count()); }, pressOk);

        auto *update = qobject_cast<sensorUpdateWidget *>(chooseRow(2));
        ASSERT_NE(update, nullptr);
        checkDialog(QStringLiteral("MyMessageBox"), QStringLiteral("update-notice"),
                    [&] { QTest::mouseClick(update->checkButton(), Qt::LeftButton); }, pressOk);

        auto *local = qobject_cast<LocalSetWidget *>(chooseRow(5));
        ASSERT_NE(local, nullptr);
        // The teacher types back the number of the QR code; then chooses
        // the folder received files go to.
        checkDialog(QStringLiteral("AuthenticationBox"), QStringLiteral("role-password"),
                    [&] { QTest::mouseClick(local->roleButton(), Qt::LeftButton); },
                    [](QWidget *box) { QTest::keyClicks(box->findChild<QLineEdit *>(), decodeQrCodeOf(box)); });
        ASSERT_TRUE(waitUntil([&] { return local->changeFolderButton()->isVisible(); }, 5000)) << "a teacher's page";
        checkDialog(QStringLiteral("fileSelectDialog"), QStringLiteral("receive-folder"),
                    [&] { QTest::mouseClick(local->changeFolderButton(), Qt::LeftButton); });
    }
};
class DialogsLayout : public DialogsOnScreen<StartedMainWindow>
{
protected:
    QString language() const override { return QStringLiteral("zh"); }
};

TEST_F(DialogsLayout, TheSensorSettingsDialogShowsEveryPageWhole)
{
    checkSensorSettings();
}

TEST_F(DialogsLayout, TheSettingsPagesDialogsAndNoticesShowEveryText)
{
    checkSettingsDialogs();
}

TEST_F(DialogsLayout, TheCollectionPagesDialogsShowEveryText)
{
    checkCollectionDialogs();
}

TEST_F(DialogsLayout, TheLinesPagesDialogsShowEveryText)
{
    checkLinesDialogs();
}

TEST_F(DialogsLayout, TheDataPagesDialogsShowEveryText)
{
    checkDataDialogs();
}

class EnglishDialogsLayout : public DialogsOnScreen<EnglishMainWindow>
{
};

TEST_F(EnglishDialogsLayout, TheSensorSettingsDialogShowsEveryPageWhole)
{
    checkSensorSettings();
}

TEST_F(EnglishDialogsLayout, TheSettingsPagesDialogsAndNoticesShowEveryText)
{
    checkSettingsDialogs();
}

TEST_F(EnglishDialogsLayout, TheCollectionPagesDialogsShowEveryText)
{
    checkCollectionDialogs();
}

TEST_F(EnglishDialogsLayout, TheLinesPagesDialogsShowEveryText)
{
    checkLinesDialogs();
}

TEST_F(EnglishDialogsLayout, TheDataPagesDialogsShowEveryText)
{
    checkDataDialogs();
}

} // namespace

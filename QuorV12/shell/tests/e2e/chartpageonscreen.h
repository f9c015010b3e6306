// The chart page's walk on a classroom laptop's screen: the fixture its
// walk and the dialogs' walk share.
#pragma once

#include "collectionpagefixture.h"

#include "testing/keyboardchecks.h"
#include "testing/placementchecks.h"

#include <QTreeView>

// The chart page (图表) on a classroom laptop's 1366 × 768 screen with a
// window manager, in the system's language, opened as a pupil opens it: the
// main window maximized, the page's 图表 button, the eight variables of two
// simulated loggers ticked, a table run (its end notice read), the table
// (being edited, with its edit controls off as during a run, its clear's
// question, its statistics shown), and a curve of each variable against time asked for through the
// draw dialog. Then the page, with its legend folded and spread, the curve
// tools dropped down with a curve chosen, their style list opened and their
// colour choice, the line chart with the eight curves and the digital
// display: each read from its own widgets (inside the screen's work area, no
// text cut, also none that a widget paints itself, disabled buttons looking
// disabled, icon buttons named, no picture missing, no nearly invisible text
// or curve, no crowded plot, no text below the smallest body size). The
// same checks read the main window's first screen with its logger list and
// each page of its navigation bar (checkNavigationPages).
// The screens stay as chartpage-<language>-<step>.png in
// $COLLECTION_SCREENSHOTS.
template <class Language>
class ChartPageOnScreen : public Language
{
protected:
    static constexpr int kSettleMs = 10000;
    static constexpr double kVisible = 2.0; // the contrast below which a text is nearly invisible

    // Two loggers of four sensors each, so that eight curves are shown, each
    // reading at about the widest its sensor gives ("-799.9 mV"), falling
    // slowly from there so that no curve is a flat line.
    struct widestReading
    {
        uint32_t sensor;
        double from; // at the start of a run
    };
    static constexpr widestReading kFirstLogger[] = {{9, -799.9}, {18, -799.9}, {1, 629.9}, {30, 129.99}};
    static constexpr widestReading kSecondLogger[] = {{7, -39.99}, {10, -7.99}, {11, -23.99}, {3, -99.99}};

    void SetUp() override
    {
        ASSERT_TRUE(this->home.isValid());
        for (const auto &logger : {std::span(kFirstLogger), std::span(kSecondLogger)})
            for (const widestReading &reading : logger) {
                QFile wave(waveFile(reading.sensor));
                ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
                wave.write(QStringLiteral("0 %1\n1000 %2\n").arg(reading.from).arg(reading.from * 0.9).toUtf8());
            }
        Language::SetUp();
    }
    QString waveFile(uint32_t sensor) const { return this->home.filePath(QStringLiteral("wave%1.txt").arg(sensor)); }
    QList<QStringList> loggers() const override
    {
        QList<QStringList> arguments;
        for (const auto &logger : {std::span(kFirstLogger), std::span(kSecondLogger)}) {
            QStringList ids, waves;
            for (const widestReading &reading : logger) {
                ids << QString::number(reading.sensor);
                waves << QStringLiteral("file:") + waveFile(reading.sensor);
            }
            arguments << QStringList{"--model", "41", "--sensors", ids.join(','), "--waveform", waves.join(',')};
        }
        return arguments;
    }
    std::vector<uint32_t> sensors() const override
    {
        std::vector<uint32_t> ids;
        for (const auto &logger : {std::span(kFirstLogger), std::span(kSecondLogger)})
            for (const widestReading &reading : logger)
                ids.push_back(reading.sensor);
        return ids;
    }

    // `part` (of the page, or a popup) once shown and still: its screen
    // kept as that of `step`, and every fault of it.
    void checkShown(QWidget *part, const QString &step, const char *what)
    {
        ASSERT_TRUE(waitUntil([&] { return part->isVisible(); }, 5000)) << what;
        ASSERT_TRUE(framedAndStill(part->window(), kSettleMs)) << what;
        DialogDriver::deliverPosted();
        if (const QString folder = qEnvironmentVariable("COLLECTION_SCREENSHOTS"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            grabScreen(folder + QStringLiteral("/chartpage-%1-%2.png").arg(this->language(), step));
        }
        QStringList faults = layoutFaults(part, kVisible);
        // A dialog opens over the main window, on its monitor.
        if (part->isWindow() && part != this->window.get() && part->windowType() != Qt::Popup)
            faults += dialogNotOverItsWindow(part, this->window.get());
        // Last, as it moves the focus by Tab: from then on the keyboard has
        // it, and the later steps are read with the focus shown.
        if (checksTab)
            faults += viewsKeepingTab(part);
        EXPECT_TRUE(faults.isEmpty()) << what << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
    }
    bool checksTab = false; // checkShown runs viewsKeepingTab too
    // A curve of `variable` against time, asked for as a pupil asks: the
    // table's draw button and its dialog.
    void drawAgainstTime(plotTableWidget *table, const QString &variable)
    {
        DialogDriver draw(10000);
        draw.then(QStringLiteral("drawSelectionBox"), [&variable](QWidget *dialog) {
            const QList<QComboBox *> axes = dialog->findChildren<QComboBox *>();
            ASSERT_GE(axes.size(), 2);
            axes.at(0)->setCurrentIndex(axes.at(0)->findData(QStringLiteral("time")));
            axes.at(1)->setCurrentIndex(axes.at(1)->findData(variable));
            DialogDriver::pressButton(dialog, QCoreApplication::translate("drawSelectionBox", "确定"));
        });
        table->drawClicked();
        EXPECT_TRUE(draw.finished()) << draw.report();
    }

    // The collection page's view `index` chosen as a pupil chooses it, once
    // its button shows it chosen (its background grown to its height).
    void chooseView(int index)
    {
        animationButton *button = this->page->viewButton(index);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return button->backgroundHeight() == button->height(); }, 5000)) << index;
    }

    void checkChartPage()
    {
        MainWindow *main = this->window.get();
        showMaximizedOnScreen(main); // as the program shows it
        ASSERT_TRUE(framedAndStill(main, kSettleMs));
        chooseView(1);
        plotWidget *view = this->page->plotView();
        ASSERT_TRUE(waitUntil([&] { return view->isVisible(); }, 5000));

        plotTableWidget *table = view->tableView();
        ASSERT_TRUE(waitUntil([&] { return table->variables()->rowCount() >= int(this->sensors().size()); }, 5000));
        for (int row = 0; row < table->variables()->rowCount(); ++row) {
            const QModelIndex index = table->variables()->index(row, 0);
            table->variables()->setData(index, true, Qt::UserRole + 11);
            table->listChecked(index, true);
        }
        // The collection bar by time, as it starts ("Count" beside "Duration").
        checkShown(table->collectionBar(), QStringLiteral("bar-time"), "the collection bar by time");
        this->chooseRun(table->collectionBar(), QStringLiteral("20"), QStringLiteral("100ms"));
        // The run's end notice is read before it is answered.
        DialogDriver end(30000);
        end.then(QStringLiteral("MyMessageBox"), [this](QWidget *box) {
            checkShown(box, QStringLiteral("notice"), "the run's end notice");
            DialogDriver::pressButton(box, QCoreApplication::translate("MyMessageBox", "确定"));
        });
        table->startButtonClicked();
        ASSERT_TRUE(waitUntil([&] { return end.finished(); }, 30000)) << end.report();
        ASSERT_TRUE(waitUntil([&] { return !table->isCollecting(); }, 5000));
        // The run's stop steps over: its Start offered again (a window gone
        // before that would leave the program collecting for the next test).
        ASSERT_TRUE(waitUntil([&] { return table->collectionBar()->startButton->isEnabled(); }, 5000));
        checkShown(table, QStringLiteral("table"), "the collection table");
        // Its column panel (表格列) as its button opens it: each variable's
        // row with its tick.
        auto *columns = table->findChild<QTreeView *>();
        ASSERT_NE(columns, nullptr);
        const bool panelClosed = columns->width() < 300;
        if (panelClosed)
            table->menuClicked();
        ASSERT_TRUE(waitUntil([&] { return columns->isVisible() && columns->minimumWidth() > 0 && columns->width() >= columns->minimumWidth(); }, 5000));
        checkShown(table, QStringLiteral("table-columns"), "the collection table's column panel");
        if (panelClosed)
            table->menuClicked();
        // Its cells being edited, then its edit controls off as a run turns
        // them off, then its statistics shown: each look of the side buttons.
        table->editClicked();
        checkShown(table, QStringLiteral("table-editing"), "the collection table, edited");
        table->editClicked();
        table->setEditControlsEnabled(false);
        checkShown(table, QStringLiteral("table-collecting"), "the collection table's side buttons during a run");
        table->setEditControlsEnabled(true);
        // Its clear asks first: the question is read and declined.
        DialogDriver question(10000);
        question.then(QStringLiteral("MyMessageBox"), [this](QWidget *box) {
            checkShown(box, QStringLiteral("question"), "the table's clear question");
            DialogDriver::pressButton(box, QCoreApplication::translate("MyMessageBox", "取消"));
        });
        table->deleteClicked();
        EXPECT_TRUE(question.finished()) << question.report();
        table->calculateClicked();
        checkShown(table, QStringLiteral("table-statistics"), "the collection table with its statistics");
        table->calculateClicked();
        for (uint32_t sensor : this->sensors())
            drawAgainstTime(table, this->variableOf(sensor));
        chartWidget *chart = view->chartView();
        ASSERT_TRUE(waitUntil([&] { return chart->isVisible() && chart->graphKeys().size() == int(this->sensors().size()); },
                              5000));
        // The dialogs of the steps before have come and gone: the window
        // manager's frame of the main window read once it holds still again.
        ASSERT_TRUE(framedAndStill(main, kSettleMs));
        const QStringList frame = frameOutside(main, main->screen()->availableGeometry());
        EXPECT_TRUE(frame.isEmpty()) << frame.join(QLatin1Char('\n')).toStdString();
        checkShown(view, QStringLiteral("chart"), "the chart page");

        legendWidget *legend = chart->legendBox();
        QTest::mouseClick(legend->foldButtonWidget(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return legend->isExpanded() && !legend->isAnimating(); }, 5000));
        checkShown(legend, QStringLiteral("legend"), "the spread legend");

        QTest::mouseClick(chart->findChild<QToolButton *>(QStringLiteral("menuButton2")), Qt::LeftButton);
        chartSetWidget *tools = chart->curveSet();
        ASSERT_TRUE(waitUntil([&] { return tools->isVisible(); }, 5000));
        const QModelIndex first = tools->curveModel()->index(0, 0);
        QTest::mouseClick(tools->list()->viewport(), Qt::LeftButton, {},
                          tools->list()->visualRect(first).topLeft() + QPoint(5, 5));
        checkShown(tools, QStringLiteral("tools"), "the curve tools");

        QComboBox *styles = tools->pointEditor()->styles();
        QTest::mouseClick(styles, Qt::LeftButton);
        checkShown(styles->view()->window(), QStringLiteral("styles"), "the style list");
        styles->hidePopup();

        tools->pointEditor()->colorSet();
        QWidget *colours = tools->pointEditor()->colors();
        checkShown(colours, QStringLiteral("colours"), "the colour choice");
        colours->close();
        tools->close();
        checkDigitalDisplay();
    }

    // The digital display of every variable.
    void checkDigitalDisplay()
    {
        chooseView(0);
        ASSERT_TRUE(waitUntil([&] { return this->page->dataView()->isVisible(); }, 5000));
        checkShown(this->page->dataView(), QStringLiteral("digital"), "the digital display");
    }

    // The Lines page (曲线) with eight curves of the two loggers named in
    // SerialPort.ini, reached as a pupil reaches it: the page's button, and
    // its quick curve choice
    // answered with 全选 (every variable against time). Then the page, its
    // spread curve list and the curve tools each read by the checks
    // checkShown runs, and the texts of all three at the body size or more.
    void checkLinesPage()
    {
        QStringList variables;
        ASSERT_TRUE(waitUntil([&] {
            variables.clear();
            for (uint32_t sensor : this->sensors())
                if (const QString variable = this->variableOf(sensor);
                    !variable.isEmpty() && this->page->dataView()->panels()->panel(variable))
                    variables << variable;
            return variables.size() == kLinesCurves;
        }, 20000)) << "the page has " << variables.join(',').toStdString() << " of both loggers' variables";

        MainWindow *main = this->window.get();
        showMaximizedOnScreen(main); // as the program shows it
        ASSERT_TRUE(framedAndStill(main, kSettleMs));
        int listed = 0;
        DialogDriver quick(10000);
        quick.then(QStringLiteral("fastDrawSelectionBox"), [this, &listed](QWidget *dialog) {
            auto *list = dialog->findChild<QListView *>();
            ASSERT_NE(list, nullptr);
            listed = list->model()->rowCount();
            // Its rows read whole or elided with their tool tips, each in
            // sight or reached with its scroll bar.
            checkShown(dialog, QStringLiteral("lines-quickadd"), "the quick curve choice");
            int inSight = 0;
            for (int row = 0; row < listed; ++row)
                inSight += list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0)));
            EXPECT_TRUE(inSight == listed || list->verticalScrollBar()->isVisible())
                << inSight << " of " << listed << " rows in sight, no scroll bar";
            QWidget *all = dialog->findChild<FDS_ListHeader *>();
            ASSERT_NE(all, nullptr);
            if (!all->property("checkState").toBool())
                QTest::mouseClick(all, Qt::LeftButton);
            DialogDriver::deliverPosted();
            EXPECT_TRUE(all->property("checkState").toBool());
            DialogDriver::pressButton(dialog, QCoreApplication::translate("fastDrawSelectionBox", "确定"));
        });
        QTest::mouseClick(this->page->viewButton(2), Qt::LeftButton);
        lineTypeWidget *lines = this->page->lineView();
        ASSERT_TRUE(waitUntil([&] { return quick.finished(); }, 15000)) << quick.report();
        EXPECT_EQ(listed, kLinesCurves);
        lineTypeUnitWidget *binder = lines->page(0);
        lineTypeChartWidget *chart = binder->charts().first();
        ASSERT_TRUE(waitUntil([&] { return chart->curveKeys().size() == kLinesCurves; }, 5000))
            << chart->curveKeys().size() << " curves";
        // The binders with their charts (the collection bar below them is
        // the collection page's, read with it).
        auto *binders = lines->findChild<QTabWidget *>();
        ASSERT_NE(binders, nullptr);
        checkShown(binders, QStringLiteral("lines"), "the Lines page");
        expectBodySize(binders, "the Lines page");
        const QStringList blank = missingPictures(binders);
        EXPECT_TRUE(blank.isEmpty()) << blank.join(QLatin1Char('\n')).toStdString();

        lT_legendWidget *legend = chart->legendWidget();
        QTest::mouseClick(legend->foldButtonWidget(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return legend->isExpanded() && !legend->isAnimating(); }, 5000));
        checkShown(legend, QStringLiteral("lines-curvelist"), "the spread curve list");
        expectBodySize(legend, "the spread curve list");
        expectOpaque(legend, chart->plotWidget());
        expectEveryCurveReachable(legend->findChild<QTableView *>(), "the spread curve list");
        QTest::mouseClick(legend->foldButtonWidget(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !legend->isExpanded() && !legend->isAnimating(); }, 5000));

        QTest::mouseClick(binder->button("menuButton2"), Qt::LeftButton);
        lT_chartSetWidget *tools = binder->curveList();
        ASSERT_TRUE(waitUntil([&] { return tools->isVisible(); }, 5000));
        checkShown(tools, QStringLiteral("lines-tools"), "the curve tools");
        expectEveryCurveReachable(tools->list(), "the curve tools' list");
        expectBodySize(tools, "the curve tools");
        tools->close();
    }
    // Each of the kLinesCurves curves `list` names in sight, or a scroll bar
    // to reach them.
    static void expectEveryCurveReachable(QAbstractItemView *list, const char *what)
    {
        ASSERT_NE(list, nullptr) << what;
        const QAbstractItemModel *model = list->model();
        const QString time = QCoreApplication::translate("fastDrawSelectionBox", "时间"); // each curve's x
        int named = 0;
        int inSight = 0;
        const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
            for (int row = 0; row < model->rowCount(parent); ++row)
                for (int column = 0; column < model->columnCount(parent); ++column) {
                    const QModelIndex cell = model->index(row, column, parent);
                    walk(cell);
                    if (!cell.data(Qt::ToolTipRole).toString().startsWith(time))
                        continue;
                    ++named;
                    inSight += list->viewport()->rect().contains(list->visualRect(cell));
                }
        };
        walk({});
        EXPECT_EQ(named, kLinesCurves) << what;
        EXPECT_TRUE(inSight == named || list->verticalScrollBar()->isVisible())
            << what << ": " << inSight << " of " << named << " curves in sight, no scroll bar";
    }
    // Nothing of `plot` shows through `overlay` over it: the overlay's
    // inside on the screen stays the same while the plot's area under it
    // turns black.
    void expectOpaque(QWidget *overlay, QCustomPlot *plot)
    {
        const QRect inside = onScreen(overlay).adjusted(12, 12, -12, -12); // within its rounded border
        const QImage before = grabDesktop(inside);
        const QRect area = plot->axisRect()->rect();
        const QPoint aside = plot->mapToGlobal(QPoint(area.center().x(), area.bottom() - 5)); // below the overlay
        ASSERT_FALSE(inside.contains(aside));
        plot->axisRect()->setBackground(QBrush(Qt::black));
        plot->replot();
        EXPECT_TRUE(waitUntil([&] { return grabDesktop(QRect(aside, QSize(1, 1))).pixel(0, 0) == qRgb(0, 0, 0); }, 5000));
        EXPECT_EQ(grabDesktop(inside), before) << "the plot shows through";
        plot->axisRect()->setBackground(Qt::NoBrush);
        plot->replot();
    }
    // No text of `part` below the body size (10 pt).
    void expectBodySize(QWidget *part, const char *what)
    {
        const QStringList small = smallTexts(part, smallestBodyPixels(part));
        EXPECT_TRUE(small.isEmpty()) << what << ":\n" << small.join(QLatin1Char('\n')).toStdString();
    }

    // The main window's first screen, maximized with the logger's variables
    // shown, then each page its navigation bar leads to (the library's login
    // only where the bar offers it, each row of the settings' menu), clicked
    // as a pupil clicks it: each screen read whole from the window's own
    // widgets once its web page, if it has one, has loaded and been drawn.
    // The special-experiments page comes from the built program folder.
    void checkNavigationPages()
    {
        const QDir built(QCoreApplication::applicationDirPath());
        const QDir program(this->folder.path());
        ASSERT_TRUE(program.mkpath(QStringLiteral("html/high_physics")));
        // Two releases for the software information's list.
        QFile releases(program.filePath(QStringLiteral("edtionInfo.json")));
        ASSERT_TRUE(releases.open(QIODevice::WriteOnly));
        releases.write(R"({"1": {"name": "V1.0", "detail": ["First release"]},)"
                       R"( "2": {"name": "V1.1", "detail": ["Line chart"]}})");
        releases.close();
        for (const char *file : {"qwebchannel.js", "html/high_physics/index.html",
                                 "v12ProprietaryExperimentalInformationStatistics.csv"})
            ASSERT_TRUE(QFile::copy(built.filePath(QLatin1String(file)), program.filePath(QLatin1String(file)))) << file;

        MainWindow *main = this->window.get();
        showMaximizedOnScreen(main); // as the program shows it
        ASSERT_TRUE(framedAndStill(main, kSettleMs));
        checkShown(main, QStringLiteral("first"), "the first screen");
        auto *pages = main->findChild<QStackedWidget *>(QStringLiteral("mainStackWidget"));
        ASSERT_NE(pages, nullptr);
        // Whether a web page shows what it loaded on the screen: the special
        // experiments' first card drawn (white inside its border on the
        // page's grey), the library's page loaded (offline, its error page).
        const auto listDrawn = [this](QWebEngineView *view) {
            const QVariantList at =
                this->scriptValue(view, QStringLiteral("(function () { var card = document.querySelector('.experiment');"
                                                       " if (!card) return []; var r = card.getBoundingClientRect();"
                                                       " return [r.left + 4, r.top + 4]; })()"))
                    .toList();
            if (at.size() != 2)
                return false;
            const QPoint point = view->mapToGlobal(QPoint(at.at(0).toInt(), at.at(1).toInt()));
            return grabDesktop(QRect(point, QSize(1, 1))).pixelColor(0, 0) == QColor(Qt::white);
        };
        const auto loaded = [this](QWebEngineView *view) {
            return this->scriptValue(view, QStringLiteral("document.readyState")).toString() == QLatin1String("complete");
        };
        const struct
        {
            const char *button;
            int page;
            const char *step;
            std::function<bool(QWebEngineView *)> shown; // for a web page
        } stops[] = {
            {"customizedButton", 1, "special", listDrawn},
            {"dataButton", 2, "data", {}},
            {"loginButton", 3, "login", loaded},
            {"setButton", 4, "settings", {}},
            {"currencyButton", 0, "general", {}},
        };
        for (const auto &stop : stops) {
            auto *button = main->findChild<QToolButton *>(QLatin1String(stop.button));
            ASSERT_NE(button, nullptr) << stop.button;
            if (!button->isVisible())
                continue;
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_TRUE(waitUntil([&] { return pages->currentIndex() == stop.page && pages->currentWidget()->isVisible(); },
                                  5000))
                << stop.step;
            if (stop.shown) {
                QWebEngineView *view = qobject_cast<QWebEngineView *>(pages->currentWidget());
                if (!view)
                    view = pages->currentWidget()->findChild<QWebEngineView *>();
                ASSERT_NE(view, nullptr) << stop.step;
                ASSERT_TRUE(waitUntil([&] { return stop.shown(view); }, 20000)) << stop.step << " was not drawn";
                // Nothing answers at the library's address here: the page says
                // so in the program's own words, over the browser's error page.
                if (auto *library = qobject_cast<QLoginWebEngineView *>(view)) {
                    const QLabel *note = library->unreachableNote();
                    EXPECT_TRUE(note && waitUntil([&] { return note->isVisible(); }, 5000)) << "no note of the program's own";
                    EXPECT_EQ(note ? note->text() : QString(),
                              QCoreApplication::translate("QLoginWebEngineView", "无法连接在线实验库，请检查网络连接后再试。"));
                }
            }
            checkShown(main, QLatin1String(stop.step), stop.step);
            if (auto *browser = qobject_cast<dataBrowseWidget *>(pages->currentWidget()))
                checkDataFolder(main, browser);
            if (auto *settings = qobject_cast<setWidget *>(pages->currentWidget()))
                checkSettingsRows(main, settings);
        }
    }
    // The data browser's data folder holding a document, an offline record
    // and a folder, none chosen, shown as icons and as a table, then the
    // document opened from it and left by its back button.
    void checkDataFolder(MainWindow *main, dataBrowseWidget *browser)
    {
        const QDir data(storedDataFolder());
        ASSERT_TRUE(data.mkpath(QStringLiteral("lesson")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(DOCUMENT_FIXTURE), data.filePath(QStringLiteral("general-collection.sorv"))));
        QFile record(data.filePath(QStringLiteral("run.orv")));
        ASSERT_TRUE(record.open(QIODevice::WriteOnly));
        record.write("AABB\n");
        record.close();
        QTreeWidget *tree = browser->tree();
        QTreeWidgetItem *folder = tree->topLevelItem(0)->child(1);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(folder).center());
        fileBroswerWidget *files = browser->fileBrowser();
        auto *icons = files->findChild<QListView *>(QStringLiteral("listView"));
        ASSERT_NE(icons, nullptr);
        ASSERT_TRUE(waitUntil([&] { return icons->model()->rowCount(icons->rootIndex()) == 3; }, 5000))
            << "the data folder lists " << icons->model()->rowCount(icons->rootIndex());
        icons->clearSelection();
        checkShown(main, QStringLiteral("data-files"), "the data folder's icons");
        QTest::mouseClick(files->findChild<QPushButton *>(QStringLiteral("tableModeButton")), Qt::LeftButton);
        auto *table = files->findChild<QTableView *>(QStringLiteral("tableView"));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(waitUntil([&] { return table->isVisible(); }, 5000));
        table->clearSelection();
        checkShown(main, QStringLiteral("data-table"), "the data folder's table");
        QTest::mouseClick(files->findChild<QPushButton *>(QStringLiteral("listModeButton")), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return icons->isVisible(); }, 5000));
        const QModelIndex document = files->shownIndex(data.filePath(QStringLiteral("general-collection.sorv")));
        const QPoint centre = icons->visualRect(document).center();
        QTest::mouseClick(icons->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(icons->viewport(), Qt::LeftButton, {}, centre);
        ASSERT_TRUE(waitUntil([&] { return browser->viewer() && browser->viewer()->isVisible(); }, 5000))
            << "the document did not open";
        sOrvView *viewer = browser->viewer();
        ASSERT_TRUE(waitUntil([&] { return !viewer->pages().curvesPending(); }, 5000)) << "the curves did not come";
        checkShown(main, QStringLiteral("document"), "the document viewer");
        auto *back = viewer->findChild<QToolButton *>(QStringLiteral("backButton"));
        ASSERT_NE(back, nullptr);
        QTest::mouseClick(back, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return files->isVisible(); }, 5000)) << "the back button left the document open";
    }
    // Each further row of the settings page's menu, clicked as a pupil
    // clicks it, then its first row again.
    void checkSettingsRows(MainWindow *main, setWidget *settings)
    {
        // On a fresh start the font page marks the step in effect.
        auto *font = qobject_cast<FontSetWidget *>(settings->pages()->widget(0));
        ASSERT_NE(font, nullptr);
        QList<QToolButton *> marked = font->stepButtons();
        marked.removeIf([](const QToolButton *step) { return !FontSetWidget::isStepSelected(step); });
        ASSERT_EQ(marked.size(), 1);
        EXPECT_DOUBLE_EQ(marked.first()->property("ZoomFactor").toDouble(), uiZoomFactor)
            << "step " << marked.first()->property("ZoomFactorIndex").toInt() << " marked";
        QListWidget *menu = settings->menu();
        for (int row : {1, 2, 3, 4, 5, 0}) {
            ASSERT_LT(row, menu->count());
            QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualItemRect(menu->item(row)).center());
            ASSERT_TRUE(waitUntil(
                [&] { return settings->pages()->currentIndex() == row && settings->pages()->currentWidget()->isVisible(); },
                5000))
                << "settings row " << row;
            if (row > 0)
                checkShown(main, QStringLiteral("settings-%1").arg(row), qPrintable(menu->item(row)->text()));
            if (auto *about = qobject_cast<sensorInfoWidget *>(settings->pages()->currentWidget()))
                checkReleases(main, about);
            if (auto *loggers = qobject_cast<connectInfoWidget *>(settings->pages()->currentWidget()))
                checkLoggerPage(main, loggers);
        }
    }
    // The software information's list of releases, opened from its row, and
    // its back button.
    void checkReleases(MainWindow *main, sensorInfoWidget *about)
    {
        QListWidget *rows = about->firstList()->list();
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(1)).center());
        ASSERT_TRUE(waitUntil([&] { return about->pages()->currentIndex() == 1 && about->backButton()->isVisible(); }, 5000))
            << "the releases did not open";
        checkShown(main, QStringLiteral("settings-releases"), "the releases");
        QTest::mouseClick(about->backButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return about->pages()->currentIndex() == 0; }, 5000));
    }
    // The first connected logger's page, opened from its row, and its back
    // button.
    void checkLoggerPage(MainWindow *main, connectInfoWidget *loggers)
    {
        QListWidget *rows = loggers->deviceList()->list();
        ASSERT_TRUE(waitUntil([&] { return rows->count() > 0; }, 5000)) << "no logger listed";
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(0)).center());
        ASSERT_TRUE(waitUntil([&] { return loggers->stack()->currentIndex() == 1 && loggers->backButton()->isVisible(); },
                              5000))
            << "the logger's page did not open";
        checkShown(main, QStringLiteral("settings-logger"), "the logger's page");
        QTest::mouseClick(loggers->backButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return loggers->stack()->currentIndex() == 0; }, 5000));
    }
};

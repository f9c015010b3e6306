// The resize scaling of a cart window from its widgets' design sizes, and
// the screenshot of the title bar's button.

#include "support/recordingexperiment.h"

#include "experiments/cart/qcellstablewidget.h"

#include "LinkFixture.h"
#include "charts/customplotex.h"
#include "shell/base/sharedtables.h"
#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/qtprinters.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// A shown window whose content area holds widgets of several kinds, most of them with a design
// size in a dynamic property, two of them (bare and table) without. The window owns the widgets,
// so the raw pointers are dangling once TearDown has reset it.
class CartScaling : public LinkFixture
{
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        owned = std::make_unique<RecordingExperiment>();
        RecordingExperiment &window = *owned;
        window.show();
        auto *layout = new QVBoxLayout(window.contentWidget);
        label = new QLabel(QStringLiteral("v"), window.contentWidget);
        label->setProperty("InitFontPointSize", 20);
        button = new QToolButton(window.contentWidget);
        button->setIcon(QIcon(QStringLiteral(":/new/movira/save_normal")));
        button->setProperty("InitIconSize", QSize(60, 60));
        bare = new QToolButton(window.contentWidget);
        // With neither an icon nor a design size, this button must stay at 33 by 33 in every case.
        bare->setIconSize(QSize(33, 33));
        table = new QTableWidget(2, 2, window.contentWidget);
        // Set explicitly so that the expected 10 and 15 points do not depend on the platform's
        // default font.
        QFont tableFont = table->font();
        tableFont.setPointSize(10);
        table->setFont(tableFont);
        combo = new QComboBox(window.contentWidget);
        combo->setProperty("InitFontPointSize", 14);
        // Created without a parent; adding it to the layout below makes it a child of
        // contentWidget.
        plot = new CustomPlotEx;
        plot->xAxis->setProperty("InitTickLabelFontPointSize", 10);
        plot->yAxis->setProperty("InitLabelFontPointSize", 16);
        plot->legend->setProperty("InitFontPointSize", 10);
        // QCustomPlot adds a legend item for a new graph by default; that is the item(0) the
        // checks read.
        plot->addGraph()->setName(QStringLiteral("v"));
        cells = new QCellsTableWidget(window.contentWidget);
        cells->setProperty("InitFontPointSize", 12);
        for (QWidget *w : std::initializer_list<QWidget *>{label, button, bare, table, combo, plot, cells})
            layout->addWidget(w);
    }

    void TearDown() override
    {
        // The window has to go while the link set up by the base fixture still exists.
        owned.reset();
        LinkFixture::TearDown();
    }

    // Delivers the posted events after the resize, so that work left in the queue is done before
    // any size is read. The size check catches a layout whose minimum is larger than asked for. A
    // failed ASSERT ends only this helper, not the test that called it.
    void resizeTo(int w, int h)
    {
        owned->resize(w, h);
        DialogDriver::deliverPosted();
        ASSERT_EQ(owned->size(), QSize(w, h));
    }

    std::unique_ptr<RecordingExperiment> owned;
    QLabel *label;
    QToolButton *button;
    QToolButton *bare;
    QTableWidget *table;
    QComboBox *combo;
    CustomPlotEx *plot;
    QCellsTableWidget *cells;
};

TEST_F(CartScaling, WidgetsFollowTheSmallerRatioUpToOneAndAHalf)
{
    // The expected sizes are the design sizes times s with the fraction cut off. At 1920 by 1080 s
    // is the smaller of 1.745 and 1.2, so the combo box gets 14 * 1.2 = 16.8, that is 16. At 1024
    // by 768 the axis label gets 16 * 0.853 = 13.65, that is 13, while the ticks would get 8.53
    // and are held at 10.
    struct Case {
        QSize size;
        int label, icon, combo, tick, axisLabel, cells;
    };
    // All cases run on one window that grows, shrinks and grows again, so a size derived from the
    // previous one instead of the design would miss its number.
    const Case cases[] = {
        {{1100, 900}, 20, 60, 14, 10, 16, 12},
        {{1920, 1080}, 24, 72, 16, 12, 19, 14},  // s = 1.2
        {{3840, 2160}, 30, 90, 21, 15, 24, 18},  // s = 1.5 at most
        {{1024, 768}, 17, 51, 11, 10, 13, 10},   // s = 768 / 900; ticks at the smallest body size
        {{1650, 1350}, 30, 90, 21, 15, 24, 18},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size.width());
        resizeTo(c.size.width(), c.size.height());
        EXPECT_EQ(label->font().pointSize(), c.label);
        EXPECT_EQ(label->font().family(), uiFontFamily);
        EXPECT_EQ(button->iconSize(), QSize(c.icon, c.icon));
        EXPECT_EQ(bare->iconSize(), QSize(33, 33)); // no icon: left alone
        EXPECT_EQ(combo->font().pointSize(), c.combo);
        EXPECT_EQ(plot->xAxis->tickLabelFont().pointSize(), c.tick);
        EXPECT_EQ(plot->legend->item(0)->font().pointSize(), c.tick); // the legend's design is the ticks'
        EXPECT_EQ(plot->legend->item(0)->font().family(), uiFontFamily);
        EXPECT_EQ(plot->yAxis->labelFont().pointSize(), c.axisLabel);
        EXPECT_EQ(plot->yAxis->selectedLabelFont().pointSize(), c.axisLabel);
        EXPECT_EQ(cells->grid()->font().pointSize(), c.cells);
        EXPECT_EQ(owned->titleBar->titleLabel()->font().pointSize(), int(24 * std::min({1.5, c.size.width() / 1100.0,
                                                                                         c.size.height() / 900.0})));
    }
}

TEST_F(CartScaling, SizesWithoutAPropertyDoNotCompound)
{
    // The table and its headers carry no design size: the size they had at
    // the first resize is kept as one.
    resizeTo(1100, 900);
    const int header = table->horizontalHeader()->font().pointSize();
    // Scaling the current size instead of the kept one would show in the first round: 10 becomes
    // 15 at s = 1.5, and at s = 1 it would stay 15.
    for (int round = 0; round < 3; ++round) {
        resizeTo(1650, 1350);
        EXPECT_EQ(table->font().pointSize(), 15);
        resizeTo(1100, 900);
        EXPECT_EQ(table->font().pointSize(), 10);
        EXPECT_EQ(table->horizontalHeader()->font().pointSize(), header);
    }
}

TEST_F(CartScaling, RichTextAndPicturesAreRebuiltFromTheirProperties)
{
    // Each entry becomes one font element. The angle brackets of "<1>" must come out escaped, or
    // the label would take them for markup.
    label->setProperty("richTextProperty",
                       QVariant::fromValue(QList<richText>{{"#ff0000", "Microsoft YaHei", 12, "v"},
                                                           {"#00ff00", "Arial", 10, "<1>"}}));
    resizeTo(1100, 900);
    EXPECT_EQ(label->text(), "<font style='font-size:12pt;color:#ff0000;' family='Microsoft YaHei'>v</font>"
                             "<font style='font-size:10pt;color:#00ff00;' family='Arial'>&lt;1&gt;</font>");
    resizeTo(1024, 768);
    // 12 * 768 / 900 = 10.24: sizes in rich text keep their fraction, unlike the whole point sizes
    // of the widgets' fonts.
    EXPECT_TRUE(label->text().startsWith("<font style='font-size:10.24pt;color:#ff0000;'")) << label->text().toStdString();

    QPixmap picture(200, 100);
    picture.fill(Qt::red);
    auto *pictured = new QLabel(owned->contentWidget);
    pictured->setFixedHeight(45);
    pictured->setProperty("QPixmap", picture);
    // The window comes from 1024 by 768, so this is a real change of size and the new label is
    // reached by it. The picture keeps its 2:1 shape and ends 5 pixels lower than the label's
    // fixed height of 45.
    resizeTo(1100, 900);
    EXPECT_EQ(pictured->pixmap().size(), QSize(80, 40));
}

using CartScreenshot = LinkFixture;

TEST_F(CartScreenshot, TheSaveButtonKeepsTheWindowInDataBrowsing)
{
    IsolatedFolders folders;
    RecordingExperiment window;
    window.resize(1100, 900);
    window.show();
    QSignalSpy saved(&window, &experimentWidget::saveData);
    // Two shots in quick succession must leave two files; a repeated name would overwrite the
    // first.
    for (int shot = 0; shot < 2; ++shot) {
        DialogDriver driver;
        driver.then("cartScreenshotBox", [](QWidget *box) {
            EXPECT_EQ(box->windowTitle(), "动力学实验系统");
            EXPECT_TRUE(box->findChild<QLabel *>() != nullptr);
            DialogDriver::pressButton(box, "确定");
        });
        window.titleBar->saveButton()->click();
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    EXPECT_EQ(saved.count(), 2);
    const QStringList shots = QDir(folders.programFolder() + "/dataBrowsing").entryList({"experiment*.png"});
    ASSERT_EQ(shots.size(), 2) << shots.join(' ').toStdString();
    const QImage image(folders.programFolder() + "/dataBrowsing/" + shots.front());
    EXPECT_EQ(image.size(), window.size());
}

TEST_F(CartScreenshot, AFailedScreenshotSaysSo)
{
    IsolatedFolders folders;
    // A plain file under the folder's name keeps any picture from being stored there.
    IsolatedFolders::writeFile(folders.programFolder() + "/dataBrowsing", "a file, not a folder");
    RecordingExperiment window;
    window.show();
    QSignalSpy saved(&window, &experimentWidget::saveData);
    DialogDriver driver;
    QString text;
    driver.then("cartScreenshotBox", [&](QWidget *box) {
        text = static_cast<QMessageBox *>(box)->text();
        DialogDriver::pressButton(box, "确定");
    });
    window.saveButtonClicked();
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(text, "截图保存失败");
    EXPECT_EQ(saved.count(), 0);
}

} // namespace

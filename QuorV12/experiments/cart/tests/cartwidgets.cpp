// The small widgets of the cart windows: the animated page stack, the
// painted container and table delegates, the friction-balancing dialog and
// the reader of the cart's parameter file.

#include "experiments/cart/balancefriction.h"
#include "experiments/cart/customwidget.h"
#include "experiments/cart/moviraitemdelegate.h"
#include "experiments/cart/moviraitemdelegatex.h"
#include "experiments/cart/qanimationstackedwidget.h"
#include "experiments/cart/xmlinfo.h"

#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/qtprinters.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>
#include <QVariantAnimation>

#include <gtest/gtest.h>

namespace {

// A plain child widget does not fill its background, so without autoFillBackground the colour
// would not show in the grabbed pictures. The caller hands the page to a stack, which becomes its
// parent.
QWidget *colouredPage(const QColor &colour)
{
    auto *page = new QWidget;
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, colour);
    page->setPalette(palette);
    return page;
}

// Three pages in plain colours, red 0, green 1 and blue 2, so that a single pixel in the middle
// tells which page is on view.
class PageStack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const QColor &colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)})
            stack.addWidget(colouredPage(colour));
        stack.resize(200, 100);
        stack.show();
    }
    // Reaches the slide through the object tree, as the stack's QVariantAnimation child, so the
    // tests can set its time instead of waiting.
    QVariantAnimation *animation() { return stack.findChild<QVariantAnimation *>(); }
    // Runs the slide to its end at once.
    void finish()
    {
        ASSERT_EQ(animation()->state(), QAbstractAnimation::Running);
        EXPECT_EQ(animation()->duration(), 1000);
        // Setting a running animation to its full duration makes Qt stop it and emit finished(),
        // so the page change happens within this call.
        animation()->setCurrentTime(animation()->duration());
    }
    QColor centre() { return stack.grab().toImage().pixelColor(100, 50); }

    QAnimationStackedWidget stack;
};

TEST_F(PageStack, SlidesEndOnTheFollowingOrPrecedingPage)
{
    struct Step {
        bool next;
        int endsOn;
    };
    QSignalSpy changes(&stack, &QStackedWidget::currentChanged);
    // next() goes to the following page and forward() to the preceding one, both wrapping round:
    // from 0 to 1, back to 0, from 0 back to 2, and from 2 on to 0.
    for (const Step &step : {Step{true, 1}, Step{false, 0}, Step{false, 2}, Step{true, 0}}) {
        step.next ? stack.next() : stack.forward();
        finish();
        EXPECT_EQ(stack.currentIndex(), step.endsOn);
        EXPECT_TRUE(stack.currentWidget()->isVisible());
    }
    // One change for each of the four slides: the index does not pass through other pages on the
    // way, not even when wrapping.
    EXPECT_EQ(changes.count(), 4);
}

TEST_F(PageStack, ASecondSlideWhileOneRunsIsDropped)
{
    stack.next();
    EXPECT_EQ(stack.currentIndex(), 0); // the starting page until the end
    // Neither call may be queued or redirect the running slide, which still ends on page 1.
    stack.next();
    stack.forward();
    finish();
    EXPECT_EQ(stack.currentIndex(), 1);
}

TEST_F(PageStack, FramesShowTheCurrentPageFirstAndTheFollowingOneLast)
{
    stack.next();
    // Time 0 is the first frame, with the starting page filling the middle. At 999 the slide is
    // still running but the following page has arrived, so the switch at 1000 causes no visible
    // jump.
    animation()->setCurrentTime(0);
    EXPECT_EQ(centre(), QColor(Qt::red));
    animation()->setCurrentTime(999);
    EXPECT_EQ(centre(), QColor(Qt::green));
    animation()->setCurrentTime(1000);
    EXPECT_EQ(centre(), QColor(Qt::green));
    stack.setCurrentIndex(2); // immediate, no slide
    EXPECT_EQ(animation()->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(centre(), QColor(Qt::blue));
}

TEST(PageStackEdges, OnePageSlidesOntoItselfAndNoPageDoesNothing)
{
    QAnimationStackedWidget single;
    single.addWidget(colouredPage(Qt::red));
    single.show();
    single.next();
    single.findChild<QVariantAnimation *>()->setCurrentTime(1000);
    EXPECT_EQ(single.currentIndex(), 0);
    // The page that leaves and the page that arrives are the same widget here; hiding it as the
    // old page would leave the stack blank.
    EXPECT_TRUE(single.currentWidget()->isVisible());

    QAnimationStackedWidget empty;
    empty.show();
    empty.next();
    empty.forward();
    // With no page to show, the slide must not even start.
    EXPECT_EQ(empty.findChild<QVariantAnimation *>()->state(), QAbstractAnimation::Stopped);
}

// One cell of a delegate painted into a picture.
QImage paintedCell(const QStyledItemDelegate &delegate, QStandardItem *item, bool selected)
{
    QStandardItemModel model(1, 1);
    // The model takes ownership of the item and deletes it on return, so callers pass a new item
    // for each picture.
    model.setItem(0, 0, item);
    QImage image(60, 30, QImage::Format_RGB32);
    // Magenta marks what the delegate left alone: a pixel that still has this colour was not
    // painted.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    // One pixel smaller than the image each way, since a QPainter outline along a rectangle
    // reaches one pixel beyond its width and height.
    option.rect = QRect(0, 0, 59, 29);
    option.font = QFont(QStringLiteral("Arial"), 9);
    option.state = selected ? QStyle::State_Selected : QStyle::State_None;
    delegate.paint(&painter, option, model.index(0, 0));
    // Ends painting before the image is returned, as a QImage must not be handed on with a painter
    // still active on it.
    painter.end();
    return image;
}

TEST(CartDelegates, HeaderCellsAreDarkBlueAndDataCellsFollowTheirItem)
{
    // With 1 as the first argument the delegates paint; with 0, tried at the end, the cell stays
    // magenta even when it is selected and has text.
    moviraItemDelegate header(1, nullptr);
    moviraItemDelegateX data(1, nullptr);
    const QColor darkBlue(QStringLiteral("#146698"));
    const QColor lightBlue(117, 182, 224);
    // The header looks the same selected or not, with a white outline around the dark blue.
    for (bool selected : {false, true}) {
        const QImage cell = paintedCell(header, new QStandardItem(QString()), selected);
        EXPECT_EQ(cell.pixelColor(30, 15), darkBlue) << selected;
        EXPECT_EQ(cell.pixelColor(0, 0), QColor(Qt::white));
    }
    const QImage selectedCell = paintedCell(data, new QStandardItem(QString()), true);
    EXPECT_EQ(selectedCell.pixelColor(30, 15), lightBlue);
    EXPECT_EQ(selectedCell.pixelColor(0, 15), QColor(Qt::white));

    auto *coloured = new QStandardItem(QString());
    coloured->setBackground(QColor(Qt::yellow));
    EXPECT_EQ(paintedCell(data, coloured, false).pixelColor(30, 15), QColor(Qt::yellow));
    // Selection wins over the item's own background: yellow when unselected, light blue when
    // selected.
    auto *selectedColoured = new QStandardItem(QString());
    selectedColoured->setBackground(QColor(Qt::yellow));
    EXPECT_EQ(paintedCell(data, selectedColoured, true).pixelColor(30, 15), lightBlue);

    // No background: only the outline and the text, black by default.
    const QImage plain = paintedCell(data, new QStandardItem(QStringLiteral("HHHH")), false);
    EXPECT_EQ(plain.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(plain.pixelColor(2, 2), QColor(Qt::magenta));
    int dark = 0;
    // Counts near-black pixels inside a 5 pixel margin, which keeps the outline out. Magenta has
    // red and blue at 255 and so is not counted; the low threshold of 5 leaves room for
    // differences in font rendering.
    for (int y = 5; y < 25; ++y)
        for (int x = 5; x < 55; ++x) {
            const QColor c = plain.pixelColor(x, y);
            dark += c.red() < 80 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_GT(dark, 5); // the text, in black

    moviraItemDelegate off(0, nullptr);
    moviraItemDelegateX offX(0, nullptr);
    EXPECT_EQ(paintedCell(off, new QStandardItem(QStringLiteral("a")), true).pixelColor(30, 15), QColor(Qt::magenta));
    EXPECT_EQ(paintedCell(offX, new QStandardItem(QStringLiteral("a")), true).pixelColor(30, 15), QColor(Qt::magenta));
}

TEST(CartDelegates, TheContainerStretchesItsPictureOverItself)
{
    const QImage source = QImage(QStringLiteral(":/new/movira/pointBg"));
    // Stops here if the picture is not in the resources, since a comparison with an empty image
    // would mean nothing.
    ASSERT_FALSE(source.isNull());
    // One tall and one wide size: a picture that kept its proportions could not fill both, so it
    // would miss the expected colours near some edges.
    for (const QSize size : {QSize(90, 400), QSize(640, 60)}) {
        customWidget container;
        container.resize(size);
        const QImage shot = container.grab().toImage();
        const QImage expected = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(shot.format());
        // The middle and points one pixel in from the top, bottom and left edges; for 90 × 400
        // these are (45, 200), (45, 1), (45, 398) and (1, 200).
        for (const QPoint at : {QPoint(size.width() / 2, size.height() / 2), QPoint(size.width() / 2, 1),
                                QPoint(size.width() / 2, size.height() - 2), QPoint(1, size.height() / 2)}) {
            const QColor got = shot.pixelColor(at);
            const QColor want = expected.pixelColor(at);
            // The differences of the three channels are added, and up to 6 is allowed for rounding
            // in the scaling: 2 per channel still passes, 3 per channel does not.
            EXPECT_LE(std::abs(got.red() - want.red()) + std::abs(got.green() - want.green())
                          + std::abs(got.blue() - want.blue()),
                      6)
                << at.x() << "," << at.y();
        }
    }
}

TEST(FrictionDialog, ShowsTheTwoSpeedsAndResetsThemOnEveryWayOut)
{
    balanceFriction dialog;
    auto *first = dialog.findChild<QLineEdit *>("lineEdit");
    auto *second = dialog.findChild<QLineEdit *>("lineEdit_2");
    EXPECT_EQ(dialog.size(), QSize(640, 381));
    EXPECT_EQ(dialog.findChild<QLabel *>("label")->text(), "平衡摩擦力");
    EXPECT_EQ(dialog.findChild<QLabel *>("label_3")->text(), "速度1");
    EXPECT_EQ(dialog.findChild<QLabel *>("label_4")->text(), "速度2");
    EXPECT_EQ(dialog.findChild<QLabel *>("label_5")->text(), "m/s");
    EXPECT_EQ(dialog.findChild<QToolButton *>("toolButton_2")->text(), "重置");
    // The field is disabled, so the user cannot type in it and its text comes from the setters.
    EXPECT_FALSE(first->isEnabled());
    EXPECT_EQ(first->text(), "0.0");

    dialog.setTextLine1("0.3");
    EXPECT_EQ(first->text(), "0.3");
    EXPECT_EQ(second->text(), "0.0");
    dialog.setTextLine2("any text, unchecked");
    EXPECT_EQ(second->text(), "any text, unchecked");
    dialog.findChild<QToolButton *>("toolButton_2")->click(); // reset: stays open
    EXPECT_EQ(first->text(), "0.0");
    EXPECT_EQ(second->text(), "0.0");

    for (const char *way : {"toolButton_3", "toolButton"}) {
        SCOPED_TRACE(way);
        // Queued before exec(), which blocks: the lambda runs inside the dialog's own event loop,
        // sets both speeds and presses the button that ends it. A button that did not close the
        // dialog would leave the test hanging here.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.setTextLine1("0.41");
            dialog.setTextLine2("0.40");
            dialog.findChild<QToolButton *>(way)->click();
        });
        dialog.exec(); // ends through the button
        // The dialog object outlives its closing, so the reset is what keeps old speeds from
        // showing the next time it opens.
        EXPECT_EQ(first->text(), "0.0");
        EXPECT_EQ(second->text(), "0.0");
    }
}

class CartParameterFile : public ::testing::Test
{
protected:
    QList<xmlGroupInfo> read(const QByteArray &content)
    {
        // Each read writes the same file anew, so a test can call this repeatedly with different
        // contents. The list is returned by value, because the xmlInfo is gone at the end of the
        // statement.
        const QString path = folders.programFolder() + "/car.xml";
        IsolatedFolders::writeFile(path, content);
        return xmlInfo(path).groups();
    }
    IsolatedFolders folders;
};

TEST_F(CartParameterFile, GroupsAndRecordsInDocumentOrder)
{
    // Covers elements to be skipped at two levels, inside a list and between arrays, a record with
    // all six children, a short one, and an array without a list.
    const QList<xmlGroupInfo> groups = read(R"(<?xml version="1.0"?>
<vuvedCar>
  <array><key>speed</key><list>
    <dict><a>1</a><b>2</b><c>two</c><d>12</d><e>four</e><f>five</f></dict>
    <other>skipped</other>
    <dict><a>3</a><b>x</b><c>c</c></dict>
  </list></array>
  <note>skipped</note>
  <array><key>empty</key></array>
</vuvedCar>)");
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].name, "speed");
    ASSERT_EQ(groups[0].records.size(), 2);
    const xmlDictInfo &full = groups[0].records[0];
    EXPECT_EQ(full.number0, 1);
    EXPECT_EQ(full.number1, 2);
    EXPECT_EQ(full.text2, "two");
    EXPECT_EQ(full.number3, 12);
    EXPECT_EQ(full.text4, "four");
    EXPECT_EQ(full.text5, "five");
    const xmlDictInfo &short3 = groups[0].records[1]; // missing children: 0 and empty texts
    EXPECT_EQ(short3.number0, 3);
    // Here the child exists but holds "x": text that is no number reads as 0, just like the
    // missing fourth child below.
    EXPECT_EQ(short3.number1, 0);
    EXPECT_EQ(short3.text2, "c");
    EXPECT_EQ(short3.number3, 0);
    EXPECT_TRUE(short3.text4.isEmpty() && short3.text5.isEmpty());
    // An array with a key but no list still makes a group, just one without records.
    EXPECT_EQ(groups[1].name, "empty");
    EXPECT_TRUE(groups[1].records.isEmpty());
}

TEST_F(CartParameterFile, FilesItCannotUseLeaveNoGroups)
{
    EXPECT_TRUE(xmlInfo().groups().isEmpty());
    EXPECT_TRUE(xmlInfo(folders.programFolder() + "/missing.xml").groups().isEmpty());
    // The group before the break is dropped too: a file that does not parse to its end gives
    // nothing rather than a part.
    EXPECT_TRUE(read("<vuvedCar><array><key>a</key>").isEmpty());                        // does not parse
    // Well-formed and with an array inside, but the root element is not vuvedCar, so its groups
    // are not taken.
    EXPECT_TRUE(read("<school><array><key>a</key><l/></array></school>").isEmpty()); // another document
}

} // namespace

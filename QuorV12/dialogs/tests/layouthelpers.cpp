// The flow layout, the stack of pages built when first needed, the splitter
// handle's look and the integer validator.
#include "dialogs/deferredstack.h"
#include "dialogs/flowlayout.h"
#include "dialogs/myintvalidator.h"
#include "dialogs/mysplitter.h"
#include "dialogs/mysplitterhandle.h"

#include "testing/qtprinters.h"

#include "TypedTexts.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Compares what the layout helpers do with positions, pixels, texts and page orders worked out
// beforehand. The flow layout gets plain boxes of fixed size, so a wrap depends on their widths,
// the spacing and the margins alone. The splitter handle is painted into an image and sampled, the
// validator is driven by keys in a line edit, and the stack gets factories that log their own run.
// Each test builds its own objects, so none needs another to run first.
QWidget *box(QWidget *parent, int width, int height = 20)
{
    auto *widget = new QWidget(parent);
    widget->setFixedSize(width, height);
    return widget;
}

} // namespace

TEST(FlowLayout, WrapsItemsThatPassTheRightEdgeIntoTheNextLine)
{
    // In the first case the second box starts at 40 + 6 = 46 and ends at 86; the third would end
    // at 92 + 40 = 132, past 100, so it goes to y = 20 + 6 = 26 and the height is 26 + 20 = 46. A
    // box of exactly 100 px still fits its line.
    const struct
    {
        QList<int> widths;
        QList<QPoint> positions; // after a layout 100 px wide, 6 px spacing, no margins
        int height;
    } cases[] = {
        {{40, 40, 40}, {{0, 0}, {46, 0}, {0, 26}}, 46},
        {{30, 150, 30}, {{0, 0}, {0, 26}, {0, 52}}, 72}, // wider than the layout: a line of its own
        {{100}, {{0, 0}}, 20},
        {{}, {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>(c.widths.begin(), c.widths.end())));
        QWidget parent;
        auto *layout = new FlowLayout(0, 6, 6);
        parent.setLayout(layout);
        QList<QWidget *> items;
        for (int width : c.widths) {
            items << box(&parent, width);
            layout->addWidget(items.last());
        }
        // The height is asked for before any geometry is set, so it must come from the width
        // passed in.
        EXPECT_EQ(layout->heightForWidth(100), c.height);
        // The parent is not shown, so the test places the items itself instead of waiting for Qt
        // to activate the layout.
        layout->setGeometry(QRect(0, 0, 100, 200));
        for (int i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i]->pos(), c.positions[i]) << "item " << i;
    }
}

TEST(FlowLayout, MarginsAndStyleSpacingAndTakingItems)
{
    QWidget parent;
    // A spacing of -1 asks for the style's own spacing, while the margin of 10 applies on all four
    // sides.
    auto *layout = new FlowLayout(10, -1, -1);
    parent.setLayout(layout);
    QWidget *first = box(&parent, 40, 30);
    QWidget *second = box(&parent, 40, 10);
    layout->addWidget(first);
    layout->addWidget(second);
    const int styleSpacing = parent.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &parent);
    // A style may answer -1 when it has no single spacing, and the positions expected below would
    // then mean nothing.
    ASSERT_GE(styleSpacing, 0);
    layout->setGeometry(QRect(0, 0, 400, 100));
    EXPECT_EQ(first->pos(), QPoint(10, 10));
    EXPECT_EQ(second->pos(), QPoint(10 + 40 + styleSpacing, 10));
    // Both boxes share a line, which is as high as the taller one: 10 + 30 + 10 = 50.
    EXPECT_EQ(layout->heightForWidth(400), 10 + 30 + 10);
    EXPECT_EQ(layout->minimumSize(), QSize(40 + 20, 30 + 20));

    // An index outside the items, below or above, gives null and leaves the count as it was.
    EXPECT_EQ(layout->takeAt(-1), nullptr);
    EXPECT_EQ(layout->takeAt(2), nullptr);
    EXPECT_EQ(layout->itemAt(2), nullptr);
    EXPECT_EQ(layout->count(), 2);
    // takeAt hands the item over to the caller, so the test must delete it; the widget itself
    // still belongs to the parent.
    std::unique_ptr<QLayoutItem> taken(layout->takeAt(0));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->widget(), first);
    EXPECT_EQ(layout->count(), 1);
    EXPECT_EQ(layout->itemAt(0)->widget(), second);
}

TEST(MySplitter, HandlesAreABarWithThreeDotsAndAnOptionalIcon)
{
    mySplitter splitter(Qt::Horizontal);
    splitter.addWidget(new QWidget);
    splitter.addWidget(new QWidget);
    splitter.setHandleWidth(20);
    splitter.resize(300, 200);
    splitter.show();
    // Handle 1 lies between the two widgets; QSplitter keeps handle 0, before the first widget,
    // hidden.
    auto *handle = qobject_cast<mySplitterHandle *>(splitter.handle(1));
    ASSERT_NE(handle, nullptr);
    // A fixed size puts the centre at (10, 100), so the dots are expected there and 20 px above
    // and below it.
    handle->resize(20, 200);

    const QColor bar(0xEE, 0xEE, 0xEE);
    const QColor dot(0x20, 0x20, 0x20);
    QImage plain = handle->grab().toImage();
    for (int y : {80, 100, 120})
        EXPECT_EQ(plain.pixelColor(10, y), dot) << y;
    EXPECT_EQ(plain.pixelColor(10, 90), bar);
    EXPECT_EQ(plain.pixelColor(10, 25), bar) << "no icon band without the property";
    EXPECT_EQ(plain.pixelColor(2, 100), bar);

    QPixmap red(30, 30);
    red.fill(Qt::red);
    // The handle takes its icon from a dynamic property, and the next grab paints it anew. The
    // samples at y = 5 and y = 45 show that the icon leaves the bar's colour above and below it.
    handle->setProperty("Icon", QIcon(red));
    QImage withIcon = handle->grab().toImage();
    EXPECT_EQ(withIcon.pixelColor(10, 25), QColor(Qt::red));
    EXPECT_EQ(withIcon.pixelColor(10, 5), bar);
    EXPECT_EQ(withIcon.pixelColor(10, 45), bar);
}

TEST(MyIntValidator, UnacceptableInputBecomesTheLowestValue)
{
    QLineEdit edit;
    auto *validator = new MyIntValidator(&edit);
    // 3 lies below the range but can still grow into 30, so it may be typed; Return finds it
    // unacceptable and has the validator repair it to 5, the lower bound.
    validator->setRange(5, 50);
    edit.setValidator(validator);
    edit.show();
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("3"));
    EXPECT_EQ(edit.text(), QStringLiteral("3"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.text(), QStringLiteral("5"));
    edit.setText(QStringLiteral("42"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.text(), QStringLiteral("42"));
}

TEST(MyIntValidator, KeepsEveryKeystrokeAndAcceptsAWholeNumberInRangeAsTyped)
{
    // Each text typed key by key: none of it is dropped, and it is
    // acceptable when it reads as a whole number from -10 to 10.
    typedTexts::forEachTypedText([](const QString &typed, std::optional<double> read) {
        QLineEdit edit;
        auto *validator = new MyIntValidator(&edit);
        validator->setRange(-10, 10);
        edit.setValidator(validator);
        QTest::keyClicks(&edit, typed);
        EXPECT_EQ(edit.text(), typed);
        // The test for a number comes first because an empty optional must not be dereferenced. A
        // text read as 2.5 fails since its whole part is 2, and one read as 11 fails the bound,
        // yet both stay in the field.
        EXPECT_EQ(edit.hasAcceptableInput(), read && std::trunc(*read) == *read && std::fabs(*read) <= 10);
    });
}

TEST(DeferredStack, APageIsBuiltWhenItBecomesCurrentOrIsAskedForInItsOwnSlot)
{
    DeferredStack stack;
    QStringList built;
    // The spy is connected before the pages are added, as the first page is built while they are
    // being added and its signal counts among the three.
    QSignalSpy reported(&stack, &DeferredStack::pageBuilt);
    QSignalSpy changes(&stack, &QStackedWidget::currentChanged);
    const auto page = [&built](const QString &name) {
        // The factory runs long after page has returned, so it keeps its own copy of the name; the
        // shared list shows both the order of the builds and any second build.
        return [&built, name] {
            built << name;
            auto *widget = new QLabel(name);
            widget->setObjectName(name);
            return widget;
        };
    };
    for (const char *name : {"first", "second", "third"})
        stack.addDeferredPage(page(QLatin1String(name)));
    stack.resize(200, 100);
    stack.show();
    ASSERT_EQ(stack.count(), 3);
    EXPECT_EQ(built, QStringList{"first"}) << "the first page is current, so built at once";
    EXPECT_EQ(stack.currentWidget()->objectName(), "first");

    QWidget *third = stack.page(2);
    EXPECT_EQ(built, (QStringList{"first", "third"}));
    EXPECT_EQ(stack.widget(2), third);
    EXPECT_FALSE(third->isVisible()) << "built, not shown";
    EXPECT_EQ(stack.currentIndex(), 0);
    EXPECT_EQ(stack.page(2), third) << "built once";

    // Signals from setting up the stack are dropped, so that what follows counts the change to
    // page 1 alone.
    changes.clear();
    stack.setCurrentIndex(1);
    EXPECT_EQ(built, (QStringList{"first", "third", "second"}));
    EXPECT_EQ(stack.currentWidget()->objectName(), "second");
    EXPECT_TRUE(stack.currentWidget()->isVisible());
    ASSERT_EQ(changes.size(), 1) << "the swap of the placeholder is no change of page";
    EXPECT_EQ(changes.at(0).at(0).toInt(), 1);

    ASSERT_EQ(reported.size(), 3);
    // The pages report in the order they were built: 0 on adding, 2 on request, 1 on becoming
    // current.
    const int order[] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(reported.at(i).at(0).toInt(), order[i]);
        EXPECT_EQ(reported.at(i).at(1).value<QWidget *>(), stack.widget(order[i]));
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(stack.isBuilt(i));
    EXPECT_EQ(stack.page(3), nullptr);
    EXPECT_EQ(stack.page(-1), nullptr);
}

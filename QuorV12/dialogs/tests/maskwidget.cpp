// The overlay over the main window while registered dialogs are visible.
#include "dialogs/maskwidget.h"

#include "testing/qtprinters.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Shows and hides named windows and watches the shared overlay follow them. window gives a hidden
// widget whose object name is what the overlay compares with its registered names. Those names
// outlast the overlay itself, from test to test in one process, and the last test expects the list
// the second one set.
std::unique_ptr<QWidget> window(const QString &name)
{
    auto widget = std::make_unique<QWidget>();
    widget->setObjectName(name);
    widget->resize(200, 100);
    return widget;
}

} // namespace

TEST(MaskWidget, ShowsWhileAnyRegisteredDialogIsVisible)
{
    QWidget mainWindow;
    mainWindow.resize(900, 600);
    mainWindow.show();
    MaskWidget *overlay = MaskWidget::instance();
    ASSERT_EQ(overlay, MaskWidget::instance());
    overlay->setMainWidget(&mainWindow);
    overlay->addDialogName(QStringLiteral("First"));
    overlay->addDialogName(QStringLiteral("Second"));
    // A name added twice is kept once, in its first place.
    overlay->addDialogName(QStringLiteral("First"));
    EXPECT_EQ(overlay->dialogNames(), QStringList({"First", "Second"}));

    auto other = window(QStringLiteral("first")); // names match case-sensitively
    other->show();
    EXPECT_FALSE(overlay->isVisible());

    auto first = window(QStringLiteral("First"));
    auto second = window(QStringLiteral("Second"));
    first->show();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->parentWidget(), &mainWindow);
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 900, 600));
    second->show();
    first->hide();
    EXPECT_TRUE(overlay->isVisible()) << "the second dialog is still visible";
    other->hide();
    EXPECT_TRUE(overlay->isVisible());
    second->hide();
    EXPECT_FALSE(overlay->isVisible());
}

TEST(MaskWidget, WithoutAMainWidgetItIsAToolWindowWhoseGeometryStays)
{
    // The overlay of the test before went with its main window, so this is a new one without a
    // parent. setDialogNames replaces the names left over, so First and Second no longer count.
    MaskWidget *overlay = MaskWidget::instance();
    overlay->setGeometry(10, 20, 30, 40);
    overlay->setDialogNames({QStringLiteral("Dialog")});
    EXPECT_TRUE(overlay->isWindow());
    EXPECT_EQ(overlay->windowType(), Qt::Tool);
    auto dialog = window(QStringLiteral("Dialog"));
    dialog->show();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), QRect(10, 20, 30, 40));
    dialog->hide();
    EXPECT_FALSE(overlay->isVisible());
}

TEST(MaskWidget, OutlivingTheMainWindowGivesANewOverlayWithTheSameNames)
{
    // A QPointer turns null when the overlay is deleted at the end of the inner scope, where a
    // plain pointer would dangle.
    QPointer<MaskWidget> overlay = MaskWidget::instance();
    overlay->addDialogName(QStringLiteral("Dialog"));
    {
        QWidget mainWindow;
        overlay->setMainWidget(&mainWindow);
    }
    EXPECT_TRUE(overlay.isNull()) << "deleted as the main window's child";
    MaskWidget *again = MaskWidget::instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->dialogNames(), QStringList({"Dialog"}));
    auto dialog = window(QStringLiteral("Dialog"));
    dialog->show();
    EXPECT_TRUE(again->isVisible());
}

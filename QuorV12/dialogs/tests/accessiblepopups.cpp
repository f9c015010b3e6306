// A popup in the accessibility tree as a screen reader walks it, from the
// application's interface down through each interface's children.
#include "dialogs/accessiblewidgets.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The interface named `name` that a walk from the application reaches,
// null when none.
QAccessibleInterface *reachedFromTheApplication(const QString &name)
{
    QSet<QAccessibleInterface *> seen;
    QList<QAccessibleInterface *> pending{QAccessible::queryAccessibleInterface(qApp)};
    while (!pending.isEmpty()) {
        QAccessibleInterface *iface = pending.takeFirst();
        if (!iface || !iface->isValid() || seen.contains(iface))
            continue;
        seen.insert(iface);
        if (iface->text(QAccessible::Name) == name)
            return iface;
        for (int n = 0; n < iface->childCount(); ++n)
            pending << iface->child(n);
    }
    return nullptr;
}

// The curve tools dropped down from their window: the popup is a child of
// the application while it is shown, with what it holds ("Linear fit"),
// each child's parent and index agreeing; closed, it is gone. A drop-down's
// list stays the drop-down's, a menu is not listed twice.
TEST(AccessiblePopups, APopupShownIsAChildOfTheApplicationForAReaderWalkingDown)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *fit = new QWidget;
    fit->setFixedSize(80, 30);
    QWidget popup(&window, Qt::Popup);
    popup.setAccessibleName(QStringLiteral("Curve tools"));
    auto *tools = new QListWidget(&popup);
    tools->addItem(QStringLiteral("Linear fit"));
    setAccessibleLook(fit, {QAccessible::Button, [] { return QStringLiteral("Fit"); }, {}, {}, [] {}});
    auto *styles = new QComboBox;
    styles->addItem(QStringLiteral("Solid line"));
    layout->addWidget(fit);
    layout->addWidget(styles);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(reachedFromTheApplication(QStringLiteral("Linear fit")), nullptr);

    popup.resize(200, 200);
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
    QAccessibleInterface *shown = reachedFromTheApplication(QStringLiteral("Curve tools"));
    ASSERT_NE(shown, nullptr) << "the popup is no child of the application";
    EXPECT_EQ(shown->object(), &popup);
    const int index = application->indexOfChild(shown);
    ASSERT_GE(index, 0);
    EXPECT_EQ(application->child(index), shown);
    EXPECT_NE(reachedFromTheApplication(QStringLiteral("Linear fit")), nullptr);

    styles->showPopup();
    QMenu menu(&window);
    menu.addAction(QStringLiteral("Copy"));
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QList<QObject *> children;
    for (int n = 0; n < application->childCount(); ++n)
        children << application->child(n)->object();
    EXPECT_EQ(children.count(&popup), 1);
    EXPECT_FALSE(children.contains(&menu));
    EXPECT_TRUE(std::none_of(children.cbegin(), children.cend(),
                             [](const QObject *child) { return child->inherits("QComboBoxPrivateContainer"); }));
    menu.close();
    styles->hidePopup();

    popup.close();
    EXPECT_EQ(reachedFromTheApplication(QStringLiteral("Curve tools")), nullptr);
}

} // namespace

// The main window in English read from outside as a screen reader reads it:
// the accessibility tree the AT-SPI bus gives, from the desktop's node of
// this program down (tools/testing/atspitree.py), on a private session bus
// with the accessibility bus and its registry. Each part is opened as a
// pupil opens it and must be in that tree with what Qt's own interfaces
// say of it: the chart page's curve tools with their "Linear fit", the
// Language row of the settings with its choices, the save dialog's fields
// by their names.
#include "chartpageonscreen.h"

#include "dialogs/savedatainfomessagebox.h"
#include "testing/layoutgeometry.h"
#include "testing/readertree.h"

#include <QAccessible>
#include <QTableWidget>

#include <optional>

namespace
{

class ReaderTreeOfTheMainWindow : public ChartPageOnScreen<EnglishMainWindow>
{
protected:
    // The tree as the bus gives it once `ready` holds of it (the bridge
    // tells of a new window as it is shown); the last tree read when it
    // never does. Null when there is no accessibility bus.
    static std::optional<ReaderTree> readUntil(const std::function<bool(const ReaderTree &)> &ready)
    {
        return ReaderTree::read(0, ready);
    }
};

// Every field of `dialog` that takes typing and the name Qt's interface
// gives it.
QStringList fieldNames(QWidget *dialog)
{
    QStringList names;
    for (QWidget *field : dialog->findChildren<QWidget *>())
        if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(field);
            face && face->role() == QAccessible::EditableText && field->isVisible())
            names << face->text(QAccessible::Name);
    return names;
}

TEST_F(ReaderTreeOfTheMainWindow, CurveToolsLanguageRowAndSaveDialogAreReadFromTheApplicationDown)
{
    MainWindow *main = window.get();
    showMaximizedOnScreen(main);
    ASSERT_TRUE(framedAndStill(main, kSettleMs));
    {
        if (!ReaderTree::outside())
            GTEST_SKIP() << "no accessibility bus to read: " << ReaderTree::notOutside().toStdString();
    }

    // The chart page's curve tools, dropped down from their button over a
    // curve of a short run.
    chooseView(1);
    plotTableWidget *table = page->plotView()->tableView();
    ASSERT_TRUE(waitUntil([&] { return table->isVisible() && table->variables()->rowCount() > 0; }, 5000));
    const QModelIndex variable = table->variables()->index(0, 0);
    table->variables()->setData(variable, true, Qt::UserRole + 11);
    table->listChecked(variable, true);
    chooseRun(table->collectionBar(), QStringLiteral("20"), QStringLiteral("100ms"));
    DialogDriver end(30000);
    end.press(QStringLiteral("MyMessageBox"), QCoreApplication::translate("MyMessageBox", "确定"));
    table->startButtonClicked();
    ASSERT_TRUE(waitUntil([&] { return end.finished(); }, 30000)) << end.report();
    ASSERT_TRUE(waitUntil([&] { return table->collectionBar()->startButton->isEnabled(); }, 5000));
    drawAgainstTime(table, variableOf(kFirstLogger[0].sensor));
    chartWidget *chart = page->plotView()->chartView();
    ASSERT_TRUE(waitUntil([&] { return chart->isVisible(); }, 5000));
    QTest::mouseClick(chart->findChild<QToolButton *>(QStringLiteral("menuButton2")), Qt::LeftButton);
    chartSetWidget *tools = chart->curveSet();
    ASSERT_TRUE(waitUntil([&] { return tools->isVisible(); }, 5000));
    const QString linearFit = tools->findChild<QTableWidget *>()->item(0, 0)->text();
    ASSERT_EQ(linearFit, QStringLiteral("Linear fit"));
    const QString toolsName = QAccessible::queryAccessibleInterface(tools)->text(QAccessible::Name);
    auto tree = readUntil([&](const ReaderTree &t) { return ReaderTree::names(t.window(toolsName), linearFit); });
    ASSERT_TRUE(tree);
    EXPECT_TRUE(ReaderTree::names(tree->window(toolsName), linearFit))
        << "the curve tools (\"" << toolsName.toStdString() << "\") hold no \"Linear fit\" in the reader's tree:\n"
        << tree->text().toStdString();
    tools->close();
    ASSERT_TRUE(waitUntil([&] { return !tools->isVisible(); }, 5000));

    // The settings' Language row and its choices.
    main->findChild<QToolButton *>(QStringLiteral("setButton"))->click();
    auto *settings = main->findChild<setWidget *>();
    ASSERT_NE(settings, nullptr);
    QListWidget *menu = settings->menu();
    ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }, 5000));
    QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualItemRect(menu->item(1)).center());
    ASSERT_TRUE(waitUntil(
        [&] { return settings->pages()->currentIndex() == 1 && settings->pages()->currentWidget()->isVisible(); },
        5000));
    auto *languages = settings->pages()->currentWidget()->findChild<QComboBox *>();
    ASSERT_NE(languages, nullptr);
    const QString rowName = QCoreApplication::translate("sensorInfoListWidget", "语言选择");
    const QString lastLanguage = languages->itemText(languages->count() - 1);
    tree =
        readUntil([&](const ReaderTree &t) { return ReaderTree::names(t.below(QStringLiteral("list item"), rowName), lastLanguage); });
    ASSERT_TRUE(tree);
    const QList<ReaderNode> row = tree->below(QStringLiteral("list item"), rowName);
    EXPECT_TRUE(std::any_of(row.begin(), row.end(),
                            [](const ReaderNode &node) { return node.role == QLatin1String("combo box"); }))
        << "the Language row holds no drop-down in the reader's tree:\n"
        << (row.isEmpty() ? tree->text() : ReaderTree::text(row)).toStdString();
    for (int i = 0; i < languages->count(); ++i)
        EXPECT_TRUE(ReaderTree::names(row, languages->itemText(i)))
            << "the Language row lists no \"" << languages->itemText(i).toStdString() << "\" in the reader's tree";

    // The save dialog's fields by their names.
    main->currencyButtonClick();
    ASSERT_TRUE(waitUntil([&] { return page->isVisible(); }, 5000));
    QStringList expected;
    std::optional<ReaderTree> saveTree;
    QString dialogName;
    DialogDriver save(10000);
    save.then(QStringLiteral("saveDataInfoMessageBox"), [&](QWidget *dialog) {
        expected = fieldNames(dialog);
        dialogName = QCoreApplication::translate("saveDataInfoMessageBox", "保存"); // its title bar
        saveTree = readUntil([&](const ReaderTree &t) {
            const QList<ReaderNode> part = t.window(dialogName);
            return !part.isEmpty() && std::all_of(expected.begin(), expected.end(),
                                                  [&](const QString &name) { return ReaderTree::names(part, name); });
        });
        dialog->close();
    });
    page->saveData();
    ASSERT_TRUE(waitUntil([&] { return save.finished(); }, 15000)) << save.report();
    ASSERT_TRUE(saveTree);
    EXPECT_GE(expected.size(), 3) << expected.join(QLatin1String(", ")).toStdString();
    ASSERT_FALSE(dialogName.isEmpty());
    const QList<ReaderNode> dialogPart = saveTree->window(dialogName);
    EXPECT_TRUE(!dialogPart.isEmpty() && dialogPart.first().role == QLatin1String("dialog"))
        << "the save dialog (\"" << dialogName.toStdString() << "\") is no dialog of that name in the reader's tree:\n"
        << saveTree->text().toStdString();
    for (const QString &name : std::as_const(expected))
        EXPECT_TRUE(!name.isEmpty() && ReaderTree::names(dialogPart, name))
            << "the save dialog's field \"" << name.toStdString() << "\" is not named in the reader's tree:\n"
            << ReaderTree::text(dialogPart).toStdString();
}

} // namespace

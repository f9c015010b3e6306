// The colour palette, the skin list and the folder chooser.
#include "dialogs/colorselectbox.h"
#include "dialogs/fileselectdialog.h"
#include "dialogs/maskwidget.h"
#include "dialogs/selectthemebox.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/qtprinters.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// Runs the test in a temporary working folder.
class WorkingFolder
{
public:
    // Notes the old folder in the initialiser list, before the body switches to the temporary one.
    WorkingFolder() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_folder.path()); }
    // The body runs before the members are destroyed, so the process has left the temporary folder
    // by the time QTemporaryDir removes it.
    ~WorkingFolder() { QDir::setCurrent(m_previous); }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QString m_previous;
};

} // namespace

TEST(ColorSelectBox, AClickReportsItsColourAndTheCloseButtonOnlyHides)
{
    KitEnvironment environment;
    const QList<QColor> colors = {QColor(255, 120, 120), QColor(0, 128, 255), QColor(255, 255, 0)};
    colorSelectBox box(colors);
    box.resize(200, 400);
    QSignalSpy chosen(&box, &colorSelectBox::colorSelect);
    box.show();

    // Buttons are named by their index in the colour list, counted from 0, so this is the second
    // colour.
    auto *second = box.findChild<QPushButton *>(QStringLiteral("colorButton1"));
    ASSERT_NE(second, nullptr);
    // The colour is written as alpha, red, green, blue: ff, 00, 80, ff stands for the opaque
    // QColor(0, 128, 255).
    EXPECT_EQ(second->styleSheet(), QStringLiteral("background-color:#ff0080ff;"));
    EXPECT_EQ(second->size(), QSize(50, 50));
    QTest::mouseClick(second, Qt::LeftButton);
    // Delivers what the click posted, so the signal is counted only after that.
    DialogDriver::deliverPosted();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<QColor>(), QColor(0, 128, 255));
    EXPECT_TRUE(box.isVisible());

    // Would turn null if closing destroyed the box; it must stay alive, merely hidden.
    QPointer<colorSelectBox> alive(&box);
    ASSERT_TRUE(DialogDriver::pressButton(&box, QStringLiteral("closeButton")));
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(alive.isNull());
}

TEST(SelectThemeBox, ARowWritesItsSkinCodeAndTheLastRowWritesNothing)
{
    KitEnvironment environment;
    for (int clicked : {0, 1, 2}) {
        SCOPED_TRACE(clicked);
        // A fresh folder for each row, so a config.ini written in one round cannot be read in the
        // next.
        WorkingFolder folder;
        for (const char *name : {"color_1.xml", "color_2.xml"}) {
            QFile file(QString::fromLatin1(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // Made after the two skin files exist in the working folder; the list then has three rows,
        // one more than there are files.
        selectThemeBox box;
        box.show();
        auto *list = box.findChild<QListWidget *>();
        ASSERT_EQ(list->count(), 3);
        QListWidgetItem *item = list->item(clicked);
        // The item's rectangle is in viewport coordinates, so the click goes to the viewport and
        // not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
        DialogDriver::deliverPosted();
        EXPECT_FALSE(box.isVisible());
        // The relative name resolves inside the temporary working folder, where the box has
        // written its choice.
        const QVariant code = QSettings(QStringLiteral("config.ini"), QSettings::IniFormat).value("Skin/code");
        // Rows 0 and 1 store codes 1 and 2, matching color_1.xml and color_2.xml. Row 2 must leave
        // the key missing.
        if (clicked == 2)
            EXPECT_FALSE(code.isValid());
        else
            EXPECT_EQ(code.toInt(), clicked + 1);
    }
}

TEST(FileSelectDialog, ANewFolderTakesTheFirstFreeNameAndOkReturnsTheChosenFolder)
{
    KitEnvironment environment;
    QTemporaryDir root;
    // With the plain name and "(1)" both taken, the first free name is the one ending in "(2)".
    QDir(root.path()).mkdir(QStringLiteral("新建文件夹"));
    QDir(root.path()).mkdir(QStringLiteral("新建文件夹(1)"));
    QPointer<QWidget> chooser;
    QString title;
    DialogDriver driver;
    driver
        .then(QStringLiteral("fileSelectDialog"),
              [&](QWidget *dialog) {
                  // The model lists the folder in the background; a user sees it first.
                  auto *tree = dialog->findChild<QTreeView *>();
                  // Waits up to 5 seconds, 500 rounds of 10 ms, until both existing folders are
                  // listed. qWait keeps events running, which the model needs in order to deliver
                  // its rows.
                  for (int i = 0; i < 500 && tree->model()->rowCount(tree->rootIndex()) < 2; ++i)
                      QTest::qWait(10);
                  DialogDriver::pressButton(dialog, QStringLiteral("新建文件夹"));
              })
        .then(QStringLiteral("fileSelectDialog"), [&](QWidget *dialog) {
            // Taken here because the dialog exists only while exec runs; the last check uses it to
            // see that the dialog was deleted.
            chooser = dialog;
            title = dialog->findChild<QLabel *>()->text();
            // The name editor is open on the new folder; leave it as it is.
            if (auto *editor = dialog->findChild<QTreeView *>()->findChild<QLineEdit *>())
                QTest::keyClick(editor, Qt::Key_Escape);
            DialogDriver::pressButton(dialog, QStringLiteral("确定"));
        });
    // The new folder is never clicked, so the result also shows that creating a folder chooses it.
    EXPECT_EQ(fileSelectDialog::exec(nullptr, QStringLiteral("移动到"), root.path()),
              root.filePath(QStringLiteral("新建文件夹(2)")));
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("新建文件夹(2)"))).isDir());
    EXPECT_EQ(title, QStringLiteral("移动到"));
    EXPECT_TRUE(chooser.isNull());
}

TEST(FileSelectDialog, NothingChosenCancelOrCloseReturnEmptyText)
{
    KitEnvironment environment;
    QTemporaryDir root;
    QDir(root.path()).mkdir(QStringLiteral("a"));
    // The first button is OK, pressed here with no folder chosen; the second is Cancel. All three
    // must give the same empty result.
    for (const QString &button : {QStringLiteral("确定"), QStringLiteral("取消"), QStringLiteral("closeButton")}) {
        SCOPED_TRACE(button.toStdString());
        bool overlayShown = false;
        DialogDriver driver;
        driver.then(QStringLiteral("fileSelectDialog"), [&](QWidget *dialog) {
            // Read while the dialog is open, since after exec it would be too late to see the
            // overlay.
            overlayShown = MaskWidget::instance()->isVisible();
            DialogDriver::pressButton(dialog, button);
        });
        EXPECT_EQ(fileSelectDialog::exec(nullptr, QString(), root.path()), QString());
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_TRUE(overlayShown);
    }
}

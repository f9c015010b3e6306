// The saved pictures page: the folder's pictures in name order, marking in
// the edit state, deleting after a question, and an export that never
// replaces a file.
#include "browse/mysavewidget.h"
#include "shell/base/storagefolders.h"

#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QListWidget>

#include <memory>

namespace {

class SavedPictures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(storedPicturesFolder());
        for (const char *name : {"b.png", "a.png", "c.jpg"})
            picture(storedPicturesFolder() + '/' + name, Qt::red);
        IsolatedFolders::writeFile(storedPicturesFolder() + "/notes.txt", "x");
        page = std::make_unique<mySaveWidget>();
        page->resize(1200, 800);
    }
    static void picture(const QString &path, QColor colour)
    {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path));
    }
    QStringList names() const
    {
        QStringList texts;
        for (int i = 0; i < page->pictureList()->count(); ++i)
            texts.append(page->pictureList()->item(i)->text());
        return texts;
    }
    void mark(int row) { emit page->pictureList()->itemClicked(page->pictureList()->item(row)); }
    bool marked(int row) const { return page->pictureList()->item(row)->data(mySaveWidget::checkedRole).toBool(); }

    IsolatedFolders folders;
    KitEnvironment kit;
    std::unique_ptr<mySaveWidget> page;
};

TEST_F(SavedPictures, EditStateMarksAndLeavingItClearsTheMarks)
{
    EXPECT_EQ(names(), (QStringList{"a.png", "b.png", "c.jpg"}));
    page->editClicked();
    EXPECT_TRUE(page->pictureList()->property("editState").toBool());
    mark(0);
    mark(2);
    mark(2);
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(2));
    page->editClicked();
    EXPECT_FALSE(marked(0));
    EXPECT_FALSE(page->pictureList()->property("editState").toBool());
}

// Deleting asks first; declined, nothing goes; confirmed, only the marked
// pictures go. With nothing marked nothing is asked.
TEST_F(SavedPictures, DeleteAsksAndRemovesOnlyTheMarkedPictures)
{
    page->deleteClicked(); // nothing marked: no question (the driver would time out)
    page->editClicked();
    mark(0);
    mark(2);
    {
        DialogDriver driver;
        driver.press(QStringLiteral("MyMessageBox"), QStringLiteral("取消"));
        page->deleteClicked();
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    EXPECT_EQ(names(), (QStringList{"a.png", "b.png", "c.jpg"}));
    {
        DialogDriver driver;
        driver.press(QStringLiteral("MyMessageBox"), QStringLiteral("确定"));
        page->deleteClicked();
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    EXPECT_EQ(names(), QStringList{"b.png"});
    EXPECT_EQ(QDir(storedPicturesFolder()).entryList(QDir::Files), (QStringList{"b.png", "notes.txt"}));
}

// a.png into a folder that holds a.png and a_1.png arrives as a_2.png; the
// folder's own files stay as they were. A cancelled folder choice copies
// nothing.
TEST_F(SavedPictures, ExportWritesNumberedNamesAndCancelEndsIt)
{
    const QString target = folders.root() + "/export";
    QDir().mkpath(target);
    picture(target + "/a.png", Qt::blue);
    picture(target + "/a_1.png", Qt::blue);
    page->editClicked();
    mark(0);
    page->setFolderChooser([](QWidget *, const QString &) { return QString(); });
    page->exportClicked();
    EXPECT_EQ(QDir(target).entryList(QDir::Files), (QStringList{"a.png", "a_1.png"}));

    QString title;
    page->setFolderChooser([&](QWidget *, const QString &t) {
        title = t;
        return target;
    });
    page->exportClicked();
    EXPECT_EQ(title, QStringLiteral("选择保存文件夹"));
    EXPECT_EQ(QDir(target).entryList(QDir::Files), (QStringList{"a.png", "a_1.png", "a_2.png"}));
    EXPECT_EQ(QImage(target + "/a.png").pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(QImage(target + "/a_2.png").pixelColor(0, 0), QColor(Qt::red));
}

} // namespace

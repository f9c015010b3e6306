// Every page that stores a setting, with its settings file writable, with a
// folder in the file's place and with no file allowed to grow: where the file
// cannot be written the page says so and why, in the one form all settings
// share, and shows the value that is stored; the file and the settings cache
// keep that value.
#include "settings/fontsetwidget.h"
#include "settings/localsetwidget.h"
#include "settings/sensorinfolistwidget.h"
#include "settings/tests/support/sharingfixture.h"

#include "dialogs/selectthemebox.h"
#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/qtprinters.h"
#include "testing/qrcodereading.h"

#include "shell/base/globalcontrol.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"
#include "shell/base/storagefolders.h"
#include "shell/update/softwareupdate.h"

#include "SaveFaults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace {

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Answers every message box of the program with OK while it lives and keeps
// its texts ("title|text").
class Messages : public QObject
{
public:
    // Polls every 5 ms instead of waiting for a known number of boxes, so a second, unexpected
    // message is recorded too. The timer also fires inside the event loop of a modal box.
    Messages()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *box = DialogDriver::findVisible(QStringLiteral("MyMessageBox"));
            // A box can stay visible for a few ticks after its OK; without the second test its
            // text would be recorded twice.
            if (!box || box == m_answered)
                return;
            QStringList shown;
            for (const QLabel *label : box->findChildren<QLabel *>())
                if (!label->text().isEmpty())
                    shown << label->text();
            texts << shown.join(QLatin1Char('|'));
            // Noted before the press, because the press may run events and bring the timer back
            // here.
            m_answered = box;
            DialogDriver::pressButton(box, QStringLiteral("确定"));
        });
        m_timer.start(5);
    }
    QStringList texts;

private:
    QTimer m_timer;
    // A QPointer turns null when the box is deleted, so a later box at the same address is not
    // taken for one already answered.
    QPointer<QWidget> m_answered;
};

// The update offer's choice, as the update check reaches it.
class UpdateOffer : public softwareUpdate
{
public:
    using softwareUpdate::acceptOffer;
};

// The first state shows that the choice works at all. The other two make the write fail in
// different ways: the path cannot be opened as a file, or the file cannot reach its full length.
enum class FileState { Writable, AFolderInItsPlace, NoRoom };

const char *stateName(FileState state)
{
    switch (state) {
    case FileState::Writable:
        return "writable";
    case FileState::AFolderInItsPlace:
        return "a folder in its place";
    case FileState::NoRoom:
        return "a file-size limit";
    }
    return "";
}

enum class File { StateStorage, Config };

// One setting under test. `keys`, `stored` and `chosen` run in parallel, so entry i of each
// belongs to the same key and their lengths must agree.
struct Page
{
    const char *name;
    File file;
    QStringList keys;       // "group/key" of what the choice stores
    QStringList stored;     // their values before the choice
    QStringList chosen;     // and the values the choice stores
    const char *successSays; // the page's own message on success, if any
    // Opens the page, makes the choice, and gives what the page then shows.
    std::function<QString()> choose;
    QString storedShown; // what the page shows of the stored values
    QString chosenShown;
};

QString pathOf(File file)
{
    return file == File::StateStorage ? stateStoragePath() : configIniPath();
}

// "font/Family" is cut at the slash into the group "font" and the key "Family", as the accessors
// take them apart.
QString cachedValue(File file, const QString &groupKey)
{
    const QString group = groupKey.section(QLatin1Char('/'), 0, 0);
    const QString key = groupKey.section(QLatin1Char('/'), 1);
    return file == File::StateStorage ? stateStorageValue(group, key) : configValue(group, key);
}

// Goes through the accessors, so file and cache change together; the result tells whether the
// value was stored.
bool store(File file, const QString &groupKey, const QString &value)
{
    const QString group = groupKey.section(QLatin1Char('/'), 0, 0);
    const QString key = groupKey.section(QLatin1Char('/'), 1);
    return file == File::StateStorage ? setStateStorageconfigValue(group, key, value) : setConfigValue(group, key, value);
}

// Reads the ini file past the cache, in the order of `keys`; a key that is not there gives an
// empty string.
QStringList filedValues(File file, const QStringList &keys)
{
    const QSettings settings(pathOf(file), QSettings::IniFormat);
    QStringList values;
    for (const QString &key : keys)
        values << settings.value(key).toString();
    return values;
}

QStringList cachedValues(File file, const QStringList &keys)
{
    QStringList values;
    for (const QString &key : keys)
        values << cachedValue(file, key);
    return values;
}

// Packs the marked step, the marked family and the preview size into one string, such as "3,Times
// New Roman,27". A part with nothing marked stays empty.
QString fontShown(const FontSetWidget &page)
{
    QString step, family;
    for (int i = 0; i < page.stepButtons().size(); ++i)
        if (FontSetWidget::isStepSelected(page.stepButtons().at(i)))
            step = QString::number(i);
    for (const QToolButton *button : page.familyButtons())
        if (FontSetWidget::isFamilySelected(button))
            family = button->property("family").toString();
    return step + QLatin1Char(',') + family + QLatin1Char(',') + QString::number(page.questionBubble()->font().pointSize());
}

class UnstoredSettings : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sharedFolders();
        useLoopbackDiscovery();
    }
    KitEnvironment environment;
};

// Seven settings in three file states make 21 runs. In each, the old values are stored, the file
// is put into its state, the page makes its choice, and then the message, the page, the file and
// the cache are compared.
TEST_F(UnstoredSettings, APageThatCannotStoreItsChoiceSaysWhyAndShowsWhatIsStored)
{
    // The size of the bubbles before a step is pressed, and the one the preview must go back to
    // when storing fails.
    const QString running = QString::number(int(uiPointSize(18)));
    const char *factors[] = {"0.8", "1", "1.25", "1.5", "2"};
    for (int i = 0; i < 5; ++i)
        setConfigValue(QStringLiteral("font"), QStringLiteral("ZoomFactor%1").arg(i + 1), QString::fromLatin1(factors[i]));
    const QString receiveParent = receiveResourceFolder();
    // The folder chosen below. Its path after AllDocuments is what gets stored, "/class1", and the
    // page shows it as "class1".
    ASSERT_TRUE(QDir().mkpath(receiveParent + QStringLiteral("/AllDocuments/class1")));
    // Two skins with the codes 1 and 2, so the theme box has a second entry to choose.
    for (int code = 1; code <= 2; ++code)
        IsolatedFolders::writeFile(QStringLiteral("color_%1.xml").arg(code), "<colors/>");

    const Page pages[] = {
        {"font", File::StateStorage, {"font/ZoomFactorIndex", "font/Family"}, {"1", "Microsoft YaHei"},
         {"3", "Times New Roman"}, "字体设置|字体设置成功，请重启软件!",
         [] {
             FontSetWidget page;
             page.resize(1200, 900);
             page.show();
             click(page.stepButtons().at(3));
             click(page.familyButtons().at(1));
             click(page.applyButton());
             return fontShown(page);
         },
         "1,Microsoft YaHei," + running, "3,Times New Roman,27"},
        {"language", File::StateStorage, {"LanguageConfig/Language"}, {"en"}, {"bg"}, "提示|选定语言,下次重启后生效",
         [] {
             sensorInfoListWidget page;
             // Found by its code and not by position, so the order of the entries does not matter
             // here.
             page.languageBox()->setCurrentIndex(page.languageBox()->findData(QStringLiteral("bg")));
             return page.languageBox()->currentData().toString();
         },
         "en", "bg"},
        {"machine name", File::StateStorage, {"Native/name"}, {"lab-07"}, {"lab-08"}, nullptr,
         [] {
             LocalSetWidget page;
             page.show();
             click(page.editButton());
             // The typed name is expected to replace the old one; added to it, the result would be
             // "lab-07lab-08".
             QTest::keyClicks(page.nameEditor(), QStringLiteral("lab-08"));
             click(page.confirmButton());
             return page.nameView()->text();
         },
         "lab-07", "lab-08"},
        {"receive folder", File::StateStorage, {"PATH/Recevie", "Native/Role"}, {"/old", "0"}, {"/class1", "0"}, nullptr,
         [receiveParent] {
             LocalSetWidget page;
             page.show();
             DialogDriver chooser;
             // Queued before the click, because the dialog is answered while the click that opens
             // it is still being handled.
             chooser.then(QStringLiteral("fileSelectDialog"), [receiveParent](QWidget *dialog) {
                 auto *tree = dialog->findChild<QTreeView *>();
                 auto *model = qobject_cast<QFileSystemModel *>(tree->model());
                 const QString folder = receiveParent + QStringLiteral("/AllDocuments/class1");
                 // QFileSystemModel reads folders in the background, so the index may become valid
                 // only after some turns of the event loop.
                 EXPECT_TRUE(QTest::qWaitFor([&] { return model->index(folder).isValid(); }, 5000));
                 tree->setCurrentIndex(model->index(folder));
                 DialogDriver::pressButton(dialog, QStringLiteral("确定"));
             });
             click(page.changeFolderButton());
             EXPECT_TRUE(chooser.finished()) << chooser.report();
             return page.folderLabel()->text();
         },
         "old", "class1"},
        {"role", File::StateStorage, {"Native/Role"}, {"1"}, {"0"}, nullptr,
         [] {
             LocalSetWidget page;
             page.show();
             DialogDriver confirmation;
             confirmation.then(QStringLiteral("AuthenticationBox"), [](QWidget *box) {
                 // The test's reader of the code writes its picture to a file.
                 const savefaults::FileSizeLimit reading(RLIM_INFINITY);
                 // The box asks for the code it shows as a picture, so the answer is read out of
                 // that picture.
                 QTest::keyClicks(box->findChild<QLineEdit *>(), decodeQrCodeOf(box));
             });
             click(page.roleButton());
             EXPECT_TRUE(confirmation.finished()) << confirmation.report();
             // The teacher section has to follow the role in force, 0 for the teacher, also when
             // the change was not stored.
             EXPECT_EQ(page.teacherSection()->isVisible(), globalControl::instance()->role() == 0);
             return page.roleTextButton()->text() + QString::number(globalControl::instance()->role());
         },
         "学生1", "教师0"},
        {"update notice's never notify", File::StateStorage, {"softwareUpdate/NeverNotify"}, {"0"}, {"1"}, nullptr,
         [] {
             UpdateOffer update;
             // Starts as true, so the "0" expected after a failed store can only come from the
             // second offer's box.
             bool shownTicked = true;
             DialogDriver offers;
             offers
                 .then(QStringLiteral("softwareUpdateOffer"),
                       [](QWidget *box) {
                           static_cast<QMessageBox *>(box)->checkBox()->setChecked(true);
                           DialogDriver::pressButton(box, QStringLiteral("下次再说"));
                       })
                 .then(QStringLiteral("softwareUpdateOffer"), [&shownTicked](QWidget *box) {
                     // The second box is only read: its tick shows what the first choice left
                     // stored.
                     shownTicked = static_cast<QMessageBox *>(box)->checkBox()->isChecked();
                     DialogDriver::pressButton(box, QStringLiteral("下次再说"));
                 });
             update.acceptOffer();
             update.acceptOffer(); // the next offer shows what is stored
             EXPECT_TRUE(offers.finished()) << offers.report();
             return QString::number(int(shownTicked));
         },
         "0", "1"},
        {"skin", File::Config, {"Skin/code"}, {"1"}, {"2"}, nullptr,
         [] {
             selectThemeBox box;
             box.show();
             auto *list = box.findChild<QListWidget *>();
             // Row 1 is the second skin, code 2. The slot is called directly, and the result is
             // read from the settings cache.
             box.itemClicked(list->item(1));
             return configValue(QStringLiteral("Skin"), QStringLiteral("code"));
         },
         "1", "2"},
    };
    for (const Page &page : pages) {
        SCOPED_TRACE(page.name);
        for (FileState state : {FileState::Writable, FileState::AFolderInItsPlace, FileState::NoRoom}) {
            SCOPED_TRACE(stateName(state));
            const QString path = pathOf(page.file);
            // The run before may have left the chosen values, so each state starts by storing the
            // old ones. A failure here ends the test, as the later comparisons would mean nothing.
            for (int i = 0; i < page.keys.size(); ++i)
                ASSERT_TRUE(store(page.file, page.keys.at(i), page.stored.at(i)));
            // The role is also held in memory. It is set from the stored value, or the role page
            // would start from the one the last run left.
            globalControl::instance()->setRole(stateStorageValue(QStringLiteral("Native"), QStringLiteral("Role")).toInt());
            // Taken after the old values are stored: the reference for the comparison, the copy to
            // restore, and the measure for the size limit.
            const QByteArray before = IsolatedFolders::readFile(path);
            if (state == FileState::AFolderInItsPlace) {
                QFile::remove(path);
                // The subfolder keeps the folder from being empty, so a plain folder removal
                // cannot clear the way for a new file.
                QDir().mkpath(path + QStringLiteral("/inside"));
            }
            Messages messages;
            QString shown;
            {
                // One byte less than the file has now: with 200 bytes the limit is 199, so even a
                // rewrite of equal length fails. The limit ends with this block, before the test
                // writes files itself.
                const savefaults::FileSizeLimit limit(state == FileState::NoRoom ? rlim_t(before.size() - 1)
                                                                                  : RLIM_INFINITY);
                shown = page.choose();
            }
            // Lets events still posted by the closed page run before anything is compared.
            DialogDriver::deliverPosted();
            if (state == FileState::AFolderInItsPlace) {
                // Puts the file back, as the reads below and the next state need a file at this
                // path.
                QDir(path).removeRecursively();
                IsolatedFolders::writeFile(path, before);
            }
            if (state == FileState::Writable) {
                // Where successSays is null, a stored choice must pass without a message.
                EXPECT_EQ(messages.texts, page.successSays ? QStringList{page.successSays} : QStringList());
                EXPECT_EQ(shown, page.chosenShown);
                EXPECT_EQ(filedValues(page.file, page.keys), page.chosen);
                EXPECT_EQ(cachedValues(page.file, page.keys), page.chosen);
                continue;
            }
            EXPECT_EQ(messages.texts.size(), 1) << messages.texts.join('\n').toStdString();
            // value(0) gives an empty string when there was no message, so the checks below fail
            // instead of reading past the list.
            const QString said = messages.texts.value(0);
            EXPECT_TRUE(said.startsWith(QStringLiteral("提示|设置未能保存："))) << said.toStdString();
            // Longer than the fixed opening, so a reason has to follow it; its wording is left
            // open, as the two failures differ.
            EXPECT_GT(said.size(), QStringLiteral("提示|设置未能保存：").size()) << "and why";
            EXPECT_EQ(shown, page.storedShown) << "the stored value shown";
            EXPECT_EQ(IsolatedFolders::readFile(path), before) << "the file as it was";
            EXPECT_EQ(cachedValues(page.file, page.keys), page.stored) << "the cache holds what is stored";
        }
    }
}

} // namespace

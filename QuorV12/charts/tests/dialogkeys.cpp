// The kit's dialogs from the keyboard alone, as Qt's dialogs answer it: Esc
// does what Cancel does, Enter (or Return) in a field or on no button does
// what OK does, Enter on a focused Cancel cancels, and Tab leaves the save
// dialog's multi-line notes for the next control.
#include "charts/drawselectionbox.h"
#include "charts/fastdrawselectionbox.h"
#include "charts/plotrangsetbox.h"
#include "dialogs/mymessagebox.h"
#include "dialogs/savedatainfomessagebox.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// The line-chart view, as far as the curve selection dialog can tell.
class lineTypeWidget : public QWidget
{
    Q_OBJECT
};

namespace {

// Where the key goes in: the dialog's first line edit (typed into first), a
// button of that text, or the dialog as it opens.
struct keyCase
{
    const char *name;
    const char *dialog;       // its object name
    std::function<QString()> run; // runs the dialog, tells its answer
    Qt::Key key;
    const char *focusOnButton; // empty: the first line edit, or the dialog
    const char *typed;         // typed into that line edit first
    const char *answer;
};

QString savedAnswer()
{
    return saveDataInfoMessageBox::create(nullptr).join(QLatin1Char('|'));
}

QString messageAnswer()
{
    return QString::number(MyMessageBox::exec(nullptr, QStringLiteral("提示"), QStringLiteral("继续吗？"), 0, 1));
}

QString curveAnswer()
{
    drawInfo info;
    return QString::number(drawSelectionBox::exec(nullptr, {{QStringLiteral("T1"), QStringLiteral("温度")}}, info));
}

QString quickAnswer()
{
    const QMap<QString, QMap<int, QJsonObject>> variables{
        {QStringLiteral("A"),
         {{0, QJsonObject{{"name", "温度"}, {"vName", "T1"}, {"deviceMac", "A"}, {"checkedState", true}}}}}};
    QList<drawInfo> requests;
    return QString::number(fastDrawSelectionBox::exec(nullptr, variables, requests));
}

QString rangeAnswer()
{
    QList<QPair<double, double>> ranges{{0, 10}, {0, 5}};
    return plotRangSetBox::exec(ranges) ? QStringLiteral("set") : QStringLiteral("kept");
}

const keyCase kCases[] = {
    {"SaveEscCancels", "saveDataInfoMessageBox", savedAnswer, Qt::Key_Escape, "", "run 1", ""},
    {"SaveEnterInTheNameSaves", "saveDataInfoMessageBox", savedAnswer, Qt::Key_Return, "", "run 1", "run 1||"},
    {"SaveEnterOnCancelCancels", "saveDataInfoMessageBox", savedAnswer, Qt::Key_Return, "取消", "", ""},
    {"MessageEscCancels", "MyMessageBox", messageAnswer, Qt::Key_Escape, "", "", "0"},
    {"MessageEnterAccepts", "MyMessageBox", messageAnswer, Qt::Key_Enter, "", "", "1"},
    {"CurveEscCancels", "drawSelectionBox", curveAnswer, Qt::Key_Escape, "", "", "0"},
    {"CurveEnterDraws", "drawSelectionBox", curveAnswer, Qt::Key_Return, "", "", "1"},
    {"QuickAddEscCancels", "fastDrawSelectionBox", quickAnswer, Qt::Key_Escape, "", "", "0"},
    {"QuickAddEnterDraws", "fastDrawSelectionBox", quickAnswer, Qt::Key_Return, "", "", "1"},
    {"RangesEscKeeps", "plotRangSetBox", rangeAnswer, Qt::Key_Escape, "", "", "kept"},
};

void PrintTo(const keyCase &c, std::ostream *out)
{
    *out << c.name;
}

class DialogKeys : public ::testing::TestWithParam<keyCase>
{
protected:
    KitEnvironment environment;
};

TEST_P(DialogKeys, AnswerAsQtDialogsDo)
{
    const keyCase &c = GetParam();
    DialogDriver driver;
    driver.then(QLatin1String(c.dialog), [&c](QWidget *dialog) {
        QWidget *target = dialog;
        if (*c.focusOnButton) {
            for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
                if (button->text() == QString::fromUtf8(c.focusOnButton))
                    target = button;
        } else if (auto *field = dialog->findChild<QLineEdit *>(); field && field->isVisible()) {
            target = field;
            QTest::keyClicks(field, QString::fromUtf8(c.typed));
        }
        target->setFocus();
        QTest::keyClick(target, c.key);
    });
    QString answer = c.run();
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(answer.toStdString(), std::string(c.answer));
    EXPECT_EQ(DialogDriver::findVisible(QLatin1String(c.dialog)), nullptr) << "still open";
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogKeys, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<keyCase> &info) { return info.param.name; });

// Tab in the notes goes on to the next control and types nothing; the
// dialog is then cancelled.
TEST(DialogKeysNotes, TabLeavesTheNotes)
{
    KitEnvironment environment;
    DialogDriver driver;
    QString notes = QStringLiteral("unread");
    bool left = false;
    driver.then(QStringLiteral("saveDataInfoMessageBox"), [&](QWidget *dialog) {
        auto *field = dialog->findChild<QPlainTextEdit *>();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("a"));
        QTest::keyClick(field, Qt::Key_Tab);
        notes = field->toPlainText();
        left = dialog->focusWidget() != field;
        DialogDriver::pressButton(dialog, QStringLiteral("取消"));
    });
    saveDataInfoMessageBox::create(nullptr);
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(notes.toStdString(), "a");
    EXPECT_TRUE(left) << "the focus stayed in the notes";
}

} // namespace

#include "dialogkeys.moc"

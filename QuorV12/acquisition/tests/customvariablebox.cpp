// The custom variables dialog on the facade: what the sorted sensor map
// shows, the checks of a new variable with their boxes, the facade requests
// of a creation, an in-place change and a deletion, and the editor's own
// units.

#include "acquisition/customvariablebox.h"
#include "acquisition/variableeditwidget.h"
#include "acquisition/variableitemdelegate.h"

#include "acquisition/tests/support/settingsfixture.h"
#include "shell/base/sharedtables.h"
#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include "TypedTexts.h"
#include "shell/base/typednumbers.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>

namespace {

// The display name is derived from the variable name, so "K1" gets "K1 name"; the expected rows
// and the no-change edit of I1 rely on that pairing. Channel 3 is what the list item's channel
// text is compared with.
variableNameInfo variable(const char *varName, int type, const char *unit = "V", int decimals = 2)
{
    variableNameInfo v;
    v.varName = varName;
    v.name = std::string(varName) + " name";
    v.type = type;
    v.unit = unit;
    v.decimalNum = decimals;
    v.channel = 3;
    return v;
}

// Custom variables are entered with sensor id 0, sensor variables with a real id. The colour is
// the one the sensor list's item has to hand back.
sensorView entry(const variableNameInfo &v, uint32_t sensorId = 30)
{
    sensorView view;
    view.color = QColor(95, 186, 254);
    view.sensorInfo.sensorID = sensorId;
    view.variableInfo = v;
    return view;
}

// Builds the dialog afresh for each test and feeds it one sorted map. The tests then work through
// its editor, table and buttons, and read the outcome from the recorded requests and from
// lastCreated, which holds the record last sent.
class CustomVariableBox : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // Numbers are shown and typed with a decimal point, as in "0.00" and "2.5", whatever the
        // machine's locale. Set before the dialog is built.
        QLocale::setDefault(QLocale::c());
        // The unit list is a shared table outside the dialog, and the unit boxes offer its
        // entries, so it is filled before the dialog is constructed.
        buildCustomUnitList();
        box = std::make_unique<customVariableBox>();
        // Sensor variables T1 (listed) and G1 of a photogate (not listed),
        // custom variables of every custom type, one of type 7.
        variableNameInfo param = variable("K1", 6);
        param.initValue = 2.5;
        variableNameInfo formula = variable("F1", 3);
        formula.formula = "T1*2";
        // Outer key 0 holds the sensors' variables and 10000 the custom ones, whose inner keys are
        // negative. H1, with id 150, is of type 2 like G1 and is expected to stay unlisted too.
        map[0].insert(1, entry(variable("T1", 1)));
        map[0].insert(2, entry(variable("G1", 2), 97));
        map[0].insert(3, entry(variable("H1", 2), 150));
        map[10000].insert(-1, entry(formula, 0));
        map[10000].insert(-2, entry(variable("P1", 4, "mm"), 0));
        map[10000].insert(-3, entry(variable("I1", 5, "rpm"), 0));
        map[10000].insert(-4, entry(param, 0));
        map[10000].insert(-5, entry(variable("R1", 8, "V", 6), 0));
        map[10000].insert(-6, entry(variable("O1", 7), 0));
        box->sensorSortMap(map);
    }
    void TearDown() override
    {
        // The dialog goes first, while everything the base fixture set up still stands.
        box.reset();
        SettingsFixture::TearDown();
    }

    // `type` is the index in the type box, not the type number of the record: 0, 2, 3 and 4 end up
    // as types 4, 5, 8 and 6, and 1 is the formula.
    void fillEditor(const QString &name, const QString &display, int type = 0, const QString &formula = QString())
    {
        variableEditWidget *e = box->editor();
        e->nameEdit()->setText(name);
        e->displayNameEdit()->setText(display);
        e->typeBox()->setCurrentIndex(type);
        e->formulaEdit()->setText(formula);
        deliver();
    }
    // Presses OK; the text of the box that came, or empty when none did.
    QString pressOk()
    {
        // The driver is armed before the click because the box must be answered while
        // okButtonClick() is still running: the text is looked at as soon as the call returns.
        QString text;
        DialogDriver driver(3000);
        driver.then("variableMessageBox", [&](QWidget *w) {
            text = qobject_cast<QMessageBox *>(w)->text();
            DialogDriver::pressButton(w, "ok");
        });
        box->okButtonClick();
        if (text.isEmpty())
            return text;
        // Asked only when a box came; without one the driver's single step stays open, which is
        // the expected result of a creation.
        EXPECT_TRUE(driver.finished()) << driver.report();
        return text;
    }
    // Reads a cell whichever way it is filled: column 1 is a line edit, 2 and 3 are combo boxes, 0
    // and 4 plain items. A cell widget that is no line edit is taken for a combo box.
    QString cell(int row, int column) const
    {
        QTableWidget *t = box->variableTable();
        if (QWidget *w = t->cellWidget(row, column)) {
            if (auto *edit = qobject_cast<QLineEdit *>(w))
                return edit->text();
            return qobject_cast<QComboBox *>(w)->currentText();
        }
        return t->item(row, column)->text();
    }

    // Kept after SetUp so that a test can feed the same variables again and have the rows rebuilt.
    sortedSensorMap map;
    std::unique_ptr<customVariableBox> box;
};

TEST_F(CustomVariableBox, RowsOfCustomTypesAndListedSensorVariables)
{
    QTableWidget *t = box->variableTable();
    // Six custom variables went in; O1 of type 7 gets no row.
    ASSERT_EQ(t->rowCount(), 5);
    // Written from key -1 down to -5, the reverse of the table: row 0 is R1, compared with
    // rows[4], and row 4 is F1, compared with rows[0].
    const QStringList rows[] = {
        {"F1", "F1 name", "V", "2(0.00)", "公式:T1*2"},
        {"P1", "P1 name", "mm", "2(0.00)", "变量"},
        // A unit the list lacks and more than 4 decimals show as they are.
        {"I1", "I1 name", "rpm", "2(0.00)", "增量"},
        {"K1", "K1 name", "V", "2(0.00)", "参数:2.5"},
        {"R1", "R1 name", "V", "6(0.000000)", "触发增量"},
    };
    // The map is in key order: -6 ... -1.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(cell(r, c), rows[4 - r].at(c)) << r << "," << c;
    // The edit shows "R1 name", so the variable it belongs to is carried in a property.
    EXPECT_EQ(t->cellWidget(0, 1)->property("vName").toString(), QStringLiteral("R1"));
    // Sorted by name, unlike the table, which follows the map's keys.
    EXPECT_EQ(box->customVariables().keys(), (QStringList{"F1", "I1", "K1", "P1", "R1"}));

    // Only T1: the photogates' variables are not listed.
    QStandardItemModel *m = box->sensorVariableModel();
    ASSERT_EQ(m->rowCount(), 1);
    const QStandardItem *item = m->item(0);
    EXPECT_EQ(item->data(variableItemDelegate::ChannelTextRole).toString(), QStringLiteral("3"));
    EXPECT_EQ(item->data(variableItemDelegate::SensorColorRole).value<QColor>(), QColor(95, 186, 254));
    EXPECT_EQ(item->data(variableItemDelegate::DisplayNameRole).toString(), QStringLiteral("T1 name"));
    EXPECT_EQ(item->data(variableItemDelegate::VariableNameRole).toString(), QStringLiteral("T1"));
    EXPECT_EQ(item->toolTip(), QStringLiteral("T1 name"));
    EXPECT_EQ(box->sensorVariables().keys(), QStringList{"T1"});

    // A new map replaces what was shown; an empty one must leave no row behind.
    box->sensorSortMap({});
    EXPECT_EQ(t->rowCount(), 0);
    EXPECT_EQ(m->rowCount(), 0);
}

TEST_F(CustomVariableBox, ChecksOfANewVariable)
{
    // "V" fails for want of a digit, and "t1*2" because names are case-sensitive. All cases run on
    // one dialog, one after the other.
    const struct {
        const char *name;
        const char *display;
        int type;
        const char *formula;
        const char *box; // empty: request 10
    } cases[] = {
        {"", "x", 0, "", "请正确输入变量名"},
        {"V1", "", 0, "", "请正确输入变量名"},
        {"V", "x", 0, "", "请输入字母数字组合"},
        {"T1", "x", 0, "", "此变量存在,请重新输入变量。"},
        {"P1", "x", 0, "", "此变量存在,请重新输入变量。"},
        {"G1", "x", 0, "", "此变量存在,请重新输入变量。"}, // a photogate's, unlisted
        {"V2", "x", 1, "t1*2", "请输入正确公式"},
        {"V3", "x", 1, "", "请输入正确公式"},
        {"V4", "x", 1, "T10*2", ""}, // T1 inside T10
        {"V5", "x", 0, "", ""},
    };
    for (const auto &c : cases) {
        fillEditor(c.name, c.display, c.type, c.formula);
        EXPECT_EQ(pressOk(), QString::fromUtf8(c.box)) << c.name;
        // Lets the busy half second after a creation pass, or the next case's click would be
        // ignored. The request carries the time of the click, hence the 500 taken off the clock
        // below.
        advance(500);
        const QStringList sent = takeRequests();
        if (*c.box)
            EXPECT_TRUE(sent.isEmpty()) << c.name;
        else
            EXPECT_EQ(sent, QStringList{QStringLiteral("%1 create %2").arg(clock->now() - 500).arg(c.name)}) << c.name;
    }
}

TEST_F(CustomVariableBox, CreationSendsTheEditorsRecordAndIsBusyForHalfASecond)
{
    // The type index chooses the page, the type is what the record must carry. Start and step are
    // the texts typed; an empty one is expected as 0.
    const struct {
        int typeIndex;
        int type;
        const char *start;
        const char *step;
        double initValue;
        double increment;
    } cases[] = {
        {0, 4, "", "", 0, 0},
        {2, 5, "-12", "0.5", -12, 0.5},
        {3, 8, "", "3", 0, 3}, // an empty field: 0
        {4, 6, "7.25", "", 7.25, 0},
    };
    int n = 0;
    for (const auto &c : cases) {
        const QString name = QStringLiteral("N%1").arg(++n);
        // The formula "T1" is filled in although none of these types uses one; the record must
        // come out with an empty formula.
        fillEditor(name, "shown", c.typeIndex, "T1");
        variableEditWidget *e = box->editor();
        e->unitBox()->setCurrentText("cm");
        e->decimalBox()->setCurrentIndex(3);
        // The same texts go into the increment, trigger and parameter pages alike, so the values
        // in the record show that the chosen type picks a page without being disturbed by the
        // others.
        e->incrementStartEdit()->setText(c.start);
        e->incrementStepEdit()->setText(c.step);
        e->triggerStartEdit()->setText(c.start);
        e->triggerStepEdit()->setText(c.step);
        e->parameterEdit()->setText(c.start);
        deliver();
        EXPECT_EQ(e->parameterPages()->currentIndex(), c.typeIndex);
        EXPECT_EQ(pressOk(), QString());
        EXPECT_EQ(lastCreated.varName, name.toStdString());
        EXPECT_EQ(lastCreated.name, "shown");
        EXPECT_EQ(lastCreated.unit, "cm");
        EXPECT_EQ(lastCreated.decimalNum, 3);
        EXPECT_EQ(lastCreated.type, c.type);
        EXPECT_EQ(lastCreated.formula, "");
        EXPECT_DOUBLE_EQ(lastCreated.initValue, c.initValue) << c.type;
        EXPECT_DOUBLE_EQ(lastCreated.increment, c.increment) << c.type;
        EXPECT_EQ(lastCreated.virtualChannel, 0);
        EXPECT_TRUE(box->busy());
        // The button loses its text while busy and gets it back at the end.
        EXPECT_TRUE(box->okButton()->text().isEmpty());
        // A click while busy sends nothing.
        box->okButtonClick();
        // Checks both sides of the limit: still busy at 499 ms, free at 500. The single request
        // counted afterwards also covers the click made while busy.
        advance(499);
        EXPECT_TRUE(box->busy());
        advance(1);
        EXPECT_EQ(box->okButton()->text(), QStringLiteral("确定新增"));
        EXPECT_EQ(takeRequests().size(), 1);
    }
}

TEST_F(CustomVariableBox, ATypedStartIncrementOrParameterIsSentAsTypedOrRefused)
{
    // Each text typed key by key into one number field of a type's page,
    // confirmed with Return, then created: the variable gets the number
    // typed, or a message refuses the text and nothing is created.
    struct Field
    {
        int typeIndex;
        // Member pointers pair an editor field with the record's member it fills, so one loop
        // serves all five.
        QLineEdit *(variableEditWidget::*edit)() const;
        double variableNameInfo::*value;
    };
    const Field fields[] = {
        {2, &variableEditWidget::incrementStartEdit, &variableNameInfo::initValue},
        {2, &variableEditWidget::incrementStepEdit, &variableNameInfo::increment},
        {3, &variableEditWidget::triggerStartEdit, &variableNameInfo::initValue},
        {3, &variableEditWidget::triggerStepEdit, &variableNameInfo::increment},
        {4, &variableEditWidget::parameterEdit, &variableNameInfo::initValue},
    };
    int n = 0;
    // `read` is the number the text stands for, or empty when the text has to be refused.
    typedTexts::forEachTypedText([&](const QString &typed, std::optional<double> read) {
        for (const Field &f : fields) {
            // The count runs on over texts and fields: the first text makes N1 to N5, the second
            // N6 to N10, so a trace names one combination.
            const QString name = QStringLiteral("N%1").arg(++n);
            SCOPED_TRACE(name.toStdString());
            fillEditor(name, "shown", f.typeIndex);
            variableEditWidget *e = box->editor();
            // The editor is the same in every round; a text left over from the field before would
            // be read along with this one when both share a page.
            for (QLineEdit *edit : {e->incrementStartEdit(), e->incrementStepEdit(), e->triggerStartEdit(),
                                    e->triggerStepEdit(), e->parameterEdit()})
                edit->clear();
            QLineEdit *edit = (e->*f.edit)();
            // Real key events pass through the field's own input handling, which setText() would
            // partly skip. The text must then stand unaltered after Return.
            QTest::keyClicks(edit, typed);
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_EQ(edit->text(), typed);
            // Cleared so that the record of an earlier round cannot satisfy the checks.
            lastCreated = variableNameInfo();
            const QString shown = pressOk();
            advance(500);
            const QStringList sent = takeRequests();
            if (read) {
                EXPECT_EQ(shown, QString());
                // A failure here leaves the lambda, not the test: the remaining fields of this
                // text are skipped and the next text follows.
                ASSERT_EQ(sent.size(), 1);
                EXPECT_EQ(lastCreated.varName, name.toStdString());
                // Compared exactly, without tolerance: the number must not change on its way to
                // the facade.
                EXPECT_EQ(lastCreated.*f.value, *read);
            } else {
                EXPECT_EQ(shown, typedNumberRefusal(typed));
                EXPECT_EQ(sent, QStringList{});
            }
        }
    });
}

TEST_F(CustomVariableBox, RowChangesGoToTheFacade)
{
    QTableWidget *t = box->variableTable();
    // Row 2 is key -3, after R1 and K1.
    auto *name = qobject_cast<QLineEdit *>(t->cellWidget(2, 1)); // I1
    // Edited back to the stored text: no call.
    name->setText("I1 name");
    // setText() does not emit this signal, so the end of the edit is signalled by hand.
    emit name->editingFinished();
    deliver();
    EXPECT_TRUE(takeRequests().isEmpty());
    name->setText("speed");
    emit name->editingFinished();
    deliver();
    // An in-place change goes out as a creation under the existing name, with the whole record:
    // the type is still 5.
    EXPECT_EQ(takeRequests(), QStringList{"0 create I1"});
    EXPECT_EQ(lastCreated.name, "speed");
    EXPECT_EQ(lastCreated.type, 5);

    qobject_cast<QComboBox *>(t->cellWidget(2, 2))->setCurrentText("kg");
    deliver();
    EXPECT_EQ(takeRequests(), QStringList{"0 create I1"});
    EXPECT_EQ(lastCreated.unit, "kg");
    EXPECT_EQ(lastCreated.name, "I1 name"); // from the map, not the edit

    // The index is the number of decimals itself: 4 gives 4.
    qobject_cast<QComboBox *>(t->cellWidget(2, 3))->setCurrentIndex(4);
    deliver();
    EXPECT_EQ(takeRequests(), QStringList{"0 create I1"});
    EXPECT_EQ(lastCreated.decimalNum, 4);
}

TEST_F(CustomVariableBox, DeletionOncePerSelectedName)
{
    box->removeButtonClick();
    EXPECT_TRUE(takeRequests().isEmpty());
    QTableWidget *t = box->variableTable();
    // In this mode the second selectRow() adds to the selection instead of replacing it.
    t->setSelectionMode(QAbstractItemView::MultiSelection);
    t->selectRow(0);
    t->selectRow(3);
    box->removeButtonClick();
    QStringList sent = takeRequests();
    // The order of the deletions is left open. Rows 0 and 3 are R1 and P1, and one request per
    // name is expected although a selected row spans several cells.
    sent.sort();
    EXPECT_EQ(sent, (QStringList{"0 delete P1", "0 delete R1"}));
}

TEST_F(CustomVariableBox, CustomUnitsOfTheEditor)
{
    variableEditWidget *e = box->editor();
    QComboBox *units = e->unitBox();
    EXPECT_EQ(units->count(), 37);
    EXPECT_EQ(units->currentText(), QStringLiteral("A"));
    // Moves away from the initial "A", so that a cancelled dialog is seen to return to the unit
    // chosen last, not to the default.
    units->setCurrentText("cm");
    deliver();
    const struct {
        const char *typed; // null: cancelled
        const char *shown;
        int listSize;
    } cases[] = {
        {nullptr, "cm", 37},
        {"kg", "kg", 37},      // already offered: chosen, nothing added
        {"rpm2", "rpm2", 38},  // new: after "自定义" and at the end of the list
    };
    for (const auto &c : cases) {
        DialogDriver driver(3000);
        driver.then("customUnitDialog", [&](QWidget *w) {
            auto *dialog = qobject_cast<QInputDialog *>(w);
            if (c.typed) {
                dialog->setTextValue(QString::fromUtf8(c.typed));
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        // Entry 0 is "自定义", which opens the input dialog; the driver has to be waiting before it
        // is chosen.
        units->setCurrentIndex(0);
        deliver();
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(units->currentText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(customUnitList.size(), c.listSize);
    }
    EXPECT_EQ(units->itemText(1), QStringLiteral("rpm2"));
    EXPECT_EQ(customUnitList.last(), QStringLiteral("rpm2"));
    // Table rows offer it too, at the end.
    box->sensorSortMap(map);
    auto *rowUnits = qobject_cast<QComboBox *>(box->variableTable()->cellWidget(0, 2));
    EXPECT_EQ(rowUnits->itemText(rowUnits->count() - 1), QStringLiteral("rpm2"));
    // The list outlives the dialog, so the added unit is taken out again for the tests that count
    // 37.
    customUnitList.removeAll(QStringLiteral("rpm2"));
}

} // namespace

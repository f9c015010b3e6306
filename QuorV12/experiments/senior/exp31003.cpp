/*
 * Takes forces from two sensors and the rope angles from typed input, which reaches the two
 * diagrams as the properties "anagel" and "anagel2". The edits feed only the composition plot and
 * the table's two angle cells only the decomposition plot. Both inputs check what was typed and
 * put an earlier angle back when they refuse it. The button handlers wrap those of the base class
 * and differ in whether the angles are set before or after it runs.
 */
#include "exp31003.h"

#include "forcesdplot2.h"

#include "dialogs/typednumberrefusal.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/typednumbers.h"

#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QTableWidget>

#include <utility>

namespace {

constexpr uint32_t kForceSensor = 7;
constexpr double kMaximumAngle = 180;
const QString kStartAngle = QStringLiteral("125");
// The table's angle cells carry which angle they are under the user role and
// the text they had when last clicked under the next role.
constexpr int kAngleRole = Qt::UserRole;
constexpr int kPreviousTextRole = Qt::UserRole + 1;
constexpr int kAngleRow = 4;
constexpr int kAngleColumns[2] = {2, 4};

// A typed angle cell: a number above 0 and at most 180.
std::optional<double> cellAngle(const QString &text)
{
    const std::optional<double> angle = typedNumberOrNone(text);
    if (!angle || *angle <= 0 || *angle > kMaximumAngle)
        return std::nullopt;
    return angle;
}

} // namespace

Exp31003::Exp31003(QWidget *parent) : ropeForceExp(parent, 31003)
{
    // The loop variable is a reference to the pointer, so the assignment fills the member array
    // that buildRopeInterface needs below.
    for (QLineEdit *&edit : angleEdits) {
        edit = new QLineEdit(kStartAngle);
        edit->setFont(valueFont);
        edit->setAlignment(Qt::AlignCenter);
        edit->setStyleSheet(QStringLiteral("background:#ffffff;border-radius:5px;color:#000000;"));
        edit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    }
    buildRopeInterface(angleEdits[0], angleEdits[1], 8);
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    for (int which = 0; which < 2; ++which) {
        QTableWidgetItem *item = cellAt(kAngleRow, kAngleColumns[which]);
        item->setText(kStartAngle);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
        // Stored as 1 or 2. A cell without this role returns an invalid QVariant, and that is how
        // the click and change slots tell the angle cells from the rest.
        item->setData(kAngleRole, which + 1);
        item->setData(kPreviousTextRole, kStartAngle);
    }
    for (ForceSDPlot2 *plot : {compositionPlot, decompositionPlot}) {
        plot->setProperty("anagel", 125.0);
        plot->setProperty("anagel2", 125.0);
    }
    setFocusPolicy(Qt::ClickFocus);
    connect(angleEdits[0], SIGNAL(editingFinished()), this, SLOT(angle1EditFinish()), Qt::QueuedConnection);
    connect(angleEdits[1], SIGNAL(editingFinished()), this, SLOT(angle2EditFinish()), Qt::QueuedConnection);
    // The table is connected after the start angles are written, so filling the cells does not
    // count as typing.
    connect(table, SIGNAL(itemClicked(QTableWidgetItem*)), this, SLOT(angleItemClicked(QTableWidgetItem*)),
            Qt::QueuedConnection);
    connect(table, SIGNAL(itemChanged(QTableWidgetItem*)), this, SLOT(angleItemChanged(QTableWidgetItem*)),
            Qt::QueuedConnection);
    connectDataLoggerOf(this);
}

void Exp31003::updateDataLoggerSensorInfo(std::map<int32, RealSensorInfo> rsInfoMap)
{
    forceSensors[0] = forceSensors[1] = std::nullopt;
    for (const auto &entry : rsInfoMap) {
        if (entry.second.sensorID != kForceSensor)
            continue;
        if (!forceSensors[0])
            forceSensors[0] = entry.second;
        else if (!forceSensors[1])
            forceSensors[1] = entry.second;
    }
    // The same order as for the sensors of Exp31002: the one on virtual channel 0 becomes the
    // second.
    if (forceSensors[0] && forceSensors[1] && forceSensors[0]->virtualChannel == 0)
        std::swap(forceSensors[0], forceSensors[1]);
    setSensorsReady(forceSensors[0] && forceSensors[1]);
}

void Exp31003::updateDataLoggerData(std::map<int32, std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (!sensorsReady)
        return;
    for (const auto &entry : dataInfoMap)
        for (const dataLoggerDataInfo &sample : entry.second) {
            if (isReadingOf(sample, *forceSensors[0]))
                showForce(0, sample);
            else if (isReadingOf(sample, *forceSensors[1]))
                showForce(1, sample);
        }
}

void Exp31003::takeTypedAngles()
{
    compositionPlot->setProperty("anagel", typedNumber(angleEdits[0]->text()));
    compositionPlot->setProperty("anagel2", typedNumber(angleEdits[1]->text()));
}

void Exp31003::btn1_3Clicked()
{
    takeTypedAngles();
    ropeForceExp::btn1_3Clicked();
}

void Exp31003::btn1_4Clicked()
{
    // The base handler runs first here, so the angles of the edits have the last word on the
    // composition plot.
    ropeForceExp::btn1_4Clicked();
    takeTypedAngles();
}

void Exp31003::angleEditFinished(int which)
{
    // An angle that is no number or above 180 is refused, and the angle the
    // plot keeps is shown again.
    const char *property = which == 0 ? "anagel" : "anagel2";
    const std::optional<double> angle = typedNumberOrNone(angleEdits[which]->text());
    if (!angle || *angle > kMaximumAngle) {
        // Copied before the edit is overwritten, because the refusal still needs the typed text.
        // Typing 200 while the plot holds 125 shows 125 again and refuses "200".
        const QString refused = angleEdits[which]->text();
        angleEdits[which]->setText(typedNumberText(compositionPlot->property(property).toDouble()));
        refuseTypedNumber(this, refused);
        return;
    }
    // While IsDrawJF() is true the plot keeps its angle. The typed one stays in the edit and
    // reaches the plot at the next takeTypedAngles().
    if (!compositionPlot->IsDrawJF())
        compositionPlot->setProperty(property, *angle);
}

void Exp31003::angle1EditFinish()
{
    angleEditFinished(0);
}

void Exp31003::angle2EditFinish()
{
    angleEditFinished(1);
}

void Exp31003::angleItemClicked(QTableWidgetItem *item)
{
    // Remembers the text before editing starts, so that a refused entry can be undone.
    if (item && item->data(kAngleRole).isValid())
        item->setData(kPreviousTextRole, item->text());
}

void Exp31003::angleItemChanged(QTableWidgetItem *item)
{
    if (!item || !item->data(kAngleRole).isValid())
        return;
    const std::optional<double> angle = cellAngle(item->text());
    if (!angle) {
        refuseTypedNumber(this, item->text());
        // Without the blocker, putting the old text back would emit itemChanged and bring the slot
        // here a second time.
        const QSignalBlocker quiet(table);
        item->setText(item->data(kPreviousTextRole).toString());
        return;
    }
    // Storing the text emits itemChanged once more. That second pass stores an equal value, which
    // Qt does not report as a change, so the sequence ends there.
    item->setData(kPreviousTextRole, item->text());
    decompositionPlot->setProperty(item->data(kAngleRole).toInt() == 1 ? "anagel" : "anagel2", *angle);
}

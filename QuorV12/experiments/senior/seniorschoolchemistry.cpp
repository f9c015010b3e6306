/*
 * Builds and fills the chemistry result tables, shows tips for their cells, reports the end of a
 * calibration and dresses picture buttons. Row 0 and column 0 of a table are headings held in
 * ordinary cells: slotItemEnter() skips them, and fillResultTable() starts its colour dots one row
 * down. Pictures, fonts and cell filling come from seniorSchoolWindow.
 */
#include "seniorschoolchemistry.h"

#include "buttonstatemachine.h"
#include "calibrationdialogframe.h"

#include "experiments/kit/experimentwindows.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include <QCursor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

seniorSchoolChemistry::seniorSchoolChemistry(QWidget *parent, int experimentID)
    : seniorSchoolWindow(parent, experimentID, {"seniorSchoolChemistry", "#F5F7FD", 28})
{
}

void seniorSchoolChemistry::slotItemEnter(QTableWidgetItem *item)
{
    // An item that belongs to no table has no position to test, so its text is shown.
    if (!item || (item->tableWidget() && (item->column() == 0 || item->row() == 0)))
        return;
    QToolTip::showText(QCursor::pos(), item->text());
}

// The caller owns the table until it is given a parent. No column count is set here; fillCells()
// adds columns as the rows need them.
QTableWidget *seniorSchoolChemistry::createResultTable()
{
    auto *table = new QTableWidget;
    table->hide();
    table->setFont(experimentFont(uiPointSize(14)));
    table->setStyleSheet(QStringLiteral(
        "QTableWidget{background-color:rgba(255,255,255,100);color:#1E1E1E;border:2px solid #F8A453;outline:none;"
        "gridline-color:#ffffff;border-radius:8px;margin:0px;padding:0px;}"));
    // Both real headers are hidden but still stretch, so rows and columns share whatever size the
    // table has. With both scroll bars off, fillResultTable() must make it big enough for all
    // rows.
    for (QHeaderView *header : {table->horizontalHeader(), table->verticalHeader()}) {
        header->hide();
        header->setSectionResizeMode(QHeaderView::Stretch);
    }
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setIconSize(QSize(15, 15));
    return table;
}

void seniorSchoolChemistry::fillResultTable(QTableWidget *table, const QList<QStringList> &rows,
                                            const QList<QColor> &colors)
{
    const QString longest = fillCells(table, rows, QString());
    for (int i = 0; i < colors.size(); ++i) {
        // Colour 0 lands in row 1, below the header row; colours without a row are skipped.
        if (QTableWidgetItem *item = table->item(i + 1, 0))
            item->setIcon(colourDot(colors.at(i)));
    }
    qCDebug(lcQuorExperiments) << "maxText:" << longest.left(6);
    const QRect box = QFontMetrics(table->font()).boundingRect(tr("最大值"));
    // The width follows a fixed sample text rather than the longest cell. A sample 60 wide and 20
    // high with four columns and three rows gives 405 by 160.
    table->resize(int(box.width() * 1.5 * (table->columnCount() + 0.5)), box.height() * (table->rowCount() + 1) * 2);
}

void seniorSchoolChemistry::showCalibrationEnd(calibrationDialogFrame *dialog, const QString &text)
{
    const QFont font = experimentFont(uiPointSize(28));
    QToolTip::setFont(font);
    const QRect box = QFontMetrics(font).boundingRect(text);
    // Centres the measured text in dialog coordinates, then maps to the screen, which is what
    // showText() expects. In a dialog 800 wide, a text of 300 starts at x = 250.
    const QPoint at =
        dialog->mapToGlobal(QPoint((dialog->width() - box.width()) / 2, (dialog->height() - box.height()) / 2));
    QToolTip::showText(at, text, this);
    dialog->setButtonsEnabled(true);
}

void seniorSchoolChemistry::makePictureButton(QToolButton *button, const QString &text, const QString &key)
{
    // The state names are appended to this path, so a key "Zero" asks for
    // ":/new/ProprietaryExp/seniorSchoolChemistry_ZeroEnable" and its Hover and Click fellows; all
    // three must exist in the resources.
    const QString base = picture(key);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setFont(buttonFont);
    button->setStyleSheet(buttonSheet("QToolButton", QStringLiteral("background:transparent;border:none;color:#F28705;")));
    button->setIcon(QIcon(base + QStringLiteral("Enable")));
    installButtonStateMachine(this, button, QIcon(base + QStringLiteral("Enable")),
                              QIcon(base + QStringLiteral("Hover")), QIcon(base + QStringLiteral("Click")));
}

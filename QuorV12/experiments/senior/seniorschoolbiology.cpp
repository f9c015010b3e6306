/*
 * Builds and fills the biology result table and asks yes-or-no questions, on top of the window
 * frame from seniorSchoolWindow. A table is made once, hidden, by createResultTable();
 * fillResultTable() then replaces its cells through the base's fillCells(), adds the colour dots
 * and resizes it to its content. Showing and placing the table is left to the caller.
 */
#include "seniorschoolbiology.h"

#include "experiments/kit/experimentwindows.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

seniorSchoolBiology::seniorSchoolBiology(QWidget *parent, int experimentID)
    : seniorSchoolWindow(parent, experimentID, {"seniorSchoolBiology", "#eeeeee", 40}),
      curveColors{QColor("#ff0000"), QColor("#006600"), QColor("#0000ff"), QColor("#660099"), QColor("#66ffff"),
                  QColor("#00ff00"), QColor("#ff00ff"), QColor("#ccccff"), QColor("#663300"), QColor("#ff6600"),
                  QColor("#ff99cc"), QColor("#96cdcd"), QColor("#666600"), QColor("#ccff00")}
{
}

QTableWidget *seniorSchoolBiology::createResultTable(QWidget *parent)
{
    auto *table = new QTableWidget(parent);
    table->hide();
    const QFont font = experimentFont(uiPointSize(14));
    table->setFont(font);
    // The header gets the same font as the cells because fillResultTable() measures header and
    // cell texts alike with table->font().
    table->horizontalHeader()->setFont(font);
    table->horizontalHeader()->setAutoFillBackground(true);
    table->setStyleSheet(QStringLiteral(
        "QTableWidget{background:rgba(255,255,255,100);color:#1E1E1E;border:1px solid #4C7E41;outline:none;"
        "gridline-color:rgba(255,255,255,0);border-radius:8px;margin:0px;padding:5px;}QHeaderView{background-color:"
        "rgba(255,255,255,0);}QHeaderView::section{background-color:rgba(255,255,255,0);padding:0px;margin:0px;"
        "color:#1E1E1E;border:none;}"));
    table->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{background-color:transparent;width:6px;padding-left:0px;padding-right:0px;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:transparent;border:none;}"
        "QScrollBar::handle:vertical{background:#2C9812;border:1px solid #2C9812;border-radius:1px;}"));
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setStretchLastSection(true);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setIconSize(QSize(15, 15));
    // The columns must exist before the labels are set, since setHorizontalHeaderLabels() fills no
    // more than columnCount() of them.
    table->setColumnCount(4);
    const QString unit = tr("(kPa)");
    table->setHorizontalHeaderLabels({QString(), tr("最大值") + unit, tr("最小值") + unit, tr("差值") + unit});
    return table;
}

void seniorSchoolBiology::fillResultTable(QTableWidget *table, const QList<QStringList> &rows,
                                          const QList<QColor> &colors)
{
    // Longest means most characters, not most pixels, and a tie goes to the later text. With the
    // untranslated headers, "最大值(kPa)" and "最小值(kPa)" both have 8, so the second wins, and a cell
    // such as "103.25" with 6 doesn't replace it.
    QString longest;
    for (int column = 0; column < table->columnCount(); ++column) {
        if (const QTableWidgetItem *header = table->horizontalHeaderItem(column);
            header && header->text().size() >= longest.size())
            longest = header->text();
    }
    // Has to run before the sizing below, because it sets the row count and may add columns. The
    // green goes to cells after the first column.
    longest = fillCells(table, rows, longest, QColor(76, 126, 65));
    for (int i = 0; i < colors.size(); ++i) {
        // More colours than rows does no harm: item() returns null for the surplus ones.
        if (QTableWidgetItem *item = table->item(i, 0))
            item->setIcon(colourDot(colors.at(i)));
    }
    qCDebug(lcQuorExperiments) << "maxText:" << longest;
    const QRect box = QFontMetrics(table->font()).boundingRect(longest);
    const int w = box.width(), h = box.height();
    // Each column gets one and a half text widths, plus half a width for the table: w = 100 with
    // four columns gives 650.
    const int width = int(w / 2 + w * 1.5 * table->columnCount());
    table->horizontalHeader()->setFixedHeight(2 * h);
    table->verticalHeader()->setDefaultSectionSize(2 * h);
    // Header and rows are each 2h high. With h = 20, no rows give 80, one gives 120, and two or
    // more give 160; from there on the height stays fixed and further rows are reached with the
    // vertical scroll bar.
    const int height = table->rowCount() >= 3 ? 8 * h : 2 * h * (table->rowCount() + 2);
    qCDebug(lcQuorExperiments) << "w:" << width;
    table->resize(width, height);
}

bool seniorSchoolBiology::askQuestion(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton);
    box.setObjectName(QStringLiteral("biologyQuestion"));
    QPushButton *yes = box.addButton(tr("确定"), QMessageBox::YesRole);
    box.addButton(tr("取消"), QMessageBox::NoRole);
    // exec() blocks in its own event loop until the box closes. Leaving it without pressing "确定"
    // makes the comparison false, so a dismissed question counts as no.
    box.exec();
    return box.clickedButton() == yes;
}

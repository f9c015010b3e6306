/*
 * Builds the frame shared by the senior windows, a title bar with back, screenshot and logger
 * buttons above an empty content area, and supplies helpers for pictures, dots and table cells. A
 * derived class passes its look to the constructor and fills contentWidget itself. Resizing refits
 * the bar's icons and title, logger reports update the link button, and closing is announced
 * through closeSignals().
 */
#include "seniorschoolwindow.h"

#include "dialogs/ptforpx.h"
#include "experiments/kit/experimentscreenshot.h"
#include "experiments/kit/experimenttitlebar.h"
#include "experiments/kit/experimentwindows.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"
#include "shell/base/storagefolders.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

seniorSchoolWindow::seniorSchoolWindow(QWidget *parent, int experimentID, const look &family)
    : QWidget(parent), experimentID(experimentID), titleLabel(new QLabel), backButton(new QToolButton),
      screenshotButton(new QToolButton), connectButton(new QToolButton), contentWidget(new QWidget),
      buttonFont(experimentFont(currentLanguage() == QLatin1String("zh") ? 32 : 20)),
      valueFont(experimentFont(family.valueFontPoints)), axisFont(experimentFont(uiPointSize(18))),
      family(QLatin1String(family.family))
{
    const QString title = experimentTitles().value(experimentID);
    setWindowTitle(title);
    titleLabel->setObjectName(QStringLiteral("title"));
    titleLabel->setStyleSheet(QStringLiteral("#title{background:#FFFFFF;color:#2F2C2A;}"));
    titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setText(title);
    titleLabel->setFont(titleFont());
    titleLabel->adjustSize();
    QPalette palette = titleLabel->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 255));
    titleLabel->setPalette(palette);
    titleLabel->setAutoFillBackground(true);

    const std::tuple<QToolButton *, const char *, titleBarAction> buttons[] = {
        {backButton, "back", titleBarAction::backToList},
        {screenshotButton, "CaptureEnable", titleBarAction::screenshot},
        {connectButton, "BLEDisEnable", titleBarAction::loggerLink},
    };
    const int side = PtForPx::ptToPx(35);
    for (const auto &[button, name, action] : buttons) {
        makeTitleBarButton(button, picture(QLatin1String(name)), action);
        button->setIconSize(QSize(side, side));
    }
    // The label serves as the bar: this layout makes the three buttons its children. The factors
    // add up to 2048, so in a bar 1024 wide the back button's share is 57/2048, about 28 pixels.
    auto *bar = new QHBoxLayout(titleLabel);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    bar->addStretch(28);
    bar->addWidget(backButton, 57);
    bar->addStretch(1728);
    bar->addWidget(screenshotButton, 65);
    bar->addStretch(72);
    bar->addWidget(connectButton, 65);
    bar->addStretch(33);

    contentWidget->setObjectName(QStringLiteral("contentWidget"));
    contentWidget->setStyleSheet(QStringLiteral("#contentWidget{background:%1;}").arg(QLatin1String(family.contentColor)));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // 128 and 1408 add up to 1536, which gives the title bar a twelfth of the height: 64 of 768
    // pixels.
    layout->addWidget(titleLabel, 128);
    layout->addWidget(contentWidget, 1408);

    connect(backButton, &QToolButton::clicked, this, &seniorSchoolWindow::mainButtonClicked);
    connect(screenshotButton, &QToolButton::clicked, this, &seniorSchoolWindow::screenshotButtonClicked);
    connect(connectButton, &QToolButton::clicked, this, &seniorSchoolWindow::connectButtonClicked);
}

// The family name given to the constructor is the file prefix, so one button name yields a
// different picture per family: "back" becomes ":/new/ProprietaryExp/seniorSchoolBiology_back" in
// the biology window.
QString seniorSchoolWindow::picture(const QString &name) const
{
    return QStringLiteral(":/new/ProprietaryExp/") + family + QLatin1Char('_') + name;
}

void seniorSchoolWindow::updateDataLoggerStatus(dInfo dataLoggerInfo)
{
    showLoggerLink(connectButton, followLoggerStatus(connectedDevices, dataLoggerInfo),
                   {picture(QStringLiteral("BLEEnable")), picture(QStringLiteral("BLEDisEnable"))});
}

// Goes through close() so that the back button takes the same path as the window's own close
// control and closeEvent() emits closeSignals().
void seniorSchoolWindow::mainButtonClicked()
{
    close();
}

void seniorSchoolWindow::screenshotButtonClicked()
{
    // The signal goes out only after a successful save, so receivers can rely on the picture
    // having been stored.
    if (saveExperimentScreenshot(this, storedPicturesFolder()))
        emit screenCaptureFinish();
}

void seniorSchoolWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Qt has already laid out the children when this handler runs, so the label's height is the
    // new one. The icons are sized first, then the title is fitted beside the buttons.
    setTitleBarIconSizes({backButton, screenshotButton, connectButton}, titleLabel->height());
    fitTitleFont(titleLabel, {backButton, screenshotButton, connectButton});
}

void seniorSchoolWindow::closeEvent(QCloseEvent *event)
{
    // Directly connected receivers run before the event is accepted, while the window still
    // exists; none of them can stop the closing.
    emit closeSignals();
    event->accept();
}

QIcon seniorSchoolWindow::colourDot(const QColor &color)
{
    // Drawn at 60 pixels and scaled down by the icon, as in the tables' 15 by 15 cells, which
    // keeps the edge smooth.
    QPixmap dot(60, 60);
    // A new pixmap has undefined content, so without this fill the corners around the circle could
    // show garbage.
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(color);
    painter.setBrush(color);
    painter.drawEllipse(0, 0, 60, 60);
    // The painter must let go of the pixmap before the icon takes it.
    painter.end();
    return QIcon(dot);
}

// Replaces all cells and returns the longest text met, starting from `longest`, so a caller can
// seed it with header texts. Length is counted in characters and a tie goes to the later cell.
QString seniorSchoolWindow::fillCells(QTableWidget *table, const QList<QStringList> &rows, QString longest,
                                      const QColor &newForeground)
{
    // Deletes the old cells with their icons and colours but keeps the horizontal header items,
    // which the biology table still needs.
    table->clearContents();
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList &row = rows.at(r);
        // Columns are added, never removed, so a table keeps the widest row it has ever had. Cells
        // past the end of a shorter row stay without an item, and item() returns null for them.
        if (table->columnCount() < row.size())
            table->setColumnCount(int(row.size()));
        for (int j = 0; j < row.size(); ++j) {
            QTableWidgetItem *item = table->item(r, j);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
                // The first column keeps the default text colour, as do all cells when no valid
                // colour is passed.
                if (j > 0 && newForeground.isValid())
                    item->setForeground(newForeground);
                table->setItem(r, j, item);
            }
            item->setText(row.at(j));
            if (row.at(j).size() >= longest.size())
                longest = row.at(j);
        }
    }
    return longest;
}

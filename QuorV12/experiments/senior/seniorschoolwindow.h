#pragma once

#include "DataLoggerTypes.h"
#include "TelvaneTypes.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QTableWidget;
class QToolButton;
class Telvane;

// The frame of the senior chemistry and biology windows: a white title bar
// with the experiment's title, the back button at its left and the
// screenshot and logger-status buttons at its right, and the content area
// that the experiment fills with its whole interface. The two families
// differ only in their pictures, the content's colour and the size of the
// value font (seniorSchoolChemistry, seniorSchoolBiology).
//
// A derived window sets `communication`, makes its widgets and then its
// logger connection (connectDataLoggerOf of the kit) with its own slots
// updateDataLoggerData and updateDataLoggerSensorInfo; the status slot is
// this base's. Closing emits closeSignals(); the senior launcher then
// deletes the window.
class seniorSchoolWindow : public QWidget
{
    Q_OBJECT

public:
    QLabel *titleBar() const { return titleLabel; }
    QToolButton *backToolButton() const { return backButton; }
    QToolButton *screenshotToolButton() const { return screenshotButton; }
    QToolButton *connectionButton() const { return connectButton; }
    int experimentId() const { return experimentID; }
    bool collecting() const { return collectState == 0; }

    // The window family's picture of that name: ":/new/ProprietaryExp/<family>_<name>".
    QString picture(const QString &name) const;

signals:
    void closeSignals();
    void screenCaptureFinish();

public slots:
    void mainButtonClicked();
    void screenshotButtonClicked();
    // The status button only shows whether a logger is connected.
    void connectButtonClicked() {}
    // The status icon follows the loggers reported connected: the linked
    // icon while at least one is.
    void updateDataLoggerStatus(dInfo dataLoggerInfo);

protected:
    // What tells the two families apart.
    struct look
    {
        const char *family;       // the pictures' prefix
        const char *contentColor; // of the content area
        int valueFontPoints;
    };
    seniorSchoolWindow(QWidget *parent, int experimentID, const look &family);

    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // A result table's colour mark: a filled circle on a transparent 60 × 60 square.
    static QIcon colourDot(const QColor &color);
    // Writes the rows into the table's cells (centred cells, made when
    // missing, `newForeground` on a new cell beyond column 0 when valid),
    // widening it to the longest row; returns the longest text, starting
    // from `longest` (a text at least as long replaces it).
    static QString fillCells(QTableWidget *table, const QList<QStringList> &rows, QString longest,
                             const QColor &newForeground = QColor());

    int experimentID;
    Telvane *communication = nullptr;
    QSet<QString> connectedDevices;
    int collectState = 1; // 0 while a run collects, kept by the experiment
    QLabel *titleLabel;
    QToolButton *backButton;
    QToolButton *screenshotButton;
    QToolButton *connectButton;
    QWidget *contentWidget;
    QFont buttonFont;
    QFont valueFont;
    QFont axisFont;

private:
    QString family;
};

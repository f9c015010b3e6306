#pragma once

#include "filerequestinfo.h"

#include "dialogs/basewindow.h"
#include "settings/fileviews/sharebodies.h"

#include <QMutex>
#include <QStringList>

class QComboBox;
class QLabel;
class QTableWidget;
class QToolButton;

// The receiving PC's view of the classroom file sharing: one row per file
// another PC announced, with a simulated progress until the file-sharing
// service reports the file written. Closing the window cancels every listed
// transfer (after a question while one is incomplete); the service then
// drops their content. One instance, made hidden at start-up.
class FileReceiveWidget : public BaseWindow
{
    Q_OBJECT

public:
    enum reviceStatus { StatusAll = -1, StatusReceived = 0, StatusFailed = 1, StatusReceiving = 2 };
    Q_ENUM(reviceStatus)

    static FileReceiveWidget *getInstance();
    explicit FileReceiveWidget(QWidget *parent = nullptr);

    // Whether the user cancelled the transfer; safe from any thread.
    bool isTransferCancelled(const QString &tID) const;
    int progressTimerId() const { return m_timerId; }
    void setVisible(bool visible) override;

public slots:
    void fileSendRequest(FileRequestInfo requestInfo);
    void addReviceInfo(QString hostName, QString ip, QString file_name, quint64 file_size, QString tID);
    // b false: failed, for `fault` where it is known (shown beside it).
    void fileReviceComplete(quint32 ip, QString tID, bool b, ShareUploadFault fault = ShareUploadFault::None);
    // Sizes the window for the work area of the monitor of the window it
    // opens over (ownerScreen) and places it over that window.
    void moveWidget();
    void statusFiltering(int index);
    void onButtonCloseClicked() override;
    void onButtonCompleteClicked();
    void updateStatusLabel();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void buildContents();
    void addArrivedRows();
    void fillRow(int row, const QString &hostName, const QString &ip, const QString &file_name, quint64 file_size,
                 const QString &tID);
    void showUnlessBusy();
    bool rowShownFor(int status) const;

    QTableWidget *m_table = nullptr;
    QComboBox *m_filter = nullptr;
    QLabel *m_summary = nullptr;
    QToolButton *m_completeButton = nullptr;
    int m_timerId = 0;
    QList<FileRequestInfo> m_arriving; // announcements not yet rows
    mutable QMutex m_cancelLock;
    QStringList cancelledTransferIds;
};

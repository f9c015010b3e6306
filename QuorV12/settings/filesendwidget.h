#pragma once

#include "filesendmanage.h"

#include "dialogs/basewindow.h"

#include <QSize>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QToolButton;
class QWidget;

// Where the sending PC picks the receivers of a file and follows the
// transfers: the client panel lists the PCs the discovery found, the send
// panel (shown with the first transfer) every transfer of the run. The
// transfers run in the window's fileSendManage. One instance, made hidden at
// start-up; making it starts the discovery.
class FileSendWidget : public BaseWindow
{
    Q_OBJECT

public:
    static FileSendWidget *getInstance();
    explicit FileSendWidget(QWidget *parent = nullptr);

    void setFiles(QStringList files);
    fileSendManage *manager() const { return m_manager; }
    void setVisible(bool visible) override;

public slots:
    void iPSearch(QString text);
    void heartBeatStatus(int status, QString ip, QString hostName);
    void clientSelectAllClicked();
    void clientWidgetCellChanged(int state);
    void sendSelectAllClicked();
    void sendWidgetCellChanged(int state);
    void fileBatchSendClicked();
    void fileSendClicked();
    void fileBatchSendOperate();
    void fileSendOperate();
    // `fault`: the reason of a failure, shown beside it where it is known.
    void setSendItemStatus(int transferID, FileTransferStatus status, TransferFault fault = TransferFault::None);
    void TransferProgress(int transferID, int progress);
    void transferStatusFiltering(int index);
    void updateSelfIp();
    void onButtonCloseClicked() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildPanel(QWidget *topRow, QTableWidget *header, QTableWidget *list);
    QTableWidget *makeTable(int columns);
    QToolButton *makeIconButton(const QString &icon, const QString &tip);
    QCheckBox *makeCheckBox();
    void centre();
    // Sizes the window for the work area of the monitor of the window it
    // opens over (ownerScreen) and places it over that window.
    void fitToItsWindow();
    void updateSummary();
    QString sentPath() const;
    int transferRow(int transferID) const;
    QProgressBar *sendProgressItem(int row);
    QList<QCheckBox *> checkBoxes(QTableWidget *table, bool shownOnly) const;
    void setSelectAllState(QToolButton *button, bool allSelected);
    void flipSelectAll(QToolButton *button, QTableWidget *table, bool shownOnly);
    void selectionChanged(QToolButton *button, QTableWidget *table, bool shownOnly, int state);

    QStringList m_files;
    fileSendManage *m_manager = nullptr;
    QSize m_smallSize;
    QSize m_largeSize;
    QLineEdit *m_search = nullptr;
    QTableWidget *m_clientTable = nullptr;
    QToolButton *m_clientSelectAll = nullptr;
    QWidget *m_sendPanel = nullptr;
    QLabel *m_summary = nullptr;
    QComboBox *m_filter = nullptr;
    QTableWidget *m_transferTable = nullptr;
    QToolButton *m_sendSelectAll = nullptr;
};

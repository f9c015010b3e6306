#pragma once

#include "DataRecordTypes.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class OfflineDocumentReadings;
struct OrvRecordFile;
class QResizeEvent;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class Telvane;
class fileBroswerWidget;
class sOrvView;
struct DocumentReading;
struct ExperimentDocument;
template<typename T>
class QFutureWatcher;

// The main window's data page: a tree of stored-file categories beside the
// file browser of the chosen category, or the viewer of an opened document.
// Opening a file by its suffix shows an experiment document, replays an
// offline record file through the logger link (the experiment that comes
// back is shown as a document), shows a picture or hands a video to the
// desktop. A record file that cannot be replayed (empty, no whole frame, no
// record file at all, cut short, its one record damaged) is named at once in
// a message that says what is wrong with it, and so is one that gives no
// experiment; one with damaged lines opens with a message that names them. A
// document or record file is read off the window's thread, and a record is
// replayed without the window waiting for the library, so the window answers
// while a long one is read and replayed; its viewer (or the message that it
// cannot be read) comes once it is read, or its replay has ended. A later
// open takes the place of a record still read or replayed.
class dataBrowseWidget : public QWidget
{
    Q_OBJECT

public:
    // How long a replayed record file may take to come back as an experiment.
    static constexpr int replayTimeoutMs = 60000;

    explicit dataBrowseWidget(QWidget *parent = nullptr);
    ~dataBrowseWidget() override;

    // The desktop's URL opener, replaceable for tests.
    void setUrlOpener(std::function<bool(const QUrl &)> opener) { m_urlOpener = std::move(opener); }
    void setReplayTimeout(int ms) { m_replayTimeoutMs = ms; }

    QTreeWidget *tree() const { return m_categoryTree; }
    QStackedWidget *stack() const { return m_pageStack; }
    fileBroswerWidget *fileBrowser() const { return m_fileBrowser; }
    // The document viewer on page 1, or null.
    sOrvView *viewer() const;
    QString documentName() const { return m_documentName; }
    // A document or a record file is being read, or a document's viewer
    // waits to be shown; a later open takes its place.
    bool isOpening() const
    {
        return m_reading != nullptr || m_recordReading != nullptr || !m_unshownViewer.isNull();
    }
    bool replayPending() const { return m_replayPending; }

    // The category folders of the stored files (shell/base/storagefolders.h),
    // in the order the file browser numbers them; the tree offers 0 to 4.
    static QStringList categoryFolders();

signals:
    void screenCaptureFinish();

public slots:
    void treeItemSelectionChanged();
    void openFile(const QString &path);
    void loadsOrvFile(const QString &path);
    void loadorvFile(const QString &path);
    void loadImg(const QString &path);
    void openVideo(const QString &path);
    void updateDataLoggerDataOffLine(const OFFLINEEXPDATA &);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildTree();
    void showViewer(sOrvView *view);
    void showDocument(const QString &path, const DocumentReading &reading);
    // A document's viewer, and `message` once it is shown (none: empty).
    void showDocumentViewer(const ExperimentDocument &document, const QString &message);
    void closeViewer();
    void replayRecordFile(const QString &path, OrvRecordFile file);
    // The record file being read or replayed is not shown.
    void giveUpReplay();
    void reportReplayFailed();
    // The damaged lines of a record file, the first few when there are many.
    static QString namedLines(const OrvRecordFile &file);
    // What the message says of a record file that is not replayed.
    static QString refusalText(const OrvRecordFile &file, const QString &name);

    QTreeWidget *m_categoryTree;
    QStackedWidget *m_pageStack;
    fileBroswerWidget *m_fileBrowser;
    QTreeWidgetItem *m_currentItem = nullptr;
    QString m_documentName;
    QString m_replayFile;                    // the file name of the replay, for its messages
    QString m_replayDamagedLines;            // named, for the message after the replay
    QFutureWatcher<DocumentReading> *m_reading = nullptr; // the document being read
    QPointer<sOrvView> m_unshownViewer;                    // its viewer, built, before its turn to show
    QFutureWatcher<OrvRecordFile> *m_recordReading = nullptr; // the record file being read
    std::shared_ptr<OfflineDocumentReadings> m_replayReadings; // the replay's document, made as it is parsed
    Telvane *m_facade;
    std::function<bool(const QUrl &)> m_urlOpener;
    bool m_replayPending = false;
    int m_replayRound = 0; // tells a time-out of an earlier replay from the current one
    int m_replayTimeoutMs = replayTimeoutMs;
};

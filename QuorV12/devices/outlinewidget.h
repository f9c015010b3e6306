#pragma once

#include "collection/document/experimentdocument.h"

#include "DataRecordTypes.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QMovie;
class QToolButton;
class Telvane;
class infoDialogWidget;

// The offline experiments of one logger: on the left those stored on the
// logger (read, delete, export to an experiment document), on the right the
// documents exported earlier (delete, open).
class outLineWidget : public QWidget
{
    Q_OBJECT

public:
    explicit outLineWidget(QWidget *parent = nullptr);
    ~outLineWidget() override;

    // The logger whose experiments are listed; only its device id is read.
    DataLoggerInfo currentLogger;

    // How long an export waits for the logger's read-out, by default.
    static constexpr int exportTimeoutMs = 60000;
    void setExportTimeout(int ms) { m_exportTimeoutMs = ms; }
    // The folder of the exported documents.
    static QString documentFolder();

    void refreshLocalDocuments();
    void readDeviceExperiments();
    // Writes one document to the folder under a name of its own; the path, or
    // empty when it could not be written (`error` then says why).
    QString saveExperimentDocument(const QString &name, const ExperimentDocument &document, QString *error = nullptr);

    bool exportPending() const { return m_pending; }
    bool isLoading() const;
    QListWidget *deviceList() const { return m_deviceList; }
    QListWidget *documentList() const { return m_documentList; }
    infoDialogWidget *infoDialog() const { return m_infoDialog; }

signals:
    void openOffLineExp(QString fileName);

public slots:
    void updateCompleteOffLineExp(completeOffLineExpInfo info);
    void updateDataLoggerDataOffLine(const OFFLINEEXPDATA &expData);
    void getCurrentSelectedExp1();
    void getCurrentSelectedExp2();
    void showExpDetail();
    void delete1();
    void delete2();
    void exportExp();
    void openExp();
    void closeInfoDialog();

private:
    QWidget *buildPanel(const QString &title, QListWidget *list, QToolButton *left, QToolButton *right, int barStretch);
    QWidget *rowWidget(const QString &objectName, const QString &text, QToolButton **button);
    void startLoading();
    // Ends the waiting export: indicator off, sampling on again.
    void endExport();
    void exportTimedOut(int exportNumber);

    Telvane *m_facade;
    QListWidget *m_deviceList;
    QListWidget *m_documentList;
    QToolButton *m_deleteExperimentButton;
    QToolButton *m_exportButton;
    QToolButton *m_deleteDocumentButton;
    QToolButton *m_openButton;
    QLabel *m_loadingLabel;
    QMovie *m_loadingMovie;
    infoDialogWidget *m_infoDialog;
    QStringList m_exportTexts;
    // The experiment whose read-out is awaited.
    completeOffLineExpInfo m_exporting;
    bool m_pending = false;
    int m_exportNumber = 0;
    int m_exportTimeoutMs = exportTimeoutMs;
};

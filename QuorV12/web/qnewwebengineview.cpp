/*
 * Keeps a window open until its web page has said whether its work is saved. The first close is
 * refused and becomes a queued signal; its slot runs closeEditPageQt() in the page and gets the
 * answer in a callback. A true answer, or the user's Yes, sets closeConfirmed and calls close()
 * again, which then goes through.
 */
#include "qnewwebengineview.h"

#include "librarywebpage.h"
#include "pagebridges.h"
#include "shell/base/logcategories.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWebEngineProfile>

QNewWebEngineView::QNewWebEngineView(QObject *bridgeObject, const QUrl &origin, QWidget *parent)
    : QWebEngineView(parent)
{
    auto *page = new LibraryWebPage(origin, QWebEngineProfile::defaultProfile(), this);
    attachPageBridge(page, bridgeObject, false);
    setPage(page);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QNewWebEngineView::jsSignals, this, &QNewWebEngineView::jsSlots, Qt::QueuedConnection);
}

QNewWebEngineView::~QNewWebEngineView()
{
    qCDebug(lcQuorWeb) << "~QNewWebEngineView";
}

void QNewWebEngineView::closeEvent(QCloseEvent *event)
{
    if (!closeConfirmed) {
        event->ignore();
        emit jsSignals();
        return;
    }
    // Used up by this close, so a window shown again asks its page again.
    closeConfirmed = false;
    QWebEngineView::closeEvent(event);
    emit closeSignals();
}

void QNewWebEngineView::jsSlots()
{
    // The answer comes later, when the view may already be gone.
    QPointer<QNewWebEngineView> self(this);
    page()->runJavaScript(QStringLiteral("closeEditPageQt()"), [this, self](const QVariant &result) {
        if (!self)
            return;
        // A page that returns nothing gives false, so the user is asked.
        const bool saved = result.toBool();
        qCDebug(lcQuorWeb) << "closeEditPageQt:" << saved;
        if (!saved) {
            QMessageBox box(QMessageBox::Question, tr("提示"), tr("实验未保存是否关闭"),
                            QMessageBox::Yes | QMessageBox::No, this);
            box.setObjectName(QStringLiteral("closeQuestion"));
            box.setDefaultButton(QMessageBox::NoButton);
            const int answer = box.exec();
            qCDebug(lcQuorWeb) << answer;
            if (answer != QMessageBox::Yes) {
                closeConfirmed = false;
                return;
            }
        }
        closeConfirmed = true;
        close();
    });
}

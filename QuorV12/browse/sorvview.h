#pragma once

#include "browse/document/documentpages.h"
#include "browse/document/playbackpagedata.h"

#include <QMap>
#include <QWidget>

#include <memory>

class QToolButton;
class playbackWidget;

// The viewer of one experiment document: a title strip with a back button
// and the document's name (elided, whole in its tool tip) over a read-only
// scrolling report of the document's information, its data table and its
// chart pages, each chart page with a play-back button. The curves come in
// a turn of the event loop after the viewer is first shown (a long run's
// curves take the longest), so the window answers meanwhile.
class sOrvView : public QWidget
{
    Q_OBJECT

public:
    explicit sOrvView(QWidget *parent = nullptr);
    ~sOrvView() override;

    // Builds every page; called once.
    void loadDocument(const ExperimentDocument &document);

    const DocumentPages &pages() const { return m_pages; }
    // The play-back data of the chart page with that id (made the first time
    // they are asked for), or null.
    const PlaybackPageData *playbackData(const QString &pageId) const;
    // The play-back page, once a play-back was asked for.
    playbackWidget *playbackPage() const { return m_playback.get(); }

signals:
    void closeFile();

public slots:
    void onPagePlayBackClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *chartTitle(const QString &title, const DocumentPage &page);

    DocumentPages m_pages;
    QWidget *m_titleStrip = nullptr;
    QToolButton *m_backButton = nullptr;
    QMap<QString, DocumentPage> m_chartPages;               // by page id
    mutable QMap<QString, PlaybackPageData> m_playbackData; // by page id, once made
    std::unique_ptr<playbackWidget> m_playback;
};

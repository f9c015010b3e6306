#pragma once

#include "documentpages.h"

#include <QWidget>

// The viewer of an offline experiment's document inside the device pages:
// the document viewer's report without title strip and without play-back
// (the device page's own back button leads back). Its curves come in turns
// of the event loop after it is first shown, as the document viewer's.
class offLineExpView : public QWidget
{
    Q_OBJECT

public:
    explicit offLineExpView(QWidget *parent = nullptr);

    void loadDocument(const ExperimentDocument &document);

    const DocumentPages &pages() const { return m_pages; }

signals:
    // Declared for the viewers' common interface; never emitted.
    void closeFile();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    DocumentPages m_pages;
};

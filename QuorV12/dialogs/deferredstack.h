#pragma once

#include <QList>
#include <QStackedWidget>

#include <functional>

// A stack of pages each built the first time it becomes the current page or
// is asked for (page()), so a window starts with only the page it shows.
// Until then a bare placeholder holds the page's place: count() and the
// indexes are those of the pages from the start, and widget(i) is the page
// itself once it is built. pageBuilt() comes once per page, right after it
// took its place (connect a page's signals there).
class DeferredStack : public QStackedWidget
{
    Q_OBJECT

public:
    using Factory = std::function<QWidget *()>;

    explicit DeferredStack(QWidget *parent = nullptr);

    // Adds a page that `factory` builds when it is first needed; its index.
    int addDeferredPage(Factory factory);
    // The page at `index`, built now when it is not yet; null out of range.
    // Const like the accessors that hand pages out: the page is there as
    // far as a caller can tell.
    QWidget *page(int index) const;
    bool isBuilt(int index) const;

signals:
    void pageBuilt(int index, QWidget *page);

private:
    void build(int index);

    QList<Factory> m_factories; // per index; empty once built
};

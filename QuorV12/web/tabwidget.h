#pragma once

#include <QMap>
#include <QStringList>
#include <QTabWidget>

class QTopButton;
class QWebExperimentView;

// The pages of one downloaded experiment, one web experiment view each,
// without a tab bar: two arrow buttons over the pages move to the next and
// the previous one.
class tabwidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit tabwidget(QWidget *parent = nullptr);
    ~tabwidget() override;

    // One tab per page file, titled with its file name; the first is current.
    void setPages(const QStringList &pageFiles);
    QTopButton *nextButton() const { return m_next; }
    QTopButton *leftButton() const { return m_left; }

protected slots:
    void onNextpushbutton();
    void onLeftpushbutton();
    void tabChanged(int index);

private:
    QMap<QString, QWebExperimentView *> m_pages;
    QTopButton *m_next = nullptr;
    QTopButton *m_left = nullptr;
};

#pragma once

#include <QWidget>

class DeferredStack;
class QListWidget;

// The settings page of the main window: the logo and a menu of six rows on
// the left, the page of the current row on the right. Row i shows page i:
// font, software information, software update, connected devices, help
// documents, local settings. Built once with the main window; a page is
// built when its row is first chosen (or pages()->page(i) asks for it).
class setWidget : public QWidget
{
    Q_OBJECT

public:
    explicit setWidget(QWidget *parent = nullptr);

    QListWidget *menu() const { return m_menu; }
    QWidget *menuContainer() const { return m_menuContainer; }
    DeferredStack *pages() const { return m_pages; }

public slots:
    void selectChange(int row);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setRowHeights();

    QListWidget *m_menu;
    QWidget *m_menuContainer;
    DeferredStack *m_pages;
};

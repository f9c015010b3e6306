#pragma once

#include <QWidget>

class FontSetWidget;
class LocalSetWidget;
class QListWidget;
class QStackedWidget;
class connectInfoWidget;
class documentWidget;
class sensorInfoWidget;
class sensorUpdateWidget;

// The settings page of the main window: the logo and a menu of six rows on
// the left, the page of the current row on the right. Row i shows page i:
// font, software information, software update, connected devices, help
// documents, local settings. Built once with the main window.
class setWidget : public QWidget
{
    Q_OBJECT

public:
    explicit setWidget(QWidget *parent = nullptr);

    QListWidget *menu() const { return m_menu; }
    QWidget *menuContainer() const { return m_menuContainer; }
    QStackedWidget *pages() const { return m_pages; }

public slots:
    void selectChange(int row);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setRowHeights();

    QListWidget *m_menu;
    QWidget *m_menuContainer;
    QStackedWidget *m_pages;
    FontSetWidget *m_fontPage;
    sensorInfoWidget *m_infoPage;
    sensorUpdateWidget *m_updatePage;
    connectInfoWidget *m_devicePage;
    documentWidget *m_documentPage;
    LocalSetWidget *m_localPage;
};

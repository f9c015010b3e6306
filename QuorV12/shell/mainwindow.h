#pragma once

#include <QMainWindow>

class QPropertyAnimation;
class DeferredStack;
class QToolButton;
class currencyWidget;
class softwareUpdate;
class specialExpUpdate;

// The program's one top-level window: the navigation bar on the left, the
// device side panel and the page stack (collection, proprietary experiments,
// data browser, online login page, settings). Its constructor configures the
// logger link for the whole process.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Selects the collection page and puts the side panel on its USB list.
    void selectStartPage();

    // Made ready for the web views of its pages before it is first shown.
    void setVisible(bool visible) override;

public slots:
    void linkButtonClick();
    void currencyButtonClick();
    void customizedButtonClick();
    void dataButtonClick();
    void loginButtonClick();
    void setButtonClick();
    void finished();
    void showState(bool shown);
    void enterMainWindows();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void configureLoggerLink();
    void setupUi();
    void initUi();
    QWidget *buildNavigationBar();
    void loadSkin();
    void loadText();
    void adjustNavigationSize();
    // The shared page-switch procedure; false when refused while collecting.
    bool switchPage(const QString &ownButton, int pageIndex);
    void paintPageButtons(const QString &selectedButton);
    QWidget *naviWidget() const;
    QWidget *sidePanel() const;
    DeferredStack *pageStack() const;
    void pageBuilt(int index, QWidget *page);

    bool m_deviceListShown = true;
    currencyWidget *m_collection = nullptr;
    QPropertyAnimation *m_sidePanelSizeAnimation = nullptr;
    QPropertyAnimation *m_stackSizeAnimation = nullptr;
    QPropertyAnimation *m_stackPosAnimation = nullptr;
    softwareUpdate *m_softwareUpdate = nullptr;
    specialExpUpdate *m_specialExpUpdate = nullptr;
    bool m_firstShow = true;
    bool m_preparedForWebViews = false;
};

// The main window while it exists; the assistant grabs its picture.
MainWindow *mainWindowInstance();

// The address of the online experiment library's login page.
QString loginPageAddress();

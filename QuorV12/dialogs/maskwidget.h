#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

// The one translucent dark overlay of the process. It covers the main window
// while a registered dialog is visible: dialogs register their object name
// (their class name) in their constructor, and the overlay, filtering every
// event of the application, shows itself when such a dialog is shown and
// hides when the last visible one is hidden.
class MaskWidget : public QWidget
{
    Q_OBJECT

public:
    // The overlay, created on the first call.
    static MaskWidget *instance();
    ~MaskWidget() override;

    QWidget *mainWidget() const { return m_mainWidget; }
    QStringList dialogNames() const { return m_dialogNames; }

public slots:
    // The widget to cover; the overlay becomes its child.
    void setMainWidget(QWidget *mainWidget);
    void setDialogNames(QStringList dialogNames);
    void addDialogName(QString dialogName);
    void setBgColor(QColor bgColor);
    void setOpacity(double opacity);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    MaskWidget();
    bool anotherDialogVisible(const QObject *hiding) const;

    QWidget *m_mainWidget = nullptr;
    QStringList m_dialogNames;
};

#pragma once

#include "dialogs/basewindow.h"

#include <QList>

class QLabel;
class QPushButton;
class QStackedWidget;

// Which of two plot positions to show: left and right (mode 1) or top and
// bottom. Both start chosen; the only chosen one cannot be unchosen.
class PlotSelectBox : public BaseWindow
{
    Q_OBJECT

public:
    explicit PlotSelectBox(QWidget *parent = nullptr);

    // The chosen positions, 0 for left or top and 1 for right or bottom;
    // empty when cancelled or closed.
    static QList<int> exec(QWidget *parent, int mode);

public slots:
    void leftButtonClicked();
    void rightButtonClicked();
    void topButtonClicked();
    void bottomButtonClicked();
    void onOkClicked();
    void onCancelClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *choice(const QString &text, QLabel *&icon);
    QWidget *page(QPushButton *first, QLabel *firstIcon, QPushButton *second, QLabel *secondIcon);
    // Flips `button` unless it is the only one of its page that is chosen.
    void toggle(QPushButton *button, QPushButton *partner);
    static void setChecked(QPushButton *button, bool checked);
    static bool isChecked(const QPushButton *button);

    QStackedWidget *m_pages = nullptr;
    QPushButton *m_left = nullptr;
    QPushButton *m_right = nullptr;
    QPushButton *m_top = nullptr;
    QPushButton *m_bottom = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QList<int> m_result;
};

#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

// The title bar of a cart experiment window: the experiment's title and
// apparatus number, and the close, screenshot and Bluetooth buttons, whose
// label fonts and icons follow the window's scaling.
class titleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit titleWidget(QWidget *parent = nullptr);

    void setTitle(const QString &text);
    void setSubTitle(const QString &text);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }
    QToolButton *minButton() const { return m_minButton; }
    QToolButton *saveButton() const { return m_saveButton; }
    QToolButton *bthButton() const { return m_bthButton; }

private:
    QLabel *m_titleLabel;
    QLabel *m_subTitleLabel;
    QToolButton *m_minButton;
    QToolButton *m_saveButton;
    QToolButton *m_bthButton;
};

#pragma once

#include <QWidget>

// The sensor dashboard's content: while `isBackground` is set (no panel
// placed) it shows a picture and the text "没有传感器连接哦~".
class backGroundWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool isBackground READ isBackground WRITE setIsBackground)

public:
    explicit backGroundWidget(QWidget *parent = nullptr);

    bool isBackground() const { return m_isBackground; }
    void setIsBackground(bool on);

signals:
    void resizeSignal();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_isBackground = true;
};

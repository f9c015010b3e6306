#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QEventLoop;
class QLabel;
class QToolButton;

// The frameless window under every small dialog of the program: a title bar
// (a label, also the drag handle) with a close button at its right end, a
// white background and an empty body widget on which each dialog sets its
// own layout. The title bar takes 1/16 of the height.
//
// Dialogs that return a result run modally through runModal(): the dialog is
// shown application-modal and a local event loop runs until it closes.
//
// From the keyboard, as a dialog of Qt's: Esc does what the close button
// does (a dialog's cancel), Enter and Return press the focused button, or,
// elsewhere (a line edit), the dialog's accept button.
class BaseWindow : public QWidget
{
    Q_OBJECT

public:
    explicit BaseWindow(QWidget *parent = nullptr);

    void setVisible(bool visible) override;

public slots:
    // The close button's action; the base closes the window.
    virtual void onButtonCloseClicked();

protected:
    QLabel *titleLabel() const { return m_titleLabel; }
    QToolButton *closeButton() const { return m_closeButton; }
    QWidget *bodyWidget() const { return m_bodyWidget; }

    // The button Enter and Return press where no button has the focus.
    void setAcceptButton(QAbstractButton *button);

    // Shows the window application-modal and returns when it closes.
    void runModal();
    // Places the window centred over the window it opens over: `window`'s,
    // else its parent's, else the active window (placeOverWindow). A dialog
    // shown without a place of its own is placed so as it is shown.
    void placeOverItsWindow(const QWidget *window = nullptr);
    // setVisible for a window made once and shown again and again: `fit`
    // sizes and places it at each show (for the monitor of the window it
    // opens over then); hidden, its native window goes, as a window manager
    // maps a window shown again at the screen's corner whatever place it was
    // given.
    void setVisibleRefitted(bool visible, const std::function<void()> &fit);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Ends a modal run and accepts the close.
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QToolButton *m_closeButton = nullptr;
    QWidget *m_bodyWidget = nullptr;
    bool m_dragging = false;
    QPoint m_pressOffset;
    QEventLoop *m_loop = nullptr;
    QPointer<QAbstractButton> m_acceptButton;
};

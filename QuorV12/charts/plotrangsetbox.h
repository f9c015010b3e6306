#pragma once

#include "dialogs/basewindow.h"

#include <QList>
#include <QPair>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the display range of both axes of a plot.
class plotRangSetBox : public BaseWindow
{
    Q_OBJECT

public:
    explicit plotRangSetBox(QWidget *parent = nullptr);

    // Appends (x min, x max) and then (y min, y max) to `ranges` however
    // the dialog ends (each field read as typed, 0 for one without a
    // number); true only when the user confirmed a valid range, one the
    // plot's axes can show. It opens over the window of `over` (without
    // one, over the active window).
    static bool exec(QList<QPair<double, double>> &ranges, const QWidget *over = nullptr);

public slots:
    void onOkClicked();
    void onCancelClicked();

private:
    QLabel *m_xLabel = nullptr;
    QLabel *m_yLabel = nullptr;
    QLabel *m_minLabel = nullptr;
    QLabel *m_maxLabel = nullptr;
    QLineEdit *m_xMinEdit = nullptr;
    QLineEdit *m_xMaxEdit = nullptr;
    QLineEdit *m_yMinEdit = nullptr;
    QLineEdit *m_yMaxEdit = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_okButton = nullptr;
    bool m_result = false;
};

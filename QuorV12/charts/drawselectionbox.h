#pragma once

#include "chartrecords.h"
#include "dialogs/basewindow.h"

#include <QMap>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

// The choice of the x and y quantities of one new curve and of points,
// lines or both. Opened from the line-chart view it also offers the quick
// curve dialog ("快速实验").
class drawSelectionBox : public BaseWindow
{
    Q_OBJECT

public:
    enum Result { Cancelled = 0, Draw = 1, QuickDialog = 2 };

    // `page` is the page that asks: the quick button shows only for the
    // line-chart view.
    explicit drawSelectionBox(QWidget *page = nullptr);

    // Runs the dialog; `variables` maps variable names to display texts,
    // `info` gives the start states of points and lines and receives the
    // dialog's record whatever the result.
    static int exec(QWidget *page, const QMap<QString, QString> &variables, drawInfo &info);
    // The frame colour of the asking chart; reset when exec returns.
    static void setBorderColor(const QColor &color);

public slots:
    void onOkClicked();
    void onCancelClicked();
    void fastClicked();
    void buttonClicked(int id);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setStyles(const drawInfo &info);

    QLabel *m_xLabel = nullptr;
    QLabel *m_yLabel = nullptr;
    QComboBox *m_xCombo = nullptr;
    QComboBox *m_yCombo = nullptr;
    QCheckBox *m_y1 = nullptr;
    QCheckBox *m_y1Partner = nullptr;
    QButtonGroup *m_axisGroup = nullptr;
    QCheckBox *m_points = nullptr;
    QCheckBox *m_lines = nullptr;
    QButtonGroup *m_styleGroup = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QToolButton *m_quickButton = nullptr;
    drawInfo m_record;
    int m_result = Cancelled;

    static QColor s_borderColor;
};

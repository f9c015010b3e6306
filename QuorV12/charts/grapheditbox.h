#pragma once

#include "chartrecords.h"
#include "dialogs/basewindow.h"

#include <QMap>
#include <QModelIndex>

class ItemDelegateColumn1;
class ItemDelegateColumn2;
class ItemDelegateColumn5;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class colorSelectBox;

// The curve editor of a chart: the chart's curves in a table with their
// visibility, points and line switches, and a panel that defines a new
// curve (name, x and y quantity, colour, points and line). It changes no
// curve itself: it asks its view, which then refills it. Its view keeps it.
class graphEditBox : public BaseWindow
{
    Q_OBJECT

public:
    explicit graphEditBox(QWidget *parent = nullptr);

    // The designed size on the screen of `owner` (ownerScreen): three
    // quarters of its width, half of that high. The view that keeps the
    // editor sizes it so as it opens it, for the screen its window is on.
    void sizeFor(const QWidget *owner);

    // One row per curve, in order.
    void applyCurveProperties(QList<lT_curveProerty> curves);
    // The quantities to choose from: variable name to display name.
    void setCurveList(const QMap<QString, QString> &variables);

signals:
    void newlyIncreasedGraph_SIGNALS(drawInfo info);
    void removeGraph_SIGNALS(QString graphID);
    void updataGraphInfo(lT_curveProerty curveProerty);

public slots:
    void nameTextEdited(QString text);
    void xCurrentIndexChanged(int index);
    void yCurrentIndexChanged(int index);
    void colorSet();
    void pointChecked();
    void lineChecked();
    void colorSelectFinish(QColor color);
    void removeClicked();
    void addClicked();
    void showChecked(QModelIndex index, bool state);
    void isDescription(QModelIndex index, bool state);
    void isDrawingLine(QModelIndex index, bool state);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildTable();
    void buildPanel();
    void applyTheme();
    void connectQuantityLists();
    void autoName(int xIndex, int yIndex);
    void setColor(const QColor &color);
    // Flips a switch; the other one is enabled again when it goes on and
    // disabled when it goes off while the other is on.
    void toggleSwitch(QToolButton *toggled, QToolButton *other);
    void emitChanged(const QModelIndex &row, bool state, void (*set)(lT_curveProerty &, bool));
    static QString displayName(const QComboBox *combo, int index);

    QTableWidget *m_table = nullptr;
    QWidget *m_panel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QLabel *m_xLabel = nullptr;
    QComboBox *m_xCombo = nullptr;
    QLabel *m_yLabel = nullptr;
    QComboBox *m_yCombo = nullptr;
    QLabel *m_thirdLabel = nullptr;
    QComboBox *m_thirdCombo = nullptr;
    QLabel *m_colorLabel = nullptr;
    QToolButton *m_colorButton = nullptr;
    QToolButton *m_pointSwitch = nullptr;
    QLabel *m_pointLabel = nullptr;
    QToolButton *m_lineSwitch = nullptr;
    QLabel *m_lineLabel = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    colorSelectBox *m_colorPopup = nullptr;
    QMap<QString, lT_curveProerty> m_records;
    ItemDelegateColumn1 *m_delegate1 = nullptr;
    ItemDelegateColumn2 *m_delegate2 = nullptr;
    ItemDelegateColumn5 *m_delegate5 = nullptr;
};

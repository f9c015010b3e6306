#pragma once

#include "DataRecordTypes.h"

#include <QMap>
#include <QWidget>

class QListView;
class QStandardItem;
class QStandardItemModel;

namespace variablesNmeView {

class headerViewEx;

// The list of variables under a device tree: a title bar that spreads or
// retracts the list and opens the variable settings, and a row per variable
// with its current value. The device tree fills it and feeds the values.
class variablesNmeListView : public QWidget
{
    Q_OBJECT

public:
    explicit variablesNmeListView(QWidget *parent = nullptr);
    ~variablesNmeListView() override;

    void addVariable(varNameInfo variable);
    void clearVariables();
    void setVariableValue(const QString &varName, double value);
    void setRowHeight(int height);
    void setHeaderHeight(int height);
    void setHeaderFont(const QFont &font);
    void updateSpreadIcon();

    QListView *listView() const { return m_view; }
    headerViewEx *header() const { return m_header; }
    QStandardItemModel *itemModel() const { return m_model; }
    // The tooltip text of a variable's record; empty when none is remembered.
    QString tooltipText(const QString &varName) const;

signals:
    void spreadButtonSignal(bool status);
    void setButtonSignal();

public slots:
    void spreadButtonClicked();
    void setButtonClicked();
    void slot_tooltip(const QModelIndex &index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    headerViewEx *m_header;
    QStandardItemModel *m_model;
    QListView *m_view;
    QMap<QString, QStandardItem *> m_rows;
    QMap<QString, varNameInfo> m_records;
    bool m_spread = false;
    int m_rowHeight = 0;
};

} // namespace variablesNmeView

#pragma once

#include "shell/base/sensorview.h"

#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

class QListView;
class QStandardItem;
class QStandardItemModel;

namespace CustomDropDown {

// The frameless pop-up of the drop-down: one checkable row per sensor
// variable, four rows to its height.
class popupWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QSize popupSize READ size WRITE setPopupSize)

public:
    explicit popupWidget(QWidget *parent = nullptr);
    ~popupWidget() override;

    QStandardItemModel *itemModel() const { return m_model.get(); }
    QListView *listView() const { return m_list; }

    // Refills the rows; a variable listed before keeps its row and state.
    void setItems(const QList<sensorView> &items);
    // Sets the check state of the variable's row; false for an unknown key.
    bool setItemChecked(const QString &key, bool checked);
    // Every row gets this height.
    void setRowHeight(int height);
    // "checked/rows".
    QString checkSummary() const;
    void setPopupSize(const QSize &size) { resize(size); }

signals:
    // Emitted from every hide.
    void popupHide();
    // A mouse press outside the pop-up.
    void clickedNull();
    void checked(const QModelIndex &index, bool state);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QListView *m_list;
    int m_rowHeight = 0;
    std::unique_ptr<QStandardItemModel> m_model;
    QMap<QString, QStandardItem *> m_keys;
};

} // namespace CustomDropDown

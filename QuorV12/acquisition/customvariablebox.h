#pragma once

#include "dialogs/basewindow.h"
#include "shell/base/sortedsensormap.h"

#include <QMap>
#include <QSet>

#include <functional>

class QGroupBox;
class QLabel;
class QListView;
class QModelIndex;
class QMovie;
class QPushButton;
class QStandardItemModel;
class QStackedWidget;
class QTableWidget;
class variableEditWidget;

// The custom variables dialog: the table of custom variables (display name,
// unit and decimals edited in place), the list of the sensors' variables and
// the editor of a new variable. It keeps nothing but what the last sorted
// sensor map gave it: creations, changes and deletions go to the facade, and
// show once the next map arrives.
class customVariableBox : public BaseWindow
{
    Q_OBJECT

public:
    explicit customVariableBox(QWidget *parent = nullptr);

    QTableWidget *variableTable() const { return m_table; }
    QListView *sensorVariableList() const { return m_list; }
    QStandardItemModel *sensorVariableModel() const { return m_model; }
    variableEditWidget *editor() const { return m_editor; }
    QPushButton *removeButton() const { return m_removeButton; }
    QPushButton *okButton() const { return m_okButton; }
    const QMap<QString, variableNameInfo> &customVariables() const { return m_customVariableMap; }
    const QMap<QString, variableNameInfo> &sensorVariables() const { return m_sensorVariableMap; }
    bool busy() const { return m_busy; }

    // The text of the type column for a custom variable; empty for other types.
    static QString typeText(const variableNameInfo &info);

public slots:
    void sensorSortMap(QMap<int,QMap<int,sensorView>> sortSensorMap);
    void removeButtonClick();
    void okButtonClick();
    void variableTableSelectionChanged();
    void slot_tooltip(const QModelIndex &index);
    void nameChange();
    void unitChange(const QString &unit);
    void decimalChange(int index);
    void onButtonCloseClicked() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void addVariableRow(const QStringList &texts);
    void loadText();
    void loadStyle();
    void setBusy(bool busy);
    // Sends the custom variable that the sending cell widget names, changed,
    // unless `change` leaves it as it was (returns false).
    void changeSenderVariable(const std::function<bool(variableNameInfo &)> &change);

    QTableWidget *m_table;
    QPushButton *m_removeButton;
    QPushButton *m_okButton;
    QLabel *m_listLabel;
    QListView *m_list;
    QStandardItemModel *m_model;
    QStackedWidget *m_editorStack;
    variableEditWidget *m_editor;
    QGroupBox *m_group;
    QLabel *m_loading;
    QMovie *m_loadingMovie;
    bool m_busy = false;
    QMap<QString, variableNameInfo> m_customVariableMap;
    QMap<QString, variableNameInfo> m_sensorVariableMap;
    // Every variable name of the last map, the unlisted photogate variables too.
    QSet<QString> m_allNames;
};

#pragma once

#include "chartrecords.h"
#include "dialogs/basewindow.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QModelIndex>

class FDS_ListHeader;
class QButtonGroup;
class QCheckBox;
class QListView;
class QPushButton;
class QStandardItemModel;
class QToolButton;

// The quick way to add curves: every variable of every device as a
// checkable row; each checked row becomes a curve of that variable against
// time. "更多" asks for the full curve editor instead.
class fastDrawSelectionBox : public BaseWindow
{
    Q_OBJECT

public:
    enum Result { Cancelled = 0, Draw = 1, MoreSettings = 2 };

    explicit fastDrawSelectionBox(QWidget *parent = nullptr);

    // `variables`: per device, the variables in order, each an object with
    // "name", "vName", "deviceMac" and "checkedState". `requests` becomes
    // the chosen curves (empty unless OK). It opens over the window
    // of `page`.
    static int exec(QWidget *page, const QMap<QString, QMap<int, QJsonObject>> &variables,
                    QList<drawInfo> &requests);
    // The frame colour of the asking chart; reset when exec returns.
    static void setBorderColor(const QColor &color);

public slots:
    void buttonClicked(int id);
    void onOkClicked();
    void onCancelClicked();
    void headerClicked();
    void onMoreSetClicked();
    void listChecked(QModelIndex index, bool state);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fill(const QMap<QString, QMap<int, QJsonObject>> &variables);
    bool everyRowChecked() const;
    void setHeaderChecked(bool checked);

    QCheckBox *m_points = nullptr;
    QCheckBox *m_lines = nullptr;
    QButtonGroup *m_styleGroup = nullptr;
    QCheckBox *m_y1 = nullptr;
    QCheckBox *m_y1Partner = nullptr;
    QButtonGroup *m_axisGroup = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QToolButton *m_moreButton = nullptr;
    QWidget *m_listPanel = nullptr;
    FDS_ListHeader *m_header = nullptr;
    QListView *m_list = nullptr;
    QStandardItemModel *m_model = nullptr;
    QList<drawInfo> m_result;
    int m_resultCode = Cancelled;

    static QColor s_borderColor;
};

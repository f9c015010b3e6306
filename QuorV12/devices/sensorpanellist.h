#pragma once

#include "shell/base/sensorview.h"

#include <QList>
#include <QMap>
#include <QScrollArea>

class QGridLayout;
class backGroundWidget;
class sensorPanelView;

// The sensor dashboard: every variable of the sorted sensor map as a panel in
// a grid of two columns, two rows in view; the wheel moves one row, a panel
// can fill the whole view. Closed panels are kept for reopening.
class sensorPanelList : public QScrollArea
{
    Q_OBJECT

public:
    explicit sensorPanelList(QWidget *parent = nullptr);

    void sensorSortMap(const QList<sensorView> &sensors);
    void updatePanelData(const QString &key, double value, const QString &suffix);
    void updatePanelValue(const QString &key, double longitude, double latitude);
    void thermalRadiationResult(const QString &key, const QString &text);
    void removePanel(const QString &key);
    void recoverPanel(const QString &key);

    int currentRow() const { return m_currentRow; }
    bool isEnlarged() const { return m_enlarged; }
    // The panel keys of each row, by row key.
    QMap<int, QStringList> rowKeys() const;
    sensorPanelView *panel(const QString &key) const { return m_panels.value(key); }
    bool isClosed(const QString &key) const { return m_closedPanels.contains(key); }
    backGroundWidget *background() const { return m_background; }
    QGridLayout *grid() const { return m_gridLayout; }

signals:
    void panelCloseNotify(QString panelKey);

public slots:
    void panelEnlarge();
    void closePanel();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QSize cellSize() const;
    void place(QWidget *panel);
    void takeOut(QWidget *panel);
    void hidePanel(sensorPanelView *panel);
    void fillTexts(sensorPanelView *panel, const sensorView &entry, bool isNew);
    void relayout();
    void scrollToCurrentRows();
    void sizeGridItems(const QSize &size);
    QWidget *placeholder();

    QGridLayout *m_gridLayout;
    bool m_enlarged = false;
    backGroundWidget *m_background;
    int m_currentRow = 2;
    QMap<int, QList<QWidget *>> m_rows;
    QMap<QString, sensorPanelView *> m_closedPanels;
    QMap<QString, sensorPanelView *> m_panels;
    bool m_rowScrolling = true;
    int m_spacing;
    sensorPanelView *m_enlargedPanel = nullptr;
};

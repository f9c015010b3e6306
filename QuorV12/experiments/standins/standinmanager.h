#pragma once

#include <QList>
#include <QWidget>

// What the experiment manager of the senior experiments has until it is part
// of the program: it knows its ids and opens a window that shows only the
// experiment's title; its closing is its closeSignals().
class StandInExperimentManager : public QWidget
{
    Q_OBJECT

public:
    bool knows(int id) const { return m_ids.contains(id); }
    // The title-only window of the id; a second call while it is open shows
    // it again.
    void openWindow(int id);
    QWidget *window() const { return m_window; }

signals:
    void closeSignals();
    void screenCaptureFinish();

protected:
    explicit StandInExperimentManager(QList<int> ids);

private:
    QList<int> m_ids;
    QWidget *m_window = nullptr;
};

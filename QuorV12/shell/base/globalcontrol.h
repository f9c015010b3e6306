#pragma once

#include <QObject>

#include <atomic>

// The main program's process-wide switches. The role (1 student, 0 teacher)
// is stored in StateStorage.ini for the classroom pages' convenience; it is a
// preference, not an access right.
class globalControl : public QObject
{
    Q_OBJECT

public:
    static globalControl *instance();

    bool isAdaptiveLayout() const { return m_adaptiveLayout; }
    void setAdaptiveLayout(bool on) { m_adaptiveLayout = on; }
    bool isMainWindowHidden() const { return m_mainWindowHidden; }
    void setMainWindowHidden(bool hidden) { m_mainWindowHidden = hidden; }
    bool isCollecting() const { return m_collecting; }
    void setCollecting(bool collecting) { m_collecting = collecting; }

    // May be called from the HTTP server's threads; emits on the caller's thread.
    bool fileSharing() const { return m_fileSharing; }
    void setFileSharing(bool on);

    int role() const { return m_role; }
    // Stores the role and takes it; false when it could not be stored
    // (`error` says why): the stored role then stays the role.
    bool setRole(int role, QString *error = nullptr);

signals:
    void roleChange();
    void fileSharingChange();

private:
    globalControl();

    bool m_adaptiveLayout = true;
    bool m_mainWindowHidden = false;
    bool m_collecting = false;
    std::atomic<bool> m_fileSharing{false};
    int m_role = 1;
};

#pragma once

#include <QMetaType>
#include <QWidget>

class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QStackedWidget;
class QToolButton;

// The role of this PC in the classroom (globalControl keeps it).
enum ROLEENUM { TEACHER = 0, STUDENT = 1 };
Q_DECLARE_METATYPE(ROLEENUM)

// The local page of the settings window: the role of this PC (becoming
// teacher needs the role switch confirmation), the name other PCs see, and,
// for a teacher, the receive folder and the classroom file-sharing switch,
// which is sent to every PC the discovery has heard.
class LocalSetWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LocalSetWidget(QWidget *parent = nullptr);

    // One file-sharing post to the service of the PC at `ip`; the answer is
    // not looked at.
    void postFileSharing(QString ip, QString body);

    QToolButton *roleButton() const { return m_roleButton; }
    QToolButton *roleTextButton() const { return m_roleText; }
    QWidget *teacherSection() const { return m_teacherSection; }
    QStackedWidget *nameStack() const { return m_nameStack; }
    QLabel *nameView() const { return m_nameView; }
    QToolButton *editButton() const { return m_editButton; }
    QLineEdit *nameEditor() const { return m_nameEditor; }
    QLabel *nameCounter() const { return m_counter; }
    QToolButton *confirmButton() const { return m_confirmButton; }
    QLabel *folderLabel() const { return m_folderLabel; }
    QToolButton *changeFolderButton() const { return m_changeFolder; }
    QToolButton *openFolderButton() const { return m_openFolder; }
    QToolButton *openShareButton() const { return m_openShare; }
    QToolButton *closeShareButton() const { return m_closeShare; }

public slots:
    void roleSwitch();
    void OpenShare();
    void CloseShare();

private:
    QWidget *buildRoleRow();
    QWidget *buildNameRow(QLabel *label);
    QWidget *buildTeacherSection(QLabel *filesLabel, QLabel *sharingLabel);
    QToolButton *textButton(const QString &text);
    void showRole(int role);
    void editName();
    void confirmName();
    void changeFolder();
    void openFolder();
    void switchSharing(bool on);
    void showSharing();

    QToolButton *m_roleButton = nullptr;
    QToolButton *m_roleText = nullptr;
    QStackedWidget *m_nameStack = nullptr;
    QLabel *m_nameView = nullptr;
    QToolButton *m_editButton = nullptr;
    QLineEdit *m_nameEditor = nullptr;
    QLabel *m_counter = nullptr;
    QToolButton *m_confirmButton = nullptr;
    QWidget *m_teacherSection = nullptr;
    QLabel *m_folderLabel = nullptr;
    QToolButton *m_changeFolder = nullptr;
    QToolButton *m_openFolder = nullptr;
    QToolButton *m_openShare = nullptr;
    QToolButton *m_closeShare = nullptr;
    QNetworkAccessManager *networkManager = nullptr;
};

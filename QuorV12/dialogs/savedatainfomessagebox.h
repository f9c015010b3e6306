#pragma once

#include "basewindow.h"

#include <QStringList>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Asks for the name, author and remarks of an experiment document before
// it is saved or exported. The name is required; a text longer than its
// field takes is refused with a tool tip at the field, and the dialog stays
// open with every text as it was typed.
class saveDataInfoMessageBox : public BaseWindow
{
    Q_OBJECT

public:
    // The longest texts the fields take, in characters.
    static constexpr int nameLength = 50;
    static constexpr int authorLength = 50;
    static constexpr int remarksLength = 2000;

    explicit saveDataInfoMessageBox(QWidget *parent = nullptr);

    // Runs the dialog modally: name, author, remarks; empty when cancelled.
    QStringList exec();
    // Makes a dialog over `parent`, runs it and deletes it.
    static QStringList create(QWidget *parent);

public slots:
    void onOkClicked();
    void onCancelClicked();

private:
    QLineEdit *m_nameEdit = nullptr;
    QLineEdit *m_authorEdit = nullptr;
    QPlainTextEdit *m_remarksEdit = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QStringList m_result;
};

#pragma once

#include "basewindow.h"

#include <QStringList>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Asks for the name, author and remarks of an experiment document before
// it is saved or exported. The name is required; a text longer than its
// field takes is refused with a tool tip at the field, and the dialog stays
// open with every text as it was typed. With a keeper, the answers are saved
// while the dialog is open: it closes once they are kept, and stays as it
// was when they could not be.
class saveDataInfoMessageBox : public BaseWindow
{
    Q_OBJECT

public:
    // The longest texts the fields take, in characters.
    static constexpr int nameLength = 50;
    static constexpr int authorLength = 50;
    static constexpr int remarksLength = 2000;

    // What "确定" does with the answers (name, author, remarks) while the
    // dialog stays open. The keeper calls `done` once it is through with
    // them, at once or later from the event loop: true closes the dialog,
    // false leaves it open with every text as typed (the keeper has said
    // why). Meanwhile the dialog takes no answer and cannot be closed, and
    // once that lasts longer than a moment its "确定" says it is saving.
    using Keeper = std::function<void(const QStringList &answers, std::function<void(bool kept)> done)>;

    explicit saveDataInfoMessageBox(QWidget *parent = nullptr, Keeper keeper = {});

    // Runs the dialog modally: name, author, remarks; empty when cancelled.
    QStringList exec();
    // Makes a dialog, runs it and deletes it. `parent` is accepted for the
    // callers' sake: the dialog is a window of its own, so that no page's
    // style sheet reaches it.
    static QStringList create(QWidget *parent, Keeper keeper = {});

    // Whether the keeper has the answers.
    bool isKeeping() const { return m_keeping; }

    // How long the keeper may take before "确定" says it is saving.
    static constexpr int busyMarkDelayMs = 200;

public slots:
    void onOkClicked();
    void onCancelClicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void keep(const QStringList &answers);

    Keeper m_keeper;
    bool m_keeping = false;
    QLineEdit *m_nameEdit = nullptr;
    QLineEdit *m_authorEdit = nullptr;
    QPlainTextEdit *m_remarksEdit = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QStringList m_result;
};

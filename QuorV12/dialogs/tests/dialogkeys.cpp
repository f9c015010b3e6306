// Esc and Enter in a dialog that is not a BaseWindow (a window of its own
// or a panel over its window): Esc presses its Cancel, Enter and Return the
// focused button or, from a field, the accept button; other keys and keys
// with Ctrl are left to the widgets.
#include "dialogs/dialogkeys.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct keyCase
{
    const char *name;
    const char *focus; // the object name of the widget that has the focus
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool acceptEnabled;
    const char *pressed; // the button the key clicks, or "" for none
};

const keyCase kCases[] = {
    {"Esc in the field cancels", "field", Qt::Key_Escape, Qt::NoModifier, true, "cancel"},
    {"Esc on the accept button cancels", "accept", Qt::Key_Escape, Qt::NoModifier, true, "cancel"},
    {"Return in the field accepts", "field", Qt::Key_Return, Qt::NoModifier, true, "accept"},
    {"keypad Enter in the field accepts", "field", Qt::Key_Enter, Qt::KeypadModifier, true, "accept"},
    {"Return on another button presses it", "other", Qt::Key_Return, Qt::NoModifier, true, "other"},
    {"Return on a push button presses it", "push", Qt::Key_Return, Qt::NoModifier, true, "push"},
    {"Return with the accept button disabled does nothing", "field", Qt::Key_Return, Qt::NoModifier, false, ""},
    {"Ctrl+Return is the field's", "field", Qt::Key_Return, Qt::ControlModifier, true, ""},
    {"a letter is the field's", "field", Qt::Key_A, Qt::NoModifier, true, ""},
};

TEST(DialogKeys, EscCancelsAndEnterPressesTheFocusedOrTheAcceptButton)
{
    for (bool panel : {false, true}) {
        for (const keyCase &entry : kCases) {
            SCOPED_TRACE(std::string(entry.name) + (panel ? " (a panel over its window)" : " (a window)"));
            QWidget window;
            QWidget *dialog = panel ? new QWidget(&window) : &window;
            auto *layout = new QVBoxLayout(dialog);
            auto *field = new QLineEdit(dialog);
            field->setObjectName(QStringLiteral("field"));
            layout->addWidget(field);
            std::map<std::string, QAbstractButton *> buttons;
            for (const char *name : {"accept", "cancel", "other"}) {
                auto *button = new QToolButton(dialog);
                button->setFocusPolicy(Qt::StrongFocus);
                buttons[name] = button;
            }
            buttons["push"] = new QPushButton(QStringLiteral("push"), dialog);
            std::map<std::string, int> clicks;
            for (const auto &[name, button] : buttons) {
                button->setObjectName(QString::fromStdString(name));
                layout->addWidget(button);
                QObject::connect(button, &QAbstractButton::clicked, [&clicks, name = name] { ++clicks[name]; });
            }
            buttons["accept"]->setEnabled(entry.acceptEnabled);
            answerDialogKeys(dialog, buttons["accept"], buttons["cancel"]);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            auto *focused = dialog->findChild<QWidget *>(QLatin1String(entry.focus));
            focused->setFocus();
            QTest::keyClick(focused, entry.key, entry.modifiers);
            std::map<std::string, int> expected;
            if (*entry.pressed)
                expected[entry.pressed] = 1;
            EXPECT_EQ(clicks, expected);
        }
    }
}

} // namespace

#pragma once

#include "DataRecordTypes.h"

#include <QMessageBox>
#include <QWidget>

class QComboBox;
class QInputDialog;
class QLabel;
class QLineEdit;
class QStackedWidget;

// The editor of a new custom variable inside the custom variables dialog:
// name, display name, unit, decimals, type and the type's parameters.
class variableEditWidget : public QWidget
{
    Q_OBJECT

public:
    explicit variableEditWidget(QWidget *parent = nullptr);
    ~variableEditWidget() override;

    // Fills `info` from the inputs; false, after the box "请正确输入变量名",
    // when the name or the display name is empty, and after a box that
    // refuses it when a number field of the type holds a text that is no
    // number (an empty one gives 0).
    bool readVariableInfo(variableNameInfo &info);

    // The type codes of the type list's entries, in its order.
    static int typeOfIndex(int index);

    QLineEdit *nameEdit() const { return m_nameEdit; }
    QLineEdit *displayNameEdit() const { return m_displayNameEdit; }
    QComboBox *unitBox() const { return m_unitBox; }
    QComboBox *decimalBox() const { return m_decimalBox; }
    QComboBox *typeBox() const { return m_typeBox; }
    QStackedWidget *parameterPages() const { return m_pages; }
    QLineEdit *formulaEdit() const { return m_formulaEdit; }
    QLineEdit *incrementStartEdit() const { return m_incrementStart; }
    QLineEdit *incrementStepEdit() const { return m_incrementStep; }
    QLineEdit *triggerStartEdit() const { return m_triggerStart; }
    QLineEdit *triggerStepEdit() const { return m_triggerStep; }
    QLineEdit *parameterEdit() const { return m_parameterEdit; }
    QInputDialog *customUnitDialog() const { return m_unitDialog; }

    void loadText();

public slots:
    void typeChange(int index);
    void unitChange(int index);
    void textValueSelected(const QString &text);

private:
    QLabel *label(const char *text);
    QWidget *startAndStepRow(QLineEdit *start, QLineEdit *step);

    QLabel *m_hint;
    QLineEdit *m_nameEdit;
    QLineEdit *m_displayNameEdit;
    QComboBox *m_unitBox;
    QComboBox *m_decimalBox;
    QComboBox *m_typeBox;
    QStackedWidget *m_pages;
    QComboBox *m_syncBox;
    QLineEdit *m_incrementStart;
    QLineEdit *m_incrementStep;
    QLineEdit *m_triggerStart;
    QLineEdit *m_triggerStep;
    QLineEdit *m_formulaEdit;
    QLineEdit *m_parameterEdit;
    QInputDialog *m_unitDialog;
    QString m_pendingUnit;
    QList<QPair<QLabel *, const char *>> m_labels;
};

// "n(0.0…)" for n decimals, the zero written in the program's locale.
QString decimalsText(int decimals);
// A modal box without parent of the custom variables dialog; its one button
// (`button`, or OK when empty) is named "ok".
void showVariableMessage(QMessageBox::Icon icon, const QString &title, const QString &text, const QString &button);

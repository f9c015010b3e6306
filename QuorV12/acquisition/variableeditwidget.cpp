/*
 * Builds the form for a new custom variable and turns its inputs into a variableNameInfo. The type
 * list drives the form: its index picks the type code, the translated name and the parameter page,
 * so these run in the same order. Changes of type and unit arrive through queued connections; a
 * change to unit entry 0 opens a modal dialog whose answer passes through m_pendingUnit. New units
 * go into customUnitList, which is shared with other dialogs. readVariableInfo runs on demand,
 * checks the inputs and reports a refusal in a message box.
 */
#include "variableeditwidget.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"
#include "shell/base/typednumbers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Editor index -> variable type; any other index gives -1.
constexpr int kTypes[] = {4, 3, 5, 8, 6};
// Entry i names the type code kTypes[i], so index 2 is "增量" with code 5. The macro only marks the
// texts for translation; loadText translates them when it runs, under the same context name that
// tr() uses in the class.
const char *const kTypeNames[] = {QT_TRANSLATE_NOOP("variableEditWidget", "变量"),
                                  QT_TRANSLATE_NOOP("variableEditWidget", "公式"),
                                  QT_TRANSLATE_NOOP("variableEditWidget", "增量"),
                                  QT_TRANSLATE_NOOP("variableEditWidget", "触发增量"),
                                  QT_TRANSLATE_NOOP("variableEditWidget", "参数")};

const QString kEditStyle = QStringLiteral("color:#000000;background:transparent;border:1px solid #7a7a7a;");
const QString kComboStyle = QStringLiteral("QComboBox{color:#000000;}QComboBox QAbstractItemView{background:#ffffff;}");

// A row of captions, each naming the field after it (its buddy, which a
// reader gives as the field's name), and stretches.
QHBoxLayout *row(std::initializer_list<std::pair<QWidget *, int>> parts)
{
    // The layout has no parent yet; the caller passes it to a page or to an outer layout, which
    // takes it over together with its widgets.
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel *caption = nullptr;
    for (const auto &[widget, stretch] : parts) {
        if (caption && widget)
            caption->setBuddy(widget);
        // Remembers this part only if it is a label, so a caption is tied to the part directly
        // after it. For {label, box, nullptr} the box becomes the label's buddy, the cast then
        // clears the caption, and the null entry adds a stretch.
        caption = qobject_cast<QLabel *>(widget);
        if (widget)
            layout->addWidget(widget, stretch);
        else
            layout->addStretch(stretch);
    }
    return layout;
}

// setLayout makes the new widget the parent of the widgets in the layout; the page itself gets its
// owner when it is added to the stack.
QWidget *page(QLayout *layout)
{
    auto *widget = new QWidget;
    widget->setLayout(layout);
    return widget;
}

} // namespace

void showVariableMessage(QMessageBox::Icon icon, const QString &title, const QString &text, const QString &button)
{
    QMessageBox box(icon, title, text);
    box.setObjectName(QStringLiteral("variableMessageBox"));
    // An empty caption gives Qt's standard OK button, whose text Qt supplies; otherwise the
    // caller's text is used with the accept role.
    QPushButton *ok = button.isEmpty() ? box.addButton(QMessageBox::Ok) : box.addButton(button, QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ok"));
    box.exec();
}

// For example, 2 gives "2(0.00)" where the locale writes a decimal point, and 0 gives "0(0)".
QString decimalsText(int decimals)
{
    return QStringLiteral("%1(%2)").arg(decimals).arg(QLocale().toString(0.0, 'f', decimals));
}

variableEditWidget::variableEditWidget(QWidget *parent)
    : QWidget(parent),
      m_hint(new QLabel),
      m_nameEdit(new QLineEdit),
      m_displayNameEdit(new QLineEdit),
      m_unitBox(new QComboBox),
      m_decimalBox(new QComboBox),
      m_typeBox(new QComboBox),
      m_pages(new QStackedWidget),
      m_syncBox(new QComboBox),
      m_incrementStart(new QLineEdit),
      m_incrementStep(new QLineEdit),
      m_triggerStart(new QLineEdit),
      m_triggerStep(new QLineEdit),
      m_formulaEdit(new QLineEdit),
      m_parameterEdit(new QLineEdit),
      m_unitDialog(new QInputDialog(nullptr, Qt::Dialog | Qt::WindowCloseButtonHint))
{
    setObjectName(QStringLiteral("variableEditWidget"));
    buildCustomUnitList();
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setObjectName(QStringLiteral("nameHint"));
    m_hint->setStyleSheet(QStringLiteral("color:#ff0000;background:transparent;"));
    m_hint->setContentsMargins(0, 0, 0, 15);

    // The field takes a letter followed by letters or digits: "P1" fits, while "1P" cannot be
    // typed.
    m_nameEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[a-zA-Z][a-zA-Z0-9]+$")), this));
    // The number fields take what is typed as it stands (readVariableInfo reads it).
    for (QLineEdit *edit : {m_formulaEdit, m_incrementStart, m_incrementStep, m_parameterEdit})
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    for (QLineEdit *edit : {m_nameEdit, m_displayNameEdit, m_incrementStart, m_incrementStep, m_triggerStart,
                            m_triggerStep, m_formulaEdit, m_parameterEdit})
        edit->setStyleSheet(kEditStyle);
    for (QComboBox *box : {m_unitBox, m_decimalBox, m_typeBox, m_syncBox})
        box->setStyleSheet(kComboStyle);

    // Entry 0 of the list is the one that unitChange answers with the custom unit dialog, so the
    // box starts on entry 1. The signals are connected further down, so this selection does not
    // call unitChange.
    m_unitBox->addItems(customUnitList);
    m_unitBox->setCurrentIndex(1);
    // Gives a cancelled custom unit dialog a unit to return to before the user has chosen any.
    m_unitBox->setProperty("oldText", m_unitBox->currentText());
    // Entry n stands for n decimals, which lets readVariableInfo use the index itself as
    // decimalNum. Another entry in front would shift every value.
    for (int n = 0; n <= 4; ++n)
        m_decimalBox->addItem(decimalsText(n));
    // Empty entries keep the places; loadText writes their names, so a change of language renames
    // them without losing the selection.
    for (int i = 0; i < 5; ++i)
        m_typeBox->addItem(QString());

    // Parameter pages in the order of the type list.
    m_pages->addWidget(new QWidget);
    // Page 1 belongs to the formula type. Page 0 before it is blank because a plain variable has
    // no parameters, but it must stay to keep page and type indexes equal.
    m_pages->addWidget(page(row({{label(QT_TR_NOOP("公式")), 108}, {m_formulaEdit, 400}})));
    auto *increment = new QVBoxLayout;
    increment->addLayout(row({{label(QT_TR_NOOP("同步变量")), 108}, {m_syncBox, 196}, {nullptr, 296}}));
    increment->addWidget(startAndStepRow(m_incrementStart, m_incrementStep));
    m_pages->addWidget(page(increment));
    auto *trigger = new QVBoxLayout;
    trigger->addWidget(startAndStepRow(m_triggerStart, m_triggerStep));
    trigger->addStretch();
    m_pages->addWidget(page(trigger));
    m_pages->addWidget(page(row({{label(QT_TR_NOOP("参数")), 108}, {m_parameterEdit, 400}})));

    auto *typeGroup = new QGroupBox;
    typeGroup->setStyleSheet(QStringLiteral("QGroupBox{border:2px dotted %1;}").arg(themeColorHex(12)));
    auto *typeLayout = new QVBoxLayout(typeGroup);
    typeLayout->addLayout(row({{label(QT_TR_NOOP("类型")), 108}, {m_typeBox, 196}, {nullptr, 296}}));
    typeLayout->addWidget(m_pages);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_hint, 18);
    layout->addLayout(row({{label(QT_TR_NOOP("变量")), 100}, {m_nameEdit, 200}, {label(QT_TR_NOOP("名称")), 100}, {m_displayNameEdit, 200}}), 50);
    layout->addStretch(18);
    layout->addLayout(row({{label(QT_TR_NOOP("单位")), 100}, {m_unitBox, 200}, {label(QT_TR_NOOP("小数位")), 100}, {m_decimalBox, 200}}), 50);
    layout->addStretch(55);
    layout->addWidget(typeGroup, 230);

    m_unitDialog->setOkButtonText(tr("确定"));
    m_unitDialog->setCancelButtonText(tr("取消"));
    m_unitDialog->setLabelText(QString()); // lays the dialog out, its field with it
    if (auto *unitField = m_unitDialog->findChild<QLineEdit *>())
        unitField->setAccessibleName(tr("自定义单位"));
    m_unitDialog->setObjectName(QStringLiteral("customUnitDialog"));
    // The dialog emits this only when it is accepted, and before exec() returns, so unitChange
    // finds the text in m_pendingUnit right after the call.
    connect(m_unitDialog, &QInputDialog::textValueSelected, this, &variableEditWidget::textValueSelected);
    connect(m_typeBox, &QComboBox::currentIndexChanged, this, &variableEditWidget::typeChange, Qt::QueuedConnection);
    // Queued, so the modal dialog that unitChange may open starts from the event loop and not
    // inside the combo box's own change of index.
    connect(m_unitBox, &QComboBox::currentIndexChanged, this, &variableEditWidget::unitChange, Qt::QueuedConnection);

    QFont font(uiFontFamily, int(uiPointSize(10)));
    // Must follow the layouts, since only they make the fields and labels descendants of this
    // widget. The custom unit dialog has no parent and is not reached.
    for (QWidget *w : findChildren<QWidget *>())
        w->setFont(font);
    loadText();
}

variableEditWidget::~variableEditWidget()
{
    // The dialog was created without a parent, so Qt's deletion of children does not cover it.
    delete m_unitDialog;
}

// Keeps the untranslated text beside the label, and the label stays blank until loadText fills it.
// Only the pointer is stored, so the text must outlive the widget, as the string literals passed
// here do.
QLabel *variableEditWidget::label(const char *text)
{
    auto *l = new QLabel;
    l->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(themeColorHex(2)));
    m_labels.append({l, text});
    return l;
}

// Used for both the increment and the trigger page; each call makes its own captions, because a
// widget can sit in only one place.
QWidget *variableEditWidget::startAndStepRow(QLineEdit *start, QLineEdit *step)
{
    auto *w = new QWidget;
    w->setLayout(row({{label(QT_TR_NOOP("起始值")), 108}, {start, 132}, {label(QT_TR_NOOP("增量")), 121}, {step, 132}}));
    return w;
}

// Can be called again after a change of language: it rewrites texts in place and leaves inputs and
// selections alone.
void variableEditWidget::loadText()
{
    m_hint->setText(tr("（输入格式：字母+数字 如：P1）"));
    for (const auto &[l, text] : std::as_const(m_labels))
        l->setText(tr(text));
    for (int i = 0; i < 5; ++i)
        m_typeBox->setItemText(i, tr(kTypeNames[i]));
}

// Index 3 gives 8 and index 4 gives 6; -1, which a combo box reports when nothing is selected,
// gives -1 again.
int variableEditWidget::typeOfIndex(int index)
{
    return index >= 0 && index < int(std::size(kTypes)) ? kTypes[index] : -1;
}

// `info` is filled before the number fields are checked, so after a refused number it already
// holds the new name, unit and type. Callers may use it only when the result is true.
bool variableEditWidget::readVariableInfo(variableNameInfo &info)
{
    if (m_nameEdit->text().isEmpty() || m_displayNameEdit->text().isEmpty()) {
        showVariableMessage(QMessageBox::Information, tr("提示"), tr("请正确输入变量名"), tr("确定"));
        return false;
    }
    info.varName = m_nameEdit->text().toStdString();
    info.name = m_displayNameEdit->text().toStdString();
    info.unit = m_unitBox->currentText().toStdString();
    info.decimalNum = m_decimalBox->currentIndex();
    info.type = typeOfIndex(m_typeBox->currentIndex());
    // A formula typed before the user switched to another type stays in its hidden field and is
    // not carried along.
    info.formula = info.type == 3 ? m_formulaEdit->text().toStdString() : std::string();
    info.initValue = 0.0;
    info.increment = 0.0;
    // The type's fields: an empty one gives 0, a text that is no number is
    // refused and nothing is created.
    QList<QPair<const QLineEdit *, double *>> fields;
    // Only the fields of the chosen type are read, so a bad number left on another page does not
    // block the user. Types 4 and 3 leave the list empty, and both values stay 0.
    if (info.type == 5)
        fields = {{m_incrementStart, &info.initValue}, {m_incrementStep, &info.increment}};
    else if (info.type == 8)
        fields = {{m_triggerStart, &info.initValue}, {m_triggerStep, &info.increment}};
    else if (info.type == 6)
        fields = {{m_parameterEdit, &info.initValue}};
    for (const auto &[edit, value] : std::as_const(fields)) {
        const QString typed = edit->text();
        // Blanks alone count as empty, so the 0 set above stands.
        if (typed.trimmed().isEmpty())
            continue;
        const std::optional<double> number = typedNumberOrNone(typed);
        if (!number) {
            showVariableMessage(QMessageBox::Information, tr("提示"), typedNumberRefusal(typed), tr("确定"));
            return false;
        }
        *value = *number;
    }
    return true;
}

void variableEditWidget::typeChange(int index)
{
    // The type index is used directly as the page number. A new type therefore needs an entry in
    // kTypes and in kTypeNames, a page at the same position, and a higher count in the two loops
    // over 5.
    m_pages->setCurrentIndex(index);
}

void variableEditWidget::textValueSelected(const QString &text)
{
    m_pendingUnit = text;
}

void variableEditWidget::unitChange(int index)
{
    // An ordinary unit is only remembered, as the one to go back to if a later custom entry is
    // cancelled.
    if (index != 0) {
        m_unitBox->setProperty("oldText", m_unitBox->itemText(index));
        return;
    }
    m_unitDialog->resize(400, 100);
    m_unitDialog->setTextValue(QString());
    m_unitDialog->exec();
    // Takes the answer and clears it in one step; otherwise a later cancelled dialog would find
    // the previous unit here and apply it again.
    const QString unit = std::exchange(m_pendingUnit, QString());
    // The changes below would emit currentIndexChanged and queue another unitChange. With the
    // signals blocked, "oldText" has to be set by hand.
    const QSignalBlocker quiet(m_unitBox);
    // Cancelling and accepting an empty text end alike: with "kPa" chosen before, the box goes
    // back to "kPa" and does not stay on entry 0.
    if (unit.isEmpty()) {
        m_unitBox->setCurrentText(m_unitBox->property("oldText").toString());
    } else {
        // A unit another dialog added is in the list but not yet in this box.
        if (m_unitBox->findText(unit) < 0)
            m_unitBox->insertItem(1, unit);
        // The shared list gets the unit at its end while this box shows it at position 1, so the
        // two orders can differ and units are matched by text, not by index.
        if (!customUnitList.contains(unit))
            customUnitList.append(unit);
        m_unitBox->setCurrentText(unit);
        m_unitBox->setProperty("oldText", unit);
    }
}

/*
 * Builds a fixed-size form of three fields and two buttons, runs it modally and hands back the
 * answers as a list. A press of the accept button goes to onOkClicked, which checks the texts and
 * then either stores them in m_result and closes, or passes them to keep. There the keeper works
 * while the inputs are disabled, and its callback enables them again and closes on success.
 * m_keeping ties these steps together: it blocks a second start and makes closeEvent refuse until
 * the callback has run.
 */
#include "savedatainfomessagebox.h"

#include "dialogslog.h"
#include "dialogstyle.h"
#include "maskwidget.h"
#include "ptforpx.h"

#include "shell/base/themecolors.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <memory>

namespace {

// The stretches of a field row add up to the dialog's width: 202 + 21 + 400 + 107 = 730.
QLayout *fieldRow(QLabel *label, QWidget *field)
{
    return dialogStyle::stretchRow({{label, 202}, 21, {field, 400}, 107});
}

} // namespace

saveDataInfoMessageBox::saveDataInfoMessageBox(QWidget *parent, Keeper keeper)
    : BaseWindow(parent), m_keeper(std::move(keeper))
{
    setFixedSize(730, 565);
    titleLabel()->setFixedHeight(80);
    // Qt::Window is added to the flags already set, so the dialog is a window of its own even when
    // given a parent.
    setWindowFlags(windowFlags() | Qt::Window);
    const QFont font = dialogStyle::uiFont(12);

    setObjectName(QStringLiteral("saveDataInfoMessageBox"));
    MaskWidget::instance()->addDialogName(objectName());
    titleLabel()->setText(tr("保存"));
    titleLabel()->setFont(font);
    dialogStyle::fill(titleLabel(), themeColor(2), themeColor(11));
    dialogStyle::fill(bodyWidget(), QColor(233, 234, 236));

    auto *nameLabel = new QLabel(tr("实验名"));
    auto *authorLabel = new QLabel(tr("作者"));
    auto *remarksLabel = new QLabel(tr("备注说明"));
    const QString labelSheet = QStringLiteral("background:transparent;border:none;color:%1;").arg(themeColorHex(2));
    for (QLabel *label : {nameLabel, authorLabel}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setStyleSheet(labelSheet);
    }
    remarksLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The last letter's ink right of its advance ("Author") stays inside.
    for (QLabel *label : {nameLabel, authorLabel, remarksLabel})
        label->setIndent(4);
    remarksLabel->setStyleSheet(
        QStringLiteral("background:transparent;border:none;color:%1;padding-top:10px;").arg(themeColorHex(2)));

    m_nameEdit = new QLineEdit;
    m_authorEdit = new QLineEdit;
    m_remarksEdit = new QPlainTextEdit;
    m_remarksEdit->setTabChangesFocus(true); // Tab goes on to the buttons
    const QString fieldSheet = QStringLiteral("background:%1;border:1px solid %2;color:%3;")
                                   .arg(themeColorHex(11), themeColorHex(12), themeColorHex(2));
    // The list type is spelled out because the pointers differ in type and no common one would be
    // deduced.
    for (QWidget *field : std::initializer_list<QWidget *>{m_nameEdit, m_authorEdit, m_remarksEdit}) {
        field->setStyleSheet(fieldSheet);
        field->setFont(font);
    }
    // The field's sheet has no selector and so reaches the scroll bar as well; a sheet set on the
    // bar itself takes precedence there.
    m_remarksEdit->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{background-color:transparent;width:%1px;padding:0px;}"
                       "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{}"
                       "QScrollBar::handle:vertical{background:%2;border:none;border-radius:%3px;}")
            .arg(PtForPx::ptToPxX(3))
            .arg(themeColorHex(12))
            .arg(PtForPx::ptToPxX(1)));
    for (QLabel *label : {nameLabel, authorLabel, remarksLabel})
        label->setFont(font);

    m_okButton = new QPushButton(tr("确定"));
    m_cancelButton = new QPushButton(tr("取消"));
    m_okButton->setStyleSheet(dialogStyle::flatOkSheet());
    m_cancelButton->setStyleSheet(dialogStyle::flatCancelSheet());
    m_okButton->setFont(font);
    m_cancelButton->setFont(font);
    m_okButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_cancelButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The stretches add up to 485, the dialog's 565 less the 80 of the title label; those of the
    // button row add up to 730.
    bodyWidget()->setLayout(dialogStyle::stretchColumn({
        48,
        {fieldRow(nameLabel, m_nameEdit), 50},
        30,
        {fieldRow(authorLabel, m_authorEdit), 50},
        30,
        {fieldRow(remarksLabel, m_remarksEdit), 100},
        65,
        {dialogStyle::stretchRow({82, {m_cancelButton, 160}, 248, {m_okButton, 160}, 80}), 70},
        42,
    }));

    setAcceptButton(m_okButton);
    // Queued, the slots run from the event loop once the button has finished handling its click.
    connect(m_okButton, &QPushButton::clicked, this, &saveDataInfoMessageBox::onOkClicked, Qt::QueuedConnection);
    connect(m_cancelButton, &QPushButton::clicked, this, &saveDataInfoMessageBox::onCancelClicked,
            Qt::QueuedConnection);
}

QStringList saveDataInfoMessageBox::exec()
{
    runModal();
    qCDebug(lcDialogs) << "result:" << m_result;
    return m_result;
}

QStringList saveDataInfoMessageBox::create(QWidget *, Keeper keeper)
{
    auto dialog = std::make_unique<saveDataInfoMessageBox>(nullptr, std::move(keeper));
    return dialog->exec();
}

void saveDataInfoMessageBox::onOkClicked()
{
    if (m_nameEdit->text().isEmpty()) {
        QToolTip::showText(m_authorEdit->mapToGlobal(QPoint(0, 0)), tr("请输入实验名"));
        return;
    }
    const struct
    {
        QWidget *field;
        QString label;
        QString text;
        int length;
    } fields[] = {{m_nameEdit, tr("实验名"), m_nameEdit->text(), nameLength},
                  {m_authorEdit, tr("作者"), m_authorEdit->text(), authorLength},
                  {m_remarksEdit, tr("备注说明"), m_remarksEdit->toPlainText(), remarksLength}};
    // Only the first field that is too long gets a tip. The size counts UTF-16 units: 50 pass as a
    // name, while 49 letters and one character beyond U+FFFF make 51 and are refused.
    for (const auto &f : fields) {
        if (f.text.size() > f.length) {
            QToolTip::showText(f.field->mapToGlobal(QPoint(0, f.field->height())),
                               tr("%1最多 %2 个字，现有 %3 个字").arg(f.label).arg(f.length).arg(f.text.size()));
            return;
        }
    }
    const QStringList answers{fields[0].text, fields[1].text, fields[2].text};
    if (!m_keeper) {
        m_result = answers;
        close();
        return;
    }
    keep(answers);
}

void saveDataInfoMessageBox::keep(const QStringList &answers)
{
    // A click queued before the button was disabled can still arrive here.
    if (m_keeping)
        return;
    m_keeping = true;
    const QList<QWidget *> inputs{m_nameEdit, m_authorEdit, m_remarksEdit, m_okButton, m_cancelButton, closeButton()};
    for (QWidget *input : inputs)
        input->setEnabled(false);
    const QString okText = m_okButton->text();
    // Started before the keeper is called, so that a callback run at once finds it to delete; one
    // that comes within 200 ms leaves the button's text unchanged.
    auto *busyMark = new QTimer(this);
    busyMark->setSingleShot(true);
    connect(busyMark, &QTimer::timeout, this, [this] { m_okButton->setText(tr("保存中…")); });
    busyMark->start(busyMarkDelayMs);
    // The callback may outlive the dialog, and the timer and inputs go with the dialog, so self is
    // tested before they are touched.
    const QPointer<saveDataInfoMessageBox> self(this);
    m_keeper(answers, [self, inputs, okText, busyMark, answers](bool kept) {
        if (!self || !self->m_keeping)
            return;
        // Cleared before close(), which closeEvent would otherwise refuse.
        self->m_keeping = false;
        delete busyMark;
        self->m_okButton->setText(okText);
        for (QWidget *input : inputs)
            input->setEnabled(true);
        if (kept) {
            self->m_result = answers;
            self->close();
        }
    });
}

void saveDataInfoMessageBox::onCancelClicked()
{
    // m_result is otherwise filled just before a close, so closing the window by other means also
    // returns an empty list.
    m_result.clear();
    close();
}

void saveDataInfoMessageBox::closeEvent(QCloseEvent *event)
{
    // The answers are being saved: the dialog closes once they are.
    if (m_keeping) {
        event->ignore();
        return;
    }
    BaseWindow::closeEvent(event);
}

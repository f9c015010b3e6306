/*
 * Builds a fixed-size dialog around one list and fills it with the lines it is given. The close
 * button leads to closeDialog(), which only emits closeInfoDialog; hiding the window is left to
 * the receiver, so the dialog can be filled and shown again.
 */
#include "infodialogwidget.h"

#include "dialogs/maskwidget.h"
#include "dialogs/ptforpx.h"
#include "shell/base/sharedtables.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

infoDialogWidget::infoDialogWidget(QWidget *parent)
    : BaseWindow(parent), m_list(new QListWidget)
{
    setObjectName(QStringLiteral("infoDialogWidget"));
    // Needs the object name set just before, as that is what gets registered.
    MaskWidget::instance()->addDialogName(objectName());
    setFixedSize(PtForPx::ptToPxX(350), PtForPx::ptToPxY(350));
    titleLabel()->setText(tr("实验信息"));
    titleLabel()->setStyleSheet(QStringLiteral("color:white;background-color:#3F4D9B;"));

    m_list->setObjectName(QStringLiteral("qList"));
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setStyleSheet(QStringLiteral("QListWidget#qList{color:#3F4D9B;border:1px solid #7682C4;padding-left:15px;}"
                                         "QListWidget#qList::item:hover,QListWidget#qList::item:selected"
                                         "{background:transparent;color:#3F4D9B;}"));
    auto *layout = new QHBoxLayout(bodyWidget());
    // Integer arithmetic from left to right: a height of 350 gives 328, then 13448, then a margin
    // of 24.
    const int margin = height() * 15 / 16 * 41 / 544;
    layout->setContentsMargins(0, margin, 0, margin);
    layout->addStretch(82);
    layout->addWidget(m_list, 600);
    layout->addStretch(82);
    connect(closeButton(), &QToolButton::clicked, this, &infoDialogWidget::closeDialog);
}

void infoDialogWidget::setLines(const QStringList &lines)
{
    m_list->clear();
    const QFont font(uiFontFamily, 12);
    for (const QString &line : lines) {
        auto *item = new QListWidgetItem(line, m_list);
        item->setFont(font);
        // The row is twice as high as its text in this font; the zero width leaves the width open.
        item->setSizeHint(QSize(0, 2 * QFontMetrics(font).boundingRect(line).height()));
    }
}

void infoDialogWidget::closeDialog()
{
    emit closeInfoDialog();
}

/*
 * Builds the dialog that takes the wire's first length and its step, both in metres, and emits
 * them as one signal.
 */
#include "exp31013setwidget1.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

Exp31013SetWidget1::Exp31013SetWidget1(QWidget *parent)
    : resistanceSetWidget(tr("设置长度"), parent), startEdit(numberField(QStringLiteral("0.05"))),
      stepEdit(numberField(QStringLiteral("0.05")))
{
    rows->addWidget(label(tr("设置电阻丝长度：")), 1);
    auto *grid = new QGridLayout;
    const std::pair<QString, QLineEdit *> fields[] = {{tr("长度初始值："), startEdit}, {tr("长度增量："), stepEdit}};
    for (int row = 0; row < 2; ++row) {
        grid->addWidget(label(fields[row].first), row, 0, Qt::AlignRight);
        grid->addWidget(fields[row].second, row, 1);
        grid->addWidget(label(tr("m")), row, 2);
    }
    rows->addLayout(grid, 2);
}

bool Exp31013SetWidget1::handOn()
{
    // Both fields must give a positive number before anything is sent, so a receiver gets a
    // complete pair or no signal; false reports that nothing was handed on.
    const std::optional<double> start = positive(startEdit);
    const std::optional<double> step = positive(stepEdit);
    if (!start || !step)
        return false;
    emit lenChange(*start, *step);
    return true;
}

/*
 * Builds the dialog that takes one cross-section in mm² and emits it when accepted.
 */
#include "exp31013setwidget2.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

Exp31013SetWidget2::Exp31013SetWidget2(QWidget *parent)
    : resistanceSetWidget(tr("设置横截面积"), parent), areaEdit(numberField(QStringLiteral("1.5")))
{
    QLabel *prompt = label(tr("请输入横截面积："));
    prompt->setBuddy(areaEdit);
    rows->addWidget(prompt, 1);
    auto *row = new QHBoxLayout;
    row->addWidget(areaEdit, 3);
    row->addWidget(label(tr("mm²")), 1);
    rows->addLayout(row, 1);
}

bool Exp31013SetWidget2::handOn()
{
    const std::optional<double> area = positive(areaEdit);
    // An empty optional means the field gave no positive number; the signal is then held back and
    // the caller gets false.
    if (!area)
        return false;
    emit areaChange(*area);
    return true;
}

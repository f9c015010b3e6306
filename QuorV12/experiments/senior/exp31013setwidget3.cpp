/*
 * Builds the dialog that takes the wire's material, diameter and length, and emits the three
 * together once both numbers are positive.
 */
#include "exp31013setwidget3.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The context given here has to match the class name, because tr() in the constructor looks the
// names up under that class.
const char *const kMaterials[] = {
    QT_TRANSLATE_NOOP("Exp31013SetWidget3", "镍铬丝"), QT_TRANSLATE_NOOP("Exp31013SetWidget3", "锰铜丝"),
    QT_TRANSLATE_NOOP("Exp31013SetWidget3", "铁铬丝"), QT_TRANSLATE_NOOP("Exp31013SetWidget3", "铁丝"),
    QT_TRANSLATE_NOOP("Exp31013SetWidget3", "铜丝"),   QT_TRANSLATE_NOOP("Exp31013SetWidget3", "铝丝"),
};

} // namespace

Exp31013SetWidget3::Exp31013SetWidget3(QWidget *parent)
    : resistanceSetWidget(tr("设置材料"), parent), materialCombo(new QComboBox),
      diameterEdit(numberField(QStringLiteral("0.2"), tr("mm"))), lengthEdit(numberField(QStringLiteral("0.15"), tr("m")))
{
    for (const char *material : kMaterials)
        materialCombo->addItem(tr(material));
    materialCombo->setFont(font);
    materialCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    materialCombo->setStyleSheet(
        QStringLiteral("QComboBox{background:#ffffff;border-radius:8px;}"
                       "QComboBox::down-arrow{image:url(:/new/prefix1/down);}"
                       "QComboBox::down-arrow:on{image:url(:/new/prefix1/up);}"));
    auto *grid = new QGridLayout;
    // The pairs hold plain QWidget pointers so that the combo box and the two number fields can
    // share one layout loop.
    const std::pair<QString, QWidget *> fields[] = {
        {tr("请选择材料："), materialCombo}, {tr("请输入直径："), diameterEdit}, {tr("请输入长度："), lengthEdit}};
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(label(fields[row].first), row, 0, Qt::AlignRight);
        grid->addWidget(fields[row].second, row, 1);
    }
    rows->addLayout(grid, 1);
}

bool Exp31013SetWidget3::handOn()
{
    const std::optional<double> diameter = positive(diameterEdit);
    const std::optional<double> length = positive(lengthEdit);
    if (!diameter || !length)
        return false;
    // The material travels as the text on display, so it follows the interface language, while the
    // diameter goes out in mm and the length in m, just as typed, without conversion.
    emit materialChange(materialCombo->currentText(), *diameter, *length);
    return true;
}

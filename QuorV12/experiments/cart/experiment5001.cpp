/*
 * Sets up a two-cart window in which cart 1 throws a shell and cart 2 catches it, and works out
 * momentum and kinetic energy before and after the throw. The speeds in momentumTable and the
 * typed masses are the input; calculateClicked checks the masses, then writes each cart's momentum
 * and finally the totals, which read the momenta back from the table. The table is therefore both
 * input and intermediate store, and the order of the three steps matters. The launcher object
 * supplies the gear and launch buttons and receives their clicks.
 */
#include "experiment5001.h"

#include "cartconduct.h"
#include "moviraexpmanagement.h"
#include "moviraitemdelegatex.h"

#include "experiments/kit/sensorvalues.h"
#include "shell/base/logcategories.h"
#include "shell/base/typednumbers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kId = 5001;
// Rows of the table; column 0 before the throw, 1 after it.
enum Row { Speed1, Speed2, Momentum1, Momentum2, MomentumTotal, Energy, kRows };
constexpr int kColumns = 2;
constexpr int kSpeedDecimals = 3;
constexpr int kEnergyDecimals = 4;

[[maybe_unused]] const bool registered = [] {
    moviraExpManagement::registerExperiment(kId, [] { return new experiment5001; });
    return true;
}();

} // namespace

// momentumTable and launcher are ready before the body runs: buildTable fills the one, and
// buildInputs places the buttons of the other.
experiment5001::experiment5001(QWidget *parent)
    : twoCartExperiment(kId, parent), momentumTable(cartNamed(new QTableWidget(kRows, kColumns), "momentumTable")),
      launcher(this)
{
    buildTable();
    buildWindow(momentumTable, kSpeedDecimals, 6, buildInputs(), 2, Qt::AlignTop | Qt::AlignLeft);
    connect(calculateButton, &QToolButton::clicked, this, &experiment5001::calculateClicked);
    connect(launcher.gear1Button, &QToolButton::clicked, this, &experiment5001::railgunGear1Clicked);
    connect(launcher.gear2Button, &QToolButton::clicked, this, &experiment5001::railgunGear2Clicked);
    connect(launcher.launchButton, &QToolButton::clicked, this, &experiment5001::railgunLaunchClicked);
}

QLayout *experiment5001::buildInputs()
{
    const QString white = QStringLiteral("color:#ffffff;");
    const auto massField = [](const QString &text, const QString &placeholder, const char *name) {
        QLineEdit *edit = cartNamed(
            cartInput(placeholder, 10),
            name);
        edit->setText(text);
        return edit;
    };
    massEdit1 = massField(QStringLiteral("365"), QStringLiteral("365"), "massEdit1");
    massEdit2 = massField(QStringLiteral("300"), QStringLiteral("300"), "massEdit2");
    shellMassEdit = massField(QStringLiteral("24"), QStringLiteral("21g"), "shellMassEdit");

    auto *masses = new QHBoxLayout;
    masses->setSpacing(6); // the captions and units apart from their fields
    masses->addWidget(cartLabel(tr("小车1质量") + QStringLiteral(" m1:"), 12, Qt::AlignRight, white), 2);
    masses->addWidget(massEdit1, 2);
    masses->addWidget(cartLabel(tr("g"), 12, Qt::AlignLeft, white), 1);
    masses->addWidget(cartLabel(QStringLiteral(" m2:"), 12, Qt::AlignRight, white), 1);
    masses->addWidget(massEdit2, 2);
    masses->addWidget(cartLabel(tr("g"), 12, Qt::AlignLeft, white), 1);
    auto *shell = new QHBoxLayout;
    shell->setSpacing(6);
    shell->addWidget(cartLabel(tr("炮弹质量") + ':', 12, Qt::AlignRight, white), 2);
    shell->addWidget(shellMassEdit, 2);
    shell->addWidget(cartLabel(tr("g"), 12, Qt::AlignLeft, white), 1);
    shell->addStretch(1);
    shell->addStretch(2);

    auto *launcherRow = new QHBoxLayout;
    launcherRow->setSpacing(0);
    launcherRow->addStretch(1);
    launcherRow->addWidget(launcher.gear1Button, 5);
    launcherRow->addWidget(launcher.gear2Button, 5);
    launcherRow->addStretch(1);
    launcherRow->addWidget(launcher.launchButton, 5);
    launcherRow->addStretch(5);

    auto *inputs = new QVBoxLayout;
    inputs->setSpacing(5);
    inputs->setContentsMargins(0, 10, 0, 10);
    inputs->addLayout(masses);
    inputs->addLayout(shell);
    inputs->addLayout(launcherRow);
    return inputs;
}

void experiment5001::buildTable()
{
    momentumTable->setHorizontalHeaderLabels({tr("抛出前"), tr("抛出后")});
    momentumTable->setVerticalHeaderLabels({tr("v\u2081(%1)").arg(tr("m/s")),
                                            tr("v\u2082(%1)").arg(tr("m/s")), tr("p\u2081(N\u2219s)"),
                                            tr("p\u2082(N\u2219s)"), tr("\u0394p(N\u2219s)"), tr("Ek(J)")});
    styleCartTable(momentumTable);
    momentumTable->setSelectionMode(QAbstractItemView::NoSelection);
    momentumTable->verticalHeader()->setMinimumWidth(100);
    momentumTable->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // A view does not take ownership of its delegate, so the table is passed as the parent that
    // deletes it.
    momentumTable->setItemDelegate(new moviraItemDelegateX(1, momentumTable));
    // The corner button may be null, in which case the table goes without a styled caption there.
    if (QAbstractButton *corner = cartCornerButton(momentumTable, tr("物理量/状态"), this)) {
        setCartFont(corner, 13);
        corner->setStyleSheet(QStringLiteral("color: white;"));
    }
    fillCartCells(momentumTable, {MomentumTotal});
}

void experiment5001::resizeEvent(QResizeEvent *event)
{
    twoCartExperiment::resizeEvent(event);
    launcher.fitTo(width());
}

bool experiment5001::eventFilter(QObject *watched, QEvent *event)
{
    // The corner's painting gets the first look at an event; the base class filter is asked only
    // if that returns false.
    return paintCornerButton(momentumTable, watched, event) || twoCartExperiment::eventFilter(watched, event);
}

double experiment5001::gramsOf(const QLineEdit *edit)
{
    // The value is in grams as typed. The calculation steps divide by 1000 where they need
    // kilograms.
    return typedNumber(edit->text());
}

void experiment5001::clearValues()
{
    clearCartCells(momentumTable);
    // The shell stays the same between runs.
    massEdit1->clear();
    massEdit2->clear();
}

void experiment5001::calculateClicked()
{
    // The three mass checks come before any cell is written, so a refused entry leaves the table
    // as it was. The shell's mass is tested here because it enters both carts' momenta and the
    // energies.
    if (!calculateEnabled)
        return;
    // A cart's mass that is a number but not above 0 stops only its cart's
    // step, below.
    if (!typedNumberOrNone(massEdit1->text()))
        return cartInformation(this, tr("请正确输入小车1质量"));
    if (!typedNumberOrNone(massEdit2->text()))
        return cartInformation(this, tr("请正确输入小车2质量"));
    if (!cartMass(shellMassEdit))
        return cartInformation(this, tr("请输入炮弹质量"));
    // All three steps run even when an earlier one ended with a message, so cart 2 can still be
    // worked out if cart 1 lacks a speed. canculEK comes last because it adds the momenta that the
    // other two write.
    canculSpeedOne();
    canculSpeedTwo();
    canculEK();
}

// Cart 1 throws: before, it carries the shell.
void experiment5001::canculSpeedOne()
{
    const std::optional<double> before = cartCellNumber(momentumTable, Speed1, 0);
    // This tests whether the cell holds a number, not whether the number is zero, so a cart at
    // rest with speed 0 counts as valid input.
    if (!before)
        return cartInformation(this, tr("请正确输入取值"));
    const double m1 = gramsOf(massEdit1);
    if (m1 <= 0)
        return cartInformation(this, tr("请正确输入小车1质量"));
    // Grams times m/s divided by 1000 gives N∙s. With 365 g, a shell of 24 g and 1 m/s before the
    // throw, the momentum is 389 × 1 / 1000 = 0.389; at 0.2 m/s after it, without the shell, 365 ×
    // 0.2 / 1000 = 0.073.
    setCartCell(momentumTable, Momentum1, 0, (gramsOf(shellMassEdit) + m1) * *before / 1000, kSpeedDecimals);
    // A missing speed after the throw brings no message: the momentum before it is still written
    // and the cell for after is left untouched.
    if (const std::optional<double> after = cartCellNumber(momentumTable, Speed1, 1))
        setCartCell(momentumTable, Momentum1, 1, m1 * *after / 1000, kSpeedDecimals);
}

// Cart 2 catches: after, it carries the shell.
void experiment5001::canculSpeedTwo()
{
    const std::optional<double> before = cartCellNumber(momentumTable, Speed2, 0);
    if (!before)
        return cartInformation(this, tr("请正确输入取值"));
    const double m2 = gramsOf(massEdit2);
    if (m2 <= 0)
        return cartInformation(this, tr("请正确输入小车2质量"));
    setCartCell(momentumTable, Momentum2, 0, m2 * *before / 1000, kSpeedDecimals);
    // The shell's mass is added on this side only, the mirror image of cart 1: 300 g and 24 g at
    // 0.5 m/s give 324 × 0.5 / 1000 = 0.162.
    if (const std::optional<double> after = cartCellNumber(momentumTable, Speed2, 1))
        setCartCell(momentumTable, Momentum2, 1, (gramsOf(shellMassEdit) + m2) * *after / 1000, kSpeedDecimals);
}

// The totals from the shown momenta and speeds; the shell rides on cart 1
// before the throw and on cart 2 after it.
void experiment5001::canculEK()
{
    const double m1 = gramsOf(massEdit1) / 1000;
    const double m2 = gramsOf(massEdit2) / 1000;
    const double shell = gramsOf(shellMassEdit) / 1000;
    // Indexed by table column, then by cart, in kilograms. With 365 g, 300 g and 24 g the rows are
    // 0.389 and 0.300, then 0.365 and 0.324; both add up to 0.689, as the shell only changes
    // carts.
    const double carried[kColumns][2] = {{m1 + shell, m2}, {m1, m2 + shell}};
    for (int column = 0; column < kColumns; ++column) {
        const std::optional<double> p1 = cartCellNumber(momentumTable, Momentum1, column);
        const std::optional<double> p2 = cartCellNumber(momentumTable, Momentum2, column);
        // Momentum and energy are filled independently, column by column, so a column lacking one
        // of its numbers does not hold up the other.
        if (p1 && p2)
            setCartCell(momentumTable, MomentumTotal, column, *p1 + *p2, kSpeedDecimals);
        const std::optional<double> v1 = cartCellNumber(momentumTable, Speed1, column);
        const std::optional<double> v2 = cartCellNumber(momentumTable, Speed2, column);
        if (v1 && v2) {
            // With 1 and 0 m/s before the throw this gives 0.5 × 0.389 × 1 = 0.1945 J; with 0.2
            // and 0.5 m/s after it, 0.0073 + 0.0405 = 0.0478 J.
            const double energy = 0.5 * carried[column][0] * *v1 * *v1 + 0.5 * carried[column][1] * *v2 * *v2;
            qCDebug(lcQuorExperiments) << (column == 0 ? "EK1:" : "EK2:") << energy;
            setCartCell(momentumTable, Energy, column, energy, kEnergyDecimals);
        }
    }
}

void experiment5001::railgunGear1Clicked()
{
    launcher.choose(1);
}

void experiment5001::railgunGear2Clicked()
{
    launcher.choose(2);
}

void experiment5001::railgunLaunchClicked()
{
    launcher.launch();
}

void experiment5001::onAttachmentConfigure(std::vector<attachmentConfigure> list)
{
    // The list arrives by value and is moved on, which spares a second copy; it must not be read
    // after this call.
    launcher.report(std::move(list));
}

/*
 * Adds the result table, the two mass fields and the calculation of momentum and kinetic energy to
 * the two-cart window. The table is both input and output: its first two rows hold the speeds,
 * which the calculation reads back as numbers, and the rows below receive what follows from them.
 * Nothing is kept between two presses of the calculate button except the texts in the table and
 * the mass fields, so emptying these resets the result.
 */
#include "experiment4005.h"

#include "cartconduct.h"
#include "headerviewex.h"
#include "moviraexpmanagement.h"
#include "moviraitemdelegatex.h"

#include "experiments/kit/sensorvalues.h"
#include "shell/base/sharedtables.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kId = 4005;
// Rows of the result table; column 0 before the collision, 1 after it.
enum Row { Speed1, Speed2, Momentum1, Momentum2, MomentumTotal, Energy1, Energy2, EnergyTotal, kRows };
constexpr int kColumns = 2;

// The initialiser enters the factory under kId while the program's static objects are set up, so
// no explicit call is needed; the flag's value carries nothing.
[[maybe_unused]] const bool registered = [] {
    moviraExpManagement::registerExperiment(kId, [] { return new experiment4005; });
    return true;
}();

} // namespace

experiment4005::experiment4005(QWidget *parent)
    : twoCartExperiment(kId, parent), resultTable(cartNamed(new QTableWidget(kRows, kColumns), "resultTable"))
{
    buildTable();
    const QString white = QStringLiteral("color:#ffffff;");
    // Takes the member pointer by reference, so each call both sets mass1Edit or mass2Edit and
    // returns the row that holds it. Both fields must exist before clearValues or calculateClicked
    // uses them.
    auto massRow = [&](const QString &caption, QLineEdit *&edit, const char *name) {
        edit = cartNamed(cartInput(QStringLiteral("280"), 15), name);
        auto *row = new QHBoxLayout;
        row->setSpacing(5);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(cartLabel(caption, 12, Qt::AlignRight, white), 5);
        row->addWidget(edit, 2);
        row->addWidget(cartLabel(tr("g"), 12, Qt::AlignLeft, white), 1);
        return row;
    };
    auto *masses = new QVBoxLayout;
    masses->setSpacing(5);
    masses->setContentsMargins(0, 0, 0, 0);
    masses->addLayout(massRow(tr("小车1质量") + QStringLiteral(" m1:"), mass1Edit, "mass1Edit"));
    masses->addLayout(massRow(tr("小车2质量") + QStringLiteral(" m2:"), mass2Edit, "mass2Edit"));
    buildWindow(resultTable, 2, 7, masses, 1, Qt::AlignTop | Qt::AlignRight);
    connect(calculateButton, &QToolButton::clicked, this, &experiment4005::calculateClicked);
}

void experiment4005::buildTable()
{
    resultTable->setHorizontalHeaderLabels({tr("碰撞前"), tr("碰撞后")});
    auto *header = new movira::headerViewEx(Qt::Vertical, this);
    // Transparent, so that the total's orange shows beneath its label.
    for (QLabel **label : {&header->section5Label, &header->section6Label, &header->section7Label}) {
        *label = new QLabel(header);
        (*label)->setStyleSheet(QStringLiteral("QLabel{background-color:rgba(255,255,255,0);}"));
        (*label)->setAlignment(Qt::AlignCenter);
    }
    resultTable->setVerticalHeader(header);
    // The last three labels stay blank because sections 5 to 7, the energy rows, take their text
    // from the labels set up above.
    resultTable->setVerticalHeaderLabels({tr("v\u2081(%1)").arg(tr("m/s")),
                                          tr("v\u2082(%1)").arg(tr("m/s")), tr("p\u2081(N\u2219s)"),
                                          tr("p\u2082(N\u2219s)"), tr("p(N\u2219s)"), QString(), QStringLiteral(" "),
                                          QStringLiteral(" ")});
    const auto run = [](const QString &text, int pointSize) {
        return richText{QStringLiteral("white"), uiFontFamily, pointSize, text};
    };
    // The subscript is made of three runs: E at 13 points, the index at 8 and the unit at 13
    // again.
    const auto energy = [&](const QString &index) {
        return QList<richText>{run(QStringLiteral("E"), 13), run(index, 8), run(tr("(J)"), 13)};
    };
    header->setSection5RichText(energy(tr("k-1")));
    header->setSection6RichText(energy(tr("k-2")));
    header->setSection7RichText(energy(tr("k")));
    header->setMinimumWidth(100);
    header->setDefaultAlignment(Qt::AlignCenter);
    for (QHeaderView *h : {resultTable->horizontalHeader(), resultTable->verticalHeader()})
        h->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    styleCartTable(resultTable);
    resultTable->setSelectionMode(QAbstractItemView::NoSelection);
    resultTable->setItemDelegate(new moviraItemDelegateX(1, resultTable));
    fillCartCells(resultTable, {MomentumTotal, EnergyTotal});
}

void experiment4005::clearValues()
{
    clearCartCells(resultTable);
    mass1Edit->clear();
    mass2Edit->clear();
}

// Goes from grams and m/s to N∙s and J. A cart of 280 g at 0.50 m/s has p = 0.50 * 0.28 = 0.14 and
// E = 0.25 * 0.14 = 0.035. A missing mass ends the calculation before a cell is written.
void experiment4005::calculateClicked()
{
    if (!calculateEnabled)
        return;
    const std::optional<double> grams[] = {cartMass(mass1Edit), cartMass(mass2Edit)};
    if (!grams[0])
        return cartInformation(this, tr("请正确输入小车1质量"));
    if (!grams[1])
        return cartInformation(this, tr("请正确输入小车2质量"));
    const double masses[] = {*grams[0] / 1000, *grams[1] / 1000};
    // Per cart: its momenta and kinetic energies before and after, when
    // both its speeds were taken.
    struct sums
    {
        double momentum[kColumns];
        double energy[kColumns];
    };
    std::optional<sums> cartSums[2];
    // k also picks the row: Speed1 + k, Momentum1 + k and Energy1 + k rely on the two carts' rows
    // standing next to each other in the enum.
    for (int k = 0; k < 2; ++k) {
        const std::optional<double> before = cartCellNumber(resultTable, Speed1 + k, 0);
        const std::optional<double> after = cartCellNumber(resultTable, Speed1 + k, 1);
        // A cart without both speeds is skipped, while the other still gets its momenta and
        // energies; the message comes after the loop, in place of the totals.
        if (!before || !after)
            continue;
        sums s{};
        const double speeds[] = {roundedToDecimals(*before, 2), roundedToDecimals(*after, 2)};
        for (int column = 0; column < kColumns; ++column) {
            s.momentum[column] = speeds[column] * masses[k];
            s.energy[column] = speeds[column] * speeds[column] * (masses[k] * 0.5);
            setCartCell(resultTable, Momentum1 + k, column, s.momentum[column], 3);
            setCartCell(resultTable, Energy1 + k, column, s.energy[column], 3);
        }
        cartSums[k] = s;
    }
    if (!cartSums[0] || !cartSums[1])
        return cartInformation(this, tr("请正确输入取值"));
    for (int column = 0; column < kColumns; ++column) {
        // Adds the products as computed, not the texts of the cells, so a total may differ in its
        // last digit from the sum of the figures shown.
        setCartCell(resultTable, MomentumTotal, column, cartSums[0]->momentum[column] + cartSums[1]->momentum[column], 3);
        setCartCell(resultTable, EnergyTotal, column, cartSums[0]->energy[column] + cartSums[1]->energy[column], 3);
    }
}

/*
 * Lays out a title, a value and a unit in one coloured row, and keeps the shown text together with
 * the raw counts behind it. The constructor settles look and editability for good; afterwards
 * setValue() writes text and counts in one step and counts() reads them back from the value edit's
 * dynamic property.
 */
#include "seniordisplaybox.h"

#include "dialogs/readableplaceholder.h"
#include "dialogs/typednumberrefusal.h"
#include "experiments/kit/experimentwindows.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

seniorDisplayBox::seniorDisplayBox(const QString &title, const QString &unit, look style, bool editable,
                                   const char *name, QWidget *parent)
    : QWidget(parent), titleLabel(new QLabel(title)), valueEdit(new QLineEdit), unitLabel(new QLabel(unit))
{
    const bool bridge = style == look::bridge;
    const QFont font = experimentFont(28);
    titleLabel->setStyleSheet(QStringLiteral("color:#ffffff;"));
    titleLabel->setFont(font);
    // The title takes its part of the row, on two lines where it needs them,
    // and leaves the value its own (a long English title took it all).
    titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    titleLabel->setWordWrap(bridge);
    titleLabel->setAlignment(bridge ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);

    valueEdit->setAlignment(Qt::AlignCenter);
    valueEdit->setStyleSheet(QStringLiteral("background:#ffffff;color:#787878;border:1px solid;border-color:#4D000000; "
                                            "border-radius:10px;"));
    valueEdit->setFont(font);
    // With the size hints of title and value ignored, the stretch factors below decide their
    // widths, so a long number can't push the row apart.
    valueEdit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Reading boxes are made read-only by disabling the edit, which also keeps it out of the focus
    // chain.
    valueEdit->setEnabled(bridge && editable);
    if (bridge && editable) {
        setReadablePlaceholder(valueEdit, tr("请输入"));
        refuseNonNumbersWhenFinished(valueEdit);
    }

    unitLabel->setStyleSheet(QStringLiteral("color:#ffffff;"));
    unitLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    unitLabel->setAlignment(Qt::AlignCenter);
    unitLabel->setFont(font);

    auto *row = new QHBoxLayout(this);
    row->setSpacing(5);
    if (bridge)
        row->setContentsMargins(0, 5, 0, 5);
    else
        row->setContentsMargins(10, 5, 10, 5);
    // Bridge rows split 5:4:2, so the title gets about 5/11 of the width; the other look splits
    // 2:4:2, which leaves it a quarter.
    const int stretches[3] = {bridge ? 5 : 2, 4, 2};
    row->addWidget(titleLabel, stretches[0]);
    row->addWidget(valueEdit, stretches[1]);
    row->addWidget(unitLabel, stretches[2]);

    setObjectName(QLatin1String(name));
    // A QWidget subclass paints its style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    // The selector uses the object name set above, so the two must match; it also keeps the teal
    // background off the child labels and the edit.
    setStyleSheet(QStringLiteral("#%1{background-color:#39C4CE;border-radius:14px;}").arg(QLatin1String(name)));
}

seniorDisplayBox::~seniorDisplayBox()
{
    qCDebug(lcQuorExperiments).noquote() << QLatin1Char('~') + objectName();
}

// Both are replaced together so that counts() belongs to the text on show. An invalid QVariant
// removes the property, and counts() then returns an empty vector.
void seniorDisplayBox::setValue(const QString &text, const QVariant &counts)
{
    valueEdit->setText(text);
    valueEdit->setProperty("ADList", counts);
}

std::vector<int32> seniorDisplayBox::counts() const
{
    return valueEdit->property("ADList").value<std::vector<int32>>();
}

// The style sheets set in the constructor name no font, so these setFont() calls take effect.
void seniorDisplayBox::setBoxFont(const QFont &font)
{
    titleLabel->setFont(font);
    valueEdit->setFont(font);
    unitLabel->setFont(font);
}

/*
 * Turns the pulley's rotation into the string's speed and, from a selected stretch of the plot,
 * into an acceleration that is set against the Atwood theory and turned into a value of g. The
 * constructor builds two result pages in one stack, the entries and the time choosers, and lays
 * them out beside the plot. takeRunSettings reads the radius into a member, and takeStep uses that
 * member for the speed it returns. calculate reads the masses itself and fills the labels of both
 * pages at once, so switching pages computes nothing.
 */
#include "exp60009.h"

#include "charts/customplotex.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace {

// The theoretical acceleration and the error rate of g both use this value. The notes on the
// result pages spell out 9.8 in their own text, so a change here has to be repeated there.
constexpr double kGravity = 9.8; // m/s², the theory's

// The Ignored size policy keeps the text out of the size calculation, so a long translation cannot
// widen its column and the layout's stretch factors alone set the proportions. The label has no
// parent until a layout places it.
QLabel *styledLabel(const QString &text, const QString &style, const QFont &font)
{
    auto *label = new QLabel(text);
    label->setStyleSheet(style);
    label->setFont(font);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return label;
}

} // namespace

// The labels and buttons are created in the initializer list because the table of pages below
// stores their pointers. The radius entry starts at 25 mm, which agrees with the member's default
// of 0.025 m.
Exp60009::Exp60009(QWidget *parent)
    : rotationExperiment(parent, 60009, tr("线速度"), tr("m/s"), true), valueLabel(new QLabel(QStringLiteral("N/A"))),
      theoryLabel(new QLabel(QStringLiteral(" "))), measuredLabel(new QLabel(QStringLiteral(" "))),
      weightAccelLabel(new QLabel(QStringLiteral(" "))), gravityLabel(new QLabel(QStringLiteral(" "))),
      accelErrorLabel(new QLabel), gravityErrorLabel(new QLabel), resultStack(new QStackedWidget),
      verifyPageButton(new QToolButton), gravityPageButton(new QToolButton),
      radiusEdit(numberEntry(QStringLiteral("25"), 10000)), heavyMassEdit(numberEntry(QStringLiteral("154"), 10000)),
      lightMassEdit(numberEntry(QStringLiteral("54"), 10000))
{
    setInitialRanges(0, 30, -4, 4);
    buttonSpacing = std::pair(214, 204);
    addSelectionButtons(true);

    // The two result pages: two boxes, the note on g and the error rate.
    const QString noteStyle = QStringLiteral("background:transparent;color:#2E3C76;border:none;");
    // One entry describes one page, so a single loop builds both. QT_TR_NOOP only marks the
    // strings for translation; the lookup happens in the tr calls inside the loop.
    const struct
    {
        const char *names[2];
        const char *captions[2];
        QLabel *values[2];
        const char *note;
        QLabel *error;
    } pages[] = {{{"tempWidget2", "tempWidget3"},
                  {QT_TR_NOOP("理论值"), QT_TR_NOOP("实际值")},
                  {theoryLabel, measuredLabel},
                  QT_TR_NOOP("(默认g=9.8m/s²)"),
                  accelErrorLabel},
                 {{"tempWidget4", "tempWidget5"},
                  {QT_TR_NOOP("砝码加速度"), QT_TR_NOOP("重力加速度")},
                  {weightAccelLabel, gravityLabel},
                  QT_TR_NOOP("(g的理论值取9.8m/s²)"),
                  gravityErrorLabel}};
    for (const auto &p : pages) {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("tWidget1"));
        page->setStyleSheet(QStringLiteral("#tWidget1{background:#ffffff;border:none;border-radius:2px;}"));
        auto *boxes = new QHBoxLayout;
        boxes->addStretch(41);
        for (int b = 0; b < 2; ++b) {
            auto *box = new QWidget;
            box->setObjectName(QLatin1String(p.names[b]));
            // The id selector limits the border to the box itself, so its caption and value do not
            // inherit the rule.
            box->setStyleSheet(QStringLiteral("#%1{background:transparent;border:1px solid #2E3C76;border-radius:5px;}")
                                   .arg(QLatin1String(p.names[b])));
            QLabel *caption = styledLabel(
                tr(p.captions[b]), QStringLiteral("background:#2E3C76;color:#ffffff;border:none;border-radius:5px;"),
                labelFont);
            caption->setWordWrap(true);
            caption->setAlignment(Qt::AlignCenter);
            QLabel *value = p.values[b];
            value->setAlignment(Qt::AlignCenter);
            value->setFont(labelFont);
            value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
            value->setStyleSheet(QStringLiteral(
                "background:#D2D8F3;color:#110F24;border:none;border-left:1px solid #2E3C76;border-right:1px solid "
                "#2E3C76;border-bottom: 1px solid #2E3C76;border-bottom-left-radius: 5px;border-bottom-right-radius: 5px;"));
            auto *column = new QVBoxLayout(box);
            tighten({column});
            column->addWidget(caption, 108);
            column->addWidget(value, 152);
            boxes->addWidget(box, 300);
            boxes->addStretch(b == 0 ? 34 : 40);
        }
        auto *layout = new QVBoxLayout(page);
        // The stretches of a page add up to 37 + 260 + 18 + 78 + 78 + 27 = 498, the same number
        // that the stack gets in the left column. Keep the two sums equal when a row is added, or
        // the proportions shift.
        layout->addStretch(37);
        layout->addLayout(boxes, 260);
        layout->addStretch(18);
        p.error->setStyleSheet(noteStyle);
        p.error->setFont(labelFont);
        p.error->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        for (QLabel *line : {styledLabel(tr(p.note), noteStyle, labelFont), p.error}) {
            line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            auto *row = new QHBoxLayout;
            tighten({row});
            row->addStretch(41);
            row->addWidget(line, 675);
            layout->addLayout(row, 78);
        }
        layout->addStretch(27);
        tighten({boxes, layout});
        resultStack->addWidget(page);
    }
    // Puts the bare caption into both error labels, which are created empty, so the pages read
    // properly before the first calculation.
    clearRecords();

    verifyPageButton->setText(tr("验证阿特伍德机"));
    gravityPageButton->setText(tr("计算重力加速度"));
    auto *pageRow = new QHBoxLayout;
    tighten({pageRow});
    for (QToolButton *button : {verifyPageButton, gravityPageButton}) {
        button->setFont(labelFont);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        pageRow->addWidget(button, 300);
    }
    connect(verifyPageButton, &QToolButton::clicked, this, &Exp60009::plot1Clicked, Qt::QueuedConnection);
    connect(gravityPageButton, &QToolButton::clicked, this, &Exp60009::plot2Clicked, Qt::QueuedConnection);
    // Called directly rather than through a click, so the stack and the two page buttons agree
    // from the start.
    plot1Clicked();

    QComboBox *collectTime = addCollectTimeChooser();
    collectTime->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    intervalCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    auto *timeRow = new QHBoxLayout;
    timeRow->addWidget(rowLabel(tr("采集时间")), 135);
    timeRow->addWidget(collectTime, 205);
    timeRow->addStretch(41);
    timeRow->addWidget(rowLabel(tr("采集间隔")), 140);
    timeRow->addWidget(intervalCombo, 205);

    auto *inputRow = new QHBoxLayout;
    const std::pair<QString, QLineEdit *> inputs[] = {{headerText(tr("半径"), tr("mm")), radiusEdit},
                                                      {headerText(tr("质量大"), tr("g")), heavyMassEdit},
                                                      {headerText(tr("质量小"), tr("g")), lightMassEdit}};
    for (const auto &[text, entry] : inputs) {
        QLabel *caption = styledLabel(text, QStringLiteral("background:transparent;color:#ffffff;border:none;"), labelFont);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        caption->setBuddy(entry); // the caption stands above its field
        auto *column = new QVBoxLayout;
        column->addWidget(caption, 67);
        column->addWidget(entry, 63);
        tighten({column});
        // The gap belongs between the columns, so the first one, the radius, gets none before it.
        if (entry != radiusEdit)
            inputRow->addStretch(57);
        inputRow->addLayout(column, 205);
    }

    auto *left = new QVBoxLayout;
    left->addWidget(valueBox("tempWidget1", tr("线速度"), valueLabel), 130);
    left->addStretch(55);
    left->addLayout(pageRow, 73);
    left->addWidget(resultStack, 498);
    left->addStretch(42);
    left->addLayout(timeRow, 63);
    left->addStretch(54);
    left->addLayout(inputRow, 130);
    tighten({timeRow, inputRow, left});

    layOutBesidePlot(left, {63, 726, 53, 75, 1030, 83});
    open();
}

double Exp60009::takeStep(double step)
{
    const double v = step * (std::numbers::pi / 180) / sampleInterval * radius;
    valueLabel->setText(shownNumber(v, 2) + tr("m/s"));
    return v;
}

// The checks come before the first setText, so a missing selection, a refused entry or unusable
// masses leave the earlier results on both pages.
void Exp60009::calculate()
{
    // A closed selection becomes an empty map, so it ends in the same warning as a selection with
    // fewer than two points.
    const QMap<double, double> selected = plot->isSelectAreaOpen() ? plot->selectAreaData(0) : QMap<double, double>();
    if (selected.size() < 2) {
        warnOfTheSelection();
        return;
    }
    if (refusedEntry())
        return;
    const double heavy = enteredNumber(heavyMassEdit) / 1000; // kg
    const double light = enteredNumber(lightMassEdit) / 1000;
    // Equal masses do not accelerate: neither the theory nor g has a value.
    if (heavy == light || heavy + light <= 0) {
        QMessageBox box(QMessageBox::Warning, tr("警告"), tr("请输入正确的数值"), QMessageBox::Ok);
        box.setObjectName(QStringLiteral("massWarning"));
        box.exec();
        return;
    }
    // With the initial 154 g and 54 g this is 0.1 * 9.8 / 0.208 = 4.71 m/s².
    const double theory = (heavy - light) * kGravity / (heavy + light);
    // QMap sorts by key, so these are the earliest and latest points whatever the direction of the
    // selection. Keys are unique and there are at least two, so the time difference below cannot
    // be zero. Points in between do not affect the slope.
    const auto first = selected.constBegin();
    const auto last = std::prev(selected.constEnd());
    const double a = std::abs((last.value() - first.value()) / (last.key() - first.key()));
    // The theory solved for g. With the initial masses a measured 4.5 m/s² gives 0.208 * 4.5 / 0.1
    // = 9.36 m/s².
    const double g = std::abs((heavy + light) * a / (heavy - light));
    const QString errorCaption = tr("误差率") + QStringLiteral(":        ");
    theoryLabel->setText(shownNumber(theory, 2));
    measuredLabel->setText(shownNumber(a, 2));
    weightAccelLabel->setText(shownNumber(a, 2));
    gravityLabel->setText(shownNumber(g, 2));
    // For the example above both error rates come to 4.49 %: g is proportional to a, so with the
    // larger mass in the first field the two relative errors agree.
    accelErrorLabel->setText(errorCaption + shownNumber(std::abs((a - theory) / theory) * 100, 2) + QLatin1Char('%'));
    gravityErrorLabel->setText(errorCaption + shownNumber(std::abs((g - kGravity) / kGravity) * 100, 2) +
                               QLatin1Char('%'));
}

// Covers only the four result values; the live speed and the error rates are set elsewhere.
void Exp60009::showResults(const QString &text)
{
    for (QLabel *label : {theoryLabel, measuredLabel, weightAccelLabel, gravityLabel})
        label->setText(text);
}

// Drops the percentages but keeps the caption, which has to match the one calculate builds.
void Exp60009::clearRecords()
{
    const QString errorCaption = tr("误差率") + QStringLiteral(":        ");
    accelErrorLabel->setText(errorCaption);
    gravityErrorLabel->setText(errorCaption);
}

// Shows zeros, in contrast to showNoSensor, which shows that there is no reading at all.
void Exp60009::showCleared()
{
    valueLabel->setText(shownNumber(0, 2) + QLatin1Char(' ') + tr("m/s"));
    showResults(shownNumber(0, 2));
}

void Exp60009::showNoSensor()
{
    valueLabel->setText(QStringLiteral("N/A"));
    showResults(QStringLiteral(" "));
}

// Millimetres to metres. takeStep sees only this copy, so an edited radius has no effect on the
// speed until this runs again.
void Exp60009::takeRunSettings()
{
    radius = enteredNumber(radiusEdit) / 1000;
}

void Exp60009::plot1Clicked()
{
    showPage(resultStack, 0, verifyPageButton, gravityPageButton);
}

void Exp60009::plot2Clicked()
{
    showPage(resultStack, 1, gravityPageButton, verifyPageButton);
}

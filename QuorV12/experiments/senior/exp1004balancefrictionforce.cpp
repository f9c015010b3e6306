/*
 * Builds a pop-up that shows, for two photogates, how many milliseconds the last flag passage
 * took. The constructor lays out two value labels and the closing button; after that the numbers
 * change only through takeEdge, which pairs a gate's blocking edge with its clearing edge. The
 * caller has to pass the edges of a gate in the order they happened. Closing merely hides the
 * widget.
 */
#include "exp1004balancefrictionforce.h"

#include "dialogs/dialogkeys.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/sharedtables.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

Exp1004BalanceFrictionForce::Exp1004BalanceFrictionForce(QWidget *parent)
    : QWidget(parent), gate1Label(new QLabel(QStringLiteral("0.0"))), gate2Label(new QLabel(QStringLiteral("0.0"))),
      okButton(new QToolButton)
{
    setObjectName(QStringLiteral("exp1004BalanceFriction"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(118, 222, 248));
    setPalette(background);
    // Makes the widget fill its own background from the palette, which is where the colour set
    // above comes in.
    setAutoFillBackground(true);

    const auto font = [](int points) { return QFont(uiFontFamily, int(uiPointSize(points))); };
    auto *title = new QLabel(tr("平衡摩擦力"));
    title->setStyleSheet(QStringLiteral("background:transparent;color:#000000;"));
    title->setFont(font(18));
    title->setAlignment(Qt::AlignCenter);
    auto *instruction =
        new QLabel(tr("请调节导轨一端高度来平衡摩擦力，待小车通过两个光电门的时间相等时，平衡摩擦力完成。"));
    instruction->setWordWrap(true);
    instruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    instruction->setFont(font(12));

    auto *times = new QHBoxLayout;
    times->addStretch(60);
    // The numbers in this row are stretch shares, not pixels. With the gaps they add up to 622,
    // the same total as the row of the button below, so the two rows keep matching proportions at
    // any size.
    const std::pair<QLabel *, int> gates[] = {{gate1Label, 97}, {gate2Label, 115}}; // value, unit stretch
    for (int n = 0; n < 2; ++n) {
        auto *name = new QLabel(tr("光电门%1").arg(n + 1));
        name->setFont(font(12));
        name->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        QLabel *value = gates[n].first;
        value->setStyleSheet(QStringLiteral("background:#ffffff;border:2px solid #54b9d2;border-radius:15px;"));
        value->setFont(font(18));
        value->setAlignment(Qt::AlignCenter);
        auto *column = new QVBoxLayout;
        column->addWidget(name, 31);
        column->addWidget(value, 93);
        auto *unit = new QLabel(QStringLiteral("ms"));
        unit->setObjectName(QStringLiteral("unitLabel"));
        unit->setStyleSheet(QStringLiteral("background:transparent;color:#64a2c0;"));
        unit->setFont(font(18));
        unit->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        times->addLayout(column, 164);
        times->addStretch(11);
        times->addWidget(unit, gates[n].second);
    }

    okButton->setObjectName(QStringLiteral("doneButton"));
    okButton->setText(tr("完成"));
    okButton->setStyleSheet(QStringLiteral("background:#65c1cc;color:#ffffff;border:none;border-radius:15px;"));
    // A tool button keeps to its size hint by default; expanding lets it fill the share the
    // layouts give it.
    okButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *done = new QHBoxLayout;
    done->addStretch(460);
    done->addWidget(okButton, 78);
    done->addStretch(84);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title, 66);
    layout->addStretch(20);
    layout->addWidget(instruction, 70);
    layout->addLayout(times, 124);
    layout->addStretch(29);
    layout->addLayout(done, 38);
    layout->addStretch(16);

    connect(okButton, SIGNAL(clicked()), this, SLOT(okButtonClicked()), Qt::QueuedConnection);
    answerDialogKeys(this, okButton, okButton);
}

// Each gate has its own start time, so the edges of the two gates may interleave. Blocked at
// 1200.0 ms and cleared at 1215.5 ms, a gate shows 15.5. The label keeps the old time until the
// next clearing edge.
void Exp1004BalanceFrictionForce::takeEdge(int gate, bool blocked, double timeMs)
{
    double &start = gate == 0 ? gate1Start : gate2Start;
    if (blocked)
        start = timeMs;
    else
        gateLabel(gate)->setText(shownNumber(timeMs - start, 1));
}

void Exp1004BalanceFrictionForce::okButtonClicked()
{
    // The widget and its label texts live on, so the last times are still there when it is shown
    // again.
    hide();
}

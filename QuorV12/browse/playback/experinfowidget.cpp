/*
 * Builds a small translucent panel of six stacked labels, captions alternating with values, and
 * lets its owner change the three values as ready-made text. The constructor makes the labels in
 * one loop and keeps pointers to the value labels. Setters and getters go straight to those
 * labels, so the label text is the sole store and a getter returns exactly what was last set.
 */
#include "experinfowidget.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QLabel>
#include <QVBoxLayout>

experInfoWidget::experInfoWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    layout->setContentsMargins(15, 0, 0, 0);
    QFont font(uiFontFamily);
    font.setPointSize(int(uiPointSize(16)));
    const QString labelStyle = QStringLiteral("background:transparent;border:none;color:%1;").arg(themeColorRgba(2));
    // Captions sit at the even positions and their placeholder values at the odd ones; the lookups
    // of labels 1, 3 and 5 below depend on this order.
    const QStringList texts = {tr("实验开始时间") + QStringLiteral("："), QStringLiteral("0000/00/00 00:00:00"),
                               tr("实验结束时间") + QStringLiteral("："), QStringLiteral("0000/00/00 00:00:00"),
                               tr("当前回放时间：当前时间/总时间"), QStringLiteral("00:00:00/00:00:00")};
    QList<QLabel *> labels;
    int widest = 0;
    for (const QString &text : texts) {
        auto *label = new QLabel(text, this);
        label->setFont(font);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        label->setStyleSheet(labelStyle);
        layout->addWidget(label, 1);
        widest = qMax(widest, label->fontMetrics().horizontalAdvance(text));
        labels << label;
    }
    startValue = labels.at(1);
    endValue = labels.at(3);
    progressValue = labels.at(5);
    // The placeholders set the width once: 15 pixels of the extra 30 are the left margin, the rest
    // stays free on the right.
    setFixedWidth(widest + 30);
    // Twelve line heights for six labels leave each about two.
    setMinimumHeight(12 * labels.first()->fontMetrics().height());
    QPalette colours = palette();
    QColor window = themeColor(14);
    window.setAlpha(200);
    colours.setColor(QPalette::Window, window);
    colours.setColor(QPalette::WindowText, themeColor(14));
    setPalette(colours);
    // Without this the palette's half-transparent window colour would not be painted behind the
    // transparent labels.
    setAutoFillBackground(true);
}

void experInfoWidget::setStartTime(const QString &text)
{
    startValue->setText(text);
}

void experInfoWidget::setEndTime(const QString &text)
{
    endValue->setText(text);
}

void experInfoWidget::setProgress(const QString &text)
{
    progressValue->setText(text);
}

QString experInfoWidget::startTime() const
{
    return startValue->text();
}

QString experInfoWidget::endTime() const
{
    return endValue->text();
}

QString experInfoWidget::progress() const
{
    return progressValue->text();
}

// Resize scaling of a cart window and its screenshot. The window's design
// size is 1100 × 900; widgets keep their design sizes in properties
// ("InitFontPointSize", also a plot legend's, "InitIconSize", the axes'
// "InitTickLabelFontPointSize" and "InitLabelFontPointSize", a label's
// "richTextProperty" and "QPixmap"), and every resize sets them again from
// those, scaled by s = min(1.5, w / 1100, h / 900), a font never below the
// experiment windows' smallest body size, in the interface's family; a
// caption under its icon keeps its room, the icon no taller than the button
// leaves above it.

#include "experimentwidget.h"

#include "qcellstablewidget.h"

#include "charts/customplotex.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentscreenshot.h"
#include "experiments/kit/experimentwindows.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include "WholeFile.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr char kFontSize[] = "InitFontPointSize";
constexpr char kIconSize[] = "InitIconSize";
constexpr char kTickLabelSize[] = "InitTickLabelFontPointSize";
constexpr char kLabelSize[] = "InitLabelFontPointSize";
constexpr char kRichText[] = "richTextProperty";
constexpr char kPixmap[] = "QPixmap";
constexpr char kScaledIconSize[] = "ScaledIconSize";
constexpr char kIconFitted[] = "iconAboveCaptionFit"; // the button's icon follows its height

int scaled(int base, double s)
{
    return int(scaledBodyPoints(base, s));
}

// The design point size kept in `property`; an object without one keeps
// the size it has now, so that repeated resizes do not compound. 0 when the
// font has no point size (it was set in pixels).
int designPointSize(QObject *object, const QFont &font, const char *property)
{
    QVariant design = object->property(property);
    if (!design.isValid()) {
        design = font.pointSize();
        object->setProperty(property, design);
    }
    return design.toInt();
}

QFont scaledFont(QObject *holder, QFont font, const char *property, double s)
{
    font.setFamily(uiFontFamily);
    if (const int base = designPointSize(holder, font, property); base > 0)
        font.setPointSize(scaled(base, s));
    return font;
}

void scaleWidgetFont(QWidget *widget, double s)
{
    widget->setFont(scaledFont(widget, widget->font(), kFontSize, s));
}

void scaleLabel(QLabel *label, double s)
{
    if (const QVariant size = label->property(kFontSize); size.isValid()) {
        qCDebug(lcQuorExperiments) << "labelList:" << label->text();
        QFont font = label->font();
        font.setFamily(uiFontFamily);
        font.setPointSize(scaled(size.toInt(), s));
        label->setFont(font);
    }
    if (const QVariant runs = label->property(kRichText); runs.isValid())
        label->setText(richTextOf(runs.value<QList<richText>>(), s));
    if (const QVariant picture = label->property(kPixmap); picture.isValid()) {
        const QPixmap pixmap = picture.value<QPixmap>();
        qCDebug(lcQuorExperiments) << "QPixmap size:" << pixmap.size();
        qCDebug(lcQuorExperiments) << "label:" << label->text() << label->size();
        label->setPixmap(pixmap.scaledToHeight(std::max(1, label->height() - 5), Qt::SmoothTransformation));
    }
}

// A caption under its icon stays whole: the icon is no taller than its
// button leaves above the caption (on a low screen the scaled icon would push
// the caption, which keeps the smallest body size, out of the button).
void fitIconAboveCaption(QToolButton *button)
{
    QSize icon = button->property(kScaledIconSize).toSize();
    if (button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon && !button->text().isEmpty() && icon.height() > 0) {
        // The style sets the caption 3 pixels below the icon.
        const int room = button->contentsRect().height() - QFontMetrics(button->font()).height() - 3;
        if (room < icon.height())
            icon = QSize(icon.width() * std::max(0, room) / icon.height(), std::max(0, room));
    }
    if (button->iconSize() != icon)
        button->setIconSize(icon);
}

class iconAboveCaptionFit : public QObject
{
public:
    explicit iconAboveCaptionFit(QToolButton *button) : QObject(button) { button->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            fitIconAboveCaption(static_cast<QToolButton *>(watched));
        return false;
    }
};

void scaleToolButton(QToolButton *button, double s)
{
    if (const QVariant size = button->property(kFontSize); size.isValid()) {
        QFont font = button->font();
        font.setFamily(uiFontFamily);
        font.setPointSize(scaled(size.toInt(), s));
        button->setFont(font);
    }
    if (button->icon().isNull()) {
        qCDebug(lcQuorExperiments) << "no icon:" << button->text();
        return;
    }
    QSize design(60, 60);
    if (const QVariant size = button->property(kIconSize); size.isValid())
        design = size.toSize();
    else
        qCDebug(lcQuorExperiments) << "no InitIconSize:" << button->text();
    button->setProperty(kScaledIconSize, QSize(int(design.width() * s), int(design.height() * s)));
    if (!button->property(kIconFitted).toBool()) {
        button->setProperty(kIconFitted, true);
        new iconAboveCaptionFit(button);
    }
    fitIconAboveCaption(button);
}

void scalePlot(CustomPlotEx *plot, double s)
{
    // The legend's entries take its font.
    plot->legend->setFont(scaledFont(plot->legend, plot->legend->font(), kFontSize, s));
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis})
        axis->setTickLabelFont(scaledFont(axis, axis->tickLabelFont(), kTickLabelSize, s));
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        const QFont font = scaledFont(axis, axis->labelFont(), kLabelSize, s);
        axis->setLabelFont(font);
        axis->setSelectedLabelFont(font);
    }
}

} // namespace

QString richTextOf(const QList<richText> &runs, double s)
{
    QString text;
    for (const richText &run : runs)
        text += QStringLiteral("<font style='font-size:%1pt;color:%2;' family='%3'>%4</font>")
                    .arg(QString::number(scaledBodyPoints(run.pointSize, s), 'g', 6), run.color.toHtmlEscaped(),
                         run.family.toHtmlEscaped(), run.text.toHtmlEscaped());
    return text;
}

void experimentWidget::resizeEvent(QResizeEvent *event)
{
    rescale(event->size());
    QWidget::resizeEvent(event);
}

void experimentWidget::rescale(const QSize &size)
{
    const double s = std::min({1.5, size.width() / 1100.0, size.height() / 900.0});
    for (QLabel *label : findChildren<QLabel *>())
        scaleLabel(label, s);
    for (QToolButton *button : findChildren<QToolButton *>())
        scaleToolButton(button, s);
    for (QTableWidget *table : findChildren<QTableWidget *>())
        for (QWidget *part : {static_cast<QWidget *>(table), static_cast<QWidget *>(table->horizontalHeader()),
                              static_cast<QWidget *>(table->verticalHeader())})
            scaleWidgetFont(part, s);
    for (CustomPlotEx *plot : findChildren<CustomPlotEx *>())
        scalePlot(plot, s);
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        scaleWidgetFont(edit, s);
    for (QComboBox *box : findChildren<QComboBox *>())
        scaleWidgetFont(box, s);
    for (QRadioButton *radio : findChildren<QRadioButton *>())
        scaleWidgetFont(radio, s);
    for (QCellsTableWidget *cells : findChildren<QCellsTableWidget *>())
        cells->setTableFont(scaledFont(cells, cells->font(), kFontSize, s));
}

void experimentWidget::saveButtonClicked()
{
    saveScreen();
}

bool experimentWidget::saveScreen()
{
    const QPixmap shot = grab();
    const QString folder = QDir::currentPath() + QStringLiteral("/dataBrowsing");
    QDir().mkpath(folder);
    const QString path = screenshotFileName(folder, QDateTime::currentDateTime(), QStringLiteral("experiment"));
    qCDebug(lcQuorExperiments) << path;
    const bool saved = replacePictureFile(path, shot.toImage(), "PNG");
    if (saved) {
        experimentRunSaved(this);
        emit saveData();
    }
    else
        qCDebug(lcQuorExperiments) << "save experiment screen failed";
    QMessageBox box(saved ? QMessageBox::Information : QMessageBox::Warning, windowTitle(),
                    saved ? tr("截图成功") : tr("截图保存失败"));
    box.setObjectName(QStringLiteral("cartScreenshotBox"));
    box.addButton(tr("确定"), QMessageBox::AcceptRole);
    box.exec();
    return saved;
}

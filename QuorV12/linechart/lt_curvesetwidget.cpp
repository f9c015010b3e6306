/*
 * Builds the editor for one part of a curve, its points or its line, and reports a user's change
 * as a complete lT_curvePartsProerty through propertyChange. The controls themselves hold the
 * values: dynamic properties on the switch and the colour button, the text of two line edits and
 * the current item of the style box. A slot that changes a value stores it there first and then
 * calls emitPropertyChange(), which reads all of them back through currentProperty().
 * setCurveProperty() goes the other way and loads a curve's values without sending the signal.
 */
#include "lt_curvesetwidget.h"

#include "dialogs/colorselectbox.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"
#include "shell/base/logcategories.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

lT_curveSetWidget::lT_curveSetWidget(lT_curveParts part, QWidget *parent) : lT_curveSetWidget(part, chartFamily::LineChart, parent) {}

lT_curveSetWidget::lT_curveSetWidget(lT_curveParts part, chartFamily family, QWidget *parent)
    : QWidget(parent), showLabel(new QLabel(this)), sizeLabel(new QLabel(this)), smoothnessLabel(new QLabel(this)),
      colorLabel(new QLabel(this)), styleLabel(new QLabel(this)), switchButton(new QPushButton(this)),
      sizeAddButton(new QToolButton(this)), sizeSubButton(new QToolButton(this)),
      smoothnessAddButton(new QToolButton(this)), smoothnessSubButton(new QToolButton(this)),
      colorButton(new QToolButton(this)), styleBox(new QComboBox(this)), sizeEdit(new QLineEdit(this)),
      smoothnessEdit(new QLineEdit(this)), part(part), graphView(family == chartFamily::GraphView),
      colorPopup(new colorSelectBox(curveColorMap.values(), this))
{
    // "state" and "BgColor" are the only record of the switch and the colour. They must be set
    // before setSwitchStyle() and setColorStyle() run further down, because the first looks are
    // taken from them.
    switchButton->setProperty("state", false);
    colorButton->setProperty("BgColor", curveColorMap.value(1));
    QFont font(uiFontFamily);
    font.setPointSize(int(uiPointSize(12)));
    const QList<QLabel *> labels = {showLabel, sizeLabel, smoothnessLabel, colorLabel, styleLabel};
    for (QLabel *label : labels) {
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
    }
    styleBox->setFont(font);
    // Ignored takes the size hints out of the layout, so the stretch factors below share out the
    // room. The style box keeps its width hint and ignores only the height.
    for (QWidget *w : std::initializer_list<QWidget *>{showLabel, sizeLabel, smoothnessLabel, colorLabel, styleLabel,
                                                       switchButton, sizeAddButton, sizeSubButton, smoothnessAddButton,
                                                       smoothnessSubButton, colorButton, sizeEdit, smoothnessEdit})
        w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    styleBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // The numbers can't be typed, so a user changes them only through the step buttons, whose
    // slots keep the range.
    sizeEdit->setEnabled(false);
    smoothnessEdit->setEnabled(false);
    // A reader names each field by its row's caption (a stepper stands between).
    sizeLabel->setBuddy(sizeEdit);
    smoothnessLabel->setBuddy(smoothnessEdit);
    styleLabel->setBuddy(styleBox);

    // Builds one line of the editor from widgets and their stretch factors; a null widget stands
    // for an empty gap of that weight.
    const auto row = [](std::initializer_list<std::pair<QWidget *, int>> items) {
        auto *layout = new QHBoxLayout;
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        for (const auto &item : items) {
            if (item.first)
                layout->addWidget(item.first, item.second);
            else
                layout->addStretch(item.second);
        }
        return layout;
    };
    auto *rows = new QVBoxLayout(this);
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, 0, 0);
    // The numbers are weights, not pixels. The size row, for example, adds up to 145 + 34 + 23 +
    // 119 + 18 + 34 + 37 = 410.
    const QList<QHBoxLayout *> lines = {
        row({{showLabel, 145}, {switchButton, 54}, {nullptr, 211}}),
        row({{sizeLabel, 145}, {sizeSubButton, 34}, {nullptr, 23}, {sizeEdit, 119}, {nullptr, 18}, {sizeAddButton, 34},
             {nullptr, 37}}),
        row({{smoothnessLabel, 145}, {smoothnessSubButton, 34}, {nullptr, 23}, {smoothnessEdit, 119}, {nullptr, 18},
             {smoothnessAddButton, 34}, {nullptr, 37}}),
        row({{colorLabel, 145}, {colorButton, 54}, {nullptr, 208}}),
        row({{styleLabel, 145}, {styleBox, 200}, {nullptr, 62}}),
    };
    for (int i = 0; i < lines.size(); ++i) {
        rows->addLayout(lines.at(i), 50);
        // A gap of 20 follows each of the first four rows and one of 124 the last, which keeps the
        // rows towards the top. Together with five rows of 50 the weights make 454.
        rows->addStretch(i + 1 < lines.size() ? 20 : 124);
    }

    colorPopup->resize(200, 400);
    // The popup flag turns the child into a window of its own that closes on a click outside it,
    // while this widget stays its parent.
    colorPopup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    colorPopup->raise();
    colorPopup->hide();

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, themeColor(0));
    setPalette(palette);
    // A plain child widget doesn't paint its window colour by itself; without this the palette set
    // above would not show.
    setAutoFillBackground(true);
    for (QToolButton *button : {sizeAddButton, sizeSubButton, smoothnessAddButton, smoothnessSubButton})
        button->setStyleSheet(QStringLiteral("background:transparent;"));
    sizeAddButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/Add1")));
    smoothnessAddButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/Add1")));
    sizeSubButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/Subtract")));
    smoothnessSubButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/Subtract")));
    sizeAddButton->setAccessibleName(tr("增大"));
    sizeSubButton->setAccessibleName(tr("减小"));
    smoothnessAddButton->setAccessibleName(tr("更平滑"));
    smoothnessSubButton->setAccessibleName(tr("减少平滑"));
    setSwitchStyle();
    for (QLabel *label : labels)
        label->setStyleSheet(QStringLiteral("color:%1;").arg(themeColorHex(11)));
    setColorStyle(colorButton->property("BgColor").value<QColor>());
    QFont editFont;
    editFont.setPointSize(int(uiPointSize(12)));
    for (QLineEdit *edit : {sizeEdit, smoothnessEdit}) {
        edit->setFont(editFont);
        edit->setStyleSheet(
            QStringLiteral("background-color:%1;color:%2;").arg(themeColorHex(11), themeColorHex(1)));
    }
    // The play-back family leaves the style box in its default look.
    if (family != chartFamily::PlayBack) {
        styleBox->setStyleSheet(
            QStringLiteral("QComboBox {border: 1px solid gray;border-radius: 3px;padding: 1px 0px 1px 3px;color: %1;"
                           "background-color:%2 ;}")
                .arg(themeColorHex(1), themeColorHex(11))
            + QStringLiteral("QComboBox QAbstractItemView {outline: 0px solid gray;border: 1px solid %1;color: %2;"
                             "background-color: %3;selection-background-color: %4; }")
                  .arg(themeColorHex(12), themeColorHex(1), themeColorHex(11), themeColorHex(13))
            + QStringLiteral(
                "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top right;width:25px;"
                "background:transparent;border:none;}"
                "QComboBox::down-arrow{width:25px;image:url(:/new/prefix1/down);}"
                "QComboBox::down-arrow:on{image:url(:/new/prefix1/up);}"
                "QComboBox QScrollBar:vertical{width:10px;background:#ffffff;border-radius:5px;}"
                "QComboBox QScrollBar::handle:vertical{border-radius:5px;background:rgb(173,173,173);}"
                "QComboBox QScrollBar::handle:vertical:hover{background:rgb(232,232,232);}"
                "QComboBox QScrollBar::add-line:vertical,QComboBox QScrollBar::sub-line:vertical{height:0px;}"));
    }

    showLabel->setText(tr("显示"));
    sizeLabel->setText(tr("大小"));
    smoothnessLabel->setText(tr("平滑"));
    colorLabel->setText(tr("颜色"));
    styleLabel->setText(tr("样式"));
    // The switch and the colour swatch are named by the captions beside them.
    switchButton->setAccessibleName(showLabel->text());
    colorButton->setAccessibleName(colorLabel->text());
    styleBox->setAccessibleName(styleLabel->text());
    QStringList captions;
    for (QLabel *label : labels)
        captions << label->text();
    const QString last = *std::max_element(captions.cbegin(), captions.cend());
    const int width = int(2.5 * QFontMetrics(showLabel->font()).horizontalAdvance(last));
    for (QLabel *label : labels) {
        label->setMinimumWidth(width);
        label->setMaximumWidth(width);
    }

    // The captions are only marked for translation here, since the list is static and built once;
    // tr() translates them when the box is filled. The number beside each caption becomes the
    // item's data, which currentProperty() turns into the curve style.
    static const QList<QPair<const char *, int>> pointItems = {{QT_TR_NOOP("圆点"), 5}, {QT_TR_NOOP("矩形"), 6},
                                                               {QT_TR_NOOP("菱形"), 7}, {QT_TR_NOOP("星形"), 8},
                                                               {QT_TR_NOOP("三角形"), 9}};
    static const QList<QPair<const char *, int>> lineItems = {{QT_TR_NOOP("直线"), 1}};
    // Any other part value leaves the style box empty.
    const QList<QPair<const char *, int>> items =
        part == curvePoint ? pointItems : part == curveLine ? lineItems : QList<QPair<const char *, int>>();
    for (const auto &item : items)
        styleBox->addItem(QIcon(), tr(item.first), item.second);

    // Queued slots run from the event loop, after the control has finished handling its click. The
    // names are matched as text at run time, so renaming a slot means changing these strings too,
    // and also those in setCurveProperty().
    connect(switchButton, SIGNAL(clicked()), this, SLOT(showSwitch()), Qt::QueuedConnection);
    connect(sizeAddButton, SIGNAL(clicked()), this, SLOT(sizeAdd()), Qt::QueuedConnection);
    connect(sizeSubButton, SIGNAL(clicked()), this, SLOT(sizeSub()), Qt::QueuedConnection);
    connect(smoothnessAddButton, SIGNAL(clicked()), this, SLOT(smoothnessAdd()), Qt::QueuedConnection);
    connect(smoothnessSubButton, SIGNAL(clicked()), this, SLOT(smoothnessSub()), Qt::QueuedConnection);
    connect(colorButton, SIGNAL(clicked()), this, SLOT(colorSet()), Qt::QueuedConnection);
    connect(colorPopup, SIGNAL(colorSelect(QColor)), this, SLOT(colorSelectFinish(QColor)), Qt::QueuedConnection);
    // Connected after the items are added: the first addItem() moves the current index from -1 to
    // 0, which would otherwise report a change nobody made.
    connect(styleBox, SIGNAL(currentIndexChanged(int)), this, SLOT(currentIndexChanged(int)), Qt::QueuedConnection);
}

lT_curveSetWidget::~lT_curveSetWidget()
{
    // Deleting a child early is fine in Qt: it leaves its parent's list of children, so the
    // QWidget destructor doesn't delete it again.
    delete colorPopup;
}

// The image is chosen when this runs and doesn't follow the property, so it has to be called after
// each change of "state".
void lT_curveSetWidget::setSwitchStyle()
{
    switchButton->setStyleSheet(switchButton->property("state").toBool()
                                    ? QStringLiteral("background:transparent;border-image:url(:/new/prefix1/open);")
                                    : QStringLiteral("background:transparent;border-image:url(:/new/prefix1/noOpened);"));
}

void lT_curveSetWidget::setColorStyle(const QColor &color)
{
    // rgba() has the alpha in its top byte, and the style sheet needs all eight digits. Red with
    // alpha 5 gives "5ff0000" in hex, which the padding makes "05ff0000". This sets only the look;
    // callers store "BgColor" themselves.
    colorButton->setStyleSheet(
        QStringLiteral("QToolButton{background-color:#%1;}").arg(QString::number(color.rgba(), 16).rightJustified(8, '0')));
}

lT_curvePartsProerty lT_curveSetWidget::currentProperty() const
{
    lT_curvePartsProerty p;
    p.show = switchButton->property("state").toBool();
    p.size = sizeEdit->text().toInt();
    p.smoothness = smoothnessEdit->text().toInt();
    p.color = colorButton->property("BgColor").value<QColor>();
    // A hidden part reports style 0 whatever the box shows: with the switch off and the diamond
    // (7) chosen, the record carries 0. The box keeps the 7, so switching on again reports it.
    p.style = lT_curveStyle(p.show ? styleBox->currentData(Qt::UserRole).toInt() : 0);
    return p;
}

void lT_curveSetWidget::emitPropertyChange()
{
    emit propertyChange(currentProperty());
}

void lT_curveSetWidget::showSwitch()
{
    switchButton->setProperty("state", !switchButton->property("state").toBool());
    setSwitchStyle();
    emitPropertyChange();
}

// Moves a number by delta if the result stays within lowest and highest, both included. At 10 with
// a highest of 10, a step up gives 11, so the text stays and no change is sent. An empty field
// counts as 0, so the first step up in size gives 1.
void lT_curveSetWidget::step(QLineEdit *edit, int delta, int lowest, int highest)
{
    const int value = edit->text().toInt();
    const int next = value + delta;
    if (next < lowest || next > highest)
        return;
    edit->setText(QLocale::system().toString(next));
    emitPropertyChange();
}

void lT_curveSetWidget::sizeAdd()
{
    step(sizeEdit, 1, 1, 10);
}

void lT_curveSetWidget::sizeSub()
{
    step(sizeEdit, -1, 1, 10);
}

void lT_curveSetWidget::smoothnessAdd()
{
    // Smoothness may go down to 0, whereas size stops at 1.
    step(smoothnessEdit, 1, 0, 10);
}

void lT_curveSetWidget::smoothnessSub()
{
    step(smoothnessEdit, -1, 0, 10);
}

void lT_curveSetWidget::colorSet()
{
    const QPoint corner = colorButton->mapToGlobal(QPoint(0, 0));
    colorPopup->resize(200, 400);
    // Left of the button, as high as the screen's work area lets it.
    const QRect area = colorButton->screen()->availableGeometry();
    // The popup is 200 wide, so 210 leaves a gap of 10 before the button. On a work area from 0 to
    // 1080 with a popup 400 high, a button at 900 puts it at 600, one at 1040 at 680 instead of
    // 740, and one at 100 at 0 instead of -200. The + 1 is there because QRect::bottom() is the
    // last row inside the area.
    colorPopup->move(corner.x() - 210,
                     qBound(area.top(), corner.y() - 300, area.bottom() + 1 - colorPopup->frameGeometry().height()));
    // In the graph view the popup is only shown; the other families also activate and raise it.
    if (graphView) {
        colorPopup->show();
        return;
    }
    colorPopup->activateWindow();
    colorPopup->show();
    colorPopup->raise();
    qCDebug(lcQuorCharts) << "lT_curveSetWidget::colorSet";
}

void lT_curveSetWidget::colorSelectFinish(QColor color)
{
    setColorStyle(color);
    // Must come before emitPropertyChange(), which reads the colour from this property and not
    // from the style sheet.
    colorButton->setProperty("BgColor", color);
    emitPropertyChange();
}

void lT_curveSetWidget::currentIndexChanged(int)
{
    // The index passed in isn't needed, as currentProperty() reads the current item's data.
    emitPropertyChange();
}

// Shows the values of a given curve part in the controls. Nothing here may send propertyChange, or
// loading a curve would come back as an edit of it.
void lT_curveSetWidget::setCurveProperty(const lT_curvePartsProerty &property)
{
    switchButton->setProperty("state", property.show);
    setSwitchStyle();
    sizeEdit->setText(QLocale::system().toString(property.size));
    smoothnessEdit->setText(QLocale::system().toString(property.smoothness));
    setColorStyle(property.color);
    colorButton->setProperty("BgColor", property.color);
    // Of the controls set here only the style box has a change signal connected, so it is cut off
    // while its index moves. A queued call is posted at the moment of the signal, so reconnecting
    // afterwards doesn't bring it back.
    disconnect(styleBox, SIGNAL(currentIndexChanged(int)), this, SLOT(currentIndexChanged(int)));
    const int found = styleBox->findData(property.style.value(), Qt::UserRole);
    // Style 0, as reported for a hidden part, matches no item; findData() then gives -1 and the
    // box keeps its earlier choice.
    if (found >= 0)
        styleBox->setCurrentIndex(found);
    connect(styleBox, SIGNAL(currentIndexChanged(int)), this, SLOT(currentIndexChanged(int)), Qt::QueuedConnection);
}

void lT_curveSetWidget::resizeEvent(QResizeEvent *)
{
    // The height of the caption's text sets the scale: the switch is fixed at twice as wide as
    // high, so a text 16 pixels high gives 32 x 16.
    const int h = QFontMetrics(showLabel->font()).boundingRect(showLabel->text()).height();
    switchButton->setFixedSize(2 * h, h);
    for (QLabel *label : {showLabel, sizeLabel, smoothnessLabel, colorLabel})
        label->setMinimumHeight(h);
    styleLabel->setMinimumHeight(h + 10);
    // The step buttons are laid out by stretch: their icons keep inside them.
    for (QToolButton *button : {sizeAddButton, sizeSubButton, smoothnessAddButton, smoothnessSubButton}) {
        // The icon takes the smallest of the button's width, its height and the style's usual icon
        // size. With a usual size of 16, a button of 12 x 40 gets 12 and one of 34 x 50 gets 16.
        const int side = std::min({button->width(), button->height(),
                                   button->style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, button)});
        button->setIconSize(QSize(side, side));
    }
}

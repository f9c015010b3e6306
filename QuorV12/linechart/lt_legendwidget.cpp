/*
 * Keeps the curves of a chart as items in a two-column model and shows either a title with counts
 * or the grid of curves. The model owns the items, while a hash finds them by key text and a list
 * remembers their order for refilling the grid. A click on the fold button starts three animations
 * and flips the expanded flag at once; when the size animation ends, title and grid change places.
 * Resizes during the animation are ignored, so the animations alone move the buttons.
 */
#include "lt_legendwidget.h"

#include "lt_legenditemdelegate.h"

#include "dialogs/ptforpx.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QTableView>
#include <QToolButton>

namespace {
// The delegate reads the key and colour roles as plain Qt::UserRole + 1 and + 2, so a change here
// must be made there too.
constexpr int KeyRole = Qt::UserRole + 1;
constexpr int ColorRole = Qt::UserRole + 2;
constexpr int CheckRole = Qt::UserRole + 3;
} // namespace

lT_legendWidget::lT_legendWidget(QWidget *parent) : lT_legendWidget(chartFamily::LineChart, parent) {}

// Members are initialised in the order the class declares them: both buttons must stay declared
// before the animations that take them as targets.
lT_legendWidget::lT_legendWidget(chartFamily family, QWidget *parent)
    : QWidget(parent), graphView(family == chartFamily::GraphView), playBack(family == chartFamily::PlayBack),
      foldButton(new QToolButton(this)), addButton(new QToolButton(this)),
      titleLabel(new QLabel(this)), sizeAnimation(new QPropertyAnimation(this, "size", this)),
      foldButtonAnimation(new QPropertyAnimation(foldButton, "geometry", this)),
      addButtonAnimation(new QPropertyAnimation(addButton, "geometry", this)), table(new QTableView(this)),
      model(new QStandardItemModel(this))
{
    const QString name = graphView  ? QStringLiteral("legendWidget")
                         : playBack ? QStringLiteral("pB_legendWidget")
                                    : QStringLiteral("lT_legendWidget");
    // The style sheet below selects by this object name, which keeps the border and background off
    // the child widgets.
    setObjectName(name);
    titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titleLabel->setGeometry(20, 0, width() - 20, height());
    foldButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/spread2")));
    foldButton->setAccessibleName(tr("展开曲线列表"));
    addButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/add")));
    addButton->setAccessibleName(tr("添加曲线"));
    for (QToolButton *button : {foldButton, addButton}) {
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIconSize(QSize(15, 15));
    }
    // Places are fractions of a legend 1288 wide: at 644 the factor is 0.5, so the fold button
    // lies at x 573 and is 15 wide.
    const double f = width() / 1288.0;
    const int s = int(30 * f);
    foldButton->setGeometry(int(1146 * f), height() / 3, s, s);
    addButton->setGeometry(int(1226 * f), height() / 3, s, s);

    model->setColumnCount(2);
    table->setModel(model);
    lT_legendItemDelegate *delegate = graphView  ? new legendItemDelegate(this)
                                      : playBack ? new pB_legendItemDelegate(this)
                                                 : new lT_legendItemDelegate(this);
    // The view does not take ownership of a delegate; its parent, this legend, deletes it.
    table->setItemDelegate(delegate);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    if (!graphView)
        table->setFocusPolicy(Qt::NoFocus);
    // The two columns share the grid's width beside its scroll bar.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // More curves than rows that fit: the rest are reached by scrolling.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A name too long for its cell is shortened; its tool tip has it whole
    // (read by the layout checks).
    table->setProperty("itemToolTips", true);
    table->hide();

    for (QPropertyAnimation *animation : {sizeAnimation, foldButtonAnimation, addButtonAnimation}) {
        animation->setDuration(10);
        animation->setEasingCurve(QEasingCurve::InOutQuad);
    }
    // The table was created after the buttons and would lie above them where they overlap.
    foldButton->raise();
    addButton->raise();

    // Opaque: the curves under it never show through its texts.
    setStyleSheet(QStringLiteral("QWidget#%1{border:1px solid;border-radius:10px;border-color:%2;"
                                 "background-color:%3;}")
                      .arg(name, themeColorHex(18), themeColorHex(11)));
    titleLabel->setFont(QFont(uiFontFamily, int(uiPointSize(12))));
    foldButton->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    addButton->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    table->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    titleLabel->setStyleSheet(QStringLiteral("background:transparent;color:%1;").arg(themeColorHex(1)));

    connect(foldButton, SIGNAL(clicked()), this, SLOT(foldClicked()), Qt::QueuedConnection);
    connect(addButton, SIGNAL(clicked()), this, SIGNAL(addGraph()), Qt::QueuedConnection);
    // The three animations start together and last equally long, so the end of this one stands for
    // all.
    connect(sizeAnimation, SIGNAL(finished()), this, SLOT(animationFinished()), Qt::QueuedConnection);
    connect(delegate, SIGNAL(checked(QModelIndex, bool)), this, SLOT(checked(QModelIndex, bool)),
            Qt::QueuedConnection);
    updateTitle();
}

QString lT_legendWidget::title() const
{
    return titleLabel->text();
}

// Counts afresh from the items, so the numbers cannot drift from the model. Three curves with two
// checked give "(2/3)" after the title.
void lT_legendWidget::updateTitle()
{
    curveCount = int(itemsByKey.size());
    checkedCount = 0;
    for (QStandardItem *item : std::as_const(itemsByKey))
        if (item->data(CheckRole).toBool())
            ++checkedCount;
    titleLabel->setText(QStringLiteral("%1 (%2/%3)").arg(tr("数据曲线")).arg(checkedCount).arg(curveCount));
}

// Fills the grid row by row: the free second cell of the last row first, otherwise a new row.
// Three items land in (0,0), (0,1) and (1,0).
void lT_legendWidget::place(QStandardItem *item)
{
    const int r = model->rowCount();
    if (r > 0 && !model->item(r - 1, 1)) {
        model->setItem(r - 1, 1, item);
    } else {
        model->setRowCount(r + 1);
        model->setItem(r, 0, item);
    }
}

// Keys are compared by their text, so the number 1 and the string "1" are the same entry. Adding a
// known key again replaces its item and moves it to the end of the order.
void lT_legendWidget::addLegendItem(const QString &name, const QVariant &key, const QColor &color, bool checked)
{
    const QString text = key.toString();
    if (itemsByKey.contains(text))
        removeLegendItem(key); // one entry a key
    auto *item = new QStandardItem(name);
    item->setToolTip(name);
    item->setData(key, KeyRole);
    item->setData(color, ColorRole);
    item->setData(checked, CheckRole);
    place(item);
    itemsByKey.insert(text, item);
    order.append(text);
    updateTitle();
}

// An unknown key changes nothing. The others close the gap: with A, B, C in the grid, removing A
// leaves B in (0,0) and C in (0,1).
void lT_legendWidget::removeLegendItem(const QVariant &key)
{
    const QString text = key.toString();
    QStandardItem *gone = itemsByKey.take(text);
    if (!gone)
        return;
    order.removeAll(text);
    // Take every item out, drop the removed one and place the others again.
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < 2; ++column)
            if (model->item(row, column))
                model->takeItem(row, column);
    // takeItem() gave up the model's ownership of every item, so this one has to be deleted here,
    // and setRowCount(0) cannot delete those still needed.
    delete gone;
    model->setRowCount(0);
    for (const QString &k : std::as_const(order))
        place(itemsByKey.value(k));
    updateTitle();
}

// The item keeps its cell and check flag; an unknown key is ignored.
void lT_legendWidget::updateLegendItem(const QVariant &key, const QString &name, const QColor &color)
{
    QStandardItem *item = itemsByKey.value(key.toString());
    if (!item)
        return;
    item->setText(name);
    item->setToolTip(name);
    item->setData(color, ColorRole);
    updateTitle();
}

QPoint lT_legendWidget::cellOf(const QVariant &key) const
{
    QStandardItem *item = itemsByKey.value(key.toString());
    return item ? QPoint(item->row(), item->column()) : QPoint(-1, -1);
}

// Passes the click on under the curve's key instead of its cell, which changes when items are
// removed. The item's check flag is not touched here.
void lT_legendWidget::checked(QModelIndex index, bool state)
{
    emit legendCheck(index.data(KeyRole), state);
}

// Animates to the other state from the current geometry. Both the end height and the saved folded
// measures depend on the old value of the expanded flag, so it is flipped last; isExpanded() then
// reports the new state while the legend still moves.
void lT_legendWidget::foldClicked()
{
    const int h = height();
    sizeAnimation->setStartValue(size());
    foldButtonAnimation->setStartValue(foldButton->geometry());
    addButtonAnimation->setStartValue(addButton->geometry());
    const auto moved = [](QToolButton *button, int top) {
        QRect g = button->geometry();
        g.moveTop(top);
        return g;
    };
    if (!expanded) {
        foldedHeight = h;
        // The buttons keep this distance from the lower edge: folded 60 high with a 20 high button
        // at y 20, the gap is 20, and at a height of 200 the button's top goes to 160.
        bottomGap = h - foldButton->y() - foldButton->height();
    }
    const int end = expanded ? foldedHeight : spreadHeight(h);
    sizeAnimation->setEndValue(QSize(width(), end));
    foldButtonAnimation->setEndValue(moved(foldButton, end - bottomGap - foldButton->height()));
    addButtonAnimation->setEndValue(moved(addButton, end - bottomGap - addButton->height()));
    // Must be set before the start, as the size animation causes resize events that would
    // otherwise place the buttons again.
    animating = true;
    sizeAnimation->start();
    foldButtonAnimation->start();
    addButtonAnimation->start();
    expanded = !expanded;
}

void lT_legendWidget::animationFinished()
{
    // Cleared first, so that later resizes lay out the legend again. The expanded flag already
    // holds the state just reached.
    animating = false;
    if (expanded) {
        foldButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/retract2")));
        foldButton->setAccessibleName(tr("收起曲线列表"));
        titleLabel->hide();
        // Done after the size has settled, because the grid's size follows from the legend's.
        layOutTable();
        if (!playBack)
            table->verticalScrollBar()->setValue(0);
        table->show();
    } else {
        foldButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/spread2")));
        foldButton->setAccessibleName(tr("展开曲线列表"));
        table->hide();
        updateTitle();
        titleLabel->show();
    }
}

void lT_legendWidget::paintEvent(QPaintEvent *)
{
    // A plain QWidget subclass does not draw its style sheet's background and border by itself;
    // this primitive does.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

int lT_legendWidget::spreadRowHeight() const
{
    if (graphView)
        return qMax(1, table->height() / 3);
    // A name on up to two lines at the names' size.
    return 2 * QFontMetrics(lT_legendItemDelegate::nameFont()).lineSpacing();
}

// Three rows of 32 need 126. Folded at 60 in a parent 600 high, that lies between the minimum of
// 120 and the room of 300, so 126 is used. In a parent 200 high the room is just 100, and the
// minimum of 120 wins.
int lT_legendWidget::spreadHeight(int folded) const
{
    if (graphView)
        return 2 * folded;
    const int rows = qMax(1, model->rowCount());
    const int wanted = rows * spreadRowHeight() + 30; // the grid's margins above and below
    const int room = parentWidget() ? parentWidget()->height() / 2 : wanted;
    return qMax(2 * folded, qMin(wanted, room));
}

void lT_legendWidget::resizeEvent(QResizeEvent *)
{
    if (animating)
        return;
    if (graphView) {
        // Buttons at fixed fractions of the width, sized by it in both states.
        const double f = width() / 1288.0;
        const int s = int(30 * f);
        int y;
        if (expanded) {
            y = height() - bottomGap - s;
        } else {
            y = height() / 3;
            titleLabel->setGeometry(50, 0, width() - 50, height());
        }
        foldButton->setGeometry(int(1146 * f), y, s, s);
        addButton->setGeometry(int(1226 * f), y, s, s);
    } else {
        int s = foldButton->width();
        // While spread, the height no longer tells the button size, so the size from the folded
        // state is kept.
        if (globalControl::instance()->isAdaptiveLayout() && !expanded)
            s = int(height() / 60.0 * 30);
        const int g = int(width() / 1288.0 * 32);
        int y;
        if (expanded) {
            y = height() - bottomGap - s;
        } else {
            const int p = PtForPx::ptToPxX(5);
            titleLabel->setGeometry(p, 0, width() - p, height());
            y = (height() - s) / 2;
        }
        addButton->setGeometry(width() - g - s, y, s, s);
        // At a width of 1288 with buttons of 30, the add button starts at 1226 and the fold button
        // at 1166, which leaves one button's width between them.
        foldButton->setGeometry(width() - g - 3 * s, y, s, s);
    }
    // Follows the placing of the buttons, as the grid's width may be taken from the fold button's
    // x.
    if (table->isVisible())
        layOutTable();
    for (QToolButton *button : {foldButton, addButton})
        button->setIconSize(button->size() - QSize(1, 1));
    update();
}

// The height leaves 15 above and below, and sizes are at least 1 however small the legend gets.
void lT_legendWidget::layOutTable()
{
    // The grid ends before the buttons (the graph view's at a fixed fraction).
    const int w = graphView ? int(1000 * (width() / 1288.0)) : foldButton->x() - 10;
    table->setGeometry(5, 15, qMax(1, w), qMax(1, height() - 30));
    // Comes after setGeometry(), since the graph view's row is a third of the table's height: a
    // legend 120 high has a table of 90 and rows of 30.
    table->verticalHeader()->setDefaultSectionSize(spreadRowHeight());
}

// resizeEvent() passes over a hidden table, so it gets a first geometry here; spreading lays it
// out again.
void lT_legendWidget::showEvent(QShowEvent *)
{
    if (graphView)
        table->setGeometry(5, 15, width(), height());
    else
        layOutTable();
}

/*
 * Side panel for the curves of a chart page: a curve list on top, a table of fit operations below
 * it, and editors for the points and the line of the current curve. The list's model is the shared
 * state, as its rows carry a curve's key, colour and drawing settings under item roles. Clicks
 * load those settings into the editors; an edit is written back to the row first and then sent out
 * as a signal with the curve's key. Fits, reads and deletions leave as signals too. Line-chart and
 * play-back pages group curves under chart headings, which must exist before their curves; the
 * graph view keeps a flat list.
 */
#include "lt_chartsetwidget.h"

#include "lt_curvelistdelegate.h"
#include "lt_curvesetwidget.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
// The whole record of a curve row. A row without one, or an invalid index, gives a
// default-constructed record rather than an error, so callers check isCurveRow first where that
// matters.
lT_curveProerty recordAt(const QModelIndex &index)
{
    return index.data(lT_chartSetWidget::RecordRole).value<lT_curveProerty>();
}
} // namespace

lT_chartSetWidget::lT_chartSetWidget(QWidget *parent) : lT_chartSetWidget(chartFamily::LineChart, parent) {}

// The family picks the list view, delegate and editors once, for the life of the widget. Members
// are initialised in their declaration order, so flat, playBack and propertyArea have to stay
// declared ahead of the members built from them. The two editors start without a parent; the stack
// takes ownership when they are added.
lT_chartSetWidget::lT_chartSetWidget(chartFamily family, QWidget *parent)
    : QWidget(parent), flat(family == chartFamily::GraphView), playBack(family == chartFamily::PlayBack),
      curveList(flat ? static_cast<QAbstractItemView *>(new QListView(this)) : new QTreeView(this)),
      model(new QStandardItemModel(this)),
      delegate(flat       ? new curveListDelegate(this)
               : playBack ? new pB_curveListDelegate(this)
                          : new lT_curveListDelegate(this)),
      fitTable(new QTableWidget(this)),
      propertyArea(new QWidget(this)), propertyLabel(new QLabel(propertyArea)),
      pointButton(new QToolButton(propertyArea)), lineButton(new QToolButton(propertyArea)),
      stack(new QStackedWidget(propertyArea)),
      pointSet(flat       ? new curveSetWidget(curvePoint)
               : playBack ? new pB_curveSetWidget(curvePoint)
                          : new lT_curveSetWidget(curvePoint)),
      lineSet(flat       ? new curveSetWidget(curveLine)
              : playBack ? new pB_curveSetWidget(curveLine)
                         : new lT_curveSetWidget(curveLine))
{
    const QString name = flat       ? QStringLiteral("chartSetWidget")
                         : playBack ? QStringLiteral("pB_chartSetWidget")
                                    : QStringLiteral("lT_chartSetWidget");
    // The style sheet set below selects the panel by this object name, so both use the same
    // string; a differing name would lose the background and rounded corners.
    setObjectName(name);
    setAttribute(Qt::WA_StyledBackground);
    registerCurveRecordTypes();

    // Null for the graph view's QListView, which skips these settings. With no indentation or
    // decoration, headings and curves start at the same left edge, and a double click does not
    // fold a chart's curves away.
    if (auto *tree = qobject_cast<QTreeView *>(curveList)) {
        tree->setHeaderHidden(true);
        tree->setRootIsDecorated(false);
        tree->setIndentation(0);
        tree->setExpandsOnDoubleClick(false);
        tree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded); // more curves than rows in sight
    }
    curveList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    curveList->setModel(model);
    curveList->setItemDelegate(delegate);
    // A curve's name too long for its row is shortened; the row's tool tip
    // has it whole (read by the layout checks).
    curveList->setProperty("itemToolTips", true);

    QFont font(uiFontFamily);
    font.setPointSize(int(uiPointSize(12)));
    fitTable->setColumnCount(1);
    fitTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    fitTable->horizontalHeader()->setSectionsClickable(false);
    fitTable->verticalHeader()->hide();
    fitTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fitTable->setSelectionMode(QAbstractItemView::SingleSelection);
    fitTable->setFocusPolicy(Qt::NoFocus);
    fitTable->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fitTable->setShowGrid(false);
    fitTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitTable->setFont(font);
    fitTable->horizontalHeader()->setFont(font);
    propertyLabel->setFont(font);
    pointButton->setFont(font);
    lineButton->setFont(font);
    // Page 0 is the point editor and page 1 the line editor; pointPropertySet and linePropertySet
    // select them by these numbers.
    stack->addWidget(pointSet);
    stack->addWidget(lineSet);
    stack->setCurrentIndex(0);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 10, 0, 10);
    // Stretch factors: of 1200 pixels left inside the margins, the list gets 300, the fit table
    // 400 and the property area 500, as long as no minimum size interferes.
    layout->addWidget(curveList, 3);
    layout->addWidget(fitTable, 4);
    layout->addWidget(propertyArea, 5);
    auto *area = new QVBoxLayout(propertyArea);
    area->setSpacing(0);
    area->setContentsMargins(0, 0, 0, 0);
    // The label, button row and editors share the height as 60 : 60 : 567 after the fixed gaps of
    // 21 and 32 pixels are taken off.
    area->addWidget(propertyLabel, 60);
    area->addSpacing(21);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addStretch(31);
    buttons->addWidget(pointButton, 175);
    buttons->addWidget(lineButton, 175);
    buttons->addStretch(29);
    area->addLayout(buttons, 60);
    area->addSpacing(32);
    area->addWidget(stack, 567);
    // A tool button keeps its size hint by default; the expanding policy lets it fill the share
    // its stretch factor gives it.
    for (QWidget *w : std::initializer_list<QWidget *>{pointButton, lineButton, stack})
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    connect(delegate, SIGNAL(readClicked(QModelIndex)), this, SLOT(readClicked(QModelIndex)));
    connect(delegate, SIGNAL(deleteClicked(QModelIndex)), this, SLOT(deleteClicked(QModelIndex)));
    // Connection order is call order: on a click the editors are filled first, then
    // curveListViewSelect goes out. The view emits clicked for the mouse alone, so addCurveItem
    // and removeCurveItem trigger both steps themselves.
    connect(curveList, SIGNAL(clicked(QModelIndex)), this, SLOT(curveClicked(QModelIndex)));
    connect(curveList, SIGNAL(clicked(QModelIndex)), this, SIGNAL(curveListViewSelect(QModelIndex)));
    connect(fitTable, SIGNAL(cellClicked(int, int)), this, SLOT(fitClicked(int, int)));
    connect(pointSet, SIGNAL(propertyChange(lT_curvePartsProerty)), this,
            SLOT(pointPropertyChange(lT_curvePartsProerty)));
    connect(lineSet, SIGNAL(propertyChange(lT_curvePartsProerty)), this,
            SLOT(linePropertyChange(lT_curvePartsProerty)));
    connect(pointButton, SIGNAL(clicked()), this, SLOT(pointPropertySet()));
    connect(lineButton, SIGNAL(clicked()), this, SLOT(linePropertySet()));

    setStyleSheet(QStringLiteral("QWidget#%1{border:1px;border-radius:10px;border-color:%2;background-color:%2;}")
                      .arg(name, themeColorHex(4)));
    if (flat)
        curveList->setStyleSheet(
            QStringLiteral("QListView{border:none;background-color:transparent;}"
                           "QScrollBar:vertical{width:5px;background:transparent;border-radius:2px;}"
                           "QScrollBar::handle:vertical{border-radius:2px;background:%1;}"
                           "QScrollBar::handle:vertical:hover{background:transparent;}"
                           "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}")
                .arg(themeColorHex(3)));
    else
        curveList->setStyleSheet(QStringLiteral("QTreeView{border:none;background-color:transparent;}")
                                 + (playBack ? QStringLiteral("QToolTip{background-color:#ff0000;}") : QString()));
    fitTable->setStyleSheet(
        QStringLiteral("QTableWidget{border:none;background:transparent;color:%1;}"
                       "QTableWidget::item::selected{border:none;color:%1;background:%2;padding:0px;margin:0px;}"
                       "QScrollBar:vertical{width:5px;background:#ffffff;border-radius:2px;}"
                       "QScrollBar::handle:vertical{border-radius:2px;background:%2;}"
                       "QScrollBar::handle:vertical:hover{background:rgb(232,232,232);}"
                       "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}")
            .arg(themeColorHex(11), themeColorHex(3)));
    fitTable->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView{border:none;background:%1;}QHeaderView::section{border:none;background:%1;"
                       "color:%2;padding-left:10px;}")
            .arg(themeColorHex(2), themeColorHex(11)));
    propertyArea->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    propertyLabel->setStyleSheet(
        QStringLiteral("padding-left:10px;background-color:%1;color:%2;").arg(themeColorHex(2), themeColorHex(11)));
    stack->setStyleSheet(QStringLiteral("QStackedWidget{border:none;background:transparent;}"));
    // Matches page 0 of the stack, chosen above; the highlighted button and the visible page must
    // agree from the start.
    styleButtons(true);

    fitTable->setHorizontalHeaderLabels({tr("曲线操作")});
    setAccessibleName(tr("曲线操作"));
    propertyLabel->setText(tr("属性"));
    pointButton->setText(tr("点"));
    lineButton->setText(tr("线"));
    // Text and operation code travel together: the code is stored in the cell's user role and
    // fitClicked reads it from there, so rows can be reordered or dropped without touching the
    // handler.
    QList<QPair<const char *, int>> operations = {
        {QT_TR_NOOP("直线拟合"), LT_LINE},  {QT_TR_NOOP("抛物线拟合"), LT_PARABOLA},
        {QT_TR_NOOP("倒数拟合"), LT_RECIPROCAL}, {QT_TR_NOOP("积分"), LT_INTEGRAL},
        {QT_TR_NOOP("取消积分"), LT_CANCEL_INTEGRAL}, {QT_TR_NOOP("导数"), LT_DERIVATIVE},
        {QT_TR_NOOP("重叠显示"), LT_OVERLAY}};
    // Play-back has no derivative, which leaves six of the seven rows. This must come before the
    // row count is taken.
    if (playBack)
        operations.removeIf([](const QPair<const char *, int> &op) { return op.second == LT_DERIVATIVE; });
    fitTable->setRowCount(int(operations.size()));
    for (int row = 0; row < operations.size(); ++row) {
        auto *item = new QTableWidgetItem(tr(operations.at(row).first));
        item->setTextAlignment(Qt::AlignCenter);
        item->setData(Qt::UserRole, operations.at(row).second);
        fitTable->setItem(row, 0, item);
    }
}

// Takes the keyboard focus for the list when the panel is shown as a window of its own; embedded
// in a page it leaves the focus where it was.
void lT_chartSetWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (isWindow())
        curveList->setFocus(Qt::PopupFocusReason);
}

// Highlights one of the two buttons and makes the other transparent. The declarations are filled
// with colours first and then put into the sheet pattern, which wraps them in a class selector for
// the graph view and leaves them bare otherwise.
void lT_chartSetWidget::styleButtons(bool pointsShown)
{
    // The graph view's sheets name the buttons' class.
    const QString sheet = flat ? QStringLiteral("QToolButton{%1}") : QStringLiteral("%1");
    const QString chosen =
        sheet.arg(QStringLiteral("border:1px solid %1;border-radius:10px;background-color:%1;color:%2;")
                      .arg(themeColorHex(23), themeColorHex(11)));
    const QString other =
        sheet.arg(QStringLiteral("border:1px solid %1;border-radius:10px;background:transparent;color:%2;")
                      .arg(themeColorHex(23), themeColorHex(11)));
    pointButton->setStyleSheet(pointsShown ? chosen : other);
    lineButton->setStyleSheet(pointsShown ? other : chosen);
}

// The heading of a chart, found by its position among the top-level rows. Null in the flat list
// and for a row that does not exist, so callers must test it.
QStandardItem *lT_chartSetWidget::heading(int row) const
{
    return flat ? nullptr : model->item(row);
}

// The delegate decides what counts as a curve; the click, fit and edit handlers rely on this to
// ignore headings and a missing selection.
bool lT_chartSetWidget::isCurveRow(const QModelIndex &index) const
{
    return delegate->isCurveRow(index);
}

// Adds a chart heading at the end. A curve finds its heading through chartIndex, so headings have
// to be appended in chart order: the third call makes the heading for chartIndex 2.
void lT_chartSetWidget::appendCurveItem(const QString &text)
{
    if (flat)
        return; // no chart headings
    auto *heading = new QStandardItem(text);
    heading->setBackground(QColor(255, 255, 255, 0));
    // Not selectable and disabled, so a heading cannot be selected as if it were a curve.
    heading->setSelectable(false);
    heading->setEnabled(false);
    // Five rows fill the list's height: 403 pixels give rows of 80, by integer division. The hint
    // is a fixed number, so resizeEvent has to set it again.
    heading->setSizeHint(QSize(0, curveList->height() / 5));
    model->appendRow(heading);
    static_cast<QTreeView *>(curveList)->expand(heading->index());
}

// Renames the chart heading at this row, not a curve; without such a heading nothing happens.
void lT_chartSetWidget::setCurveName(int row, const QString &text)
{
    if (QStandardItem *item = heading(row))
        item->setText(text);
}

// Appends the curve under the heading at its chartIndex and makes it the current one. Without that
// heading the curve is dropped silently. Keys are not checked for duplicates: a second curve with
// the same key becomes a second row.
void lT_chartSetWidget::addCurveItem(lT_curveProerty curve)
{
    QStandardItem *heading = this->heading(curve.chartIndex);
    if (!heading)
        return;
    auto *item = new QStandardItem(curve.curveName);
    item->setToolTip(curve.curveName);
    item->setData(curve.curveKey, KeyRole);
    // Key and colour are also inside the record; they are stored again under their own roles so
    // they can be read without unpacking it. Whoever changes the record must update these copies,
    // as updateCurveItem and storeParts do for the colour.
    item->setData(curve.lineProerty.color, ColorRole);
    item->setData(QVariant::fromValue(curve), RecordRole);
    item->setSizeHint(QSize(0, curveList->height() / 5));
    heading->appendRow(item);
    static_cast<QTreeView *>(curveList)->expand(heading->index());
    // Setting the current index emits no clicked signal, so the selection is announced and the
    // editors are filled by hand.
    curveList->setCurrentIndex(item->index());
    emit curveListViewSelect(item->index());
    curveClicked(item->index());
}

// Searches depth first below parent and detaches the first row whose record has the key. takeRow
// does not delete, so the caller owns the returned item; null means no match is left.
QStandardItem *lT_chartSetWidget::takeCurveItem(QStandardItem *parent, const QString &key)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem *child = parent->child(row);
        if (!child)
            continue;
        if (child->data(RecordRole).value<lT_curveProerty>().curveKey == key)
            return parent->takeRow(row).value(0);
        if (QStandardItem *found = takeCurveItem(child, key))
            return found;
    }
    return nullptr;
}

// Removes every row with this key. Chart headings stay, even when their last curve goes, because
// later curves find them by position.
void lT_chartSetWidget::removeCurveItem(const QString &key)
{
    // Runs from the end because removeRow moves the following rows up by one; counting upwards
    // would skip the row after a removed one.
    for (int row = model->rowCount() - 1; row >= 0; --row) {
        if (flat) {
            if (model->item(row)->data(KeyRole).toString() == key)
                model->removeRow(row);
            continue;
        }
        // Repeats until nothing is found, so duplicates under one heading go too; the detached
        // items are freed here.
        while (QStandardItem *item = takeCurveItem(model->item(row), key))
            delete item;
    }
    // The removal may have moved the current index or left none, so listeners can receive an
    // invalid index. In that case the editors keep what they last showed. Both steps run even when
    // no row matched.
    emit curveListViewSelect(curveList->currentIndex());
    curveClicked(curveList->currentIndex());
}

// Replaces the record in each row with this key, one level below the headings. The row stays under
// its present heading even if chartIndex differs. Flat rows have no children, so the graph view
// needs its own version.
void lT_chartSetWidget::updateCurveItem(const lT_curveProerty &curve)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem *heading = model->item(row);
        for (int c = 0; c < heading->rowCount(); ++c) {
            QStandardItem *item = heading->child(c);
            if (item->data(KeyRole).toString() != curve.curveKey)
                continue;
            item->setData(curve.lineProerty.color, ColorRole);
            item->setData(QVariant::fromValue(curve), RecordRole);
            item->setText(curve.curveName);
            item->setToolTip(curve.curveName);
            // The editors belong to the current curve; refreshing them for another row would show
            // the wrong curve's settings.
            if (curveList->currentIndex() == item->index())
                curveClicked(item->index());
        }
    }
}

// Gives all rows below item the height for the list's present size, at any depth.
void lT_chartSetWidget::updateItemHeights(QStandardItem *item)
{
    for (int row = 0; row < item->rowCount(); ++row) {
        QStandardItem *child = item->child(row);
        if (!child)
            continue;
        child->setSizeHint(QSize(0, curveList->height() / 5));
        updateItemHeights(child);
    }
}

// Hides the two storage forms from the handlers: the flat list keeps point and line settings under
// separate roles, the tree keeps both inside the record.
std::pair<lT_curvePartsProerty, lT_curvePartsProerty> lT_chartSetWidget::partsAt(const QModelIndex &index) const
{
    if (flat)
        return {index.data(PointRole).value<lT_curvePartsProerty>(),
                index.data(LineRole).value<lT_curvePartsProerty>()};
    const lT_curveProerty record = recordAt(index);
    return {record.pointProerty, record.lineProerty};
}

// Counterpart of partsAt. For the tree the record is read, changed and written back whole, so its
// name, key and chart index survive the edit.
void lT_chartSetWidget::storeParts(const QModelIndex &index, const lT_curvePartsProerty &point,
                                   const lT_curvePartsProerty &line)
{
    if (flat) {
        model->setData(index, QVariant::fromValue(point), PointRole);
        model->setData(index, QVariant::fromValue(line), LineRole);
    } else {
        lT_curveProerty record = recordAt(index);
        record.pointProerty = point;
        record.lineProerty = line;
        model->setData(index, QVariant::fromValue(record), RecordRole);
    }
    // The row's colour is that of the line, also after an edit of the points.
    model->setData(index, line.color, ColorRole);
}

// Loads the row's stored settings into both editors, whichever is visible. For anything but a
// curve row they stay as they are.
void lT_chartSetWidget::curveClicked(QModelIndex index)
{
    if (!isCurveRow(index))
        return;
    const auto [point, line] = partsAt(index);
    pointSet->setCurveProperty(point);
    lineSet->setCurveProperty(line);
}

void lT_chartSetWidget::readClicked(QModelIndex index)
{
    emit readCurveData(index.data(KeyRole).toString());
}

// Asks before deleting, then emits the key without touching the list; the row goes when
// removeCurveItem is called. Escape or closing the box counts as the reject button, so nothing is
// emitted.
void lT_chartSetWidget::deleteClicked(QModelIndex index)
{
    QMessageBox box(QMessageBox::Question, tr("提示"), tr("是否确定删除曲线:") + index.data().toString(),
                    QMessageBox::NoButton);
    box.setObjectName(QStringLiteral("deleteCurveQuestion"));
    QPushButton *yes = box.addButton(tr("确定"), QMessageBox::AcceptRole);
    box.addButton(tr("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.exec();
    if (box.clickedButton() == yes)
        emit deleteCurve(index.data(KeyRole).toString());
}

// Applies the clicked operation to the list's current curve. Without a current curve the click
// does nothing.
void lT_chartSetWidget::fitClicked(int row, int column)
{
    const QModelIndex current = curveList->currentIndex();
    QTableWidgetItem *cell = fitTable->item(row, column);
    if (!isCurveRow(current) || !cell)
        return;
    fitChosen(current.data(KeyRole).toString(), LT_FITTING(cell->data(Qt::UserRole).toInt()));
}

// The last step of fitClicked; chartSetWidget has its own version that emits curveFitting.
void lT_chartSetWidget::fitChosen(const QString &key, LT_FITTING fit)
{
    emit curveLT_FITTING(key, fit);
}

void lT_chartSetWidget::pointPropertySet()
{
    stack->setCurrentIndex(0);
    styleButtons(true);
}

void lT_chartSetWidget::linePropertySet()
{
    stack->setCurrentIndex(1);
    styleButtons(false);
}

// Handles an edit from either editor: updates the stored part, aligns the other editor's
// smoothness, then reports the change. Example: points go from smoothness 2 to 3, so 3 is stored
// and sent; a following colour edit still stores 3 but sends -1, which the chart takes as no
// smoothing change.
void lT_chartSetWidget::partChange(lT_curveParts changed, lT_curvePartsProerty property)
{
    const QModelIndex current = curveList->currentIndex();
    if (!isCurveRow(current))
        return;
    auto [point, line] = partsAt(current);
    // A reference into the pair just read, so assigning to it changes point or line for
    // storeParts. The old smoothness must be saved before that assignment.
    lT_curvePartsProerty &edited = changed == curvePoint ? point : line;
    const int oldSmoothness = edited.smoothness;
    edited = property;
    storeParts(current, point, line);
    lT_curvePartsProerty other = changed == curvePoint ? line : point;
    // The other editor shows the same smoothness next to its own remaining settings. This copy is
    // made after storeParts, so it reaches the editor and not the row.
    other.smoothness = property.smoothness;
    (changed == curvePoint ? lineSet : pointSet)->setCurveProperty(other);
    // Has to follow the storing and the editor update: -1 is meant for the signal, and set earlier
    // it would end up in the row.
    if (property.smoothness == oldSmoothness)
        property.smoothness = -1;
    emit curvePropertyChange(current.data(KeyRole).toString(), changed, property);
}

void lT_chartSetWidget::pointPropertyChange(lT_curvePartsProerty property)
{
    partChange(curvePoint, property);
}

void lT_chartSetWidget::linePropertyChange(lT_curvePartsProerty property)
{
    partChange(curveLine, property);
}

// Row heights are stored as pixel hints and do not follow the list, so they are computed anew for
// headings and curves. In the flat list the top-level rows are the curves themselves.
void lT_chartSetWidget::resizeEvent(QResizeEvent *)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem *heading = model->item(row);
        heading->setSizeHint(QSize(0, curveList->height() / 5));
        updateItemHeights(heading);
    }
    // The height of the text is the least a button may shrink to, so a small panel does not cut
    // its label off.
    const int h = QFontMetrics(pointButton->font()).boundingRect(pointButton->text()).height();
    pointButton->setMinimumHeight(h);
    lineButton->setMinimumHeight(h);
}

// A QWidget subclass must draw PE_Widget itself for its style sheet background and border to
// appear.
void lT_chartSetWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

// Adds a top-level row to the flat list. Unlike the tree's version it neither selects the new
// curve nor emits a signal.
void chartSetWidget::addCurveItem(const QString &name, const curvePartsProerty &point, const curvePartsProerty &line,
                                  const QString &key)
{
    auto *item = new QStandardItem(name);
    item->setToolTip(name);
    item->setData(key, KeyRole);
    item->setData(line.color, ColorRole);
    item->setData(QVariant::fromValue(point), PointRole);
    item->setData(QVariant::fromValue(line), LineRole);
    item->setSizeHint(QSize(0, list()->height() / 5));
    curveModel()->appendRow(item);
}

// Linear search by key; with duplicate keys the first row wins, and null means the key is unknown.
QStandardItem *chartSetWidget::item(const QString &key) const
{
    for (int row = 0; row < curveModel()->rowCount(); ++row)
        if (QStandardItem *item = curveModel()->item(row); item->data(KeyRole).toString() == key)
            return item;
    return nullptr;
}

// Replaces the settings and colour but leaves the name as it was. An unknown key is ignored, and
// the editors are refreshed if the row is the current one.
void chartSetWidget::updateCurveItem(const QString &key, const curvePartsProerty &point,
                                     const curvePartsProerty &line)
{
    QStandardItem *row = item(key);
    if (!row)
        return;
    row->setData(line.color, ColorRole);
    row->setData(QVariant::fromValue(point), PointRole);
    row->setData(QVariant::fromValue(line), LineRole);
    if (list()->currentIndex() == row->index())
        curveClicked(row->index());
}

void chartSetWidget::fitChosen(const QString &key, LT_FITTING fit)
{
    emit curveFitting(key, fit);
}

// Removes the headings along with the curves, so appendCurveItem must run again before
// addCurveItem can place anything. No selection signal is emitted here.
void pB_chartSetWidget::clearCurveItems()
{
    curveModel()->removeRows(0, curveModel()->rowCount());
}

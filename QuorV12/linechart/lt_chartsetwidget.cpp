#include "lt_chartsetwidget.h"

#include "lt_curvelistdelegate.h"
#include "lt_curvesetwidget.h"

#include "shell/sharedtables.h"
#include "shell/themecolors.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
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
constexpr int KeyRole = Qt::UserRole + 1;
constexpr int ColorRole = Qt::UserRole + 2;
constexpr int RecordRole = Qt::UserRole + 6;

lT_curveProerty recordAt(const QModelIndex &index)
{
    return index.data(RecordRole).value<lT_curveProerty>();
}
} // namespace

lT_chartSetWidget::lT_chartSetWidget(QWidget *parent)
    : QWidget(parent), curveList(new QTreeView(this)), model(new QStandardItemModel(this)),
      delegate(new lT_curveListDelegate(this)), fitTable(new QTableWidget(this)), propertyArea(new QWidget(this)),
      propertyLabel(new QLabel(propertyArea)), pointButton(new QToolButton(propertyArea)),
      lineButton(new QToolButton(propertyArea)), stack(new QStackedWidget(propertyArea)),
      pointSet(new lT_curveSetWidget(curvePoint)), lineSet(new lT_curveSetWidget(curveLine))
{
    setObjectName(QStringLiteral("lT_chartSetWidget"));
    setAttribute(Qt::WA_StyledBackground);
    registerCurveRecordTypes();

    curveList->setHeaderHidden(true);
    curveList->setRootIsDecorated(false);
    curveList->setIndentation(0);
    curveList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    curveList->setExpandsOnDoubleClick(false);
    curveList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    curveList->setModel(model);
    curveList->setItemDelegate(delegate);

    QFont font(uiFontFamily);
    font.setPointSize(qMax(1, int(12 * uiZoomFactor)));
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
    stack->addWidget(pointSet);
    stack->addWidget(lineSet);
    stack->setCurrentIndex(0);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 10, 0, 10);
    layout->addWidget(curveList, 3);
    layout->addWidget(fitTable, 4);
    layout->addWidget(propertyArea, 5);
    auto *area = new QVBoxLayout(propertyArea);
    area->setSpacing(0);
    area->setContentsMargins(0, 0, 0, 0);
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
    for (QWidget *w : std::initializer_list<QWidget *>{pointButton, lineButton, stack})
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    connect(delegate, SIGNAL(readClicked(QModelIndex)), this, SLOT(readClicked(QModelIndex)));
    connect(delegate, SIGNAL(deleteClicked(QModelIndex)), this, SLOT(deleteClicked(QModelIndex)));
    connect(curveList, SIGNAL(clicked(QModelIndex)), this, SLOT(curveClicked(QModelIndex)));
    connect(curveList, SIGNAL(clicked(QModelIndex)), this, SIGNAL(curveListViewSelect(QModelIndex)));
    connect(fitTable, SIGNAL(cellClicked(int, int)), this, SLOT(fitClicked(int, int)));
    connect(pointSet, SIGNAL(propertyChange(lT_curvePartsProerty)), this,
            SLOT(pointPropertyChange(lT_curvePartsProerty)));
    connect(lineSet, SIGNAL(propertyChange(lT_curvePartsProerty)), this,
            SLOT(linePropertyChange(lT_curvePartsProerty)));
    connect(pointButton, SIGNAL(clicked()), this, SLOT(pointPropertySet()));
    connect(lineButton, SIGNAL(clicked()), this, SLOT(linePropertySet()));

    setStyleSheet(QStringLiteral("QWidget#lT_chartSetWidget{border:1px;border-radius:10px;border-color:%1;"
                                 "background-color:%1;}")
                      .arg(themeColorHex(4)));
    curveList->setStyleSheet(QStringLiteral("QTreeView{border:none;background-color:transparent;}"));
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
    styleButtons(true);

    fitTable->setHorizontalHeaderLabels({tr("曲线操作")});
    propertyLabel->setText(tr("属性"));
    pointButton->setText(tr("点"));
    lineButton->setText(tr("线"));
    static const QList<QPair<const char *, int>> operations = {
        {QT_TR_NOOP("直线拟合"), LT_LINE},  {QT_TR_NOOP("抛物线拟合"), LT_PARABOLA},
        {QT_TR_NOOP("倒数拟合"), LT_RECIPROCAL}, {QT_TR_NOOP("积分"), LT_INTEGRAL},
        {QT_TR_NOOP("取消积分"), LT_CANCEL_INTEGRAL}, {QT_TR_NOOP("导数"), LT_DERIVATIVE},
        {QT_TR_NOOP("重叠显示"), LT_OVERLAY}};
    fitTable->setRowCount(int(operations.size()));
    for (int row = 0; row < operations.size(); ++row) {
        auto *item = new QTableWidgetItem(tr(operations.at(row).first));
        item->setTextAlignment(Qt::AlignCenter);
        item->setData(Qt::UserRole, operations.at(row).second);
        fitTable->setItem(row, 0, item);
    }
}

void lT_chartSetWidget::styleButtons(bool pointsShown)
{
    const QString chosen = QStringLiteral("border:1px solid %1;border-radius:10px;background-color:%1;color:%2;")
                               .arg(themeColorHex(23), themeColorHex(11));
    const QString other = QStringLiteral("border:1px solid %1;border-radius:10px;background:transparent;color:%2;")
                              .arg(themeColorHex(23), themeColorHex(11));
    pointButton->setStyleSheet(pointsShown ? chosen : other);
    lineButton->setStyleSheet(pointsShown ? other : chosen);
}

void lT_chartSetWidget::appendCurveItem(const QString &text)
{
    auto *heading = new QStandardItem(text);
    heading->setBackground(QColor(255, 255, 255, 0));
    heading->setSelectable(false);
    heading->setEnabled(false);
    heading->setSizeHint(QSize(0, curveList->height() / 5));
    model->appendRow(heading);
    curveList->expand(heading->index());
}

void lT_chartSetWidget::setCurveName(int row, const QString &text)
{
    if (QStandardItem *heading = model->item(row))
        heading->setText(text);
}

void lT_chartSetWidget::addCurveItem(lT_curveProerty curve)
{
    QStandardItem *heading = model->item(curve.chartIndex);
    if (!heading)
        return;
    auto *item = new QStandardItem(curve.curveName);
    item->setToolTip(curve.curveName);
    item->setData(curve.curveKey, KeyRole);
    item->setData(curve.lineProerty.color, ColorRole);
    item->setData(QVariant::fromValue(curve), RecordRole);
    item->setSizeHint(QSize(0, curveList->height() / 5));
    heading->appendRow(item);
    curveList->expand(heading->index());
    curveList->setCurrentIndex(item->index());
    emit curveListViewSelect(item->index());
    curveClicked(item->index());
}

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

void lT_chartSetWidget::removeCurveItem(const QString &key)
{
    for (int row = 0; row < model->rowCount(); ++row)
        while (QStandardItem *item = takeCurveItem(model->item(row), key))
            delete item;
    emit curveListViewSelect(curveList->currentIndex());
    curveClicked(curveList->currentIndex());
}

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
            if (curveList->currentIndex() == item->index())
                curveClicked(item->index());
        }
    }
}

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

void lT_chartSetWidget::curveClicked(QModelIndex index)
{
    if (!index.isValid() || !index.parent().isValid())
        return;
    const lT_curveProerty record = recordAt(index);
    pointSet->setCurveProperty(record.pointProerty);
    lineSet->setCurveProperty(record.lineProerty);
}

void lT_chartSetWidget::readClicked(QModelIndex index)
{
    emit readCurveData(index.data(KeyRole).toString());
}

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

void lT_chartSetWidget::fitClicked(int row, int column)
{
    const QModelIndex current = curveList->currentIndex();
    QTableWidgetItem *cell = fitTable->item(row, column);
    if (!current.isValid() || !current.parent().isValid() || !cell)
        return;
    emit curveLT_FITTING(current.data(KeyRole).toString(), LT_FITTING(cell->data(Qt::UserRole).toInt()));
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

void lT_chartSetWidget::partChange(lT_curveParts changed, lT_curvePartsProerty property)
{
    const QModelIndex current = curveList->currentIndex();
    if (!current.isValid() || !current.parent().isValid())
        return;
    lT_curveProerty record = recordAt(current);
    lT_curvePartsProerty &edited = changed == curvePoint ? record.pointProerty : record.lineProerty;
    const int oldSmoothness = edited.smoothness;
    edited = property;
    model->setData(current, QVariant::fromValue(record), RecordRole);
    if (changed == curveLine)
        model->setData(current, property.color, ColorRole);
    lT_curvePartsProerty other = changed == curvePoint ? record.lineProerty : record.pointProerty;
    other.smoothness = property.smoothness;
    (changed == curvePoint ? lineSet : pointSet)->setCurveProperty(other);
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

void lT_chartSetWidget::resizeEvent(QResizeEvent *)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem *heading = model->item(row);
        heading->setSizeHint(QSize(0, curveList->height() / 5));
        updateItemHeights(heading);
    }
    const int h = QFontMetrics(pointButton->font()).boundingRect(pointButton->text()).height();
    pointButton->setMinimumHeight(h);
    lineButton->setMinimumHeight(h);
}

void lT_chartSetWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

#include "variablesnmelistview.h"

#include "headerviewex.h"
#include "itemdelegate.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QCursor>
#include <QListView>
#include <QStandardItemModel>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace variablesNmeView {

namespace {

constexpr int nameRole = Qt::UserRole + 1;
constexpr int valueRole = Qt::UserRole + 2;
constexpr int decimalsRole = Qt::UserRole + 3;
constexpr int unitRole = Qt::UserRole + 4;
constexpr int repaintRole = Qt::UserRole + 5;

QString typeText(int type)
{
    switch (type) {
    case 1: return QObject::tr("系统变量");
    case 2: return QObject::tr("光电门变量");
    case 3: return QObject::tr("公式");
    case 4: return QObject::tr("变量");
    case 5: return QObject::tr("增量");
    case 6: return QObject::tr("常量");
    case -1: return QObject::tr("未知类型");
    default: return QString();
    }
}

} // namespace

variablesNmeListView::variablesNmeListView(QWidget *parent)
    : QWidget(parent), m_header(new headerViewEx), m_model(new QStandardItemModel(this)), m_view(new QListView)
{
    m_view->setItemDelegate(new ItemDelegate(m_view));
    m_view->setModel(m_model);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = m_view->palette();
    palette.setColor(QPalette::Base, themeColor(0));
    m_view->setPalette(palette);
    m_view->setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_header, 1);
    layout->addWidget(m_view, 5);

    connect(m_header, &headerViewEx::spreadButtonClicked, this, &variablesNmeListView::spreadButtonClicked);
    connect(m_header, &headerViewEx::setButtonClicked, this, &variablesNmeListView::setButtonClicked);
    m_view->setMouseTracking(true);
    connect(m_view, &QListView::entered, this, &variablesNmeListView::slot_tooltip);
    setStyleSheet(QStringLiteral("QToolTip{background:%1;color:%2;border:2px solid %1;border-radius:15px;}")
                      .arg(themeColorHex(3), themeColorHex(11)));
}

variablesNmeListView::~variablesNmeListView() = default;

void variablesNmeListView::addVariable(varNameInfo variable)
{
    const QString name = QString::fromStdString(variable.varName);
    auto *item = new QStandardItem(name);
    item->setSizeHint(QSize(0, m_rowHeight));
    item->setData(0, valueRole);
    item->setData(variable.decimalNum, decimalsRole);
    item->setData(QString::fromStdString(variable.unit), unitRole);
    item->setData(name, nameRole);
    m_model->appendRow(item);
    m_rows.insert(name, item);
    m_records.insert(name, variable);
}

void variablesNmeListView::clearVariables()
{
    m_model->removeRows(0, m_model->rowCount());
    m_rows.clear();
}

void variablesNmeListView::setVariableValue(const QString &varName, double value)
{
    if (QStandardItem *item = m_rows.value(varName))
        item->setData(value, valueRole);
}

void variablesNmeListView::setRowHeight(int height)
{
    if (height == m_rowHeight)
        return;
    m_rowHeight = height;
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->item(row)->setSizeHint(QSize(0, height));
}

void variablesNmeListView::setHeaderHeight(int height)
{
    m_header->setFixedHeight(height);
}

void variablesNmeListView::setHeaderFont(const QFont &font)
{
    m_header->setFont(font);
}

void variablesNmeListView::updateSpreadIcon()
{
    m_header->showSpread(m_spread);
}

void variablesNmeListView::spreadButtonClicked()
{
    emit spreadButtonSignal(m_spread);
    m_spread = !m_spread;
}

void variablesNmeListView::setButtonClicked()
{
    emit setButtonSignal();
}

QString variablesNmeListView::tooltipText(const QString &varName) const
{
    const auto record = m_records.constFind(varName);
    if (record == m_records.cend())
        return QString();
    return QStringLiteral("%1:%2    \r\n%3:%4    \r\n%5:%6    \r\n%7:%8    \r\n%9:%10    \r\n%11:%12    \r\n"
                          "%13:%14    \r\n")
        .arg(tr("变量名"), QString::fromStdString(record->varName), tr("名称"), QString::fromStdString(record->name),
             tr("小数位数"), QString::number(record->decimalNum), tr("类型"), typeText(record->type))
        .arg(tr("公式"), QString::fromStdString(record->formula), tr("起始值"), QString::number(record->initValue, 'g', QLocale::FloatingPointShortest),
             tr("增量"), QString::number(record->increment, 'g', QLocale::FloatingPointShortest));
}

void variablesNmeListView::slot_tooltip(const QModelIndex &index)
{
    const QString text = tooltipText(index.data(nameRole).toString());
    if (text.isEmpty())
        return;
    QFont font(uiFontFamily);
    font.setPointSize(14);
    QToolTip::setFont(font);
    QToolTip::showText(QCursor::pos(), text, this);
}

void variablesNmeListView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->item(row)->setData(QVariant(), repaintRole);
}

} // namespace variablesNmeView

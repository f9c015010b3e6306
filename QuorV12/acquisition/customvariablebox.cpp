/*
 * Shows the sensors' own variables in a list and the user-defined ones in an editable table, and
 * passes additions, changes and deletions to the data logger communication object. sensorSortMap
 * rebuilds both views together with m_sensorVariableMap, m_customVariableMap and m_allNames.
 * okButtonClick checks a new variable against these, and changeSenderVariable looks up the record
 * behind an edited cell in them. The slots send requests but never alter the table or the maps
 * themselves, so what they show and check is the state of the last sensorSortMap call.
 */
#include "customvariablebox.h"

#include "acquisitionlog.h"
#include "variableeditwidget.h"
#include "variableitemdelegate.h"

#include "dialogs/maskwidget.h"
#include "dialogs/ptforpx.h"
#include "shell/base/delaycall.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include "Telvane.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QMovie>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// In column order, which must match the texts passed to addVariableRow. The entries are only
// marked for translation; loadText translates them at every call, and the context has to be the
// class name for its tr to find them.
const char *const kHeaders[] = {QT_TRANSLATE_NOOP("customVariableBox", "变量名"),
                                QT_TRANSLATE_NOOP("customVariableBox", "名称"),
                                QT_TRANSLATE_NOOP("customVariableBox", "单位"),
                                QT_TRANSLATE_NOOP("customVariableBox", "小数位"),
                                QT_TRANSLATE_NOOP("customVariableBox", "类型")};

// Sensors whose variables the dialog neither lists nor offers: the photogates.
bool unlistedSensor(uint32_t sensorId)
{
    return sensorId == 97 || sensorId == 150;
}

// These are the types typeText has a text for; a type added only here would show an empty last
// column.
bool customType(int type)
{
    return type == 3 || type == 4 || type == 5 || type == 6 || type == 8;
}

QString comboStyle()
{
    const int margin = PtForPx::ptToPx(5);
    // Each arg call fills the lowest-numbered places still open: the first takes %1 to %3, the
    // margin %4 and the last colour %5. Reordering the calls would swap the values.
    return QStringLiteral(
               "QComboBox{border:1px solid %1;color:%2;background:%3;margin:%4px;}"
               "QComboBox QAbstractItemView{border:1px solid %1;color:%2;background:%3;selection-background-color:%5;}"
               "QComboBox::drop-down{width:20px;border:none;}"
               "QComboBox::down-arrow{image:url(:/new/prefix1/down);width:12px;height:12px;}"
               "QComboBox::down-arrow:on{image:url(:/new/prefix1/up);}"
               "QComboBox QAbstractItemView QScrollBar:vertical{width:10px;background:#ffffff;}"
               "QComboBox QAbstractItemView QScrollBar::handle:vertical{background:#c0c0c0;}")
        .arg(themeColorHex(12), themeColorHex(2), themeColorHex(11))
        .arg(margin)
        .arg(themeColorHex(13));
}

} // namespace

customVariableBox::customVariableBox(QWidget *parent)
    : BaseWindow(parent),
      m_table(new QTableWidget),
      m_removeButton(new QPushButton),
      m_okButton(new QPushButton),
      m_listLabel(new QLabel),
      m_list(new QListView),
      m_model(new QStandardItemModel(this)),
      m_editorStack(new QStackedWidget),
      m_editor(new variableEditWidget),
      m_group(new QGroupBox),
      m_loading(new QLabel),
      m_loadingMovie(new QMovie(QStringLiteral(":/new/prefix1/loading"), QByteArray(), this))
{
    setWindowModality(Qt::ApplicationModal);
    // Has to run before rows are added, since addVariableRow takes its units from customUnitList.
    buildCustomUnitList();

    m_table->setColumnCount(5);
    m_table->setShowGrid(false);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The cells themselves are read-only; name, unit and decimals are edited through the widgets
    // addVariableRow places on them.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without mouse tracking the table's entered signal comes only while a button is held, and
    // slot_tooltip would not follow the mouse.
    m_table->setMouseTracking(true);
    m_removeButton->setObjectName(QStringLiteral("removeButton"));
    m_okButton->setObjectName(QStringLiteral("okButton"));

    m_list->setModel(m_model);
    m_list->setItemDelegate(new variableItemDelegate(m_list));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_editorStack->addWidget(m_editor);

    // The label has no place in the layout; setBusy moves it onto the OK button when it is needed.
    m_loading->setAttribute(Qt::WA_TranslucentBackground);
    m_loading->setStyleSheet(QStringLiteral("background:transparent;"));
    m_loading->setMovie(m_loadingMovie);
    m_loading->setScaledContents(true);
    m_loading->hide();

    auto *removeRow = new QHBoxLayout;
    removeRow->addStretch(800);
    removeRow->addWidget(m_removeButton, 160);
    removeRow->addStretch(40);
    auto *okRow = new QHBoxLayout;
    okRow->addStretch(440);
    okRow->addWidget(m_okButton, 160);

    auto *left = new QVBoxLayout;
    left->addWidget(m_listLabel, 80);
    left->addWidget(m_list, 506);
    auto *right = new QVBoxLayout;
    right->addStretch(10);
    right->addWidget(m_editorStack, 403);
    right->addStretch(48);
    right->addLayout(okRow, 70);
    right->addStretch(26);
    auto *groupLayout = new QHBoxLayout(m_group);
    groupLayout->addLayout(left, 317);
    groupLayout->addStretch(40);
    groupLayout->addLayout(right, 683);
    groupLayout->addStretch(43);

    auto *layout = new QVBoxLayout(bodyWidget());
    layout->addWidget(m_table, 270);
    layout->addStretch(1);
    layout->addLayout(removeRow, 70);
    layout->addStretch(38);
    layout->addWidget(m_group, 584);

    connect(m_removeButton, &QPushButton::clicked, this, &customVariableBox::removeButtonClick);
    setAcceptButton(m_okButton);
    connect(m_okButton, &QPushButton::clicked, this, &customVariableBox::okButtonClick);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &customVariableBox::variableTableSelectionChanged);
    connect(m_table, &QTableWidget::entered, this, &customVariableBox::slot_tooltip);

    // loadStyle derives sizes from the window height, which is fixed only below; showEvent runs it
    // again at the final height.
    loadText();
    loadStyle();
    const QSize size(PtForPx::ptToPxX(600), PtForPx::ptToPxY(500));
    resize(size);
    setFixedSize(size);
    // The name is set first because the next line registers the dialog under it.
    setObjectName(QStringLiteral("customVariableBox"));
    MaskWidget::instance()->addDialogName(objectName());
}

// Gives the text of the type column. A formula is followed by its expression and a parameter by
// its start value with at most six significant digits, so 0.1234567 reads 0.123457 in a locale
// with a decimal point.
QString customVariableBox::typeText(const variableNameInfo &info)
{
    switch (info.type) {
    case 4: return tr("变量");
    case 3: return tr("公式") + QLatin1Char(':') + QString::fromStdString(info.formula);
    case 5: return tr("增量");
    case 8: return tr("触发增量");
    case 6: return tr("参数") + QLatin1Char(':') + QLocale().toString(info.initValue, 'g', 6);
    default: return QString();
    }
}

// Replaces the whole content from the grouped sensors. Types 1 and 2 go to the list, the types of
// customType become table rows, and entries of other types leave only their name behind.
void customVariableBox::sensorSortMap(QMap<int,QMap<int,sensorView>> sortSensorMap)
{
    m_model->clear();
    m_table->clearContents();
    // Removing the rows also removes the edit widgets placed in them.
    m_table->setRowCount(0);
    m_customVariableMap.clear();
    m_sensorVariableMap.clear();
    m_allNames.clear();
    for (const QMap<int, sensorView> &group : std::as_const(sortSensorMap)) {
        for (const sensorView &entry : group) {
            const variableNameInfo info = entry.variableInfo;
            const QString name = QString::fromStdString(info.varName);
            // Recorded before any entry is skipped, so okButtonClick also refuses names that
            // appear in neither view, such as those of sensors 97 and 150.
            m_allNames.insert(name);
            if (info.type == 1 || info.type == 2) {
                if (unlistedSensor(entry.sensorInfo.sensorID))
                    continue;
                auto *item = new QStandardItem;
                item->setData(QLocale().toString(info.channel), variableItemDelegate::ChannelTextRole);
                item->setData(entry.color, variableItemDelegate::SensorColorRole);
                item->setData(QString::fromStdString(info.name), variableItemDelegate::DisplayNameRole);
                item->setData(name, variableItemDelegate::VariableNameRole);
                // The row a reader names: the sensor and its variable, as painted.
                item->setData(QStringLiteral("%1 %2").arg(QString::fromStdString(info.name), name),
                              Qt::AccessibleTextRole);
                item->setToolTip(QString::fromStdString(info.name));
                m_model->appendRow(item);
                m_sensorVariableMap.insert(name, info);
            } else if (customType(info.type)) {
                addVariableRow({name, QString::fromStdString(info.name), QString::fromStdString(info.unit),
                                decimalsText(info.decimalNum), typeText(info)});
                // The key is the same name the row's widgets carry as "vName";
                // changeSenderVariable finds the record through it.
                m_customVariableMap.insert(name, info);
            }
        }
    }
}

// Expects five texts in column order: variable name, display name, unit, decimals and type. The
// first and last become plain cells, and the three between get an empty item with an edit widget
// on top.
void customVariableBox::addVariableRow(const QStringList &texts)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    for (int column = 0; column < 5; ++column) {
        auto *item = new QTableWidgetItem(column == 0 || column == 4 ? texts.at(column) : QString());
        item->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(row, column, item);
    }
    const QString name = texts.at(0);

    auto *nameEdit = new QLineEdit(texts.at(1));
    nameEdit->setAlignment(Qt::AlignCenter);
    // Ties the widget to its variable rather than to a row number, so the lookup does not depend
    // on the row's position.
    nameEdit->setProperty("vName", name);
    nameEdit->setStyleSheet(QStringLiteral("background:%1;border:1px solid %2;margin:%3px;color:%4;")
                                .arg(themeColorRgba(11), themeColorRgba(12))
                                .arg(PtForPx::ptToPx(5))
                                .arg(themeColorHex(2)));
    // editingFinished also fires when the field merely loses focus, so nameChange compares the
    // text before sending anything.
    connect(nameEdit, &QLineEdit::editingFinished, this, &customVariableBox::nameChange, Qt::QueuedConnection);
    m_table->setCellWidget(row, 1, nameEdit);

    // The first entry of the unit list is not offered in the table.
    const QStringList units = customUnitList.mid(1);
    qCDebug(lcAcquisition) << "uList1:" << units;
    qCDebug(lcAcquisition) << "uList2:" << texts.at(2);
    auto *unitBox = new QComboBox;
    unitBox->addItems(units);
    // A unit the list lacks is offered in this row, so the row shows it.
    if (!texts.at(2).isEmpty() && unitBox->findText(texts.at(2)) < 0)
        unitBox->addItem(texts.at(2));
    unitBox->setCurrentText(texts.at(2));
    unitBox->setProperty("vName", name);
    unitBox->setStyleSheet(comboStyle());
    // Connected only after the current unit is set; otherwise filling the row would count as a
    // user's change and send the variable back. The decimals box below follows the same order.
    connect(unitBox, &QComboBox::currentTextChanged, this, &customVariableBox::unitChange, Qt::QueuedConnection);
    m_table->setCellWidget(row, 2, unitBox);

    auto *decimalBox = new QComboBox;
    // The order matters: decimalChange takes an entry's position as the number of decimals, here 0
    // to 4.
    for (int n = 0; n <= 4; ++n)
        decimalBox->addItem(decimalsText(n));
    // More than four decimals: that number stays on offer in this row.
    if (decimalBox->findText(texts.at(3)) < 0)
        decimalBox->addItem(texts.at(3));
    decimalBox->setCurrentText(texts.at(3));
    decimalBox->setProperty("vName", name);
    decimalBox->setStyleSheet(comboStyle());
    connect(decimalBox, &QComboBox::currentIndexChanged, this, &customVariableBox::decimalChange, Qt::QueuedConnection);
    m_table->setCellWidget(row, 3, decimalBox);
}

void customVariableBox::removeButtonClick()
{
    // A selected row yields several items, but only column 0 holds the variable name. The names
    // are copied first, so the deletions do not depend on the table items still being there.
    QSet<QString> names;
    for (const QTableWidgetItem *item : m_table->selectedItems())
        if (item->column() == 0)
            names.insert(item->text());
    for (const QString &name : std::as_const(names))
        Telvane::getDataLoggerCommunication()->deletePersonVar(name);
}

// Checks run from cheap to specific, and the first failure ends the attempt: readable input, a
// name of at least two characters, a name not yet taken, and for type 3 a usable formula. Only
// then is the variable sent.
void customVariableBox::okButtonClick()
{
    // Ignores further clicks during the half second after a request, so a double click does not
    // create the variable twice.
    if (m_busy)
        return;
    variableNameInfo info;
    if (!m_editor->readVariableInfo(info))
        return;
    const QString name = QString::fromStdString(info.varName);
    if (name.size() < 2) {
        showVariableMessage(QMessageBox::Warning, QCoreApplication::applicationName(), tr("请输入字母数字组合"), QString());
        return;
    }
    if (m_customVariableMap.contains(name) || m_sensorVariableMap.contains(name) || m_allNames.contains(name)) {
        showVariableMessage(QMessageBox::Warning, tr("变量重复"), tr("此变量存在,请重新输入变量。"), QString());
        return;
    }
    if (info.type == 3) {
        const QString formula = QString::fromStdString(info.formula);
        bool known = false;
        // A plain, case-sensitive text search: one listed name anywhere in the formula is enough,
        // so with a variable "Va1" the text "Va1*2" passes and "va1*2" does not. The arithmetic
        // itself is not examined here.
        for (const auto *map : {&m_sensorVariableMap, &m_customVariableMap})
            for (auto it = map->keyBegin(); it != map->keyEnd() && !known; ++it)
                known = formula.contains(*it, Qt::CaseSensitive);
        if (!known) {
            showVariableMessage(QMessageBox::Warning, tr("公式"), tr("请输入正确公式"), QString());
            return;
        }
    }
    setBusy(true);
    Telvane::getDataLoggerCommunication()->creatPersonVar(&info);
    // The button is released after a fixed time, whatever became of the request.
    delayCall(this, 500, [this] { setBusy(false); });
}

void customVariableBox::setBusy(bool busy)
{
    m_busy = busy;
    if (busy) {
        m_okButton->setText(QString());
        // A square as high as the button, centred across it: on a button 160 by 40 the animation
        // is 40 wide and starts at x 60.
        const int side = m_okButton->height();
        m_loading->setParent(m_okButton);
        m_loading->setGeometry((m_okButton->width() - side) / 2, 0, side, side);
        // Needed each time, because setParent hides a widget even if its parent stays the same.
        m_loading->show();
        m_loadingMovie->start();
    } else {
        m_loadingMovie->stop();
        m_loading->hide();
        m_okButton->setText(tr("确定新增"));
    }
}

void customVariableBox::variableTableSelectionChanged()
{
}

// Shows the text of the cell under the mouse, which helps where a long formula does not fit its
// column. An empty text makes QToolTip hide the tip.
void customVariableBox::slot_tooltip(const QModelIndex &index)
{
    QToolTip::setFont(QFont(uiFontFamily, int(uiPointSize(16))));
    QToolTip::showText(QCursor::pos(), index.data(Qt::DisplayRole).toString());
}

// Shared path of the three edit slots. It copies the stored record, lets `change` alter the copy
// and sends it under its unchanged variable name; if `change` returns false, nothing is sent. It
// must be called directly from a slot, because sender() is valid only there.
void customVariableBox::changeSenderVariable(const std::function<bool(variableNameInfo &)> &change)
{
    // The edits arrive through queued connections, so the row may have been rebuilt in between;
    // sender() is null once the widget is gone.
    const QObject *from = sender();
    if (!from)
        return;
    // The variable may also have disappeared from the map since the edit, in which case the change
    // is dropped.
    const auto found = m_customVariableMap.constFind(from->property("vName").toString());
    if (found == m_customVariableMap.constEnd())
        return;
    variableNameInfo info = *found;
    if (change(info))
        Telvane::getDataLoggerCommunication()->creatPersonVar(&info);
}

void customVariableBox::nameChange()
{
    const auto *edit = qobject_cast<const QLineEdit *>(sender());
    if (!edit)
        return;
    changeSenderVariable([name = edit->text().toStdString()](variableNameInfo &info) {
        // Leaving the field with the name unchanged ends here without a request.
        if (name == info.name)
            return false;
        info.name = name;
        return true;
    });
}

void customVariableBox::unitChange(const QString &unit)
{
    if (!qobject_cast<const QComboBox *>(sender()))
        return;
    changeSenderVariable([&](variableNameInfo &info) {
        info.unit = unit.toStdString();
        return true;
    });
}

void customVariableBox::decimalChange(int index)
{
    if (!qobject_cast<const QComboBox *>(sender()))
        return;
    changeSenderVariable([&](variableNameInfo &info) {
        info.decimalNum = index;
        return true;
    });
}

void customVariableBox::onButtonCloseClicked()
{
    hide();
}

void customVariableBox::loadText()
{
    titleLabel()->setText(tr("变量设置"));
    QStringList headers;
    for (const char *header : kHeaders)
        headers << tr(header);
    m_table->setHorizontalHeaderLabels(headers);
    m_removeButton->setText(tr("删除"));
    // While busy the button's text stays empty beneath the animation; setBusy(false) puts it back.
    if (!m_busy)
        m_okButton->setText(tr("确定新增"));
    m_listLabel->setText(tr("原始变量"));
    m_listLabel->setAlignment(Qt::AlignCenter);
    m_editor->loadText();
}

void customVariableBox::loadStyle()
{
    // Font and header sizes below are shares of an 800 pixel high design: at a height of 500 the
    // table font is 500 * 20 / 800 = 12 pixels and the header 31. Multiplying first keeps the
    // integer division from giving 0.
    const int h = height();
    titleLabel()->setFont(QFont(uiFontFamily, int(uiPointSize(15))));
    titleLabel()->setStyleSheet(QStringLiteral("background:%1;color:%2;").arg(themeColorHex(2), themeColorHex(11)));
    bodyWidget()->setStyleSheet(QStringLiteral("background:#ffffff;"));
    for (QPushButton *button : {m_removeButton, m_okButton})
        button->setFont(QFont(uiFontFamily, int(uiPointSize(12))));
    m_removeButton->setStyleSheet(QStringLiteral("border:2px solid %1;border-radius:5px;color:%2;background:transparent;")
                                      .arg(themeColorHex(12), themeColorHex(2)));
    m_okButton->setStyleSheet(QStringLiteral("border:2px solid %1;border-radius:5px;color:%2;background:%1;")
                                  .arg(themeColorHex(12), themeColorHex(11)));
    m_group->setStyleSheet(QStringLiteral("QGroupBox{border:none;border-top:2px solid %1;}").arg(themeColorHex(13)));
    m_listLabel->setStyleSheet(QStringLiteral("background:%1;color:%2;").arg(themeColorHex(12), themeColorHex(11)));
    m_list->setStyleSheet(QStringLiteral("background:%1;").arg(themeColorHex(14)));
    m_table->setStyleSheet(
        QStringLiteral("QTableWidget{background:#ffffff;border:none;outline:none;font-size:%1px;color:%2;}"
                       "QTableWidget::item:selected{color:%2;background:%3;}"
                       "QHeaderView::section{background:transparent;color:%2;border:none;border-bottom:2px solid %4;"
                       "height:%5px;}"
                       "QScrollBar:vertical{width:%6px;background:transparent;}"
                       "QScrollBar::handle:vertical{background:%2;border-radius:%7px;}")
            .arg(h * 20 / 800)
            .arg(themeColorHex(2), themeColorHex(17), themeColorHex(13))
            .arg(h * 50 / 800)
            .arg(PtForPx::ptToPx(5))
            .arg(PtForPx::ptToPx(2)));
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

// Texts and styles are renewed at every showing, and the row height is worked out only here, from
// the table's current height.
void customVariableBox::showEvent(QShowEvent *event)
{
    BaseWindow::showEvent(event);
    loadText();
    loadStyle();
    titleLabel()->setFixedHeight(height() * 80 / 1043);
    // A quarter of the table each for the header and the rows, so about three rows show without
    // scrolling; a table 200 high gives 48.
    const int rowHeight = m_table->height() / 4 - 2;
    m_table->horizontalHeader()->setMinimumHeight(rowHeight);
    m_table->verticalHeader()->setDefaultSectionSize(rowHeight);
}

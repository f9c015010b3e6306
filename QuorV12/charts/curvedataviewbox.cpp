/*
 * Builds a modal dialog with a three-column table and fills it from a curve's key-value map. The
 * constructor sets up the look, the headers and the fixed size, while the static exec creates a
 * dialog, writes one row per point, places it and runs it. The rows are text made once before the
 * dialog opens, in ascending key order because QMap iterates that way.
 */
#include "curvedataviewbox.h"

#include "dialogs/dialogstyle.h"
#include "dialogs/maskwidget.h"

#include "shell/base/themecolors.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>

#include <memory>

curveDataViewBox::curveDataViewBox(QWidget *parent) : BaseWindow(parent)
{
    // Created without a parent; adding it to the layout of the body widget makes that widget its
    // owner.
    m_table = new QTableWidget;
    m_table->setShowGrid(false);
    m_table->verticalHeader()->hide();
    m_table->setAlternatingRowColors(true);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->horizontalHeader()->setSectionsClickable(false);
    auto *layout = new QHBoxLayout(bodyWidget());
    layout->addWidget(m_table);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    dialogStyle::fill(titleLabel(), themeColor(2), themeColor(11));
    dialogStyle::fill(bodyWidget(), Qt::white);
    // %1 occurs twice and one argument fills both, so selected rows keep the normal text colour
    // and only their background changes.
    m_table->setStyleSheet(QStringLiteral("QTableWidget{border:0px;color:%1;alternate-background-color:%2;"
                                          "background-color:%3;}"
                                          "QTableWidget::item::selected{border:none;color:%1;background:%4;}")
                               .arg(themeColorHex(2), themeColorHex(11), themeColorHex(24), themeColorHex(18)));
    m_table->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView{border:none;border-bottom:2px solid %1;background:%2;}"
                       "QHeaderView::section{border:none;background:transparent;color:%3;}")
            .arg(themeColorHex(12), themeColorHex(11), themeColorHex(2)));
    // The column count has to come first, since header labels are applied only to columns that
    // exist.
    m_table->setColumnCount(3);
    m_table->setHorizontalHeaderLabels({tr("序号"), tr("x轴"), tr("y轴")});

    setObjectName(QStringLiteral("curveDataViewBox"));
    // Registers the object name, so the name must be set before this line.
    MaskWidget::instance()->addDialogName(objectName());
    setFixedSize(1000, 600);
}

int curveDataViewBox::exec(QString title, const QMap<double, double> &data, const QWidget *over)
{
    auto dialog = std::make_unique<curveDataViewBox>();
    dialog->titleLabel()->setText(title);
    QTableWidget *table = dialog->m_table;
    // Rows must exist before setItem, which does not place an item outside the table's range. An
    // empty curve gives a table with headers only.
    table->setRowCount(static_cast<int>(data.size()));
    const QLocale locale;
    int row = 0;
    for (auto it = data.cbegin(); it != data.cend(); ++it, ++row) {
        // Key and value follow the default locale with six decimals, so 0.5 reads 0.500000 where
        // the point is the decimal sign; smaller differences are not visible.
        const QString texts[] = {QString::number(row), locale.toString(it.key(), 'f', 6),
                                 locale.toString(it.value(), 'f', 6)};
        for (int column = 0; column < 3; ++column) {
            auto *item = new QTableWidgetItem(texts[column]);
            item->setTextAlignment(Qt::AlignCenter);
            // The table takes ownership of the item, so it goes when the dialog is destroyed on
            // return.
            table->setItem(row, column, item);
        }
    }
    dialog->placeOverItsWindow(over);
    dialog->runModal();
    return 1;
}

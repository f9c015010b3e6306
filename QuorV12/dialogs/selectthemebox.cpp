/*
 * Lists the theme files found and turns the clicked row into the stored skin code. Row order is
 * the only link between the two methods: the constructor adds the codes in ascending order from 1
 * with the cancel row last, and itemClicked() derives the code from the row's position.
 */
#include "selectthemebox.h"

#include "dialogstyle.h"
#include "storesetting.h"

#include "shell/base/settingsaccessors.h"
#include "shell/base/themecolors.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>

selectThemeBox::selectThemeBox(QWidget *parent) : BaseWindow(parent)
{
    setWindowFlags(windowFlags() | Qt::Window);
    titleLabel()->setText(tr("主题"));
    titleLabel()->setFont(dialogStyle::uiFont(12));
    dialogStyle::fill(titleLabel(), themeColor(2), themeColor(11));
    dialogStyle::fill(bodyWidget(), Qt::white);

    m_list = new QListWidget;
    m_list->setFont(dialogStyle::uiFont(12));
    m_list->setStyleSheet(QStringLiteral("QListWidget{border:none;color:%1;background:transparent;}"
                                         "QListWidget::item:hover{background:%2;}")
                              .arg(themeColorHex(2), themeColorHex(13)));
    // The first missing number ends the search: with color_1.xml, color_2.xml and color_4.xml the
    // list offers 1 and 2.
    for (int code = 1; QFileInfo::exists(QStringLiteral("color_%1.xml").arg(code)); ++code)
        m_list->addItem(tr("主题%1").arg(code));
    m_list->addItem(tr("取消"));
    auto *layout = new QHBoxLayout(bodyWidget());
    layout->addWidget(m_list);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(m_list, &QListWidget::itemClicked, this, &selectThemeBox::itemClicked, Qt::QueuedConnection);
}

void selectThemeBox::itemClicked(QListWidgetItem *item)
{
    const int row = m_list->row(item);
    if (row >= 0 && row != m_list->count() - 1)
        storeSetting(this, [row](QString *why) {
            // Rows count from 0 and codes from 1, so a click on row 1 stores code 2.
            return setConfigValue(QStringLiteral("Skin"), QStringLiteral("code"), row + 1, why);
        });
    close();
}

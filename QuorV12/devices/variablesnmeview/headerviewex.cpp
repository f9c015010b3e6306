#include "headerviewex.h"

#include "shell/base/themecolors.h"

#include <QLabel>
#include <QToolButton>

namespace variablesNmeView {

namespace {

const QString kPlainStyle = QStringLiteral("border:none;background-color:rgba(0,0,0,0);color:#ffffff;");

} // namespace

headerViewEx::headerViewEx(QWidget *parent)
    : QWidget(parent), m_title(new QLabel(this)), m_spread(new QToolButton(this)), m_set(new QToolButton(this))
{
    QFont big;
    big.setPointSize(20);
    m_title->setProperty("textKey", tr("变量列表"));
    m_title->setStyleSheet(kPlainStyle);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_title->setFont(big);
    showSpread(false);
    m_spread->setIconSize(QSize(32, 32));
    m_spread->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_spread->setStyleSheet(kPlainStyle);
    m_spread->setFont(big);
    m_set->setIcon(QIcon(QStringLiteral(":/new/prefix1/set4")));
    m_set->setIconSize(QSize(32, 32));
    m_set->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_set->setStyleSheet(QStringLiteral("QToolButton{border:none;background-color:rgba(255,255,255,0);color:#ffffff;}"
                                        "QToolTip{background:white;color:#000000;border:none;font:12pt}"));
    m_set->setToolTip(tr("变量设置"));
    m_set->setAccessibleName(m_set->toolTip());
    m_spread->raise();
    m_set->raise();
    connect(m_spread, &QToolButton::clicked, this, &headerViewEx::spreadButtonClicked);
    connect(m_set, &QToolButton::clicked, this, &headerViewEx::setButtonClicked);
}

void headerViewEx::showSpread(bool spread)
{
    m_spread->setIcon(QIcon(spread ? QStringLiteral(":/new/prefix1/retract") : QStringLiteral(":/new/prefix1/spread")));
    m_spread->setAccessibleName(spread ? tr("收起变量列表") : tr("展开变量列表"));
}

void headerViewEx::paintEvent(QPaintEvent *event)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, themeColor(0));
    setPalette(palette);
    setAutoFillBackground(true);
    m_title->setText(m_title->property("textKey").toString());
    m_set->setText(m_set->property("textKey").toString());
    m_title->setFont(font());

    const int w = width();
    const int h = height();
    m_title->setGeometry(w / 10, 0, w - w / 10, h);
    m_spread->setGeometry(int(w * 280 / 400.0), 0, w / 10, h);
    m_set->setGeometry(int(w * 344 / 400.0), 0, w / 10, h);
    const int icon = qMin(int(w / 400.0 * 40), int(h / 80.0 * 40));
    m_spread->setIconSize(QSize(icon, icon));
    m_set->setIconSize(QSize(icon, icon));
    QWidget::paintEvent(event);
}

} // namespace variablesNmeView

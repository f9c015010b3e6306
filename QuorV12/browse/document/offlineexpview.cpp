/*
 * Hosts the page builder in a widget: loading builds the pages and lays them out, showing starts
 * the curves, and each resize passes the new height on.
 */
#include "offlineexpview.h"

#include "shell/base/themecolors.h"

#include <QScrollArea>
#include <QVBoxLayout>

offLineExpView::offLineExpView(QWidget *parent)
    : QWidget(parent),
      m_pages({/*selectableTable*/ true, /*logDescription*/ false, nullptr, QString(), /*curvesLater*/ true})
{
    setObjectName(QStringLiteral("offLineExpView"));
}

void offLineExpView::loadDocument(const ExperimentDocument &document)
{
    QScrollArea *scrollArea = m_pages.build(this, document);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea, 1426);
    // The selector is the object name set in the constructor, so the two must change together.
    setStyleSheet(QStringLiteral("#offLineExpView{background:%1;border:none;}").arg(themeColorHex(10)));
}

void offLineExpView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_pages.showCurvesAfterShow(this);
}

void offLineExpView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The widget already has its new size when this event arrives.
    m_pages.relayout(height());
}

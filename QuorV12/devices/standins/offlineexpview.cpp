/*
 * Shows one string from a JSON document in a label; a document whose name is absent or not a
 * string clears the text.
 */
#include "offlineexpview.h"

#include <QLabel>
#include <QVBoxLayout>

offLineExpView::offLineExpView(QWidget *parent) : QWidget(parent), m_name(new QLabel)
{
    setObjectName(QStringLiteral("offLineExpView"));
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setStyleSheet(QStringLiteral("color:white;"));
    auto *layout = new QVBoxLayout(this);
    // Adding the label to the layout gives it this widget as parent, which then deletes it.
    layout->addWidget(m_name);
}

void offLineExpView::loadDocument(const QJsonObject &document)
{
    m_name->setText(document.value(QStringLiteral("name")).toString());
}

QString offLineExpView::shownName() const
{
    return m_name->text();
}

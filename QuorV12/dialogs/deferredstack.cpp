#include "deferredstack.h"

#include <QSignalBlocker>

DeferredStack::DeferredStack(QWidget *parent) : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && !isBuilt(index))
            build(index);
    });
}

int DeferredStack::addDeferredPage(Factory factory)
{
    const int index = count();
    m_factories.append(std::move(factory));
    // The placeholder that holds the place; the first page added becomes
    // the current one and is built at once.
    addWidget(new QWidget);
    return index;
}

QWidget *DeferredStack::page(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    if (!isBuilt(index))
        const_cast<DeferredStack *>(this)->build(index);
    return widget(index);
}

bool DeferredStack::isBuilt(int index) const
{
    return index < 0 || index >= m_factories.size() || !m_factories.at(index);
}

void DeferredStack::build(int index)
{
    const Factory factory = std::exchange(m_factories[index], Factory());
    QWidget *built = factory();
    QWidget *placeholder = widget(index);
    {
        // The swap is no change of page for the stack's users.
        const QSignalBlocker blocker(this);
        const bool shown = currentIndex() == index;
        insertWidget(index + 1, built);
        if (shown)
            setCurrentIndex(index + 1);
        removeWidget(placeholder);
    }
    delete placeholder;
    emit pageBuilt(index, built);
}

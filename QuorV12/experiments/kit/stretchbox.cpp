/*
 * Builds a gapless box layout from a list of items.
 */
#include "stretchbox.h"

QBoxLayout *stretchBox(QBoxLayout::Direction direction, std::initializer_list<boxItem> items, QWidget *parent)
{
    auto *box = new QBoxLayout(direction, parent);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    // An item whose widget and layout are both null, even one made from a null pointer, becomes a
    // bare stretch.
    for (const boxItem &item : items) {
        if (item.widget)
            box->addWidget(item.widget, item.stretch);
        else if (item.layout)
            box->addLayout(item.layout, item.stretch);
        else
            box->addStretch(item.stretch);
    }
    return box;
}

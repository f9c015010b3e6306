#pragma once

#include <QBoxLayout>

#include <initializer_list>

class QWidget;

// The experiment windows lay out their areas as boxes of items with stretch
// factors. One item: a widget, a layout or a stretch, with its factor.
struct boxItem
{
    boxItem(QWidget *widget, int stretch) : widget(widget), stretch(stretch) {}
    boxItem(QLayout *layout, int stretch) : layout(layout), stretch(stretch) {}
    explicit boxItem(int stretch) : stretch(stretch) {}

    QWidget *widget = nullptr;
    QLayout *layout = nullptr;
    int stretch = 0;
};

// A box of the items in order, without spacing or margins; on `parent` when
// given.
QBoxLayout *stretchBox(QBoxLayout::Direction direction, std::initializer_list<boxItem> items,
                       QWidget *parent = nullptr);

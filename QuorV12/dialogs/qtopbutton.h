#pragma once

#include <QPushButton>

// A push button that keeps its own window above all others.
class QTopButton : public QPushButton
{
    Q_OBJECT

public:
    explicit QTopButton(QWidget *parent = nullptr);
};

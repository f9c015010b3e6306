#pragma once

#include <QPushButton>

// The tab buttons above the plots of the Ampère force and bridge windows: a
// plain push button while its tab is not shown; the shown tab's button is
// the tab picture with its text in black over it. The buttons of each
// window are classes of their own (their translation contexts); this is
// their one body.
class seniorTabButton : public QPushButton
{
    Q_OBJECT

public:
    bool isSelected() const { return selected; }
    // Repaints only when the mark changes.
    void setSelected(bool on);

protected:
    explicit seniorTabButton(QWidget *parent);
    void paintEvent(QPaintEvent *event) override;

private:
    bool selected = false;
};

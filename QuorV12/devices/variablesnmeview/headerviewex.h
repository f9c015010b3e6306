#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace variablesNmeView {

// Title bar of the variable list: the title, the spread button and the
// variable settings button.
class headerViewEx : public QWidget
{
    Q_OBJECT

public:
    explicit headerViewEx(QWidget *parent = nullptr);

    QToolButton *spreadButton() const { return m_spread; }
    QToolButton *setButton() const { return m_set; }
    // The spread button's icon and name for the list spread or folded: what
    // a click does (folds it, spreads it).
    void showSpread(bool spread);

signals:
    void spreadButtonClicked();
    void setButtonClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_title;
    QToolButton *m_spread;
    QToolButton *m_set;
};

} // namespace variablesNmeView

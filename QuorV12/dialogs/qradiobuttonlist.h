#pragma once

#include <QBoxLayout>
#include <QIcon>
#include <QSize>
#include <QVariant>
#include <QWidget>

class QButtonGroup;

// A row or column of mutually exclusive choices, shown as checkable tool
// buttons with radio icons; each choice carries a user value in its
// "UserData" property. Button ids count from 0 in order of addition.
class QRadioButtonList : public QWidget
{
    Q_OBJECT

public:
    explicit QRadioButtonList(QWidget *parent = nullptr);

    void addButton(const QString &label, const QVariant &data);
    // Sets a property of the button with that id; an unknown id does nothing.
    void setButtonProperty(int id, const QString &name, const QVariant &value);
    // The property of the checked button; invalid while none is checked.
    QVariant checkedProperty(const QString &name) const;
    QVariant checkedData() const;
    // Checks the button with that id; an unknown id does nothing.
    void setChecked(int id);
    void setDirection(QBoxLayout::Direction direction);
    // Given to every tool button of the list, also those added later.
    void setIconSize(const QSize &size);
    // Style of the buttons added afterwards (Qt::ToolButtonTextUnderIcon at first).
    void setToolButtonStyle(Qt::ToolButtonStyle style);
    // Whether a separator line goes before every button after the first
    // (false at first); applies to the buttons added afterwards.
    void setSeparatorShown(bool shown);

signals:
    // A button became checked.
    void radioChannge();

public slots:
    void radioChecked(bool checked);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QButtonGroup *m_group;
    QBoxLayout *m_layout;
    QBoxLayout::Direction m_direction = QBoxLayout::TopToBottom;
    Qt::ToolButtonStyle m_buttonStyle = Qt::ToolButtonTextUnderIcon;
    bool m_separators = false;
    QSize m_iconSize{16, 16};
    QIcon m_checkedIcon;
    QIcon m_uncheckedIcon;
};

// A typed field or a drop-down named for a screen reader by the caption
// laid out before it in its row, as a form's row names its field.
#include "dialogs/accessiblewidgets.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The name a reader gives the field: its own, else its label's.
QString readName(QWidget *field)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field);
    if (!field->accessibleName().isEmpty())
        return field->accessibleName();
    const auto labels = iface->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
}

// Rows as the windows lay them out: the caption left of its field names it
// (in a row, a row inside a column, a grid, after a stretch that follows
// another field); a unit right after one field names not the next, nor does a number, a caption above a field, a field's own
// name or a label already another's buddy.
TEST(AccessibleFields, AFieldIsNamedByTheCaptionBeforeItInItsRow)
{
    nameFieldsByTheirCaptions();
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    const auto row = [column](std::initializer_list<QWidget *> widgets) {
        auto *line = new QHBoxLayout;
        line->addStretch();
        for (QWidget *widget : widgets)
            line->addWidget(widget);
        column->addLayout(line);
    };
    auto *mass = new QLineEdit;
    row({new QLabel(QStringLiteral("Cart mass")), mass, new QLabel(QStringLiteral("g"))});
    auto *first = new QLineEdit;
    auto *second = new QLineEdit;
    row({new QLabel(QStringLiteral("Speeds")), first, new QLabel(QStringLiteral("m/s")), second});
    auto *rate = new QComboBox;
    auto *cart = new QLineEdit;
    {
        auto *line = new QHBoxLayout;
        line->addWidget(new QLabel(QStringLiteral("Rate")));
        line->addWidget(rate);
        line->addStretch();
        line->addWidget(new QLabel(QStringLiteral("Cart mass")));
        line->addWidget(cart);
        column->addLayout(line);
    }
    auto *counted = new QComboBox;
    row({new QLabel(QStringLiteral("2")), counted});
    auto *interval = new QComboBox;
    interval->addItem(QStringLiteral("20ms"));
    row({new QLabel(QStringLiteral("Interval")), interval});
    auto *above = new QDoubleSpinBox;
    column->addWidget(new QLabel(QStringLiteral("Heading")));
    column->addWidget(above);
    auto *named = new QLineEdit;
    named->setAccessibleName(QStringLiteral("Search"));
    auto *search = new QLabel(QStringLiteral("Find"));
    row({search, named});
    auto *grid = new QGridLayout;
    auto *low = new QLineEdit;
    auto *high = new QLineEdit;
    grid->addWidget(new QLabel(QStringLiteral("Low")), 0, 0);
    grid->addWidget(low, 0, 1);
    grid->addWidget(high, 1, 1);
    column->addLayout(grid);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const struct
    {
        const char *what;
        QWidget *field;
        const char *name;
    } cases[] = {
        {"a caption, its field and its unit", mass, "Cart mass"},
        {"the first of two fields", first, "Speeds"},
        {"a field after another's unit", second, ""},
        {"a field after a stretch and its caption", cart, "Cart mass"},
        {"a field after a number", counted, ""},
        {"a drop-down after its caption", interval, "Interval"},
        {"a field under a heading", above, ""},
        {"a field with a name of its own", named, "Search"},
        {"a grid's field right of its caption", low, "Low"},
        {"a grid's field with nothing left of it", high, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readName(c.field), QLatin1String(c.name)) << c.what;
    EXPECT_EQ(search->buddy(), nullptr) << "a field named already takes no caption";
}

} // namespace

#include "readableplaceholder.h"

#include "shell/base/themecolors.h"

#include <QEvent>
#include <QLineEdit>

namespace {

constexpr double kReadable = 4.5;

QColor laidOver(const QColor &text, const QColor &ground, double strength)
{
    return QColor::fromRgbF(float(text.redF() * strength + ground.redF() * (1 - strength)),
                            float(text.greenF() * strength + ground.greenF() * (1 - strength)),
                            float(text.blueF() * strength + ground.blueF() * (1 - strength)));
}

// The ground the field's text is read on: its own when it fills it, else
// the nearest one behind it.
QColor groundOf(const QLineEdit *edit)
{
    for (const QWidget *w = edit; w; w = w->parentWidget()) {
        const QColor own = w == edit ? w->palette().color(QPalette::Base) : w->palette().color(QPalette::Window);
        if (own.alpha() == 255)
            return own;
    }
    return Qt::white;
}

// The placeholder's colour: the text at half strength, or as much more of
// it as the placeholder needs to be read.
QColor placeholderColour(const QLineEdit *edit)
{
    const QColor text = edit->palette().color(QPalette::Text);
    const QColor ground = groundOf(edit);
    for (int tenth = 5; tenth < 10; ++tenth)
        if (const QColor shown = laidOver(text, ground, tenth / 10.0); colourContrast(shown, ground) >= kReadable)
            return shown;
    return laidOver(text, ground, 1);
}

class PlaceholderKeeper : public QObject
{
public:
    explicit PlaceholderKeeper(QLineEdit *edit) : QObject(edit), edit(edit) { apply(); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == edit
            && (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange
                || event->type() == QEvent::Polish || event->type() == QEvent::Show))
            apply();
        return false;
    }

private:
    void apply()
    {
        const QColor wanted = placeholderColour(edit);
        if (edit->palette().color(QPalette::PlaceholderText) == wanted)
            return; // also ends the change the palette below sends
        QPalette palette = edit->palette();
        palette.setColor(QPalette::PlaceholderText, wanted);
        edit->setPalette(palette);
    }

    QLineEdit *edit;
};

} // namespace

void setReadablePlaceholder(QLineEdit *edit, const QString &text)
{
    edit->setPlaceholderText(text);
    if (edit->property("placeholderKept").toBool())
        return;
    edit->setProperty("placeholderKept", true);
    edit->installEventFilter(new PlaceholderKeeper(edit));
}

#pragma once

#include "TelvaneTypes.h"

#include <QVariant>
#include <QWidget>

#include <vector>

class QFont;
class QLabel;
class QLineEdit;

// The teal strip of the Ampère force and bridge windows: a title, a value
// and a unit side by side. A reading box shows a sensor's live value (its
// value edit read-only); an entry box takes a number the pupil types, with
// at most two decimals. The value edit carries the raw converter counts of
// the reading it shows as its dynamic property "ADList" (an invalid QVariant
// for none), which the window reads back to zero the sensor.
//
// The boxes of each window are classes of their own (their translation
// contexts); this is their one body.
class seniorDisplayBox : public QWidget
{
    Q_OBJECT

public:
    ~seniorDisplayBox() override;

    // The text as given, past the validator (the caller formats it), and the
    // counts of that reading: "N/A" with an invalid QVariant for none.
    void setValue(const QString &text, const QVariant &counts);
    // The counts of the reading shown; empty when there is none.
    std::vector<int32> counts() const;
    void setBoxFont(const QFont &font);

    QLabel *titleLabel;
    QLineEdit *valueEdit;
    QLabel *unitLabel;

protected:
    // The look of the Ampère force window's boxes (always read-only), or of
    // the bridge windows' ones (typed in when `editable`).
    enum class look { ampereForce, bridge };
    seniorDisplayBox(const QString &title, const QString &unit, look style, bool editable, const char *name,
                     QWidget *parent);
};

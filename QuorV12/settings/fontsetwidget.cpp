/*
 * Builds the font settings page, lets the user try a family and a size on two preview bubbles, and
 * stores the choice on request. A click on a family or step button changes only the marks and the
 * preview and is remembered in m_lastFamily or m_lastStep; fontApplication later writes what these
 * two point to. The buttons carry their own values as dynamic properties, filled while the rows
 * are built and by showStoredChoice, and the slots read them back from the sender. When storing
 * fails, marks and preview return to the stored and running state.
 */
#include "fontsetwidget.h"

#include "fonttrackbackground.h"

#include "dialogs/mymessagebox.h"
#include "dialogs/pagetitlestrip.h"
#include "dialogs/storesetting.h"
#include "shell/base/logcategories.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kFontGroup = QStringLiteral("font");
// Used when no family is stored. It equals the family of the first button, so that button is then
// marked.
const QString kDefaultFamily = QStringLiteral("Microsoft YaHei");
// Zero-based index into kSteps: the middle one of the five.
constexpr int kDefaultStep = 2;

// One size step: the label, still untranslated, and the side of its square icon in pixels.
struct Step
{
    const char *label;
    int iconSide;
};

// The order is part of the stored data: the position is saved as ZoomFactorIndex and selects the
// key ZoomFactor1 to ZoomFactor5, so moving an entry changes what a saved choice means. The macro
// only marks the texts for translation; tr() looks them up on use, in the context named here.
const Step kSteps[] = {{QT_TRANSLATE_NOOP("FontSetWidget", "超小号"), 30},
                       {QT_TRANSLATE_NOOP("FontSetWidget", "小号"), 40},
                       {QT_TRANSLATE_NOOP("FontSetWidget", "中号"), 50},
                       {QT_TRANSLATE_NOOP("FontSetWidget", "大号"), 60},
                       {QT_TRANSLATE_NOOP("FontSetWidget", "超大号"), 70}};

// Both family styles have the same border width and radius, so a button does not shift when its
// mark changes.
const QString kFamilySelected = QStringLiteral(
    "QToolButton{background-color:#6584EC;color:white;border:4px solid #DDDDDD;border-radius:20px;}");
const QString kFamilyUnselected = QStringLiteral(
    "QToolButton{background-color:#F8F8F8;color:#333333;border:4px solid #DDDDDD;border-radius:20px;}");
const QString kLabelSelected =
    QStringLiteral("QLabel{background-color:white;color:#334276;border:1px solid #707070;border-radius:10px;}");
const QString kLabelUnselected = QStringLiteral("QLabel{background:transparent;border:none;color:white;}");
const QString kStepSelectedIcon = QStringLiteral(":/new/prefix1/Selected");
const QString kStepUnselectedIcon = QStringLiteral(":/new/prefix1/NotSelected");

// A row of `inner` between side stretches.
QWidget *centredRow(QWidget *inner, int side, int middle)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(side);
    layout->addWidget(inner, middle);
    layout->addStretch(side);
    return row;
}

// The style sheet sets no font on purpose of the preview: a font given there would take precedence
// over the setFont calls that setPreviewFont makes later.
QLabel *bubble(const QString &picture)
{
    auto *label = new QLabel;
    label->setStyleSheet(QStringLiteral("QLabel{border-image:url(%1);color:#333333;}").arg(picture));
    label->setFont(QFont(uiFontFamily, int(uiPointSize(18))));
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return label;
}

} // namespace

FontSetWidget::FontSetWidget(QWidget *parent) : QWidget(parent)
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("m_ContainArea"));
    content->setAttribute(Qt::WA_StyledBackground);
    // The selector names the object, so the picture stays on this widget and is not passed on to
    // the children inside it.
    content->setStyleSheet(
        QStringLiteral("QWidget#m_ContainArea{border-image:url(:/new/prefix1/icon/darkness_bg.png);}"));
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    contentLayout->addStretch(87);
    contentLayout->addWidget(buildPreview(), 630);
    contentLayout->addStretch(72);
    contentLayout->addWidget(buildFamilyRow(), 122);
    contentLayout->addStretch(93);
    // Has to come before buildLabelRow, which reaches into the step buttons created here by index.
    contentLayout->addWidget(buildTrackRow(), 60);
    contentLayout->addStretch(4);
    contentLayout->addWidget(buildLabelRow(), 60);
    contentLayout->addStretch(109);
    contentLayout->addWidget(buildApplyRow(), 78);
    contentLayout->addStretch(81);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makePageTitleStrip(tr("字体设置")), 99);
    layout->addWidget(content, 1402);

    // Last, because it marks and fills the family buttons, step buttons and labels that the build
    // methods have put into their lists.
    showStoredChoice();
}

// Creates m_question and m_answer, which the font slots rely on. Both bubble rows add up to 1339
// parts (73 + 498 + 768 and 571 + 697 + 71), so they share one scale, with the question towards
// the left and the answer towards the right.
QWidget *FontSetWidget::buildPreview()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("m_PreviewWidget"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(
        QStringLiteral("QWidget#m_PreviewWidget{background-color:#EEF1FB;border:2px solid #6584EC;border-radius:10px;}"));
    m_question = bubble(QStringLiteral(":/new/prefix1/ChatBackground1"));
    m_question->setText(tr("如何调节字体大小呢？"));
    m_question->setAlignment(Qt::AlignCenter);
    m_answer = bubble(QStringLiteral(":/new/prefix1/ChatBackground2"));
    m_answer->setTextFormat(Qt::RichText);
    m_answer->setText(tr("<html><head/><body><p style='marign=20px'>调节下方控制按钮</p><p "
                         "style='marign=20px'>可以改变预览字体和大小哦，</p><p "
                         "style='marign=20px'>快来试试吧~</p></body></html>"));
    m_answer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_answer->setContentsMargins(50, 0, 0, 0);

    auto *questionRow = new QHBoxLayout;
    questionRow->setSpacing(0);
    questionRow->addStretch(73);
    questionRow->addWidget(m_question, 498);
    questionRow->addStretch(768);
    auto *answerRow = new QHBoxLayout;
    answerRow->setSpacing(0);
    answerRow->addStretch(571);
    answerRow->addWidget(m_answer, 697);
    answerRow->addStretch(71);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(76);
    layout->addLayout(questionRow, 131);
    layout->addStretch(76);
    layout->addLayout(answerRow, 288);
    layout->addStretch(59);
    return centredRow(box, 104, 1340);
}

// Fills m_familyButtons. The entry with an empty family is a button that names no font:
// showStoredChoice does not match it with a stored family, and a click on it leaves preview and
// marks as they are.
QWidget *FontSetWidget::buildFamilyRow()
{
    const struct
    {
        const char *text;
        const char *family;
    } families[] = {{"Microsoft YaHei", "Microsoft YaHei"}, {"Times New Roman", "Times New Roman"}, {". . .", ""}};
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(3);
    for (const auto &family : families) {
        // The list doubles as the "first button" test, so it has to be empty when the row is
        // built.
        if (!m_familyButtons.isEmpty())
            layout->addStretch(1);
        auto *button = new QToolButton;
        button->setText(tr(family.text));
        button->setProperty("family", QString::fromLatin1(family.family));
        button->setFont(QFont(uiFontFamily, int(uiPointSize(16))));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // All family buttons share one slot, which finds the clicked one through sender().
        connect(button, &QToolButton::clicked, this, &FontSetWidget::fontFamilySwitch);
        layout->addWidget(button, 3);
        m_familyButtons.append(button);
    }
    layout->addStretch(3);
    return row;
}

// The parts add up to 80 + 5 * 100 + 4 * 125 + 80 = 1160, the middle share given to centredRow, so
// one part has the same width inside the track as outside it.
QWidget *FontSetWidget::buildTrackRow()
{
    auto *track = new BackgroundWidget;
    auto *trackLayout = new QHBoxLayout(track);
    trackLayout->setContentsMargins(0, 0, 0, 0);
    trackLayout->setSpacing(0);
    trackLayout->addStretch(80);
    for (const Step &step : kSteps) {
        if (!m_stepButtons.isEmpty())
            trackLayout->addStretch(125);
        auto *button = new QToolButton;
        button->setStyleSheet(QStringLiteral("QToolButton{background:transparent;border:none;}"));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // Only the icon grows with the step; the buttons keep equal shares, so their centres stay
        // evenly spaced.
        button->setIconSize(QSize(step.iconSide, step.iconSide));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(button, &QToolButton::clicked, this, &FontSetWidget::fontSizeSwitch);
        trackLayout->addWidget(button, 100);
        m_stepButtons.append(button);
    }
    trackLayout->addStretch(80);
    return centredRow(track, 224, 1160);
}

// Keeps each label under its button by repeating the track's proportions without a nested row: 304
// is the 224 beside the track plus the 80 inside it, and 304 + 500 + 500 + 304 gives the same 1608
// parts. A change to the stretches in buildTrackRow has to be made here too.
QWidget *FontSetWidget::buildLabelRow()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(304);
    for (int i = 0; i < int(std::size(kSteps)); ++i) {
        if (i > 0)
            layout->addStretch(125);
        auto *label = new QLabel(tr(kSteps[i].label));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(QFont(uiFontFamily, int(uiPointSize(16))));
        layout->addWidget(label, 100);
        m_stepLabels.append(label);
        m_stepButtons.at(i)->setProperty("label", QVariant::fromValue(static_cast<QObject *>(label)));
    }
    layout->addStretch(304);
    return row;
}

// The right-to-left direction puts the icon after the text. In the style sheet, arg() replaces the
// lowest placeholder first, so the padding goes to both %1 and the colour to %2, although %2
// stands first in the text.
QWidget *FontSetWidget::buildApplyRow()
{
    m_apply = new QToolButton;
    m_apply->setObjectName(QStringLiteral("applyButton"));
    m_apply->setText(tr("选择应用"));
    m_apply->setFont(QFont(uiFontFamily, int(uiPointSize(16))));
    m_apply->setIcon(QIcon(QStringLiteral(":/new/prefix1/icon/next.png")));
    m_apply->setIconSize(QSize(40, 40));
    m_apply->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_apply->setLayoutDirection(Qt::RightToLeft);
    m_apply->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Measured from the button's own font and text, so both have to be set before this point.
    const int textWidth = QFontMetrics(m_apply->font()).boundingRect(m_apply->text()).width();
    const int width = 2 * textWidth + 80;
    // 40 is the icon's side. A text 100 pixels wide gives a width of 280 and a padding of (280 -
    // 100 - 40) / 3 = 46 on each side, leaving the rest for the gap between text and icon.
    const int padding = (width - textWidth - 40) / 3;
    m_apply->setFixedWidth(width);
    // The theme's button colour, which white reads on.
    m_apply->setStyleSheet(QStringLiteral("QToolButton{background-color:%2;color:white;border:none;"
                                          "border-radius:10px;padding-left:%1px;padding-right:%1px;}")
                               .arg(padding)
                               .arg(themeColorHex(12)));
    connect(m_apply, &QToolButton::clicked, this, &FontSetWidget::fontApplication);
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(m_apply);
    layout->addStretch(1);
    return row;
}

// Brings the marks in line with what is stored and gives the step buttons their values. It leaves
// the preview font alone, so a caller that needs it reset does that itself. It runs at
// construction and again after a failed store.
void FontSetWidget::showStoredChoice()
{
    bool ok = false;
    int index = stateStorageValue(kFontGroup, QStringLiteral("ZoomFactorIndex")).toInt(&ok);
    // A missing, non-numeric or out-of-range index, such as 5 with five buttons, falls back to the
    // middle step, so at() below stays in range.
    if (!ok || index < 0 || index >= m_stepButtons.size())
        index = kDefaultStep;
    selectStep(m_stepButtons.at(index));
    for (int i = 0; i < m_stepButtons.size(); ++i) {
        bool parsed = false;
        // The keys count from 1 and the buttons from 0: button 0 reads ZoomFactor1. Where the
        // value is no number the property is not set here, and without it fontSizeSwitch leaves
        // preview and marks unchanged.
        const double factor = configValue(kFontGroup, QStringLiteral("ZoomFactor%1").arg(i + 1)).toDouble(&parsed);
        if (parsed)
            m_stepButtons.at(i)->setProperty("ZoomFactor", factor);
        m_stepButtons.at(i)->setProperty("ZoomFactorIndex", i);
    }

    QString family = stateStorageValue(kFontGroup, QStringLiteral("Family"));
    if (family.isEmpty())
        family = kDefaultFamily;
    // Stays null when the stored family is none of those offered; selectFamily then unmarks every
    // family button.
    QToolButton *stored = nullptr;
    for (QToolButton *button : std::as_const(m_familyButtons)) {
        const QString offered = button->property("family").toString();
        if (!offered.isEmpty() && offered == family)
            stored = button;
    }
    selectFamily(stored);
}

// Marks at most one button, and none for null. The "selected" property is set along with the style
// because isFamilySelected reads the state from there.
void FontSetWidget::selectFamily(QToolButton *selected)
{
    for (QToolButton *button : std::as_const(m_familyButtons)) {
        button->setStyleSheet(button == selected ? kFamilySelected : kFamilyUnselected);
        button->setProperty("selected", button == selected);
    }
}

// Uses one index for buttons, labels and kSteps, so the three have to stay in the same order.
void FontSetWidget::selectStep(QToolButton *selected)
{
    for (int i = 0; i < m_stepButtons.size(); ++i) {
        QToolButton *button = m_stepButtons.at(i);
        const bool on = button == selected;
        button->setIcon(QIcon(on ? kStepSelectedIcon : kStepUnselectedIcon));
        // The mark is otherwise only a picture and a style, so the state is put into the
        // accessible name for screen readers.
        button->setAccessibleName(on ? tr("%1，已选中").arg(tr(kSteps[i].label)) : tr(kSteps[i].label));
        button->setProperty("selected", on);
        if (i < m_stepLabels.size())
            m_stepLabels.at(i)->setStyleSheet(on ? kLabelSelected : kLabelUnselected);
    }
}

// A button without the property counts as unselected, since an invalid QVariant converts to false.
bool FontSetWidget::isFamilySelected(const QToolButton *button)
{
    return button->property("selected").toBool();
}

bool FontSetWidget::isStepSelected(const QToolButton *button)
{
    return button->property("selected").toBool();
}

void FontSetWidget::setPreviewFont(const QFont &font)
{
    m_question->setFont(font);
    m_answer->setFont(font);
}

void FontSetWidget::fontFamilySwitch()
{
    // sender() is null when the slot is called directly and not through a signal; nothing happens
    // then.
    auto *button = qobject_cast<QToolButton *>(sender());
    if (!button)
        return;
    m_lastFamily = button;
    const QString family = button->property("family").toString();
    qCDebug(lcQuorConfig) << "fontFamilySwitch:" << family;
    if (family.isEmpty())
        return;
    selectFamily(button);
    // Starting from the preview's current font keeps a size tried earlier, so family and size can
    // be chosen in either order.
    QFont font = m_question->font();
    font.setFamily(family);
    setPreviewFont(font);
}

void FontSetWidget::fontSizeSwitch()
{
    auto *button = qobject_cast<QToolButton *>(sender());
    if (!button)
        return;
    m_lastStep = button;
    bool ok = false;
    const double factor = button->property("ZoomFactor").toDouble(&ok);
    if (!ok)
        return;
    selectStep(button);
    QFont font = m_question->font();
    // The conversion drops the fraction: a factor of 1.25 gives 22.5 and so 22 points.
    font.setPointSize(int(factor * 18));
    setPreviewFont(font);
}

// Does nothing until a family or step button has been clicked, so opening the page and pressing
// the button rewrites no setting.
void FontSetWidget::fontApplication()
{
    if (!m_lastFamily && !m_lastStep)
        return;
    // A part that was not clicked counts as done and is not written. The step goes first, and if
    // its write fails the && skips the family.
    const bool stored = storeSetting(this, [this](QString *why) {
        return (!m_lastStep || setStateStorageconfigValue(kFontGroup, QStringLiteral("ZoomFactorIndex"),
                                                          m_lastStep->property("ZoomFactorIndex"), why)) &&
               (!m_lastFamily ||
                setStateStorageconfigValue(kFontGroup, QStringLiteral("Family"), m_lastFamily->property("family"), why));
    });
    if (stored) {
        MyMessageBox::exec(this, tr("字体设置"), tr("字体设置成功，请重启软件!"));
        return;
    }
    // What the next start takes, in the running size.
    m_lastStep = nullptr;
    // Both pointers are cleared so that another press does not retry the failed choice without a
    // new click.
    m_lastFamily = nullptr;
    showStoredChoice();
    setPreviewFont(QFont(uiFontFamily, int(uiPointSize(18))));
}

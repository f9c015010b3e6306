#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QToolButton;

// The font page of the settings window: two font families and five zoom
// steps with a preview. Applying stores the pressed choices in
// StateStorage.ini group "font" ("Family", "ZoomFactorIndex"); the start-up
// reads them, so they take effect at the next start. The zoom factors of the
// steps come from config.ini group "font", "ZoomFactor1" to "ZoomFactor5".
class FontSetWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FontSetWidget(QWidget *parent = nullptr);

    const QList<QToolButton *> &familyButtons() const { return m_familyButtons; }
    const QList<QToolButton *> &stepButtons() const { return m_stepButtons; }
    const QList<QLabel *> &stepLabels() const { return m_stepLabels; }
    QLabel *questionBubble() const { return m_question; }
    QLabel *answerBubble() const { return m_answer; }
    QToolButton *applyButton() const { return m_apply; }

    // The looks the state is read from.
    static bool isFamilySelected(const QToolButton *button);
    static bool isStepSelected(const QToolButton *button);

public slots:
    void fontFamilySwitch();
    void fontSizeSwitch();
    void fontApplication();

private:
    QWidget *buildPreview();
    QWidget *buildFamilyRow();
    QWidget *buildTrackRow();
    QWidget *buildLabelRow();
    QWidget *buildApplyRow();
    void showStoredChoice();
    void selectFamily(QToolButton *button);
    void selectStep(QToolButton *button);
    void setPreviewFont(const QFont &font);

    QLabel *m_question = nullptr;
    QLabel *m_answer = nullptr;
    QList<QToolButton *> m_familyButtons;
    QList<QToolButton *> m_stepButtons;
    QList<QLabel *> m_stepLabels;
    QToolButton *m_apply = nullptr;
    QPointer<QToolButton> m_lastFamily;
    QPointer<QToolButton> m_lastStep;
};

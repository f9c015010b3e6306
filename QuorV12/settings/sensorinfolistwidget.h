#pragma once

#include "infolist.h"

#include <QWidget>

class QComboBox;
class QListWidget;
class QListWidgetItem;

// The first list of the software-information page: "功能介绍", "版本信息"
// (which leads to the release list) and the interface-language box, whose
// choice is stored for the next start.
class sensorInfoListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit sensorInfoListWidget(QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }
    QComboBox *languageBox() const { return m_language; }

signals:
    void changePage(infoList info, int num);

public slots:
    void editionInfoShow(QListWidgetItem *item);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void languageChosen(const QString &text);
    // The stored language chosen in the box (the first entry when it offers none).
    void showStoredLanguage();

    QListWidget *m_list;
    QComboBox *m_language;
};

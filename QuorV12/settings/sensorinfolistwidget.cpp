/*
 * Builds a list of two text rows and one row that carries the interface-language box, and saves
 * the language picked there. The constructor fills the box and puts it on the stored language
 * before it connects the change signal, so only later changes reach languageChosen(). That method
 * either stores the choice and says it works after a restart, or puts the box back. A click on the
 * releases row goes out as changePage() for the surrounding stack.
 */
#include "sensorinfolistwidget.h"

#include "inforows.h"

#include "dialogs/mymessagebox.h"
#include "dialogs/storesetting.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

struct Language
{
    const char *text;
    const char *code;
};

// The text is marked for translation here and looked up by tr() in the constructor, so the context
// string must stay the class name. The first entry is the fallback when the stored code matches
// none.
const Language kLanguages[] = {{QT_TRANSLATE_NOOP("sensorInfoListWidget", "简体中文"), "zh"},
                               {QT_TRANSLATE_NOOP("sensorInfoListWidget", "English"), "en"},
                               {QT_TRANSLATE_NOOP("sensorInfoListWidget", "Tiếng Việt"), "vi"},
                               {QT_TRANSLATE_NOOP("sensorInfoListWidget", "Italiano"), "it"},
                               {QT_TRANSLATE_NOOP("sensorInfoListWidget", "Українська"), "uk"},
                               {QT_TRANSLATE_NOOP("sensorInfoListWidget", "български"), "bg"},
                               {QT_TRANSLATE_NOOP("sensorInfoListWidget", "Polski"), "pl"}};

// The numbers follow the order of the addInfoRow() calls in the constructor; a row inserted there
// must be inserted here too.
enum Row { FeaturesRow = 0, ReleasesRow = 1, LanguageRow = 2 };

} // namespace

sensorInfoListWidget::sensorInfoListWidget(QWidget *parent)
    : QWidget(parent), m_list(new QListWidget), m_language(new QComboBox)
{
    styleInfoList(m_list);
    addInfoRow(m_list, tr("功能介绍"));
    addInfoRow(m_list, tr("版本信息"));

    m_language->setObjectName(QStringLiteral("languageBox"));
    m_language->setView(new QListView);
    m_language->setFont(QFont(uiFontFamily, int(uiPointSize(12))));
    m_language->setStyleSheet(
        QStringLiteral("QComboBox{color:%1;background-color:%2;border-radius:6px;padding-left:8px;}"
                       "QComboBox::drop-down{border:none;}"
                       "QComboBox::down-arrow{image:url(:/new/prefix1/down);}"
                       "QComboBox::down-arrow:on{image:url(:/new/prefix1/up);}"
                       "QComboBox QAbstractItemView{border:1px solid %3;color:%1;background-color:%2;"
                       "selection-background-color:%4;}")
            .arg(themeColorHex(1), themeColorHex(11), themeColorHex(12), themeColorHex(13)));
    for (const Language &language : kLanguages)
        m_language->addItem(tr(language.text), QString::fromLatin1(language.code));
    showStoredLanguage();
    addInfoRow(m_list, tr("语言选择"), m_language);
    connect(m_language, &QComboBox::currentTextChanged, this, &sensorInfoListWidget::languageChosen);
    connect(m_list, &QListWidget::itemClicked, this, &sensorInfoListWidget::editionInfoShow);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
}

void sensorInfoListWidget::languageChosen(const QString &text)
{
    qCDebug(lcQuorConfig) << "currentTextChanged:" << text;
    // The code kept as item data is what gets stored, so translated texts can change without
    // touching saved settings.
    const QString language = m_language->currentData().toString();
    if (storeSetting(this, [&language](QString *why) { return setSavedLanguage(language, why); })) {
        MyMessageBox::exec(this, tr("提示"), tr("选定语言,下次重启后生效"));
        return;
    }
    // Without the blocker, moving the box back would emit currentTextChanged and run
    // languageChosen() again for a choice nobody made.
    const QSignalBlocker quiet(m_language);
    showStoredLanguage();
}

void sensorInfoListWidget::showStoredLanguage()
{
    // findData() gives -1 for a code the box does not offer.
    const int stored = m_language->findData(currentLanguage(), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_language->setCurrentIndex(stored < 0 ? 0 : stored);
}

void sensorInfoListWidget::editionInfoShow(QListWidgetItem *)
{
    if (m_list->currentRow() == ReleasesRow)
        emit changePage(infoList(), 1);
}

void sensorInfoListWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitInfoRows(m_list);
}

/*
 * Turns the release notes, a JSON object of releases by key, into list rows. initEditionInfo()
 * sorts the keys, builds an infoList from each member and stores it in its row; a click sends that
 * copy out through changePage, so the detail needs no second read. A missing file leaves the list
 * empty without a message.
 */
#include "editionlistwidget.h"

#include "inforows.h"

#include "dialogs/mymessagebox.h"
#include "shell/base/logcategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Release keys in numeric order ("2" before "10"); keys that are not
// numbers after them, as text.
bool releaseKeyLess(const QString &a, const QString &b)
{
    // Equal numbers fall back to the text, so "01" and "1" have a fixed order too. The keys "10",
    // "x", "1", "2" and "01" come out as "01", "1", "2", "10", "x".
    bool aNumber = false;
    bool bNumber = false;
    const qulonglong aValue = a.toULongLong(&aNumber);
    const qulonglong bValue = b.toULongLong(&bNumber);
    if (aNumber && bNumber)
        return aValue != bValue ? aValue < bValue : a < b;
    if (aNumber != bNumber)
        return aNumber;
    return a < b;
}

infoList releaseOf(const QJsonValue &value)
{
    // A value that is not an object reads as an empty one, so its row gets an empty name and no
    // lines and the other releases still load.
    const QJsonObject release = value.toObject();
    infoList info;
    info.name = release.value(QStringLiteral("name")).toString();
    for (const QJsonValue &line : release.value(QStringLiteral("detail")).toArray())
        info.detail.append(line.toString());
    return info;
}

} // namespace

editionListWidget::editionListWidget(QWidget *parent) : QWidget(parent), m_list(new QListWidget)
{
    qRegisterMetaType<infoList>("infoList");
    styleInfoList(m_list);
    connect(m_list, &QListWidget::itemClicked, this, &editionListWidget::editionDetailShow);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
}

void editionListWidget::initEditionInfo()
{
    m_list->clear();
    const QString path = QDir::currentPath() + QStringLiteral("/edtionInfo.json");
    QFile file(path);
    // Stays empty when the file cannot be opened. Parsing empty content is an error, so missing,
    // empty and damaged files meet in the branch below.
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    else
        qCDebug(lcQuorConfig) << "无法打开JSON文件";
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCDebug(lcQuorConfig) << "json error";
        // The notes are delivered beside the program, not always: a file
        // there that gives none is damaged. Said once.
        if (QFileInfo::exists(path) && !m_unreadTold) {
            // Set before the box opens, so a call that comes while it is shown does not open a
            // second one.
            m_unreadTold = true;
            MyMessageBox::exec(this, tr("提示"),
                               tr("无法读取版本说明 %1（文件为空或已损坏），版本信息不显示任何版本。请重新安装本软件。")
                                   .arg(QDir::toNativeSeparators(path)),
                               0, 0, QSize(600, 300), false);
        }
        return;
    }
    const QJsonObject releases = document.object();
    QStringList keys = releases.keys();
    std::sort(keys.begin(), keys.end(), releaseKeyLess);
    for (const QString &key : std::as_const(keys)) {
        const infoList info = releaseOf(releases.value(key));
        QListWidgetItem *item = addInfoRow(m_list, info.name);
        item->setData(Qt::UserRole, QVariant::fromValue(info));
    }
}

void editionListWidget::editionDetailShow(QListWidgetItem *item)
{
    // Without an item or a stored release, an empty infoList is sent.
    const QVariant data = item ? item->data(Qt::UserRole) : QVariant();
    emit changePage(data.canConvert<infoList>() ? data.value<infoList>() : infoList(), 2);
}

void editionListWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitInfoRows(m_list);
}

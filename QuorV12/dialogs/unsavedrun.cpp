/*
 * Keeps, for each place, the set of holders with unsaved points, and asks before such points are
 * lost. recorded() puts a holder in; cleared(), saved() and the holder's destruction take it out;
 * the mayDiscard functions ask only while a matching entry is there. Each record also enters a
 * shared list, through which mayDiscardEvery() reaches them all.
 */
#include "unsavedrun.h"

#include "dialogslog.h"
#include "mymessagebox.h"

namespace {

// Every record alive, of the window's thread.
QList<UnsavedRun *> g_records;

} // namespace

UnsavedRun::UnsavedRun(QObject *place, Save save) : QObject(place), m_save(std::move(save))
{
    setObjectName(QStringLiteral("unsavedRun"));
    g_records.append(this);
}

UnsavedRun::~UnsavedRun()
{
    g_records.removeOne(this);
}

bool UnsavedRun::mayDiscardEvery()
{
    // A question runs an event loop in which records may be deleted: the copy keeps the loop
    // valid, and the contains() check comes before the pointer is used.
    const QList<UnsavedRun *> records = g_records;
    for (UnsavedRun *run : records)
        if (g_records.contains(run) && !run->mayDiscard())
            return false;
    return true;
}

UnsavedRun *UnsavedRun::of(const QObject *object)
{
    for (const QObject *at = object; at; at = at->parent())
        if (auto *run = at->findChild<UnsavedRun *>(QString(), Qt::FindDirectChildrenOnly))
            return run;
    return nullptr;
}

void UnsavedRun::recorded(const QObject *holder)
{
    if (!holder || m_unsaved.contains(holder))
        return;
    m_unsaved.insert(holder);
    // Without this a dead holder's address would stay in the set and could later match a new
    // object.
    connect(holder, &QObject::destroyed, this, [this, holder] { m_unsaved.remove(holder); });
}

void UnsavedRun::cleared(const QObject *holder)
{
    if (m_unsaved.remove(holder))
        disconnect(holder, &QObject::destroyed, this, nullptr);
}

void UnsavedRun::saved()
{
    for (const QObject *holder : std::as_const(m_unsaved))
        disconnect(holder, &QObject::destroyed, this, nullptr);
    m_unsaved.clear();
}

bool UnsavedRun::isUnsaved(const QObject *holder) const
{
    return holder ? m_unsaved.contains(holder) : !m_unsaved.isEmpty();
}

QString UnsavedRun::questionText()
{
    return tr("上次采集的数据还未保存，继续将清除这些数据。是否先保存？");
}

bool UnsavedRun::mayDiscard(const QObject *holder)
{
    if (!isUnsaved(holder))
        return true;
    switch (MyMessageBox::exec(nullptr, tr("提示"), questionText(), 0, 2)) {
    // The set stays as it is here; discarding removes no entry.
    case MyMessageBox::Discarding:
        qCDebug(lcDialogs) << "an unsaved run discarded";
        return true;
    case MyMessageBox::Saving:
        // A save that did not succeed has said why; the points stay.
        return m_save && m_save() && !isUnsaved(holder);
    default:
        return false;
    }
}

bool UnsavedRun::mayDiscardAround(const QObject *object, const QObject *holder)
{
    UnsavedRun *run = of(object);
    return !run || run->mayDiscard(holder);
}

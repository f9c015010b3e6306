/*
 * Keeps the switches that the whole process shares in one object and announces changes of the file
 * sharing and of the role by signals. The first call of instance() builds the object: the
 * constructor fills the interval texts, then takes the stored role over the default of 1. A role
 * goes to the settings file before it reaches the member and the listeners, while the other
 * switches live in memory only.
 */
#include "globalcontrol.h"

#include "logcategories.h"
#include "settingsaccessors.h"
#include "sharedtables.h"


namespace {
const QString kRoleGroup = QStringLiteral("Native");
const QString kRoleKey = QStringLiteral("Role");
} // namespace

globalControl *globalControl::instance()
{
    // Never deleted, so the object stays usable while other statics are destroyed at exit.
    static globalControl *const theInstance = new globalControl;
    return theInstance;
}

globalControl::globalControl()
{
    // The unit words are translated once, here, so translators have to be installed before the
    // first call of instance().
    const QString ms = tr("ms");
    const QString s = tr("s");
    const QString min = tr("min");
    const QString h = tr("h");
    // The numbers are codes, not positions: 22 and 23 are absent, and from 20 on they no longer
    // follow the length of the interval.
    samplingIntervalTexts = {
        {0, QStringLiteral("1.25") + ms},    {1, QStringLiteral("2.5") + ms},
        {2, QStringLiteral("5") + ms},       {3, QStringLiteral("10") + ms},
        {4, QStringLiteral("20") + ms},      {5, QStringLiteral("50") + ms},
        {6, QStringLiteral("100") + ms},     {7, QStringLiteral("200") + ms},
        {8, QStringLiteral("500") + ms},     {9, QStringLiteral("1") + s},
        {10, QStringLiteral("2") + s},       {11, QStringLiteral("5") + s},
        {12, QStringLiteral("10") + s},      {13, QStringLiteral("20") + s},
        {14, QStringLiteral("1") + min},     {15, QStringLiteral("2") + min},
        {16, QStringLiteral("5") + min},     {17, QStringLiteral("10") + min},
        {18, QStringLiteral("20") + min},    {19, QStringLiteral("1") + h},
        {20, QStringLiteral("1") + ms},      {21, QStringLiteral("0.5") + ms},
        {24, QStringLiteral("0.2") + ms},    {25, QStringLiteral("2") + ms},
        {26, QStringLiteral("0.1") + ms},    {27, QStringLiteral("0.05") + ms},
        {28, QStringLiteral("0.02") + ms},   {29, QStringLiteral("0.01") + ms},
        {30, QStringLiteral("0.125") + ms},  {31, QStringLiteral("0.0625") + ms},
        {32, QStringLiteral("0.03125") + ms},
    };
    const QString storedRole = stateStorageValue(kRoleGroup, kRoleKey);
    // With nothing stored the default stays; a stored text that is not a number reads as 0.
    if (!storedRole.isEmpty())
        m_role = storedRole.toInt();
}

void globalControl::setFileSharing(bool on)
{
    qCDebug(lcQuorApp) << "setFileSharing:" << on;
    m_fileSharing = on;
    // Emitted on every call, also when the value is the same as before.
    emit fileSharingChange();
}

bool globalControl::setRole(int role, QString *error)
{
    qCDebug(lcQuorApp) << "setRole:" << role;
    // Stored first, so that a failed write leaves both the member and the listeners with the old
    // role.
    if (!setStateStorageconfigValue(kRoleGroup, kRoleKey, role, error))
        return false;
    m_role = role;
    emit roleChange();
    return true;
}

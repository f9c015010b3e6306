#pragma once

// The variables a custom-variable formula can name: one record per online
// sensor channel, per offline-experiment sensor and per user-defined
// variable. Forms the unique sensor variable names (base name from the
// sensor table plus a number that only grows), registers every online
// variable with the formula calculator and sends the whole table to the host
// under CALLBACKTYPE_updateDataLoggerVarNameInfo whenever it changes.
//
// One mutex guards the tables. The host callback is called with a snapshot
// taken under the mutex, after the mutex is released. Lock order: this
// manager may call the formula calculator and the sensor table while holding
// its mutex; none of them calls back here. It reads the photogate variable
// names before taking its mutex, since the photogate manager calls this
// manager with its own lock held.

#include "CallbackType.h"
#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <string_view>
#include <unordered_map>
#include <vector>

using variableNameMap = std::map<std::string, variableNameInfo>;

// An unchanging copy of the online tables for the readers of one frame or
// sample: taken under the manager's mutex once, read without it.
struct variableNameSnapshot {
    variableNameSnapshot() = default;
    variableNameSnapshot(const variableNameSnapshot&) = delete; // index and formulaVariables point into variables
    variableNameSnapshot& operator=(const variableNameSnapshot&) = delete;

    variableNameMap variables; // the online table
    variableNameMap persons;   // the user-defined variables
    // Entries of `variables` whose formula names other variables, in name order.
    std::vector<const variableNameInfo*> formulaVariables;

    // The records of `variables` in name order; a record's place is its id.
    std::vector<const variableNameInfo*> records;
    // Names of `variables` and their ids, for find and idOf.
    std::unordered_map<std::string_view, int> index;

    // The record of a name, nullptr when there is none.
    const variableNameInfo* find(const std::string& name) const;
    // The id of a name, -1 when there is none.
    int idOf(const std::string& name) const;
};

class dataLoggerVarNameManage
{
public:
    using Callback = void (*)(CALLBACKTYPE, void*);

    static dataLoggerVarNameManage* getInstance();

    // Creates the online sensor variable and writes its name into s.varName.
    void creatVarName(RealSensorInfo& s);
    // The same for a sensor of an offline experiment (not registered with the
    // formula calculator).
    void creatVarName_OffLine(RealSensorInfo& s);

    // Creates or updates a user-defined variable, then sends the table.
    void creatPersonVar(variableNameInfo& p);
    // Deletes a user-defined variable, then sends the table.
    void deletePersonVar(const std::string& name);
    // The same two table changes without sending the table: for callers that
    // send it themselves once their whole change is done.
    void addPersonVar(variableNameInfo& p);
    void removePersonVar(const std::string& name);

    // Information request: the online table for a null argument, else null.
    // The table is a copy owned by the calling thread, valid until that
    // thread's next call.
    const variableNameMap* getCurrentAllvarNameInfo(const void* argument) const;

    variableNameInfo getVarNameInfo(const std::string& name) const;
    variableNameInfo getOffLineVarNameInfo(const std::string& name) const;
    variableNameMap getPersonVarMap() const;
    // The tables as they are now; rebuilt on the first call after a change.
    std::shared_ptr<const variableNameSnapshot> snapshot() const;
    // Grows with every change of the online tables: a reader that read it
    // before taking a snapshot keeps that snapshot while it stays the same.
    uint64_t snapshotVersion() const { return m_version; }

    void setVarValue(const std::string& name, double reserve1, double reserve2, double reserve3);
    void setVarValues(std::vector<std::string> names, double reserve1, double reserve2, double reserve3);
    void setVarDecimalNum(const std::string& name, int32_t decimalNum);
    void setVarUnit(const std::string& name, const std::string& unit);
    void updateVarNameInfo(const variableNameInfo& info);
    void deleteVarName(const std::string& name);
    // Deletes the variable of a sensor whose logger was lost and keeps its
    // name and number for that logger's sensor of the same id on the same
    // channel: a logger that comes back takes the names again that the
    // host's curves, columns and formulas hold (when still free), where a
    // new number would leave them empty.
    void deleteVarNameOfLostLogger(const RealSensorInfo& s);
    void deleteOffLineVarName(const std::string& name);

    void setCallbackFunction(Callback callback);
    // Rebuilds the table with the photogate result variables and sends it.
    void updateVarNames();

private:
    dataLoggerVarNameManage() = default;

    static std::string nextVarName(const std::string& base, const variableNameMap& names,
                                   std::map<std::string, int32_t>& counters, int32_t& number);
    void createSensorVariable(RealSensorInfo& s, bool offline);
    // Returns true when the table changed in a way the host must hear about.
    bool insertPersonVar(variableNameInfo& p);
    bool erasePersonVar(const std::string& name);
    // Called with the mutex held after any change of the online tables.
    void tablesChanged()
    {
        m_snapshot.reset();
        ++m_version;
    }

    mutable std::mutex m_mutex;
    variableNameMap m_varNameMap;
    variableNameMap m_offLineVarNameMap;
    variableNameMap m_personVarMap;
    std::map<std::string, int32_t> m_varNameCounter;
    std::map<std::string, int32_t> m_offLineVarNameCounter;
    // The names of lost loggers' sensors by logger, channel and sensor id,
    // each with its number, until the logger reports that sensor again.
    std::map<std::tuple<std::string, int32_t, uint32_t>, std::pair<std::string, int32_t>> m_lostLoggerNames;
    mutable std::shared_ptr<const variableNameSnapshot> m_snapshot;
    std::atomic<uint64_t> m_version{0};
    std::atomic<Callback> m_callback{nullptr};
};

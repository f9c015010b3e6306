#pragma once

// The labels of every photogate calculator class: display name, unit and
// variable name of its result, its result socket and its default parameters,
// by class name. One table per process, built at the first request and only
// read afterwards (lookups from any thread). Names match byte by byte, so the
// lookup is case-sensitive. Besides the rows of the 128 calculator classes the
// table holds five rows under names that no calculator bears (the manual and
// timed counts, the gate-pair double-flag time difference).

#include "DataRecordTypes.h"

#include <functional>
#include <map>
#include <string>

class GDMLabelTable
{
public:
    using Rows = std::map<std::string, GDMLabelInfo, std::less<>>;

    static const GDMLabelTable& getInstance();

    // A copy of the row of the class name, or a default record when there is
    // none (empty texts, socket 0, no parameters).
    GDMLabelInfo getLabelInfo(std::string className) const;

    const Rows& rows() const { return m_rows; }

private:
    GDMLabelTable() = default;
    static GDMLabelTable build();
    void loadEnglishLabels();

    Rows m_rows;
};

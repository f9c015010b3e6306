#pragma once

// The labels of every photogate calculator class: display name, unit and
// variable name of its result, its result number (socket) and its default
// parameters, by class name. One table per process, built at the first
// request in the system language of the data-processing centre at that moment
// and only read afterwards (lookups from any thread); a later change of the
// language does not rebuild it. Names match byte by byte, so the lookup is
// case-sensitive. Besides the rows of the 128 calculator classes the table
// holds five rows under names that no calculator bears (the manual and timed
// counts, the gate-pair double-flag time difference).
//
// The four languages share every column but the texts, with two exceptions:
// the drop unit ("Drop", "滴", "падение", "giọt") of TGDMCalc_A_Count_Drop and of
// the parameter of TGDMCalc_A_Volume_Drop, and the symbol of
// TGDMCalc_A_Count_Drop, "C" in English and "Count" in the others.

#include "DataRecordTypes.h"

#include <functional>
#include <map>
#include <string>

class GDMLabelTable
{
public:
    using Rows = std::map<std::string, GDMLabelInfo, std::less<>>;

    enum class Language { English, Chinese, Russian, Vietnamese };

    static const GDMLabelTable& getInstance();

    // The fill a system language code selects: exactly "zh", "ru" or "vi";
    // any other code (other case, a region, "en") selects English.
    static Language languageOf(const std::string& code);
    // A table filled in one language.
    static GDMLabelTable inLanguage(Language language);

    // A copy of the row of the class name, or a default record when there is
    // none (empty texts, socket 0, no parameters).
    GDMLabelInfo getLabelInfo(std::string className) const;

    const Rows& rows() const { return m_rows; }

private:
    GDMLabelTable() = default;
    static GDMLabelTable build();
    // Each empties the table and inserts the 133 rows in its language.
    void fillEnglish();
    void fillChinese();
    void fillRussian();
    void fillVietnamese();
    void fill(Language language);

    Rows m_rows;
};

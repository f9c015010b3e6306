/*
 * Turns a tree of criterion descriptions into objects that filter a list of records or test a
 * single one. Building recurses through conjunction nodes down to the leaves, whose values are
 * parsed from text. A description that cannot be built gives a null pointer, and a conjunction
 * drops null children, so one bad leaf disappears from it without failing the rest. A conjunction
 * also joins its children's description texts into its own.
 */
#include "criteria.h"

#include "shell/base/logcategories.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

// Copies the records that pass, in their old order; the input stays as it was.
template<typename Keep>
std::vector<CriteriaData> kept(const std::vector<CriteriaData> &records, Keep keep)
{
    std::vector<CriteriaData> out;
    std::copy_if(records.begin(), records.end(), std::back_inserter(out), keep);
    return out;
}

// The whole text as a number of type T, or false.
template<typename T>
bool parseWhole(const std::string &text, T &out)
{
    const char *end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, out);
    // Both tests are needed: from_chars() accepts "12x" and stops at the x, so only the end
    // position tells it from "12". Empty text, a leading space or plus sign and a number too large
    // for T come back as errors. After a false, out may still have been written, as with "12x".
    return error == std::errc() && rest == end;
}

template<typename T>
bool parsed(const std::string &text, T &out, int kind)
{
    if (parseWhole(text, out))
        return true;
    qCWarning(lcQuorCharts).noquote() << "criterion of kind" << kind << "ignored, not a number:"
                       << QString::fromStdString(text);
    return false;
}

std::shared_ptr<CriteriaInface> buildLeafCriterion(const criteriaDescription &d)
{
    switch (d.criterionKind) {
    case 0:
        return std::make_shared<vNameCriteria>(d.valueText);
    case 1: {
        double x = 0;
        // The operator is tested first, so another operator gives null without a warning; the
        // warning is for unreadable numbers only.
        if (d.op == 1 && parsed(d.valueText, x, 1))
            return std::make_shared<valueGreaterCriteria>(x);
        return nullptr;
    }
    case 2: {
        int64_t n = 0;
        // Parsed as a whole number: "2.5" stops at the dot and is refused.
        if (d.op == 1 && parsed(d.valueText, n, 2))
            return std::make_shared<indexGreaterCriteria>(n);
        return nullptr;
    }
    case 4: {
        int flag = 0;
        // Any whole number other than 0 counts as true; the word "true" is not a number and gives
        // null.
        if (parsed(d.valueText, flag, 4))
            return std::make_shared<UpsideCriteria>(flag != 0);
        return nullptr;
    }
    default:
        return nullptr;
    }
}

} // namespace

CriteriaInface::CriteriaInface(std::string description) : descriptionText(std::move(description)) {}

CriteriaInface::~CriteriaInface() = default;

std::string CriteriaInface::description() const
{
    return descriptionText;
}

// The base is initialised before the member, so the description is put together from wanted before
// it is moved away.
vNameCriteria::vNameCriteria(std::string wanted) : CriteriaInface("vName = " + wanted), name(std::move(wanted)) {}

std::vector<CriteriaData> vNameCriteria::filter(const std::vector<CriteriaData> &records) const
{
    return kept(records, [this](const CriteriaData &r) { return matches(r); });
}

bool vNameCriteria::matches(const CriteriaData &record) const
{
    return record.vName == name;
}

namespace {

// Six decimals, for the description only: 2.5 prints as 2.500000 and 1e-7 as 0.000000, while the
// comparison uses the full value. snprintf() cuts longer texts to the buffer.
std::string printedValue(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", x);
    return text;
}

} // namespace

valueGreaterCriteria::valueGreaterCriteria(double x) : CriteriaInface("value > " + printedValue(x)), x(x) {}

std::vector<CriteriaData> valueGreaterCriteria::filter(const std::vector<CriteriaData> &records) const
{
    return kept(records, [this](const CriteriaData &r) { return matches(r); });
}

bool valueGreaterCriteria::matches(const CriteriaData &record) const
{
    // Strictly greater: a value equal to x fails, and so does NaN.
    return record.value > x;
}

indexGreaterCriteria::indexGreaterCriteria(int64_t n) : n(n) {}

std::vector<CriteriaData> indexGreaterCriteria::filter(const std::vector<CriteriaData> &records) const
{
    return kept(records, [this](const CriteriaData &r) { return r.index > n; });
}

bool indexGreaterCriteria::matches(const CriteriaData &record) const
{
    return record.index >= n;
}

UpsideCriteria::UpsideCriteria(bool flag)
    : CriteriaInface(std::string("Upside = ") + (flag ? "true" : "false")), flag(flag)
{
}

std::vector<CriteriaData> UpsideCriteria::filter(const std::vector<CriteriaData> &records) const
{
    return kept(records, [this](const CriteriaData &r) { return matches(r); });
}

bool UpsideCriteria::matches(const CriteriaData &record) const
{
    return record.upside == flag;
}

AndCriteria::AndCriteria(std::vector<std::shared_ptr<CriteriaInface>> children)
{
    for (auto &child : children)
        addCriterion(std::move(child));
    // Needed for an empty or all-null list, where addCriterion() never gets as far as describing;
    // the text is then "()".
    describe();
}

std::vector<CriteriaData> AndCriteria::filter(const std::vector<CriteriaData> &records) const
{
    std::vector<CriteriaData> out;
    for (const auto &child : children) {
        std::vector<CriteriaData> part = child->filter(records);
        if (part.empty())
            return {};
        out.insert(out.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    return out;
}

bool AndCriteria::matches(const CriteriaData &record) const
{
    // Stops at the first child that refuses the record; with no children each record matches.
    return std::all_of(children.begin(), children.end(),
                       [&](const auto &child) { return child->matches(record); });
}

void AndCriteria::addCriterion(std::shared_ptr<CriteriaInface> child)
{
    // buildCriteria() passes its results on unchecked and relies on null being skipped here.
    if (!child)
        return;
    children.push_back(std::move(child));
    describe();
}

void AndCriteria::describe()
{
    // Two leaves give "(vName = F1&&value > 2.500000)", and a nested conjunction keeps its own
    // brackets. The children's texts are copied now, so a child extended later does not change
    // this one.
    std::string text = "(";
    for (size_t i = 0; i < children.size(); ++i) {
        if (i > 0)
            text += "&&";
        text += children[i]->description();
    }
    descriptionText = text + ")";
}

// Callers must expect null from a leaf or an unknown node type. A conjunction node always gives an
// object, even when none of its children could be built.
std::shared_ptr<CriteriaInface> buildCriteria(const criteriaDescription &description)
{
    switch (description.nodeType) {
    case 0:
        return buildLeafCriterion(description);
    case 1: {
        auto conjunction = std::make_shared<AndCriteria>();
        for (const criteriaDescription &child : description.children)
            conjunction->addCriterion(buildCriteria(child));
        return conjunction;
    }
    default:
        return nullptr;
    }
}

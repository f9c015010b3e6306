/*
 * Checks a run's settings list item by item against the table of accepted keys and stops at the
 * first fault, with a message that quotes the whole run text. Required keys are looked for only
 * after every item has passed, so a bad item is reported ahead of a missing key.
 */
#include "CartRunParameters.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace {

std::string bounds(const CartRunParameter& p)
{
    std::ostringstream text;
    text << "a number above " << p.above << " and up to " << p.upTo;
    return text.str();
}

} // namespace

std::variant<std::map<std::string, double>, std::string> parseCartRunParameters(
    const std::string& run, const std::string& list, const std::vector<CartRunParameter>& accepted)
{
    std::map<std::string, double> values;
    std::stringstream items(list);
    std::string item;
    while (std::getline(items, item, ',')) {
        // Without '=' the key is the whole item, so a bare "mass" can still find its entry; the
        // npos test below refuses it before equals + 1 is used.
        const size_t equals = item.find('=');
        const std::string key = item.substr(0, equals);
        const auto p = std::find_if(accepted.begin(), accepted.end(),
                                    [&](const CartRunParameter& a) { return a.key == key; });
        if (p == accepted.end() || equals == std::string::npos) {
            std::string keys;
            for (const CartRunParameter& a : accepted)
                keys += (keys.empty() ? "" : ", ") + a.key + "=";
            return "'" + run + "': '" + item + "' is not one of " + keys;
        }
        if (values.count(key))
            return "'" + run + "': " + key + " is given twice";
        const std::string number = item.substr(equals + 1);
        double value = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // The number must use up the whole text, so "0.3N" fails. from_chars also reads "nan",
        // which would pass both bound comparisons, hence isfinite.
        if (number.empty() || error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)
            || value <= p->above || value > p->upTo)
            return "'" + run + "': give " + key + " " + bounds(*p);
        values[key] = value;
    }
    for (const CartRunParameter& a : accepted)
        if (a.required && !values.count(a.key))
            return "'" + run + "': " + a.key + "= is missing";
    return values;
}

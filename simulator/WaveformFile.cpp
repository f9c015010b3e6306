/*
 * Turns the text of a curve into points with strictly rising times and evaluates it by linear
 * interpolation. load() fetches the text and puts the path in front of a message; parse() does the
 * checking and stops at the first bad line. valueAt() relies on what a successful parse() ensures:
 * at least one point, and no two equal times.
 */
#include "WaveformFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// from_chars stops at the first character it cannot use, so the whole text must be consumed:
// "1.5V" is refused, and so are "inf" and "nan".
bool number(const std::string& text, double& out)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() && std::isfinite(out);
}

} // namespace

std::variant<WaveformFile, std::string> WaveformFile::load(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        return "cannot read '" + path + "'";
    std::stringstream text;
    text << file.rdbuf();
    auto curve = parse(text.str());
    if (const auto* message = std::get_if<std::string>(&curve))
        return "'" + path + "': " + *message;
    return curve;
}

std::variant<WaveformFile, std::string> WaveformFile::parse(const std::string& text)
{
    WaveformFile curve;
    std::istringstream lines(text);
    std::string line;
    for (int lineNumber = 1; std::getline(lines, line); ++lineNumber) {
        // With commas as spaces, "1,2" and "1, 2" both split into 1 and 2.
        std::replace(line.begin(), line.end(), ',', ' ');
        std::istringstream fields(line);
        std::string first, second, rest;
        fields >> first;
        if (first.empty() || first.front() == '#')
            continue;
        fields >> second >> rest;
        double seconds = 0, value = 0;
        if (!number(first, seconds) || !number(second, value) || !rest.empty())
            return "line " + std::to_string(lineNumber) + " is not a pair of numbers (seconds value)";
        if (!curve.m_points.empty() && seconds <= curve.m_points.back().first)
            return "line " + std::to_string(lineNumber) + ": the times must rise";
        curve.m_points.emplace_back(seconds, value);
    }
    if (curve.m_points.empty())
        return std::string("no line of the curve");
    return curve;
}

double WaveformFile::valueAt(double seconds) const
{
    if (seconds <= m_points.front().first)
        return m_points.front().second;
    if (seconds >= m_points.back().first)
        return m_points.back().second;
    const auto after = std::upper_bound(m_points.begin(), m_points.end(), seconds,
                                        [](double t, const std::pair<double, double>& p) { return t < p.first; });
    // The time now lies strictly between the first and last, so both neighbours exist. Between (0,
    // 10) and (2, 20), time 0.5 gives 10 + 10 * 0.5 / 2 = 12.5.
    const auto& [t1, v1] = *after;
    const auto& [t0, v0] = *(after - 1);
    return v0 + (v1 - v0) * (seconds - t0) / (t1 - t0);
}

#pragma once

// A recorded or drawn curve for a simulated channel, read from a text file:
// one "seconds value" pair a line (separated by spaces, tabs or a comma),
// times rising; blank lines and lines starting with '#' are skipped. The value
// at a time is interpolated linearly between the two lines around it; before
// the first line it is the first value, after the last line the last value.

#include <string>
#include <utility>
#include <variant>
#include <vector>

class WaveformFile
{
public:
    // The curve of the file, or why it is none (the file cannot be read, a
    // line that is no pair of numbers, times that do not rise, no line).
    static std::variant<WaveformFile, std::string> load(const std::string& path);
    static std::variant<WaveformFile, std::string> parse(const std::string& text);

    double valueAt(double seconds) const;

private:
    std::vector<std::pair<double, double>> m_points; // (seconds, value), times rising
};

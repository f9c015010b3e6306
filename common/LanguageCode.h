#pragma once

// Language codes that may become part of a translation file's name: letters,
// '_' and '-' only, 1 to 16 characters ("zh", "zh_CN", "pt-BR"). Anything
// else ("../x", "zh.qm", "zh CN") could name a file outside the folder of
// translations, so the programs load nothing for it.

#include <string_view>

namespace orv {

constexpr bool isPlainLanguageCode(std::string_view code)
{
    if (code.empty() || code.size() > 16)
        return false;
    for (const char c : code) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter && c != '_' && c != '-')
            return false;
    }
    return true;
}

} // namespace orv

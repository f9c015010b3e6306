#pragma once

// The settings of a cart run that --run gives as a list after the run's kind,
// "kind:key=value,key=value" (pulled:force=0.30,mass=500): every key is one
// the kind accepts, at most once, with a number within its bounds; a
// required key must be there.

#include <map>
#include <string>
#include <variant>
#include <vector>

struct CartRunParameter {
    std::string key;
    double above = 0; // the value lies above this
    double upTo = 0;  // and at most this
    bool required = true;
};

// The values by key of the list (the text after the colon), or the message
// of the first fault; `run` is the whole --run text, named in the message.
std::variant<std::map<std::string, double>, std::string> parseCartRunParameters(
    const std::string& run, const std::string& list, const std::vector<CartRunParameter>& accepted);

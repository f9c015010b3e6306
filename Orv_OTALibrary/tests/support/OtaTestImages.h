#pragma once

// Images and packages for the update tests.

#include "BootLoaderModels.h"

#include <memory>
#include <string>
#include <vector>

// size bytes that are not all alike, different for each seed.
std::vector<char> testImage(size_t size, unsigned seed = 1);

// One engine with its boot loader: the service UUID, a new model, whether
// the engine takes a Nordic package (image and init packet).
struct EngineUnderTest {
    std::string name;
    std::string service;
    std::unique_ptr<BootLoaderModel> (*model)();
    bool package;
};
const std::vector<EngineUnderTest> &enginesUnderTest();
const EngineUnderTest &engineNamed(const std::string &name);

class OtaHarness;
// Gives the image to the engine as its host would: with the init packet its
// boot loader checks for a Nordic engine, alone otherwise.
void giveImage(OtaHarness &harness, const EngineUnderTest &engine, std::vector<char> image);

#include "titleonlycartexperiment.h"

#include "moviraexpmanagement.h"

titleOnlyCartExperiment::titleOnlyCartExperiment(int experimentID, QWidget *parent) : experimentWidget(experimentID, parent) {}

namespace {

// The cart experiments that have no window of their own yet; an experiment
// that gets one registers it in its own file and leaves this list.
[[maybe_unused]] const bool registered = [] {
    for (int id : {
                   5006})
        moviraExpManagement::registerExperiment(id, [id] { return new titleOnlyCartExperiment(id); });
    return true;
}();

} // namespace

// Which check box of the basic and the other sheet shows which option. The options of a model take the ids of their
// sheet's block in a fixed order and without gaps.
#pragma once

#include "core/model/model_capabilities.h"

#include <map>

class OptionControlMap {
public:
    // The capabilities are borrowed. Nothing is asked before AssignOptionControlIds.
    explicit OptionControlMap(const IPrinterInfo& capabilities) : capabilities_(capabilities) {}

    void AssignOptionControlIds();

    // 0 for a feature that the model lacks or that has no check box. Mirror printing has one on every model.
    int ControlIdOfFeature(Feature feature) const;

private:
    const IPrinterInfo& capabilities_;
    std::map<Feature, int> controlIds_;
};

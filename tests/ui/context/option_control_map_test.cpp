#include "ui/context/option_control_map.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct Supporting : IPrinterInfo {
    explicit Supporting(std::set<int> features) : Features(std::move(features)) {}
    bool IsSupported(Feature feature) const override { return Features.contains(static_cast<int>(feature)); }
    std::int32_t ValueOf(Feature) const override { return 0; }

    std::set<int> Features;
};

TEST(OptionControls, GiveEveryOfferedOptionACheckBoxOfItsOwnWithoutGaps)
{
    // The ids of cut every, cut at end, mirror, rear blank, peeler, start printing and the 4-inch adjustment.
    constexpr int kAsked[] = {6, 7, 3, 8, 10, 35, 46};
    const std::pair<std::set<int>, std::vector<int>> cases[] = {
        {{}, {0, 0, 2000, 0, 0, 0, 0}},
        {{6, 7, 3, 8, 10, 35, 46}, {2000, 2002, 2003, 2004, 2005, 2100, 2104}},
        {{6, 0, 7, 8, 46}, {2000, 2002, 2003, 2004, 0, 0, 2100}},
        {{0, 10}, {0, 0, 2000, 0, 2001, 0, 0}},
        // The mirror box is there without the feature, and is not shared.
        {{7, 8}, {0, 2000, 2001, 2002, 0, 0, 0}},
        // Features without a check box push nothing onto a hidden one.
        {{0, 1, 2, 4, 5, 3, 8, 35, 34, 46}, {0, 0, 2000, 2001, 0, 2100, 2104}},
    };
    for (const auto& [features, expected] : cases) {
        const Supporting model(features);
        OptionControlMap map(model);
        map.AssignOptionControlIds();
        std::vector<int> ids;
        for (const int feature : kAsked)
            ids.push_back(map.ControlIdOfFeature(static_cast<Feature>(feature)));
        EXPECT_EQ(ids, expected);
        EXPECT_EQ(map.ControlIdOfFeature(Feature::CropPrint), 0);
    }
}

} // namespace

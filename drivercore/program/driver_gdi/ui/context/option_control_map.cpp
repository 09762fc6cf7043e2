#include "ui/context/option_control_map.h"

#include "resource_module/dialogs/basic_sheet.h"
#include "resource_module/dialogs/other_sheet.h"

namespace {

struct Option {
    Feature Shown;
    int IdCount = 1; // an option with further controls takes the room of several check boxes
    bool OnEveryModel = false;
};

// Only options that a sheet shows are listed: any other would push those after it onto hidden check boxes.
constexpr Option kBasicOptions[] = {
    {Feature::CutEvery, 2},     {Feature::CutAtEnd}, {Feature::Mirror, 1, true},
    {Feature::FeedToImageEdge}, {Feature::Peeler},
};
constexpr Option kOtherOptions[] = {{Feature::StartPrinting, 4}, {Feature::Adjust4Inch}};

} // namespace

void OptionControlMap::AssignOptionControlIds()
{
    const auto assign = [this](std::span<const Option> block, int nextId) {
        for (const Option& option : block) {
            if (!option.OnEveryModel && !capabilities_.IsSupported(option.Shown))
                continue;
            controlIds_[option.Shown] = nextId;
            nextId += option.IdCount;
        }
    };
    assign(kBasicOptions, IDC_BASIC_OPTION_FIRST);
    assign(kOtherOptions, IDC_OTHER_OPTION_FIRST);
}

int OptionControlMap::ControlIdOfFeature(Feature feature) const
{
    const auto found = controlIds_.find(feature);
    return found != controlIds_.end() ? found->second : 0;
}

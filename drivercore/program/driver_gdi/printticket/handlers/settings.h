// The two kinds of setting that nearly all handlers consist of: a feature with one option to pick, and an integer
// parameter. Each is described by a constant, and read, written and advertised here.
#pragma once

#include "core/base/lengths.h"
#include "core/model/model_capabilities.h"
#include "printticket/schema/document.h"
#include "printticket/schema/failure.h"
#include "resource_module/strings/capabilities.h"
#include "resource_module/strings/common.h"

#include <boost/function.hpp>

#include <initializer_list>

// Says whether a model has a feature or an option.
using ModelGate = bool (*)(const ModelCapabilities& model);

constexpr bool EveryModel(const ModelCapabilities&)
{
    return true;
}

template <Feature... Alternatives>
bool Supports(const ModelCapabilities& model)
{
    return (model.IsSupported(Alternatives) || ...);
}

// Records keep an option as its row in the feature's table.
using OptionRow = std::size_t;
inline constexpr OptionRow kOnRow = 0;
inline constexpr OptionRow kOffRow = 1;

// A row without a keyword matches nothing and is never written.
struct OptionKeywordEntry {
    Keyword Name;
    UINT DisplayId = 0;
    ModelGate IsOffered = EveryModel; // only the capabilities ask
};

using OptionTable = std::array<OptionKeywordEntry, 8>;

constexpr OptionTable OnOrOff(Keyword on, Keyword off = Standard(L"None"))
{
    return {{{on, IDS_ON}, {off, IDS_OFF}}};
}

// The prefixes with which a ticket may name an option, whichever the driver itself writes.
enum class Accepts { AnyPrefix, NoPrivatePrefix, OnlyPrivatePrefix };

struct PickOneFeature {
    Keyword Name;
    UINT DisplayId;
    OptionTable Options;
    ModelGate IsOffered = EveryModel; // a ticket is read whatever the model
    Accepts Prefixes = Accepts::AnyPrefix;
};

// Both readers answer S_FALSE when the ticket lacks the setting, and throw nothing, since few handlers mind a failure.
// An unknown keyword leaves the row; a value is limited to the parameter's range.
HRESULT ReadOption(const CPrintSchemaDocument& ticket, const PickOneFeature& feature, OptionRow& row);
HRESULT ReadParameter(const CPrintSchemaDocument& ticket, const ParameterDefRecord& parameter, std::int32_t& value);

// Replaces the ticket's feature; on a model without it, removes it. Returns the option's element, when there is one.
DomElement WriteOption(CPrintSchemaDocument& ticket, const ModelCapabilities& model, const PickOneFeature& feature,
                       OptionRow row);

// Replaces the ticket's initialiser; where the parameter does not apply, removes it.
void WriteParameter(CPrintSchemaDocument& ticket, const ParameterDefRecord& parameter, std::int32_t value,
                    bool applies = true);

struct OptionDetails {
    boost::function<bool(OptionRow)> IsConstrained = {};
    boost::function<void(OptionRow, IXMLDOMElement& option)> AddScoredProperties = {};
};

// Writes nothing for a model without the feature.
void AdvertiseFeature(CPrintSchemaDocument& capabilities, const ModelCapabilities& model, const PickOneFeature& feature,
                      const OptionDetails& details = {});
void AdvertiseParameter(CPrintSchemaDocument& capabilities, const ParameterDefRecord& parameter);

// Runs a writer whose element is only left out when it cannot be written.
void AdvertiseIfPossible(const boost::function<void()>& write);
// Runs every writer even when one before it failed, since a feature that cannot be written is only left out.
void AdvertiseEach(std::initializer_list<boost::function<void()>> writers);

// For a feature that some models call by another name.
constexpr PickOneFeature WithDisplayId(PickOneFeature feature, UINT displayId)
{
    feature.DisplayId = displayId;
    return feature;
}

// A device-mode value outside the parameter's range counts as its default.
constexpr std::int32_t InRangeOrDefault(const ParameterDefRecord& parameter, std::int32_t value)
{
    return value >= parameter.Min && value <= parameter.Max ? value : parameter.Default;
}

// Lengths in dots, as a device mode counts them at some resolution.
struct CountedDots {
    std::int64_t Count;
    int Dpi;

    // The same length at another resolution, to the nearest dot; dots of an unknown resolution stay as they are.
    std::int64_t At(int dpi) const { return Dpi <= 0 || Dpi == dpi ? Count : RescaleDots(Count, Dpi, dpi); }
};

inline constexpr std::int64_t kMicronsPerInch = 25400;

// A length that a ticket gives, to the nearest dot.
constexpr std::int64_t MicronsToDots(std::int64_t microns, std::int64_t dpi)
{
    return (microns * dpi * 2 + kMicronsPerInch) / (kMicronsPerInch * 2);
}

// Dots in microns for a ticket: a whole number of steps where that brings every dot back, else the nearest micron.
constexpr std::int64_t DotsToMicrons(const CountedDots& dots, std::int64_t step)
{
    if (dots.Dpi <= 0)
        return 0;
    const std::int64_t microns = (dots.Count * kMicronsPerInch * 2 + dots.Dpi) / (dots.Dpi * 2);
    const std::int64_t steps = (microns + step / 2) / step * step;
    return MicronsToDots(steps, dots.Dpi) == dots.Count ? steps : microns;
}

// How a byte of the device mode holds a choice of two: one value means one row, and every other value the other.
struct ByteCoding {
    std::uint8_t Value;
    OptionRow Row;

    constexpr OptionRow ToRow(std::uint8_t byte) const { return byte == Value ? Row : 1 - Row; }
    constexpr std::uint8_t ToByte(OptionRow row) const { return row == Row ? Value : 1 - Value; }
};

inline constexpr ByteCoding kOneIsFirstRow{1, 0};
inline constexpr ByteCoding kOneIsSecondRow{1, 1};
inline constexpr ByteCoding kZeroIsFirstRow{0, 0};
inline constexpr ByteCoding kZeroIsSecondRow{0, 1};

#include "printticket/handlers/settings.h"

#include <algorithm>

namespace {

std::optional<OptionRow> FindOption(const PickOneFeature& feature, const SelectedOption& selected)
{
    if (feature.Prefixes == (selected.IsPrivate ? Accepts::NoPrivatePrefix : Accepts::OnlyPrivatePrefix))
        return std::nullopt;
    for (OptionRow row = 0; row < feature.Options.size(); ++row) {
        const wchar_t* keyword = feature.Options[row].Name.Text;
        if (keyword && IsSameText(selected.Name, keyword))
            return row;
    }
    return std::nullopt;
}

} // namespace

HRESULT ReadOption(const CPrintSchemaDocument& ticket, const PickOneFeature& feature, OptionRow& row)
{
    return Attempt([&] {
        const auto selected = ticket.GetSelectedOption(feature.Name);
        if (!selected)
            return S_FALSE;
        row = FindOption(feature, *selected).value_or(row);
        return S_OK;
    });
}

HRESULT ReadParameter(const CPrintSchemaDocument& ticket, const ParameterDefRecord& parameter, std::int32_t& value)
{
    return Attempt([&] {
        const auto given = ticket.GetIntValue(ticket.NewQuery().AppendParameterInit(parameter.Name));
        if (!given)
            return S_FALSE;
        value = std::clamp(*given, parameter.Min, parameter.Max);
        return S_OK;
    });
}

DomElement WriteOption(CPrintSchemaDocument& ticket, const ModelCapabilities& model, const PickOneFeature& feature,
                       OptionRow row)
{
    ticket.DeleteFeature(feature.Name);
    const Keyword option = feature.Options.at(row).Name;
    if (!feature.IsOffered(model) || !option.Text)
        return {};
    const FeatureElements elements = ticket.SetFeatureOption(feature.Name, option);
    ticket.AppendToRoot(elements.Feature);
    return elements.Option;
}

void WriteParameter(CPrintSchemaDocument& ticket, const ParameterDefRecord& parameter, std::int32_t value, bool applies)
{
    ticket.RemoveParameterInit(parameter.Name);
    if (applies)
        ticket.AppendToRoot(ticket.WriteIntegerParameter(parameter.Name, value));
}

void AdvertiseFeature(CPrintSchemaDocument& capabilities, const ModelCapabilities& model, const PickOneFeature& feature,
                      const OptionDetails& details)
{
    if (!feature.IsOffered(model))
        return;
    const DomElement element = capabilities.WritePickOneFeature(feature.Name, feature.DisplayId);
    for (OptionRow row = 0; row < feature.Options.size(); ++row) {
        const OptionKeywordEntry& entry = feature.Options[row];
        if (!entry.Name.Text || !entry.IsOffered(model))
            continue;
        const bool constrained = details.IsConstrained && details.IsConstrained(row);
        const DomElement option =
            capabilities.WriteCapabilitiesOption(entry.Name, capabilities.LoadDisplayString(entry.DisplayId),
                                                 constrained ? Constraint::PrintTicketSettings : Constraint::None);
        if (details.AddScoredProperties)
            details.AddScoredProperties(row, *option);
        AppendChild(*element, option);
    }
    capabilities.AppendToRoot(element);
}

void AdvertiseParameter(CPrintSchemaDocument& capabilities, const ParameterDefRecord& parameter)
{
    capabilities.AppendToRoot(capabilities.WriteParameterDef(parameter));
}

void AdvertiseIfPossible(const boost::function<void()>& write)
{
    try {
        write();
    } catch (const CXDException&) {
    }
}

void AdvertiseEach(std::initializer_list<boost::function<void()>> writers)
{
    for (const auto& write : writers)
        AdvertiseIfPossible(write);
}

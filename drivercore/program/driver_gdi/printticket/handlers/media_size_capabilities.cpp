#include "printticket/handlers/media_size_capabilities.h"

#include "printticket/handlers/media_size_features.h"

namespace {

constexpr std::int32_t kFineFeedStepMicrons = 100;

DomElement WriteMediaOption(const CPrintSchemaDocument& capabilities, const MediaEntry& media)
{
    DomElement option =
        capabilities.WriteCapabilitiesOption(Private(MakeMediaOptionName(media.MediaId).Text()), media.Name);
    AddMediaSize(capabilities, *option, kMediaSizeWidth, media.WidthTenthMm);
    // Name and width tell a medium whose length the job decides, so it is offered even without its references.
    if (HasFreeLength(media))
        AdvertiseIfPossible([&] { AddMediaLengths(capabilities, *option, media); });
    else
        AddMediaLengths(capabilities, *option, media);
    return option;
}

// A medium that cannot be offered is left out, and the others still are.
void WriteMediaOptions(CPrintSchemaDocument& capabilities, const MediaList& list, UINT displayId)
{
    const DomElement feature = capabilities.WritePickOneFeature(kPageMediaSize, displayId);
    for (const MediaEntry& media : list.Entries())
        AdvertiseIfPossible([&] { AppendChild(*feature, WriteMediaOption(capabilities, media)); });
    capabilities.AppendToRoot(feature);
}

void WriteImageableSize(CPrintSchemaDocument& capabilities, const PageExtents& page)
{
    const auto add = [&](IXMLDOMElement& parent, const wchar_t* name, std::uint32_t microns) {
        AppendChild(parent, capabilities.SetIntegerProperty(Standard(name), microns));
    };
    const DomElement area = capabilities.CreateProperty(Standard(L"ImageableArea"));
    add(*area, L"OriginWidth", page.Width.Origin);
    add(*area, L"OriginHeight", page.Height.Origin);
    add(*area, L"ExtentWidth", page.Width.Extent);
    add(*area, L"ExtentHeight", page.Height.Extent);

    const DomElement size = capabilities.CreateProperty(Standard(L"PageImageableSize"));
    AppendChild(*size, area);
    add(*size, L"ImageableSizeWidth", page.Width.ImageableSize);
    add(*size, L"ImageableSizeHeight", page.Height.ImageableSize);
    capabilities.AppendToRoot(size);
}

} // namespace

void WriteMediaSizeCapabilities(ProviderCall& call, CPrintSchemaDocument& capabilities)
{
    const ModelCapabilities& model = call.Model();
    const bool reelTape = model.IsSupported(Feature::ReelTape);
    WriteMediaOptions(capabilities, call.AllMedia(), reelTape ? IDS_CAPS_TAPE_SIZE : IDS_CAPS_MEDIA_SIZE);

    ParameterDefRecord feed = kFeedParameter;
    if (model.IsSupported(Feature::FineFeedStep))
        feed.Multiple = kFineFeedStepMicrons;
    AdvertiseParameter(capabilities, kLengthParameter);
    AdvertiseParameter(capabilities, feed);

    if (!call.TicketMedia())
        return;
    WriteImageableSize(capabilities, call.TicketMedia()->ComputePageExtents());

    // Tickets carry the rotation of every model that can rotate, but not each of them offers the choice.
    PickOneFeature rotation = WithDisplayId(kRotateImage, reelTape ? IDS_CAPS_ROTATE_TAPE : IDS_CAPS_ROTATE);
    rotation.IsOffered = Supports<Feature::RotateOption>;
    AdvertiseFeature(capabilities, model, kOrientation);
    AdvertiseFeature(capabilities, model, rotation);
    AdvertiseFeature(capabilities, model, kUnit);
}

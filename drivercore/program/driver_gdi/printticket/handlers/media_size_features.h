// The names and tables of the media-size group, which its tickets and its capabilities have in common.
#pragma once

#include "printticket/handlers/media_size_settings.h"

inline constexpr Keyword kPageMediaSize = Standard(L"PageMediaSize");
inline constexpr Keyword kMediaSizeWidth = Standard(L"MediaSizeWidth");
inline constexpr Keyword kMediaSizeHeight = Standard(L"MediaSizeHeight");
inline constexpr Keyword kMediaSizeHeightOffset = Private(L"MediaSizeHeightOffset");

inline constexpr ParameterDefRecord kLengthParameter{
    Standard(L"PageMediaSizeMediaSizeHeight"), IDS_CAPS_LENGTH, 25600, 6400, 3000000, 1, L"microns"};
inline constexpr ParameterDefRecord kFeedParameter{
    Private(L"PageMediaSizeMediaSizeHeightOffset"), IDS_CAPS_FEED, 3000, 0, 127000, 1000, L"microns"};

inline constexpr PickOneFeature kOrientation{
    Standard(L"PageOrientation"),
    IDS_CAPS_ORIENTATION,
    {{{Standard(L"Landscape"), IDS_CAPS_LANDSCAPE}, {Standard(L"Portrait"), IDS_CAPS_PORTRAIT}}},
    EveryModel,
    Accepts::NoPrivatePrefix};
inline constexpr PickOneFeature kRotateImage{Private(L"PageRotateImage"), IDS_CAPS_ROTATE,
                                             OnOrOff(Private(L"Rotate180Degrees")), Supports<Feature::RotatedFeed>};
inline constexpr PickOneFeature kUnit{Private(L"JobUnit"),
                                      IDS_CAPS_UNIT,
                                      {{{Private(L"mm"), IDS_CAPS_MILLIMETRES}, {Private(L"inch"), IDS_CAPS_INCHES}}},
                                      EveryModel,
                                      Accepts::OnlyPrivatePrefix};

inline void AddMediaSize(const CPrintSchemaDocument& document, IXMLDOMElement& option, Keyword name,
                         std::uint32_t tenthMm)
{
    AppendChild(option, document.SetIntegerScoredProperty(name, tenthMm * kMicronsPerTenthMm));
}

// Where the job decides the length, it and the feed refer to their parameters.
inline void AddMediaLengths(const CPrintSchemaDocument& document, IXMLDOMElement& option, const MediaEntry& media)
{
    if (HasFreeLength(media)) {
        AppendChild(option, document.WriteParameterRef(kMediaSizeHeight, kLengthParameter.Name));
        AppendChild(option, document.WriteParameterRef(kMediaSizeHeightOffset, kFeedParameter.Name));
    } else {
        AddMediaSize(document, option, kMediaSizeHeight, media.LengthTenthMm);
        AddMediaSize(document, option, kMediaSizeHeightOffset, media.EndMarginTenthMm);
    }
}

// Gives a medium's option its sizes.
inline void AddMediaSizes(const CPrintSchemaDocument& document, IXMLDOMElement& option, const MediaEntry& media)
{
    AddMediaSize(document, option, kMediaSizeWidth, media.WidthTenthMm);
    AddMediaLengths(document, option, media);
}

// Standard features that these printers offer no choice in. Applications expect them in the capabilities; tickets
// and device modes are left alone.
#pragma once

#include "printticket/handlers/feature_handler.h"

struct SingleOptionRecord {
    OptionRow Option = 0;
};

template <const PickOneFeature& kFeature>
class CSingleOptionHandler : public CFeatureHandlerT<SingleOptionRecord> {
    SingleOptionRecord DevModeToRecord(ProviderCall&, const DriverDevMode&) const override { return {}; }
    void PrintTicketToRecord(ProviderCall&, SingleOptionRecord&) const override {}
    void RecordToDevMode(ProviderCall&, const SingleOptionRecord&, DriverDevMode&) const override {}
    void RecordToPrintTicket(ProviderCall&, const SingleOptionRecord&) const override {}

    void Advertise(ProviderCall& call, CPrintSchemaDocument& capabilities) const override
    {
        AdvertiseFeature(capabilities, call.Model(), kFeature);
    }
};

constexpr PickOneFeature SingleOption(const wchar_t* feature, UINT featureDisplayId, const wchar_t* option,
                                      UINT optionDisplayId)
{
    return {Standard(feature), featureDisplayId, {{{Standard(option), optionDisplayId}}}};
}

inline constexpr PickOneFeature kDuplex =
    SingleOption(L"JobDuplexAllDocumentsContiguously", IDS_CAPS_DUPLEX, L"OneSided", IDS_CAPS_ONE_SIDED);
inline constexpr PickOneFeature kInputBin =
    SingleOption(L"PageInputBin", IDS_CAPS_INPUT_BIN, L"AutoSelect", IDS_CAPS_AUTO_SELECT);
inline constexpr PickOneFeature kDigitalSignature =
    SingleOption(L"JobDigitalSignatureProcessing", IDS_CAPS_DIGITAL_SIGNATURES, L"PrintInvalidSignatures",
                 IDS_CAPS_PRINT_INVALID_SIGNATURES);
inline constexpr PickOneFeature kPhotoIntent =
    SingleOption(L"PagePhotoPrintingIntent", IDS_CAPS_PHOTO_INTENT, L"None", IDS_CAPS_NONE);
inline constexpr PickOneFeature kScaling = SingleOption(L"PageScaling", IDS_CAPS_SCALING, L"None", IDS_CAPS_NONE);
inline constexpr PickOneFeature kIcmIntent =
    SingleOption(L"PageICMRenderingIntent", IDS_CAPS_ICM_INTENT, L"Photographs", IDS_CAPS_PHOTOGRAPHS);
inline constexpr PickOneFeature kColorManagement =
    SingleOption(L"PageColorManagement", IDS_CAPS_COLOR_MANAGEMENT, L"None", IDS_CAPS_NONE);

using CDuplexContiguousHandler = CSingleOptionHandler<kDuplex>;
using CInputBinHandler = CSingleOptionHandler<kInputBin>;
using CDigitalSignatureHandler = CSingleOptionHandler<kDigitalSignature>;
using CPhotoIntentHandler = CSingleOptionHandler<kPhotoIntent>;
using CScalingHandler = CSingleOptionHandler<kScaling>;
using CIcmIntentHandler = CSingleOptionHandler<kIcmIntent>;
using CColorManagementHandler = CSingleOptionHandler<kColorManagement>;

/*
 * Builds the list of feature handlers by running a table of maker functions from top to bottom,
 * each result owned by the returned vector.
 */
#include "printticket/handlers/handlers.h"

#include "printticket/handlers/single_option.h"

namespace {

// Gives a handler with a default constructor the same signature as the separate makers, so one
// table can hold both kinds.
template <class Handler>
UniqueHandler Make()
{
    return std::make_unique<Handler>();
}

// The order here is the order of the calls.
constexpr UniqueHandler (*kHandlerMakers[])() = {
    MakeMediaSizeHandler,
    MakeCopiesHandler,
    MakeMediaTypeHandler,
    MakeResolutionHandler,
    MakeHalftoneHandler,
    MakePrintOptionsHandler,
    MakeJobOptionsHandler,
    MakeCutOptHandler,
    MakeMediaColorHandler,
    Make<CDuplexContiguousHandler>,
    Make<CInputBinHandler>,
    MakeOutputColorHandler,
    Make<CDigitalSignatureHandler>,
    Make<CPhotoIntentHandler>,
    Make<CScalingHandler>,
    Make<CIcmIntentHandler>,
    Make<CColorManagementHandler>,
    MakeCropPrintHandler,
};

} // namespace

std::vector<UniqueHandler> MakeFeatureHandlers()
{
    std::vector<UniqueHandler> handlers;
    for (const auto make : kHandlerMakers)
        handlers.push_back(make());
    return handlers;
}

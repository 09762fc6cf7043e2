/*
 * Turns a device mode from a caller or the spooler into one with the driver's own layout.
 * ReadStoredDevMode picks the source and hands its bytes to AcceptDevMode, which lays a foreign
 * one over the printer's default before it works out the resolution and limits the size fields.
 */
#include "printticket/dev_mode_intake.h"

#include "core/base/bytes.h"
#include "core/devmode/conversion.h"
#include "core/devmode/dots_resolution.h"
#include "printticket/schema/failure.h"

namespace {

std::span<const std::byte> StatedBytes(const DEVMODEW* devMode)
{
    // A device mode whose size cannot be read becomes an empty span.
    return {reinterpret_cast<const std::byte*>(devMode),
            static_cast<std::size_t>(ReadDevModeSize(devMode).value_or(0))};
}

// The private part is the printer's default's.
DriverDevMode NormalizeDevMode(std::span<const std::byte> input, const SpoolerPrinter& printer)
{
    const auto& info = printer.Info();
    if (!info || !info->pDevMode)
        throw CXDException(E_INVALIDARG);
    auto devMode = FromBytes<DriverDevMode>(StatedBytes(info->pDevMode));
    const DEVMODEW defaults = devMode.Public;

    // The copy stops at the shortest of the input, the structure and the input's own dmSize. With
    // 300 bytes given and a dmSize of 188, 188 bytes are copied and the later fields keep the
    // printer's defaults.
    std::size_t publicBytes = std::min(input.size(), sizeof(DEVMODEW));
    if (input.size() >= offsetof(DEVMODEW, dmSize) + sizeof defaults.dmSize)
        publicBytes = std::min<std::size_t>(publicBytes, FromBytes<DEVMODEW>(input).dmSize);
    std::ranges::copy(input.first(publicBytes), reinterpret_cast<std::byte*>(&devMode.Public));

    // The copy may have brought in the input's sizes, which do not describe the default's private
    // part that is kept here.
    devMode.Public.dmSize = defaults.dmSize;
    devMode.Public.dmDriverExtra = defaults.dmDriverExtra;
    return devMode;
}

template <class Info>
const DEVMODEW* DevModeOf(const SpoolerInfo<Info>& info)
{
    if (info.Error() != ERROR_SUCCESS)
        throw Win32::Error(info.Error());
    return info ? info->pDevMode : nullptr;
}

} // namespace

AcceptedDevMode AcceptDevMode(std::span<const std::byte> input, const SpoolerPrinter& printer, const IModelInfo& model)
{
    const auto given = FromBytes<DriverDevMode>(input);
    AcceptedDevMode accepted{input.size() == sizeof given && given.Private.IsOurs() ? given
                                                                                    : NormalizeDevMode(input, printer)};
    // This has to follow the choice above, because for a foreign device mode the private part is
    // the default's.
    accepted.DotsYResolution =
        CountedYResolution(accepted.DevMode.Private, model.DefaultYResolution(), model.CapabilityWordB());
    DEVMODEW& publicPart = accepted.DevMode.Public;
    publicPart.dmSize = std::min<WORD>(publicPart.dmSize, sizeof publicPart);
    publicPart.dmDriverExtra = std::min<WORD>(publicPart.dmDriverExtra, sizeof accepted.DevMode.Private);
    return accepted;
}

AcceptedDevMode ReadStoredDevMode(const SpoolerPrinter& printer, const IModelInfo& model)
{
    const auto printerInfo = GetPrinterAlloc<PRINTER_INFO_8W>(printer.Handle(), 8);
    // Both queries are checked before the choice, so an error in either one throws even when the
    // other has a device mode. The pointers reach into the answers' buffers, which must outlive
    // them.
    const DEVMODEW* ofPrinter = DevModeOf(printerInfo);
    const DEVMODEW* ofUser = DevModeOf(printer.UserInfo());
    if (!ofUser && !ofPrinter)
        throw CXDException(E_FAIL);
    return AcceptDevMode(StatedBytes(ofUser ? ofUser : ofPrinter), printer, model);
}

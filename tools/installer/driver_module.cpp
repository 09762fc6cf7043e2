/*
 * Loads a module of the installed driver and asks it for its default settings, turning each
 * failure into an exception.
 */
#include "tools/installer/driver_module.h"

#include "tools/installer/installer.h"

DriverModule::DriverModule(const wchar_t* fileName) : module_(LoadLibraryW((InstalledFolder() / fileName).c_str()))
{
    Require(module_ != nullptr, "load the driver");
}

void DriverModule::RequireEntry(bool found)
{
    Require(found, "find an entry of the driver");
}

DriverDevMode DriverModule::DefaultDevMode(std::wstring printerName) const
{
    DriverDevMode devMode{};
    // Goes in as the room available, which covers the public and the private part.
    LONG size = sizeof devMode;
    auto* convert = DRIVER_ENTRY(*this, DrvConvertDevMode);
    Require(convert(printerName.data(), nullptr, &devMode.Public, &size, CDM_DRIVER_DEFAULT),
            "get the default device mode");
    return devMode;
}

#include "core/setup/driver_files.h"

#include "core/base/strings.h"
#include "core/setup/setup_file.h"

UniqueModule LoadResourceModule(const SpoolerPrinter& printer)
{
    const auto directory = DriverSubdirectoryPath(printer);
    if (!directory)
        return nullptr;
    return UniqueModule(LoadLibraryExW((*directory + L"CVL71Dr.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
}

wchar_t* GetHelpFilePath(const SpoolerPrinter& printer, PrivateHeap& heap)
{
    const auto driver = GetPrinterDriverAlloc<DRIVER_INFO_3W>(printer.Handle(), 3);
    if (driver && driver->pHelpFile && *driver->pHelpFile)
        return DupWideOnHeap(driver->pHelpFile, heap);
    const std::wstring& directory = printer.DriverDirectory();
    return directory.empty() ? nullptr : DupWideOnHeap(directory + L"\\CVL71Dv.chm", heap);
}

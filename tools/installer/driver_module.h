// The installed user-interface module, loaded as the spooler loads it. Wine's spooler calls few of its entries, so
// tools and tests call the others themselves.
#pragma once

#include "core/base/handles.h"
#include "core/devmode/dev_mode.h"
#include "platform/printer_interface.h"

#include <string>

inline constexpr wchar_t kDriverModuleName[] = L"CVL71Du.dll";

class DriverModule {
public:
    explicit DriverModule(const wchar_t* fileName = kDriverModuleName);

    HMODULE Handle() const { return module_.get(); }

    template <class Function>
    Function* Entry(const char* name) const
    {
        auto* entry = FindExport<Function>(module_.get(), name);
        RequireEntry(entry != nullptr);
        return entry;
    }

    DriverDevMode DefaultDevMode(std::wstring printerName) const;

private:
    static void RequireEntry(bool found);

    UniqueModule module_;
};

// An export with the type that the platform declares for it.
#define DRIVER_ENTRY(module, name) (module).Entry<decltype(name)>(#name)

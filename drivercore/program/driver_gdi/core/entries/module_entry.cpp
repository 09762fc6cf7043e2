#include "core/entries/module_entry.h"

namespace {
constinit HINSTANCE moduleHandle = nullptr;
constinit CRITICAL_SECTION upgradeSection{};
constinit bool upgradeSectionExists = false;
} // namespace

HINSTANCE ModuleHandle()
{
    return moduleHandle;
}

UpgradeLock::UpgradeLock()
{
    EnterCriticalSection(&upgradeSection);
}

UpgradeLock::~UpgradeLock()
{
    LeaveCriticalSection(&upgradeSection);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        moduleHandle = instance;
        upgradeSectionExists = InitializeCriticalSectionAndSpinCount(&upgradeSection, 0);
        return upgradeSectionExists;
    }
    // A module that refused to load is still told that it is being unloaded.
    if (reason == DLL_PROCESS_DETACH && upgradeSectionExists) {
        DeleteCriticalSection(&upgradeSection);
        upgradeSectionExists = false;
    }
    return TRUE;
}

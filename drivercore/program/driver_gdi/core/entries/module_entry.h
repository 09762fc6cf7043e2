// What the module keeps from being loaded until it is unloaded.
#pragma once

#include <windows.h>

HINSTANCE ModuleHandle();

// Lets one driver upgrade at a time at the printer data.
class UpgradeLock {
public:
    UpgradeLock();
    ~UpgradeLock();
    UpgradeLock(const UpgradeLock&) = delete;
    UpgradeLock& operator=(const UpgradeLock&) = delete;
};

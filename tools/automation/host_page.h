// While one exists, property sheets begin with a page "General" of the application's own, so that a driver's page is
// not alone. Needs the stand-in property-sheet library.
#pragma once

#include "core/base/handles.h"
#include "tools/compstui/stand_in.h"

class HostPage {
public:
    HostPage();
    ~HostPage();
    HostPage(const HostPage&) = delete;
    HostPage& operator=(const HostPage&) = delete;

private:
    UniqueModule library_;
    decltype(SetHostPage)* setHostPage_;
    PROPSHEETPAGEW page_{};
};

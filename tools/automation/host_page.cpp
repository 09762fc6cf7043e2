#include "tools/automation/host_page.h"

#include "tools/automation/application.h"

#include <stdexcept>

HostPage::HostPage()
    : library_(LoadLibraryW(L"compstui.dll")),
      setHostPage_(FindExport<decltype(SetHostPage)>(library_.get(), "SetHostPage"))
{
    if (!setHostPage_)
        throw std::runtime_error("the stand-in property-sheet library is not in use");
    page_.dwSize = sizeof page_;
    page_.hInstance = GetModuleHandleW(nullptr);
    page_.pszTemplate = MAKEINTRESOURCEW(IDD_HOST_PAGE);
    setHostPage_(&page_);
}

HostPage::~HostPage()
{
    // Members are destroyed after this body, so library_ still holds the module here.
    setHostPage_(nullptr);
}

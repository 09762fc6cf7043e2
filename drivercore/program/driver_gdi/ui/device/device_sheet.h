// The printer's own settings in its properties; for some models only an About page.
#pragma once

#include "ui/property_sheet/property_sheet.h"

class DeviceSheet final : public PropertySheet {
public:
    explicit DeviceSheet(const DEVICEPROPERTYHEADER& header)
        : PropertySheet(header.hPrinter, header.pszPrinterName, nullptr), header_(header)
    {
    }

private:
    bool AddPages(PrinterContext& context) override;
    bool Confirm(PrinterContext& context) override;

    const DEVICEPROPERTYHEADER& header_;
};

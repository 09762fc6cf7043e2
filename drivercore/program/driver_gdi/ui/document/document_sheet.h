// The document sheet: the driver's part of the printing preferences, as the common property-sheet library sees it.
#pragma once

#include "ui/property_sheet/property_sheet.h"

inline bool WantsDevMode(const DOCUMENTPROPERTYHEADER& header)
{
    return (header.fMode & (DM_UPDATE | DM_COPY)) != 0;
}

class DocumentSheet final : public PropertySheet {
public:
    explicit DocumentSheet(const DOCUMENTPROPERTYHEADER& header)
        : PropertySheet(header.hPrinter, header.pszPrinterName, header.pdmIn), header_(header)
    {
    }

private:
    bool AddPages(PrinterContext& context) override;
    bool Confirm(PrinterContext& context) override;
    void End(PrinterContext& context) override;

    const DOCUMENTPROPERTYHEADER& header_;
};

// Some languages append the access key to a name, as "(&X)" or, where a colon is allowed, as "(&X):".
std::wstring_view WithoutAccessKey(std::wstring_view name, bool colonAllowed);

#include "core/setup/driver_files.h"
#include "printticket/schema/blank_documents.h"
#include "printticket/schema/document.h"
#include "resource_module/strings/sheets.h"
#include "tests/printticket/ticket_support.h"

namespace {

TEST(DisplayNames, LoseTheirAccessKeysAndAreLeftOutWithoutAText)
{
    const BoundPrinter printer(kDesktopModel);
    const UniqueModule resources = LoadResourceModule(SpoolerPrinter(printer.Handle()));
    const DomDocument document = CreateEmptyPrintCapabilities();
    EXPECT_STREQ(CPrintSchemaDocument(*document, resources.get()).LoadDisplayString(IDS_OPTION_CUT_EVERY).Text(),
                 L"Cut every");

    CPrintSchemaDocument withoutTexts(*document, nullptr);
    withoutTexts.AppendToRoot(withoutTexts.WritePickOneFeature(Private(L"Cut"), IDS_OPTION_CUT_EVERY));
    EXPECT_EQ(Select(document, "//@name"), "kqpsk:Cut psf:SelectionType");
}

} // namespace

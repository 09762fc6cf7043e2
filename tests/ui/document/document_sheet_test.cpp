// The sheet function, called as the property-sheet library calls it but without any window.
#include "tests/ui/preferences.h"
#include "ui/document/document_sheet.h"

namespace {

// Plays the part of the property-sheet library. Open sends INIT, during which the driver describes
// its sheet to Library; Answer sends the user's result, and DESTROY ends the run. The calls share
// info, whose UserData carries the driver's context from one reason to the next.
class SheetFunction : public testing::Test {
protected:
    // Ends a sheet that a test left open. The body runs before the members are destroyed, so the
    // printer's module can still be called. Where DESTROY was already sent, the answer is ignored.
    ~SheetFunction() override { Call(PROPSHEETUI_REASON_DESTROY); }

    LONG Call(WORD reason, const void* parameter = nullptr)
    {
        info.Reason = reason;
        return DRIVER_ENTRY(printer.Module(), DrvDocumentPropertySheets)(&info, reinterpret_cast<LPARAM>(parameter));
    }

    LONG Open() { return Call(PROPSHEETUI_REASON_INIT, &header); }

    void Answer(LRESULT result)
    {
        const SETRESULT_INFO answer{sizeof answer, 0, nullptr, result};
        EXPECT_EQ(Call(PROPSHEETUI_REASON_SET_RESULT, &answer), 1);
        EXPECT_EQ(static_cast<LRESULT>(info.Result), result);
    }

    // meanwhile runs while the sheet counts as open, between INIT and the result. A failed ASSERT
    // leaves just this helper, and the test goes on behind it.
    void RunSheet(
        LRESULT result, const std::function<void()>& meanwhile = [] {})
    {
        ASSERT_EQ(Open(), 1);
        meanwhile();
        Answer(result);
        EXPECT_EQ(Call(PROPSHEETUI_REASON_DESTROY), 1);
    }

    LONG CallBack(WORD reason) const
    {
        CPSUICBPARAM call{};
        call.Reason = reason;
        // The context comes from the captured sheet and not from info, so a test can call back
        // even after DESTROY.
        call.UserData = sheet.UserData;
        return sheet.pfnCallBack(&call);
    }

    std::array<int, 3> ConfirmedPaper() const
    {
        return {output.Public.dmPaperSize, output.Public.dmPaperWidth, output.Public.dmPaperLength};
    }

    static LONG_PTR CALLBACK Library(HANDLE handle, UINT function, LPARAM description, LPARAM)
    {
        auto& self = *static_cast<SheetFunction*>(handle);
        EXPECT_EQ(function, 3U);
        // The copy is shallow: its items and pages still point to what the driver supplied. It is
        // also taken when the sheet is refused, so a test can present that context again.
        self.sheet = *reinterpret_cast<const COMPROPSHEETUI*>(description);
        return self.accepts;
    }

    TestPrinter printer{kDesktopModel};
    DriverDevMode input = DefaultsIn(printer, LengthUnit::Inch);
    DriverDevMode output{};
    // The mode has no DM_IN_BUFFER, yet the sheet opens with pdmIn. The header points into the
    // fixture, so changes to input count at the next Open.
    DOCUMENTPROPERTYHEADER header{sizeof header,  0, printer.Handle(),   printer.Name(), &input.Public,
                                  &output.Public, 0, DM_PROMPT | DM_COPY};
    // The fixture passes itself as the sheet's handle, which is how the static Library finds its
    // way back to it.
    PROPSHEETUI_INFO info{sizeof info,
                          PROPSHEETUI_INFO_VERSION,
                          PSUIINFO_UNICODE,
                          0,
                          this,
                          Library,
                          reinterpret_cast<LPARAM>(&header),
                          0,
                          0};
    COMPROPSHEETUI sheet{};
    bool accepts = true;
};

TEST_F(SheetFunction, DescribesItsPageAndItems)
{
    input.Public.dmOrientation = DMORIENT_LANDSCAPE;
    ASSERT_EQ(Open(), 1);
    EXPECT_EQ(std::tuple(sheet.Flags, sheet.IconID, sheet.CallerVersion, sheet.cOptItem, sheet.cDlgPage),
              std::tuple(1, 64062U, 0x0500, 2, 1));
    EXPECT_STREQ(sheet.pCallerName, L"Corvane LP-230");
    EXPECT_TRUE(std::wstring_view(sheet.pHelpFile).ends_with(L"CVL71Dv.chm"));
    EXPECT_EQ(sheet.pDlgPage->DlgTemplateID, 400);

    const OPTITEM& heading = sheet.pOptItem[0];
    const OPTITEM& orientation = sheet.pOptItem[1];
    EXPECT_EQ(std::tuple(heading.Level, heading.Flags, heading.Sel, heading.pOptType),
              std::tuple(1, 0U, 64009, nullptr));
    EXPECT_EQ(std::tuple(orientation.Level, orientation.Flags, orientation.Sel, orientation.UserData),
              std::tuple(2, 4U, 1, 10U));
    EXPECT_STREQ(orientation.pName, L"Orientation");
    EXPECT_STREQ(orientation.pOptType->pOptParam[1].pData, L"Landscape");

    PROPSHEETUI_INFO_HEADER title{};
    EXPECT_EQ(Call(PROPSHEETUI_REASON_GET_INFO_HEADER, &title), 1);
    EXPECT_EQ(std::tuple(title.Flags, title.pTitle, title.hInst, title.IconID),
              std::tuple(6, printer.Name(), printer.Module().Handle(), 64082U));
}

TEST(ItemNames, LoseTheirAccessKeyUnlessTooShort)
{
    // The second argument allows for a colon behind the access key. Names shorter than the four
    // characters of (&S) come back whole.
    EXPECT_EQ(WithoutAccessKey(L"Size(&S)", false), L"Size");
    EXPECT_EQ(WithoutAccessKey(L"Size(&S):", true), L"Size");
    EXPECT_EQ(WithoutAccessKey(L"Size(&S):", false), L"Size(&S):");
    for (const std::wstring_view name : {L"", L"a)", L"Up:"})
        EXPECT_EQ(WithoutAccessKey(name, true), name);
}

TEST_F(SheetFunction, CallbackActsOnlyWithPermission)
{
    ASSERT_EQ(Open(), 1);
    EXPECT_EQ(CallBack(CPSUICB_REASON_APPLYNOW), 4);
    EXPECT_EQ(CallBack(CPSUICB_REASON_ITEMS_REVERTED), 1);
    EXPECT_EQ(CallBack(CPSUICB_REASON_SEL_CHANGED), 0);
    // The callback still gets the old context after this, and must answer 0 instead of applying
    // anything.
    Call(PROPSHEETUI_REASON_DESTROY);
    EXPECT_EQ(CallBack(CPSUICB_REASON_APPLYNOW), 0);

    header.fMode |= DM_NOPERMISSION;
    ASSERT_EQ(Open(), 1);
    EXPECT_EQ(sheet.Flags, 0);
    EXPECT_EQ(CallBack(CPSUICB_REASON_APPLYNOW), 0);
}

TEST_F(SheetFunction, RefusesUnknownReasonsAndContextsThatAreGone)
{
    PROPSHEETUI_INFO_HEADER title{};
    accepts = false;
    EXPECT_EQ(Open(), -1);
    // The refused sheet left its context in the captured copy. Presenting it must give -1, because
    // a failed INIT keeps no context.
    info.UserData = sheet.UserData;
    EXPECT_EQ(Call(PROPSHEETUI_REASON_GET_INFO_HEADER, &title), -1);

    accepts = true;
    ASSERT_EQ(Open(), 1);
    EXPECT_EQ(Call(PROPSHEETUI_REASON_GET_ICON, &title), -1);
    EXPECT_EQ(Call(PROPSHEETUI_REASON_DESTROY), 1);
    info.UserData = sheet.UserData;
    EXPECT_EQ(Call(PROPSHEETUI_REASON_DESTROY), -1);
}

TEST_F(SheetFunction, WritesNothingOnCancelOrWhenNothingIsAskedFor)
{
    RunSheet(CPSUI_CANCEL);
    // DM_PROMPT without DM_COPY asks for no output, so even OK leaves the buffer alone.
    header.fMode = DM_PROMPT;
    RunSheet(CPSUI_OK);
    EXPECT_EQ(output.Public.dmSize, 0);
    EXPECT_FALSE(exists(printer.LabelFormatFile()));
}

TEST_F(SheetFunction, KeepsAnUntouchedLengthAndFeedExact)
{
    // Through inches these would become 100.1 mm and 36 dots. A header may also give its feed as a length.
    for (const bool feedInDots : {true, false}) {
        input.Private.FeedInDots = feedInDots;
        RunSheet(CPSUI_OK);
        EXPECT_EQ(ConfirmedPaper(), (std::array{501, 580, 1000}));
        // One length of 100.0 mm appears in three units: 394 hundredths of an inch, 1000 tenths of
        // a millimetre and 1181 dots.
        const PrivateDevMode& settings = output.Private;
        EXPECT_EQ(
            std::tuple(+settings.DisplayLength, +settings.LabelLength, +settings.JobHeader.JobLength, +settings.Feed),
            std::tuple(394U, 1000U, 1181U, 35));
        EXPECT_STREQ(output.Public.dmFormName, L"2.3\" roll");
    }
}

TEST_F(SheetFunction, FailsWhenTheConfirmedSettingsCannotBeHandedOut)
{
    // Even its size fields are cut off, so its layout cannot be followed.
    DEVMODEW unusable{};
    header.pdmIn = &unusable;
    ASSERT_EQ(Open(), 1);
    // The result is sent by hand because Answer expects 1. The sheet opens in spite of the input,
    // and the failure appears on confirmation, in the return value and in Result.
    const SETRESULT_INFO confirmed{sizeof confirmed, 0, nullptr, CPSUI_OK};
    EXPECT_EQ(Call(PROPSHEETUI_REASON_SET_RESULT, &confirmed), -1);
    EXPECT_EQ(static_cast<LRESULT>(info.Result), -1);
    EXPECT_EQ(output.Public.dmSize, 0);
}

TEST_F(SheetFunction, OpensALabelFormatAndACustomSizeOnTheirMedium)
{
    // Paper 318 is the second format: 254000 hundredths of a millimetre are 25400 tenths, or
    // 100.00 inches, displayed as 10000. dmFormName has room for 31 characters and the terminator,
    // so the name is cut.
    printer.SetLabelFormats(
        {MakeLabelFormat("Jar", 502, 6000), MakeLabelFormat("A name of more than thirty-one characters", 503, 254000)});
    input.Public.dmPaperSize = 318;
    RunSheet(CPSUI_OK);
    EXPECT_EQ(ConfirmedPaper(), (std::array{318, 250, 25400}));
    EXPECT_EQ(std::tuple(output.Private.LabelFormatIndex, +output.Private.DisplayLength), std::tuple(2, 10000U));
    EXPECT_STREQ(output.Public.dmFormName, L"A name of more than thirty-one ");

    // There is no third format, so 319 falls back to the paper 501 without a format.
    input.Public.dmPaperSize = 319;
    RunSheet(CPSUI_OK);
    EXPECT_EQ(std::tuple(output.Public.dmPaperSize, output.Private.LabelFormatIndex), std::tuple(501, 0));

    // A custom size of 40.0 mm width goes onto the 40 mm roll 502, and its 127.0 mm are 5.00
    // inches.
    input.Public.dmPaperSize = 256;
    input.Public.dmPaperWidth = 400;
    input.Public.dmPaperLength = 1270;
    RunSheet(CPSUI_OK);
    EXPECT_EQ(ConfirmedPaper(), (std::array{256, 400, 1270}));
    EXPECT_EQ(std::tuple(+output.Private.JobHeader.JobPaperId, +output.Private.DisplayLength), std::tuple(502, 500U));
}

TEST_F(SheetFunction, NeverLosesWhatTheLabelFormatFileHolds)
{
    const auto file = printer.LabelFormatFile();
    RunSheet(CPSUI_OK);
    EXPECT_EQ(file_size(file), 10U);

    const LabelFormatRecord jar = MakeLabelFormat("Jar", 502, 6000);
    const auto unknownVersion = [&] { WriteWholeFile(file, "3.00 and more to come"); };
    const auto tooMany = [&] { printer.SetLabelFormats(LabelFormats(24, jar)); };
    const auto one = [&] { printer.SetLabelFormats({jar}); };
    const auto renamed = [&] { printer.SetLabelFormats({MakeLabelFormat("Tin", 502, 6000)}); };
    using Step = std::function<void()>;
    // Each pair gives the file at opening and the one put in its place while the sheet is open.
    // held is read after that exchange, so OK must leave the newer file unchanged byte for byte.
    for (const auto& [before, meanwhile] :
         {std::pair<Step, Step>{unknownVersion, unknownVersion}, {tooMany, tooMany}, {one, renamed}, {tooMany, one}}) {
        before();
        std::string held;
        RunSheet(CPSUI_OK, [&] {
            meanwhile();
            held = ReadWholeFile(file);
        });
        EXPECT_EQ(ReadWholeFile(file), held);
    }
}

TEST_F(SheetFunction, SavesOnlyConfirmedSettingsAsDefaults)
{
    input.Public.dmPaperSize = 502;
    // Cancel has to come first: OK changes the printer's defaults, and 501 could not be expected
    // after it.
    for (const auto [result, defaultPaper] : {std::array{CPSUI_CANCEL, 501}, {CPSUI_OK, 502}}) {
        printer.SetDefaultSetting(L"SaveSetting", 1);
        RunSheet(result);
        EXPECT_EQ(printer.DefaultDevMode().Public.dmPaperSize, defaultPaper);
    }
}

} // namespace

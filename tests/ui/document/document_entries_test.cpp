/*
 * Checks what the driver's document-property exports answer and what they write into the caller's
 * buffers. Requests without a prompt go through the spooler, straight to an export or through the
 * sheet function; they share the printer, input and output of one fixture, so the later steps of a
 * test see what the earlier ones stored. Requests with a prompt do not return until their window
 * is closed, so they run under Operate beside a scripted user who presses the button.
 */
#include "core/base/bytes.h"
#include "resource_module/dialogs/main_dialog.h"
#include "tests/support/guarded_buffer.h"
#include "tests/ui/preferences.h"
#include "tools/automation/host_page.h"

namespace {

constexpr DWORD kInAndOut = DM_IN_BUFFER | DM_OUT_BUFFER;

class WithoutPrompt : public testing::Test {
protected:
    LONG AskSpooler(DEVMODEW* output, DEVMODEW* input, DWORD mode) const
    {
        return DocumentPropertiesW(nullptr, printer.Handle(), printer.Name(), output, input, mode);
    }

    LONG AskDriver(DEVMODEW* output, DEVMODEW* input, DWORD mode) const
    {
        return DRIVER_ENTRY(printer.Module(), DrvDocumentProperties)(nullptr, printer.Handle(), printer.Name(), output,
                                                                     input, mode);
    }

    // With a null info pointer the sheet function answers a request without describing a sheet.
    // The header takes the input before the output, the reverse of the parameters here. The needed
    // size arrives in cbOut even when the call itself fails with -1.
    LONG AskSheetFunction(DEVMODEW* output, DEVMODEW* input, DWORD mode) const
    {
        DOCUMENTPROPERTYHEADER header{sizeof header, 0, printer.Handle(), printer.Name(), input, output, 0, mode};
        const LONG answer =
            DRIVER_ENTRY(printer.Module(), DrvDocumentPropertySheets)(nullptr, reinterpret_cast<LPARAM>(&header));
        EXPECT_EQ(header.cbOut, 560U);
        return answer;
    }

    TestPrinter printer{kDesktopModel};
    DriverDevMode input = printer.DefaultDevMode();
    DriverDevMode output{};
};

// The size is the answer when no mode is given, even with an output pointer, and when output is
// asked for without a buffer, even with DM_PROMPT. It is the 220 bytes of DEVMODEW plus 340
// private ones.
TEST_F(WithoutPrompt, AnswersTheSizeAndWritesNothing)
{
    const GuardedBuffer untouchable(0);
    EXPECT_EQ(AskSpooler(nullptr, nullptr, 0), 560);
    EXPECT_EQ(AskDriver(untouchable.As<DEVMODEW>(), nullptr, 0), 560);
    EXPECT_EQ(AskDriver(nullptr, nullptr, DM_OUT_BUFFER | DM_PROMPT), 560);
    EXPECT_EQ(AskSheetFunction(untouchable.As<DEVMODEW>(), nullptr, 0), 560);
    EXPECT_EQ(AskSheetFunction(nullptr, nullptr, DM_OUT_BUFFER), 560);
    // DM_IN_BUFFER alone asks for no output, so the answer is plain success instead of the size,
    // and the output pointer stays unused.
    EXPECT_EQ(AskSheetFunction(untouchable.As<DEVMODEW>(), &input.Public, DM_IN_BUFFER), 1);
    EXPECT_EQ(DRIVER_ENTRY(printer.Module(), DrvAdvancedDocumentProperties)(nullptr, printer.Handle(), printer.Name(),
                                                                            nullptr, nullptr),
              560);
}

TEST_F(WithoutPrompt, MergesTheCallerOverThePrinterOverTheDefaults)
{
    input.Public.dmCopies = 7;
    input.Private.Mirror = 1;
    printer.Store(input);
    EXPECT_EQ(AskSpooler(&output.Public, nullptr, DM_OUT_BUFFER), IDOK);
    EXPECT_EQ(std::tuple(output.Public.dmPaperSize, output.Public.dmCopies, output.Private.Mirror),
              std::tuple(501, 7, 1));

    // This input flags just its paper and has no private part, as dmDriverExtra is zero. So 504
    // replaces 501 and brings its own 280 by 890 tenths of a millimetre, the 7 copies remain the
    // printer's, and the output still gets all 340 private bytes.
    DEVMODEW foreign{};
    foreign.dmSize = 220;
    foreign.dmFields = DM_PAPERSIZE;
    foreign.dmPaperSize = 504;
    EXPECT_EQ(AskDriver(&output.Public, &foreign, kInAndOut), IDOK);
    const DEVMODEW& merged = output.Public;
    EXPECT_EQ(std::tuple(merged.dmPaperSize, merged.dmPaperWidth, merged.dmPaperLength, merged.dmCopies),
              std::tuple(504, 280, 890, 7));
    EXPECT_EQ(merged.dmDriverExtra, 340);
}

// A field flagged in InputMask overrules the public part: the paper is 501 there and 502 in the
// job header, and 502 wins. If the mask stayed set, the job header would overrule the next paper
// as well. Input and output are one buffer, so writing before everything is read would lose the
// request.
TEST_F(WithoutPrompt, TakesTheJobHeaderAndClearsItsInputMaskInPlace)
{
    input.Private.JobHeader.InputMask = JobField::kPaperId;
    input.Private.JobHeader.JobPaperId = 502;
    EXPECT_EQ(AskSpooler(&input.Public, &input.Public, kInAndOut), IDOK);
    EXPECT_EQ(input.Public.dmPaperSize, 502);
    EXPECT_EQ(+input.Private.JobHeader.InputMask, 0);
}

TEST_F(WithoutPrompt, KeepTheLabelFormatOfThePaperThatTheyKeep)
{
    // A paper that the caller does not flag is the printer's, and the label format of its private part goes with it.
    input.Public.dmFields &= ~DM_PAPERSIZE;
    input.Private.LabelFormatIndex = 2;
    AskDriver(&output.Public, &input.Public, kInAndOut);
    EXPECT_EQ(std::pair(output.Public.dmPaperSize, +output.Private.LabelFormatIndex), (std::pair<short, int>(501, 0)));
    AskSheetFunction(&output.Public, &input.Public, kInAndOut);
    EXPECT_EQ(std::pair(output.Public.dmPaperSize, +output.Private.LabelFormatIndex), (std::pair<short, int>(501, 0)));

    // The caller's unflagged field still says 501, so a 256 in the output can only be the paper
    // stored in the printer.
    DriverDevMode custom = printer.DefaultDevMode();
    custom.Public.dmPaperSize = 256;
    printer.Store(custom);
    AskSheetFunction(&output.Public, &input.Public, kInAndOut);
    EXPECT_EQ(output.Public.dmPaperSize, 256);
}

// The 188 bytes end after dmDisplayFrequency, and the private part begins right there, not at 220.
// An answer of 560 bytes would run past the 529 of the buffer. Paper 317 is the first label
// format, so it returns with index 1 and 600 tenths of a millimetre, from 6000 hundredths.
TEST_F(WithoutPrompt, KeepsToAnOlderLayoutAtAnOddAddress)
{
    printer.SetLabelFormats({MakeLabelFormat("Jar", 502, 6000)});
    input.Public.dmSize = 188;
    input.Public.dmPaperSize = 317;
    input.Private.JobHeader.InputMask = JobField::kSplitCount;
    // One spare byte makes the address odd.
    const GuardedBuffer buffer(188 + 340 + 1);
    std::ranges::copy(BytesOf(input.Private), std::copy_n(BytesOf(input.Public).begin(), 188, buffer.Bytes().begin()));

    EXPECT_EQ(AskSheetFunction(buffer.As<DEVMODEW>(), buffer.As<DEVMODEW>(), kInAndOut), 1);
    const auto paper = FromBytes<DEVMODEW>(buffer.Bytes().first(188));
    const auto settings = FromBytes<PrivateDevMode>(buffer.Bytes().subspan(188));
    EXPECT_EQ(std::tuple(paper.dmSize, paper.dmPaperSize, paper.dmPaperLength), std::tuple(188, 317, 600));
    EXPECT_EQ(std::tuple(settings.LabelFormatIndex, +settings.JobHeader.InputMask), std::tuple(1, 0));
}

TEST_F(WithoutPrompt, FailsWhenThereIsNothingToHandOut)
{
    const GuardedBuffer untouchable(0);
    EXPECT_EQ(DRIVER_ENTRY(printer.Module(), DrvDocumentPropertySheets)(nullptr, 0), -1);
    DEVMODEW unusable{};
    EXPECT_EQ(AskDriver(untouchable.As<DEVMODEW>(), &unusable, kInAndOut), -1);

    // With this value set to null even a request without input fails. The last call asks for a
    // prompt with no user at hand, so it has to fail before it waits for one.
    printer.SetSetupValue(L"XndifDllName_64", nullptr);
    EXPECT_EQ(AskDriver(untouchable.As<DEVMODEW>(), nullptr, DM_OUT_BUFFER), -1);
    EXPECT_EQ(AskSheetFunction(untouchable.As<DEVMODEW>(), nullptr, DM_OUT_BUFFER), -1);
    EXPECT_EQ(AskDriver(untouchable.As<DEVMODEW>(), nullptr, DM_OUT_BUFFER | DM_PROMPT), -1);
}

TEST(WithPrompt, TheExportsAnswerWhatTheUserPressed)
{
    const TestPrinter printer(kDesktopModel);
    const HostPage hostPage;
    // One export returns the id of the button, the other 1 or 0. The first element names
    // std::array so that the list has a type and the others can be bare braces.
    for (const auto [advanced, button, expected] :
         {std::array{0, IDOK, IDOK}, {0, IDCANCEL, IDCANCEL}, {1, IDOK, 1}, {1, IDCANCEL, 0}}) {
        DriverDevMode output{};
        LONG answer = -1;
        const auto application = [&] {
            const DriverModule& module = printer.Module();
            answer = advanced
                         ? DRIVER_ENTRY(module, DrvAdvancedDocumentProperties)(nullptr, printer.Handle(),
                                                                               printer.Name(), &output.Public, nullptr)
                         : DRIVER_ENTRY(module, DrvDocumentProperties)(nullptr, printer.Handle(), printer.Name(),
                                                                       &output.Public, nullptr, DM_PROMPT | DM_COPY);
        };
        Operate(application, [&](User& user) { user.WaitForWindow().Item(button).Click(); });
        EXPECT_EQ(answer, expected);
        EXPECT_EQ(output.Public.dmPaperSize, button == IDOK ? 501 : 0);
    }
}

TEST(WithPrompt, AConfirmationThatCannotBeHandedOutIsAFailure)
{
    const TestPrinter printer(kDesktopModel);
    const HostPage hostPage;
    DEVMODEW unusable{};
    // A dmSize of zero does not keep the window from opening, so the failure appears on OK. One
    // export then answers -1, the other 0 as for Cancel, and the output stays unwritten.
    for (const auto& [advanced, expected] : {std::pair{false, -1}, {true, 0}}) {
        DriverDevMode output{};
        LONG answer = 1;
        const auto application = [&] {
            const DriverModule& module = printer.Module();
            answer = advanced ? DRIVER_ENTRY(module, DrvAdvancedDocumentProperties)(
                                    nullptr, printer.Handle(), printer.Name(), &output.Public, &unusable)
                              : DRIVER_ENTRY(module, DrvDocumentProperties)(nullptr, printer.Handle(), printer.Name(),
                                                                            &output.Public, &unusable,
                                                                            DM_PROMPT | DM_COPY | DM_IN_BUFFER);
        };
        Operate(application, [&](User& user) { user.WaitForWindow().Item(IDOK).Click(); });
        EXPECT_EQ(answer, expected) << advanced;
        EXPECT_EQ(output.Public.dmSize, 0) << advanced;
    }
}

TEST(WithPrompt, ConfirmingWithoutAnOutputBufferIsOkAndSavesTheSettings)
{
    // Each mode needs a printer of its own, because the first round leaves 502 in the stored
    // defaults and the second would then pass by itself. With pdmOut null, those defaults are
    // where the confirmed paper can be seen.
    for (const DWORD mode : {DM_UPDATE, DM_COPY}) {
        const TestPrinter printer(kDesktopModel);
        printer.SetDefaultSetting(L"SaveSetting", 1);
        DriverDevMode input = printer.DefaultDevMode();
        input.Public.dmPaperSize = 502;
        DOCUMENTPROPERTYHEADER header{sizeof header,
                                      0,
                                      printer.Handle(),
                                      printer.Name(),
                                      &input.Public,
                                      nullptr,
                                      0,
                                      DM_PROMPT | DM_IN_BUFFER | mode};
        DWORD result = 0;
        Operate(
            [&] {
                CommonPropertySheetUIW(nullptr, DRIVER_ENTRY(printer.Module(), DrvDocumentPropertySheets),
                                       reinterpret_cast<LPARAM>(&header), &result);
            },
            [](User& user) { user.WaitForWindowWith(IDC_MAIN_BANNER).Item(IDOK).Click(); });
        EXPECT_EQ(result, static_cast<DWORD>(CPSUI_OK)) << mode;
        EXPECT_EQ(printer.DefaultDevMode().Public.dmPaperSize, 502) << mode;
    }
}

} // namespace

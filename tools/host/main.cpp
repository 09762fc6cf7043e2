// Installs the sample printers and uses one of them as an application would.
#include "core/base/strings.h"
#include "tools/host/verbs.h"
#include "tools/installer/installer.h"

#include <cstdio>
#include <map>
#include <span>
#include <stdexcept>

namespace {

constexpr char kUsage[] = "usage: scripts/run [--model NAME] [preferences|properties|ticket|capabilities]";

// ParseArguments accepts exactly these keys as verbs, so a new row is enough to make a verb work.
// The usage text has to be extended by hand.
const std::map<std::wstring, void (*)(const Request&)> kVerbs = {
    {L"preferences", ShowPreferences},
    {L"properties", ShowProperties},
    {L"ticket", PrintDefaultTicket},
    {L"capabilities", PrintCapabilities},
};

struct Options {
    std::wstring Model = L"LP-230";
    std::wstring Verb = L"preferences";
    std::filesystem::path ScreenshotFolder;
};

// Later arguments replace earlier ones, so the last verb or model given wins.
Options ParseArguments(std::span<wchar_t*> arguments)
{
    Options options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::wstring argument = arguments[index];
        // Guards the step to the next argument. A final "--model" with nothing after it matches no
        // branch and ends in the usage text.
        const bool hasValue = index + 1 < arguments.size();
        if (argument == L"--model" && hasValue)
            options.Model = arguments[++index];
        else if (argument == L"--screenshot-folder" && hasValue)
            options.ScreenshotFolder = arguments[++index];
        else if (kVerbs.contains(argument))
            options.Verb = argument;
        else
            throw std::runtime_error(kUsage);
    }
    return options;
}

// The driver's modules explain some refusals only to a debugger, such as why a model's data file was refused.
LONG CALLBACK ShowDebugOutput(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    // For this exception the first parameter is the length of the text and the second its address.
    if (record.ExceptionCode == DBG_PRINTEXCEPTION_C && record.NumberParameters >= 2)
        std::fputs(reinterpret_cast<const char*>(record.ExceptionInformation[1]), stderr);
    // The search goes on, so that the system's own handler can still finish the debug output call
    // that raised this.
    return EXCEPTION_CONTINUE_SEARCH;
}

// Installs every sample printer and opens the one whose model or driver has that name.
std::pair<std::wstring, UniquePrinter> InstallSamplePrinters(const std::wstring& wanted)
{
    std::pair<std::wstring, UniquePrinter> chosen;
    std::string known;
    for (const std::wstring& model : AvailableModels()) {
        const std::wstring name = DriverNameOf(model);
        InstallDriver(model);
        // A printer that is not the wanted one is closed at the end of its round; the match is
        // moved out and stays open.
        UniquePrinter printer = InstallPrinter(name, model);
        if (EqualsIgnoringCase(model, wanted) || EqualsIgnoringCase(name, wanted))
            chosen = {name, std::move(printer)};
        known += ' ' + WideToAnsiAcp(model);
    }
    // An unknown name is noticed only after all models have been installed, when the list for the
    // message is complete.
    if (!chosen.second)
        throw std::runtime_error("there is no such model; these are:" + known);
    return chosen;
}

} // namespace

int wmain(int count, wchar_t** arguments)
{
    // Registered before any driver module is loaded, so that messages from loading are shown too.
    AddVectoredExceptionHandler(1, ShowDebugOutput);
    try {
        const Options options = ParseArguments(std::span(arguments, count).subspan(1));
        const auto [name, printer] = InstallSamplePrinters(options.Model);
        // The request only borrows the handle, so printer has to outlive the verb.
        Request request{name, printer.get(), {}};
        if (!options.ScreenshotFolder.empty())
            request.Screenshot = options.ScreenshotFolder / (options.Verb + L".png");
        // The lookup cannot fail, since Verb is either the default or a key that ParseArguments
        // has checked.
        kVerbs.at(options.Verb)(request);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

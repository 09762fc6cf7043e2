#include "tests/support/raw_model.h"

#include "core/model/companion_query.h"

RawModel::RawModel(const TestPrinter& printer) : RawAnswers{}, DataFile(printer.DataFile())
{
    const SpoolerPrinter spooler(printer.Handle());
    const MediaRecords records = QueryPrinterInfoList(spooler);
    Block = QueryCompanionInfo(spooler).value();
    Records.assign(records.begin(), records.end());
    RecordCount = Records.size();
    NeededBytes = Records.size() * sizeof(MediaRecord);
    ListsLeft = -1;

    const wchar_t* name = L"raw_companion.dll";
    Require(CopyFileW(BuiltFile(name).c_str(), (InstalledFolder() / name).c_str(), FALSE), "install the raw companion");
    printer.SetSetupValue(L"XndifDllName_64", name);
    Publish();
}

void RawModel::Publish() const
{
    std::string content(reinterpret_cast<const char*>(static_cast<const RawAnswers*>(this)), sizeof(RawAnswers));
    content.append(reinterpret_cast<const char*>(Records.data()), Records.size() * sizeof(MediaRecord));
    WriteWholeFile(DataFile, content);
}

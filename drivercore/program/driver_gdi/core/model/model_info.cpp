#include "core/model/model_info.h"

#include <boost/make_shared.hpp>

namespace {
constexpr LANGID kJapanese = 1041;
constexpr LANGID kSimplifiedChinese = 2052;
} // namespace

ModelInfo::ModelInfo(const SpoolerPrinter& printer, Language language)
    : ModelInfo(printer, std::move(language), QueryCompanionInfo(printer).value_or(ModelBlock{}))
{
}

ModelInfo::ModelInfo(const SpoolerPrinter& printer, Language language, const ModelBlock& block)
    : printer_(printer), language_(std::move(language)), block_(block)
{
}

std::int16_t ModelInfo::DefaultPaperId() const
{
    const LANGID language = language_->Language();
    const bool eastAsian = (CapabilityWordC() & WordC::kEastAsianDefaultPaper) != 0 &&
                           (language == kJapanese || language == kSimplifiedChinese);
    return static_cast<std::int16_t>(eastAsian ? block_.EastAsianPaperId : block_.DefaultPaperId);
}

std::int16_t ModelInfo::DefaultCropOutputSize() const
{
    return static_cast<std::int16_t>(block_.DefaultCropOutputSize);
}

ModelInfo::Language MakeLanguageService(const ISetupPaths& paths)
{
    return boost::make_shared<const LanguageService>(paths.PathByKind(SetupKind::LanguageFile));
}

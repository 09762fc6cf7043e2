// Typed questions about a printer's model block.
#pragma once

#include "core/model/companion_query.h"
#include "core/model/language_service.h"
#include "core/setup/setup_paths.h"

#include <boost/shared_ptr.hpp>

#include <array>

// Five (x, y) pairs in dpi.
using ResolutionValues = std::array<std::uint16_t, kResolutionValueCount>;

class IModelInfo {
public:
    virtual ~IModelInfo() = default;
    virtual std::int16_t DefaultPaperId() const = 0;
    virtual std::int16_t DefaultPaperLength() const = 0; // 0.1 mm
    virtual std::int16_t DefaultXResolution() const = 0;
    virtual std::int16_t DefaultYResolution() const = 0;
    virtual std::int16_t DefaultCropOutputSize() const = 0;
    virtual std::uint32_t CapabilityWordA() const = 0;
    virtual std::uint32_t CapabilityWordB() const = 0;
    virtual std::uint32_t CapabilityWordC() const = 0;
    virtual ResolutionValues GetResolutions() const = 0;
    // Asks the companion interface module for the uncorrected media records.
    virtual MediaRecords QueryInfoList() const = 0;
};

class ModelInfo final : public IModelInfo {
public:
    using Language = boost::shared_ptr<const LanguageService>;

    // Asks the companion interface module; when that fails, every answer is 0.
    ModelInfo(const SpoolerPrinter& printer, Language language);
    // For a caller that has the block already.
    ModelInfo(const SpoolerPrinter& printer, Language language, const ModelBlock& block);

    std::int16_t DefaultPaperId() const override;
    std::int16_t DefaultPaperLength() const override { return block_.DefaultLengthTenthMm; }
    std::int16_t DefaultXResolution() const override { return block_.DefaultXDpi(); }
    std::int16_t DefaultYResolution() const override { return block_.DefaultYDpi(); }
    std::int16_t DefaultCropOutputSize() const override;
    std::uint32_t CapabilityWordA() const override { return block_.CapabilityWordA; }
    std::uint32_t CapabilityWordB() const override { return block_.CapabilityWordB; }
    std::uint32_t CapabilityWordC() const override { return block_.CapabilityWordC; }
    ResolutionValues GetResolutions() const override { return std::to_array(block_.Resolutions); }
    MediaRecords QueryInfoList() const override { return QueryPrinterInfoList(printer_); }
    const ModelBlock& Block() const { return block_; }

private:
    const SpoolerPrinter& printer_;
    Language language_;
    ModelBlock block_;
};

// The language of the file that the setup file names for it.
ModelInfo::Language MakeLanguageService(const ISetupPaths& paths);

// Which of the sixteen pictures shows how the labels will be cut.
#pragma once

#include "core/devmode/dev_mode.h"
#include "core/model/model_capabilities.h"

#include <optional>

inline constexpr int kCutPreviewCount = 16;

// The bits, from the highest: cut, mirror, half cut, no cut at the end. Nothing when a setting that counts is neither
// 0 nor 1.
std::optional<int> CutPreviewIndex(const PrivateDevMode& settings, MediaKind medium, const IPrinterInfo& model);

// Mirroring, the feed at the end of a page, thin lines, cooling and the 4-inch print area.
#pragma once

#include "printticket/handlers/settings.h"

struct PrintOptionsRecord {
    OptionRow MirrorImage = kOffRow;
    OptionRow RollFeedToEndOfSheet = kOffRow;
    OptionRow ThinLineManagement = kOffRow;
    OptionRow Cooling = kOffRow;
    OptionRow AdjustPrintArea = kOffRow;
};

// A feature that the ticket lacks keeps its field; one that cannot be read is thrown.
void ReadPrintOptions(const CPrintSchemaDocument& ticket, PrintOptionsRecord& record);
// Replaces one of the features and leaves the others as the ticket has them.
void WritePrintOption(CPrintSchemaDocument& ticket, OptionRow PrintOptionsRecord::*setting, OptionRow row,
                      const ModelCapabilities& model);

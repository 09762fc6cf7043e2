// Printing in black and red, and the level at which a colour turns red.
#pragma once

#include "printticket/schema/document.h"

bool AsksForColor(const CPrintSchemaDocument& ticket);

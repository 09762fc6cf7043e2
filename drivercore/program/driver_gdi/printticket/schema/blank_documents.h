// The two documents that the provider starts itself: a root with every namespace declared, and nothing in it.
#pragma once

#include "printticket/schema/dom.h"

// Whatever keeps it from being made is E_FAIL.
DomDocument CreateEmptyPrintTicket();
DomDocument CreateEmptyPrintCapabilities();

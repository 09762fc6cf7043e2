// A test printer with its provider, and short ways to write tickets and to say what a document holds.
#pragma once

#include "tests/support/test_printer.h"
#include "tools/ticket_client/ticket_provider.h"

#include <map>
#include <vector>

class BoundPrinter : public TestPrinter {
public:
    // The edits of the data file are made before the provider is bound.
    explicit BoundPrinter(const std::wstring& model, const std::map<std::string, std::string>& modelEdits = {});

    // The default device mode with a ticket of that content converted onto it.
    DriverDevMode Convert(const std::string& content) const;

    // What applications get from the driver: a device mode merged onto the printer's, or the printer's alone.
    DriverDevMode Merged(DriverDevMode given) const;
    DriverDevMode ApplicationDefaults() const;

    DriverDevMode Defaults;
    TicketProvider Provider;
};

DomDocument Ticket(const std::string& content);
std::string Pick(const std::string& feature, const std::string& option, const std::string& content = "");
std::string Scored(const std::string& name, const std::string& value);
std::string Reference(const std::string& parameter);
std::string Parameter(const std::string& name, const std::string& value);
// A medium by its id, with its length and its feed in their parameters.
std::string Medium(int paperId, const std::string& lengthMicrons, const std::string& feedMicrons = "3000");

// By name: each feature's option, and each parameter's and property's value. Repeated names are joined with "|".
using Values = std::map<std::string, std::string>;
Values ValuesOf(IXMLDOMDocument2* document);
// Expects these among the document's values; "absent" for a name that it must not have.
void ExpectValues(IXMLDOMDocument2* document, const Values& expected);

// The texts of the nodes that an XPath query with the prefix psf finds, joined with blanks.
std::string Select(IXMLDOMDocument2* document, const std::string& query);

// The options that the capabilities offer for a feature, in their order.
std::vector<std::string> OptionsOf(IXMLDOMDocument2* capabilities, const std::string& feature);
// The ids of the media that the capabilities offer.
std::vector<short> OfferedMedia(IXMLDOMDocument2* capabilities);

// Expects the medium, length, feed, rotation, resolution, crop settings and job header of a device mode; a
// conversion onto another device mode takes only what tickets carry: neither the kind of crop label nor what crop
// printing put aside, and no rotation on a model whose tickets have no word for it.
enum class Carried { Everything, WhatTicketsCarry, WhatTicketsCarryWithoutRotation };
void ExpectSameMedium(const DriverDevMode& converted, const DriverDevMode& expected,
                      Carried carried = Carried::Everything);

// The device mode that the driver makes for each medium that a printer offers, in each quality and crop mode that
// it offers: a ticket that names them, with a length of 62 mm and a feed of 5 mm that only a medium of free length
// takes, converted onto the printer's default, turned by 180 degrees.
struct MadeDevMode {
    std::string Choice;
    short Paper;
    DriverDevMode DevMode;
};
std::vector<MadeDevMode> EveryMediumQualityAndCropMode(const BoundPrinter& printer);

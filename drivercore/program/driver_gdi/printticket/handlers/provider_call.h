// What the handlers share during one call of the provider, so that nothing slow is done twice. None of it outlives
// the call: the next one sees a changed label-format file.
#pragma once

#include "printticket/handlers/media_size_settings.h"
#include "printticket/schema/document.h"

class ProviderCall {
public:
    ProviderCall(const ModelCapabilities& model, DeclareNamespaces declare, IXMLDOMDocument2& ticket)
        : model_(model), declare_(declare), source_(ticket)
    {
    }

    const ModelCapabilities& Model() const { return model_; }
    // Taken in when first asked for, so that a handler refuses a device mode before it looks at the ticket.
    CPrintSchemaDocument& Ticket();

    // The resolution at which the lengths in dots of the call's device mode were counted. A public part laid over
    // the printer's device mode, or a ticket converted onto it, may change dmYResolution before a handler reads them.
    void SetDotsYResolution(int dpi) { dotsYResolution_ = dpi; }
    // Nothing when the call has no device mode.
    std::optional<int> DotsYResolution() const { return dotsYResolution_; }

    // Loaded afresh when first asked for.
    const MediaList& AllMedia();
    // Those of all media that are not the user's label formats.
    const MediaList& BuiltInMedia();

    // Read when first asked for, so only for the capabilities, which leave the ticket as it is.
    // Nothing when it cannot be read.
    const std::optional<MediaSizeSettings>& TicketMedia();

private:
    const ModelCapabilities& model_;
    DeclareNamespaces declare_;
    IXMLDOMDocument2& source_;
    std::optional<CPrintSchemaDocument> ticket_;
    std::optional<int> dotsYResolution_;
    bool mediaLoaded_ = false;
    std::optional<BuiltInMediaList> builtInMedia_;
    bool ticketMediaRead_ = false;
    std::optional<MediaSizeSettings> ticketMedia_;
};

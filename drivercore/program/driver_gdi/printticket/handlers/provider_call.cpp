#include "printticket/handlers/provider_call.h"

#include "printticket/handlers/media_size_ticket.h"

CPrintSchemaDocument& ProviderCall::Ticket()
{
    if (!ticket_)
        ticket_.emplace(declare_, source_);
    return *ticket_;
}

const MediaList& ProviderCall::AllMedia()
{
    if (!std::exchange(mediaLoaded_, true))
        model_.AllMedia()->Load();
    return *model_.AllMedia();
}

const MediaList& ProviderCall::BuiltInMedia()
{
    if (!builtInMedia_)
        builtInMedia_.emplace(AllMedia());
    return *builtInMedia_;
}

const std::optional<MediaSizeSettings>& ProviderCall::TicketMedia()
{
    if (!std::exchange(ticketMediaRead_, true)) {
        MediaSizeSettings settings;
        if (SUCCEEDED(Attempt([&] { return ReadMediaSizeFromTicket(Ticket(), settings, AllMedia(), model_); })))
            ticketMedia_ = std::move(settings);
    }
    return ticketMedia_;
}

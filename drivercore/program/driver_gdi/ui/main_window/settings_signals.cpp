/*
 * Forwards connecting and emitting to a Boost signal that each Signal creates and owns.
 */
#include "ui/main_window/settings_signals.h"

#include <boost/signals2/signal.hpp>

template <class... Arguments>
struct Signal<Arguments...>::Slots : boost::signals2::signal<void(Arguments...)> {
};

template <class... Arguments>
Signal<Arguments...>::Signal() : slots_(std::make_unique<Slots>())
{
}

template <class... Arguments>
Signal<Arguments...>::~Signal() = default;

template <class... Arguments>
void Signal<Arguments...>::Connect(const boost::function<void(Arguments...)>& slot)
{
    slots_->connect(slot);
}

template <class... Arguments>
void Signal<Arguments...>::operator()(Arguments... arguments) const
{
    (*slots_)(arguments...);
}

// The member templates are defined only here, so an argument list without an instantiation below
// would fail to link.
template class Signal<>;
template class Signal<DriverDevMode&>;

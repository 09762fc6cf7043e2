// The signals through which the sheets tell each other of changes. Slots run at once, in the order of connection.
#pragma once

#include "core/devmode/dev_mode.h"

#include <boost/function.hpp>

#include <memory>

// A Boost.Signals2 signal behind a pointer, which spares every sheet the compiling of that library.
template <class... Arguments>
class Signal {
public:
    Signal();
    ~Signal();

    void Connect(const boost::function<void(Arguments...)>& slot);
    void operator()(Arguments... arguments) const;

private:
    struct Slots;
    std::unique_ptr<Slots> slots_;
};

struct SettingsSignals {
    Signal<DriverDevMode&> SettingsChanged; // crop printing was loaded or switched
    Signal<> UnitChanged;
    Signal<> BasicDefaultsRestored; // these two come before the sheet reloads
    Signal<> AdvancedDefaultsRestored;
    Signal<DriverDevMode&> OtherSettingsChanged;
};

// Gives one COM object a table of methods of its own, so that a test can replace some of them on that object alone.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// IXMLDOMDocument2's methods, those of IUnknown and IDispatch included.
inline constexpr std::size_t kXmlDocumentMethodCount = 82;

class OwnMethodTable {
public:
    OwnMethodTable(void* object, std::size_t methodCount)
        : table_(*static_cast<void* const**>(object)), original_(table_), methods_(original_, original_ + methodCount)
    {
        table_ = methods_.data();
    }
    ~OwnMethodTable() { table_ = original_; }
    OwnMethodTable(const OwnMethodTable&) = delete;
    OwnMethodTable& operator=(const OwnMethodTable&) = delete;

    // Answers the method that was there.
    template <class Method>
    Method Replace(std::size_t slot, Method method)
    {
        return reinterpret_cast<Method>(std::exchange(methods_.at(slot), reinterpret_cast<void*>(method)));
    }

private:
    void* const*& table_;
    void* const* original_;
    std::vector<void*> methods_;
};

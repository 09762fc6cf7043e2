/*
 * Exercises the COM exports of the driver module: what the class object and its factory refuse,
 * and when the module may be unloaded. DllCanUnloadNow answers for the whole module, so references
 * have to be released before it can return S_OK.
 */
#include "printticket/class_id.h"
#include "tests/printticket/ticket_support.h"

namespace {

TEST(ClassFactory, ServesOneClassWithOneInterface)
{
    const TestPrinter printer(kDesktopModel);
    auto* getClassObject = DRIVER_ENTRY(printer.Module(), DllGetClassObject);
    // Starts out non-null, so the check below shows that a refused call clears it.
    void* object = &object;
    EXPECT_EQ(getClassObject(CLSID_DOMDocument60, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(getClassObject(CLSID_PrintTicketProvider, IID_IStream, &object), E_NOINTERFACE);
    EXPECT_EQ(getClassObject(CLSID_PrintTicketProvider, IID_IClassFactory, nullptr), E_POINTER);

    auto factory = GetProviderFactory(printer.Module());
    // The factory serves as its own outer object, merely to pass one that is not null.
    EXPECT_EQ(factory->CreateInstance(factory, IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IStream, &object), E_NOINTERFACE);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, nullptr), E_POINTER);
    factory.Release();
    EXPECT_EQ(DRIVER_ENTRY(printer.Module(), DllCanUnloadNow)(), S_OK) << "a refused object was left behind";
}

TEST(ClassFactory, KeepsTheModuleLoadedWhileAnObjectOrALockExists)
{
    const TestPrinter printer(kDesktopModel);
    auto* canUnload = DRIVER_ENTRY(printer.Module(), DllCanUnloadNow);
    EXPECT_EQ(canUnload(), S_OK);

    auto factory = GetProviderFactory(printer.Module());
    EXPECT_EQ(canUnload(), S_FALSE);
    factory.Release();
    auto provider = CreateUnboundProvider(printer.Module());
    EXPECT_EQ(canUnload(), S_FALSE);
    provider.Release();
    EXPECT_EQ(canUnload(), S_OK);

    // The factory is a temporary and gone after the statement, so only the lock holds the module.
    // A different factory object can undo it.
    GetProviderFactory(printer.Module())->LockServer(TRUE);
    EXPECT_EQ(canUnload(), S_FALSE);
    GetProviderFactory(printer.Module())->LockServer(FALSE);
    EXPECT_EQ(canUnload(), S_OK);
}

} // namespace

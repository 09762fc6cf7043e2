#include "printticket/schema/failure.h"
#include "printticket/schema/heap_wstring.h"

#include <gtest/gtest.h>

namespace {

TEST(HeapString, DoublesItsBlockAndKeepsItsText)
{
    CHeapWString text;
    EXPECT_STREQ(text.Text(), L"");
    text.Assign(std::wstring(127, L'a'));
    EXPECT_EQ(text.Capacity(), 128U);
    text.Append(L"b");
    EXPECT_EQ(text.Capacity(), 256U);
    text.Reserve(300);
    EXPECT_EQ(text.Capacity(), 512U);
    EXPECT_EQ(text.Text(), std::wstring(127, L'a') + L'b');
    text.Format(L"%ls%04d", std::wstring(600, L'é').c_str(), 7);
    EXPECT_EQ(text.Text(), std::wstring(600, L'é') + L"0007");
}

TEST(HeapString, DeletesOnlyWithinItsText)
{
    CHeapWString text(L"xmlns:psf:");
    EXPECT_EQ(text.Find(L"psk"), -1);
    EXPECT_EQ(CHeapWString().Find(L""), -1);
    EXPECT_EQ(text.Find(L"xmlns:"), 0);
    EXPECT_EQ(text.Delete(-3, 6), 4);
    EXPECT_EQ(Attempt([&] { return text.Delete(3, 2); }), E_INVALIDARG);
    EXPECT_EQ(text.Delete(text.Find(L":"), 1), 3);
    EXPECT_STREQ(text.Text(), L"psf");
}

} // namespace

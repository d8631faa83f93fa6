#include <gtest/gtest.h>

#include "foundations/streams/streams.h"

using namespace zeruv;

TEST(Smoke, Compiles)
{
    CurrentValueSubject<int> s(1);
    std::vector<int> got;
    auto c = s.map([](int v) { return v * 2; }).removeDuplicates().sink([&](int v) { got.push_back(v); });
    s.send(2);
    s.send(2);
    EXPECT_EQ(got, (std::vector<int>{2, 4}));
}

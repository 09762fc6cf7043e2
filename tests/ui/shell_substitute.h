// While one exists, the user-interface code that is linked into the tests calls a function in place of ShellExecuteW.
#pragma once

#include <functional>
#include <string>

class ShellSubstitute {
public:
    explicit ShellSubstitute(std::function<void(const std::wstring& target)> open);
    ~ShellSubstitute();
    ShellSubstitute(const ShellSubstitute&) = delete;
    ShellSubstitute& operator=(const ShellSubstitute&) = delete;
};

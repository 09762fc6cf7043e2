// The driver's user-interface language, which decides the default paper of some models.
#pragma once

#include <windows.h>

#include <string>

class LanguageService {
public:
    // Takes the first translation of the file's version block.
    explicit LanguageService(const std::wstring& path);

    // 0 when the file gives none.
    LANGID Language() const { return language_; }

private:
    LANGID language_ = 0;
};

/*
 * Reads the first language id of a file's version block once, at construction; an empty path, a
 * missing block or too short a translation leaves language_ at 0.
 */
#include "core/model/language_service.h"

#include <cstring>
#include <vector>

LanguageService::LanguageService(const std::wstring& path)
{
    const DWORD size = path.empty() ? 0 : GetFileVersionInfoSizeW(path.c_str(), nullptr);
    if (size == 0)
        return;
    std::vector<BYTE> version(size);
    void* translation = nullptr;
    UINT translationSize = 0;
    if (GetFileVersionInfoW(path.c_str(), 0, size, version.data()) &&
        VerQueryValueW(version.data(), L"\\VarFileInfo\\Translation", &translation, &translationSize) &&
        translationSize >= sizeof language_)
        std::memcpy(&language_, translation, sizeof language_);
}

// Prints the text of the Windows clipboard as UTF-8, byte for byte. Wine's bridge to the X
// clipboard rewrites line ends, and would hide a wrong one.
#include <windows.h>

#include <string>

int main() {
    if (!OpenClipboard(nullptr))
        return 1;
    const auto* wide = static_cast<const wchar_t*>(GlobalLock(GetClipboardData(CF_UNICODETEXT)));
    const int length = lstrlenW(wide);
    std::string text(static_cast<std::size_t>(length) * 3, '\0');
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide, length, text.data(), length * 3, nullptr, nullptr);
    CloseClipboard();

    DWORD written = 0;
    return WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), size, &written, nullptr) ? 0 : 1;
}

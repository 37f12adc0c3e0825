#include "forms/dialogs.h"

#include <cderr.h>
#include <commdlg.h>
#include <shlobj.h>

namespace forms {
namespace {

constexpr size_t LongestFileName = 2047;

void FreeItemList(ITEMIDLIST* list)
{
    CoTaskMemFree(list);
}

/// The single-threaded apartment that the shell's dialogs need, unless the host has chosen another kind.
class Apartment
{
public:
    Apartment() = default;
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;

    ~Apartment()
    {
        if (entered_)
            OleUninitialize();
    }

    explicit operator bool() const { return entered_; }

private:
    bool entered_ = SUCCEEDED(OleInitialize(nullptr));
};

int CALLBACK SelectFirstFolder(HWND dialog, UINT event, LPARAM, LPARAM path)
{
    if (event == BFFM_INITIALIZED)
        SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, path);
    return 0;
}

} // namespace

int ShowMessageBox(TForm* owner, const std::string& text, const std::string& caption, UINT flags)
{
    const ModalScope scope(owner);
    return MessageBoxA(scope.GetOwnerWindow(), text.c_str(), caption.c_str(),
                       flags | (owner ? 0 : MB_TASKMODAL));
}

std::optional<std::string> BrowseForFolder(TForm* owner, TFolderDialog dialog)
{
    const ModalScope scope(owner);
    const Apartment apartment;
    BROWSEINFOA request{.hwndOwner = scope.GetOwnerWindow(),
                        .lpszTitle = dialog.Title.c_str(),
                        .ulFlags = BIF_RETURNONLYFSDIRS,
                        .lpfn = dialog.Path.empty() ? nullptr : SelectFirstFolder,
                        .lParam = reinterpret_cast<LPARAM>(dialog.Path.c_str())};
    if (dialog.NewStyle && apartment)
        request.ulFlags |= BIF_NEWDIALOGSTYLE;

    const platform::Owned<ITEMIDLIST*, FreeItemList> folder(SHBrowseForFolderA(&request));
    char path[MAX_PATH] = {};
    if (!folder || !SHGetPathFromIDListA(folder.Get(), path) || !*path)
        return std::nullopt;
    return path;
}

std::optional<std::string> AskSaveFileName(TForm* owner, TSaveDialog dialog)
{
    std::string filters;
    for (const auto& [description, pattern] : dialog.Filters)
        filters += description + '\0' + pattern + '\0';
    std::string& name = dialog.FileName;
    name.resize(LongestFileName);

    const ModalScope scope(owner);
    OPENFILENAMEA request{.lStructSize = sizeof request,
                          .hwndOwner = scope.GetOwnerWindow(),
                          .lpstrFilter = filters.c_str(),
                          .nFilterIndex = 1,
                          .lpstrFile = name.data(),
                          .nMaxFile = LongestFileName,
                          .lpstrInitialDir = dialog.InitialDir.c_str(),
                          .Flags = OFN_NOCHANGEDIR,
                          .lpstrDefExt = dialog.DefaultExt.c_str()};
    bool chosen = GetSaveFileNameA(&request);
    if (!chosen && CommDlgExtendedError() == FNERR_INVALIDFILENAME)
    {
        // The dialog does not even open on a suggestion that no file can be called.
        name.front() = '\0';
        chosen = GetSaveFileNameA(&request);
    }
    return chosen ? std::optional<std::string>(name.c_str()) : std::nullopt;
}

} // namespace forms

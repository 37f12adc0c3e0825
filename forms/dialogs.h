#pragma once

#include "forms/form.h"

#include <optional>
#include <string>
#include <vector>

// The system's own dialogs. Each runs a message loop, so its caller may be gone when it returns:
// see `Watch`. The owner may be null.
namespace forms {

/// Takes MB_ flags and returns the ID of the button.
int ShowMessageBox(TForm* owner, const std::string& text, const std::string& caption, UINT flags = MB_OK);

struct TFolderDialog
{
    std::string Title;
    std::string Path;      ///< Selected when the dialog opens, unless empty.
    bool NewStyle = false; ///< Sizeable, and able to make folders.
};

/// Lets the user choose a folder of the file system. Empty when none was chosen.
std::optional<std::string> BrowseForFolder(TForm* owner, TFolderDialog dialog);

struct TSaveDialog
{
    struct Filter
    {
        std::string Description;
        std::string Pattern;
    };

    std::string FileName;
    std::string InitialDir;
    std::string DefaultExt;
    std::vector<Filter> Filters; ///< The first is selected.
};

/// Lets the user name a file, without asking about one that exists and without changing the current
/// directory. Empty when cancelled.
std::optional<std::string> AskSaveFileName(TForm* owner, TSaveDialog dialog);

} // namespace forms

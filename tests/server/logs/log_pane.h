#pragma once

#include "forms/form.h"
#include "forms/rich_edit.h"
#include "server/logs/event_log.h"

namespace test {

/// An event log on a real pane.
struct LogPane
{
    forms::TForm form;
    forms::TRichEdit& pane = form.Add<forms::TRichEdit>({0, 0, 600, 120});
    server::CLoger log{pane};

    /// The entries without their times and date headers; with a colour, only those in it.
    std::vector<std::string> Texts(std::optional<forms::TColor> color = {})
    {
        std::vector<std::string> texts;
        const std::vector<std::string> lines = pane.GetLines();
        for (int i = 0; i < std::ssize(lines); ++i)
        {
            if (lines[i] == " ")
                i += 2;
            else if (!color || pane.GetLineColor(i) == color)
                texts.push_back(lines[i].substr(lines[i].find(" - ") + 3));
        }
        return texts;
    }
};

} // namespace test

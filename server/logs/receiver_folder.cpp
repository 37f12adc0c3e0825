#include "server/logs/receiver_folder.h"

#include "link/host_interface.h"

namespace server {

std::string ReceiverFolderName(std::string_view serialNumber)
{
    if (serialNumber == link::DemoModeText)
        return "DEMO";

    // A name of dots and blanks alone means this folder or the one above.
    const bool onlyDots = serialNumber.find_first_not_of(". ") == std::string_view::npos;
    const std::string_view unsafe = onlyDots ? ". " : "\\/:";
    std::string name(serialNumber);
    std::ranges::replace_if(
        name, [&](char c) { return unsafe.find(c) != std::string_view::npos; }, '_');
    return name;
}

} // namespace server

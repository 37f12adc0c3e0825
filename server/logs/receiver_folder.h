#pragma once

#include <string>
#include <string_view>

namespace server {

/// The folder under which a receiver's logs are kept: its serial number, or "DEMO" without a receiver.
/// A character that would make it more than one folder's name becomes an underscore.
std::string ReceiverFolderName(std::string_view serialNumber);

} // namespace server

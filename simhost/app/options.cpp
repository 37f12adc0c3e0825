#include "simhost/app/options.h"

#include "platform/text.h"

#include <stdexcept>

namespace simhost {
namespace {

int32_t ReadNumber(std::string_view text, int32_t lowest, int32_t highest)
{
    const std::optional<int32_t> number = platform::ParseInt(text);
    if (!number || *number < lowest || *number > highest)
        throw std::invalid_argument("Not a number in range: " + std::string(text));
    return *number;
}

std::pair<std::string, std::string> Split(const std::string& text, char separator)
{
    const size_t at = text.rfind(separator);
    if (at == text.npos)
        throw std::invalid_argument(platform::Format("No '%c' in %s", separator, text.c_str()));
    return {text.substr(0, at), text.substr(at + 1)};
}

Endpoint ReadEndpoint(const std::string& text)
{
    const auto [address, port] = Split(text, ':');
    return {address, static_cast<uint16_t>(ReadNumber(port, 1, UINT16_MAX))};
}

POINT ReadPoint(const std::string& text)
{
    const auto [x, y] = Split(text, ',');
    return {ReadNumber(x, INT16_MIN, INT16_MAX), ReadNumber(y, INT16_MIN, INT16_MAX)};
}

} // namespace

Options ReadOptions(std::span<char* const> arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();)
    {
        const std::string argument = *next++;
        const auto value = [&]() -> std::string {
            if (next == arguments.end())
                throw std::invalid_argument(argument + " needs a value");
            return *next++;
        };

        if (argument == "--receiverless")
            options.receiverless = true;
        else if (argument == "--serial")
            options.serial = value();
        else if (argument == "--listen")
            options.listen = ReadEndpoint(value());
        else if (argument == "--connect")
            options.connect = ReadEndpoint(value());
        else if (argument == "--at")
            options.position = ReadPoint(value());
        else if (argument == "--while")
            options.whileFile = value();
        else if (!argument.starts_with('-') && options.plugin.empty())
            options.plugin = argument;
        else
            throw std::invalid_argument("Unexpected " + argument);
    }
    if (options.plugin.empty())
        throw std::invalid_argument("No plug-in named");
    return options;
}

} // namespace simhost

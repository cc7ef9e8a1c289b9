/*
 * Checks an address in a fixed order (length, scheme, host, then each byte) and returns the first
 * fault found. The text is only read, never decoded or rewritten.
 */
#include "engine/core/web_address.h"

#include <cctype>
#include <string>

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool Allowed(unsigned char c) {
    if (std::isalnum(c)) return true;
    return std::string_view("-._~:/?#[]@!&+,=%").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

Status WebAddress::Check(std::string_view url) {
    if (url.size() > kMaxLength)
        return Status::Error("the address is longer than " + std::to_string(kMaxLength) + " bytes");
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return Status::Error("only http and https addresses are opened");
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#')
        return Status::Error("the address has no host");
    for (size_t i = 0; i < url.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        // Runs before Allowed, so the message below quotes only printable characters.
        if (c <= 0x20 || c >= 0x7f)
            return Status::Error("the address has a space, control or non-ASCII byte");
        if (!Allowed(c))
            return Status::Error(std::string("the address has the character '") + static_cast<char>(c) + "'");
        // The size test comes first, so a '%' among the last two bytes is refused without reading
        // past the end.
        if (c == '%' && (i + 2 >= url.size() || !std::isxdigit(static_cast<unsigned char>(url[i + 1])) ||
                         !std::isxdigit(static_cast<unsigned char>(url[i + 2]))))
            return Status::Error("the address has a '%' that is not followed by two hex digits");
    }
    return Status::Ok();
}

}  // namespace engine

// Cleaning of names and chat lines from the network, and the reading of a message's code.
#include "net/message_text.h"

#include <algorithm>
#include <cctype>

namespace net {

namespace {

// Printable Latin-1: the ASCII range from the blank, and the upper half above its controls.
bool IsPrintable(unsigned char c) {
    return (c >= 0x20 && c < 0x7F) || c >= 0xA0;
}

}  // namespace

std::string CleanText(std::string_view raw, std::size_t most) {
    std::string text;
    for (const char c : raw) {
        // The cut counts the bytes kept, not the bytes read. With `most` 3, "a\tbcd" gives "abc".
        if (text.size() >= most) break;
        if (IsPrintable(static_cast<unsigned char>(c))) text.push_back(c);
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::optional<std::string> CleanPlayerName(std::string_view raw) {
    std::string name = CleanText(raw, kNameSlot);
    const std::size_t first = name.find_first_not_of(' ');
    // A name with nothing left after cleaning, or only blanks, is refused.
    if (first == std::string::npos) return std::nullopt;
    // The test is case-sensitive and looks at the very first bytes, so " pc" and "PC" stay as they
    // are. "pcfoo" becomes "apcfoo", and a 20-byte name loses its last byte.
    if (name.compare(0, 2, "pc") == 0) name = ("a" + name).substr(0, kNameSlot);
    return name;
}

namespace {

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool IsTaken(const std::string& name, const std::vector<std::string>& taken) {
    return std::any_of(taken.begin(), taken.end(),
                       [&](const std::string& other) { return SameName(name, other); });
}

}  // namespace

std::string DistinctPlayerName(const std::string& name, const std::vector<std::string>& taken) {
    // A name that is not taken comes back unchanged.
    if (!IsTaken(name, taken)) return name;
    for (std::size_t number = 2;; ++number) {
        const std::string suffix = " " + std::to_string(number);
        // The name is cut to make room for the suffix, and trailing blanks are removed so there is
        // no double blank. A 20-byte name with " 2" keeps 18 bytes.
        std::string base = name.substr(0, kNameSlot - suffix.size());
        while (!base.empty() && base.back() == ' ') base.pop_back();
        const std::string candidate = base + suffix;
        if (!IsTaken(candidate, taken)) return candidate;
    }
}

std::optional<int> MessageCode(std::string_view message) {
    // Only the first four bytes are read; anything after them is left to the caller. "0123xyz"
    // gives 123.
    if (message.size() < 4) return std::nullopt;
    int code = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const char c = message[i];
        if (c < '0' || c > '9') return std::nullopt;
        code = code * 10 + (c - '0');
    }
    return code;
}

}  // namespace net

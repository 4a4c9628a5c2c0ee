// The internet game list's formats, servers and reading rules.
#include "net/game_list.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "platform/random.h"
#include "shell/web_pages.h"

// Filled in step with g_gameListSlots: ChooseSlot pairs the two by index and reads only as far as
// the shorter one.
std::vector<std::string> g_gameListLines;
std::vector<std::int32_t> g_gameListSlots;
std::vector<std::int32_t> g_gameListMissingSlots;

// A hundred characters of our own; the login is spelled from positions in it, so that it never
// stands in the program as one text.
const std::string_view g_textAlphabet1 =
    "Qm7ZrT2kVx9BwLd4HsN8cYp1FjG6tKe3RuA0oXi5MbWqJ2vPz7Dh9SgL4nCy8UaE1fIk6OlT3rZw0VmBx5HdQs"
    "Ne7GjYc2Kp9Rtu";

// All three lists are emptied together, so a ChooseSlot call right after finds no match and no
// free slot, and falls through to its random pick.
void ResetGameListState() {
    g_gameListLines.clear();
    g_gameListSlots.clear();
    g_gameListMissingSlots.clear();
}

namespace game_list {

namespace {

// Indexed by tm_mon, 0 for January; UtcTimeText takes that index modulo 12, so the index always
// stays inside the array.
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The user name: 11 characters, a ".", 11 characters; then the password's 8.
constexpr std::array<int, 22> kUserPositions{17, 3,  42, 88, 5,  61, 29, 74, 12, 96, 50,
                                             8,  33, 67, 21, 90, 45, 2,  79, 58, 14, 83};
// Every position here and in kUserPositions lies in 0..99, inside the hundred-character table,
// which Spell reads without a bounds check.
constexpr std::array<int, 8> kPasswordPositions{71, 19, 54, 6, 99, 37, 26, 63};

// Appends the table's character at each of the first `count` positions, in order; the caller keeps
// every position below the table's size.
std::string Spell(const int* positions, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text.push_back(g_textAlphabet1[static_cast<std::size_t>(positions[i])]);
    return text;
}

// "host" or "host:port" from the environment, or the default.
platform::FtpLogin ServerFromEnvironment(const services::Service& service,
                                         std::uint16_t defaultPort) {
    // The default port stays unless the text after the last colon parses whole as a number in
    // 1..65535: "h:2121" gives host "h" and port 2121, "h:abc" gives host "h" and the default
    // port.
    platform::FtpLogin server;
    server.port = defaultPort;
    const std::string text = services::Address(service);
    const std::size_t colon = text.rfind(':');
    // With no colon, rfind gives npos and substr takes the whole text as the host.
    server.host = text.substr(0, colon);
    if (colon != std::string::npos) {
        unsigned port = 0;
        const char* end = text.data() + text.size();
        const auto parsed = std::from_chars(text.data() + colon + 1, end, port);
        if (parsed.ec == std::errc() && parsed.ptr == end && port > 0 && port <= 65535)
            server.port = static_cast<std::uint16_t>(port);
    }
    return server;
}

// Cuts to `width` and pads with blanks, so each field has exactly its width: Fit("ab", 4) gives
// "ab  ".
std::string Fit(const std::string& text, std::size_t width) {
    std::string fitted = text.substr(0, width);
    fitted.resize(width, ' ');
    return fitted;
}

// Only spaces are trimmed, not tabs; an empty or all-blank text gives an empty string.
std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A position past the line's end gives an empty field; substr clamps a width that runs past the
// end.
std::string Column(const std::string& line, std::size_t position, std::size_t width) {
    return position < line.size() ? Trim(std::string_view(line).substr(position, width))
                                  : std::string();
}

// The trimmed field must be a number from end to end: "123x" or an empty field gives nothing, so
// such a line never counts as the oldest.
std::optional<std::int64_t> Seconds(const std::string& line) {
    const std::string text = Column(line, kSecondsPosition, kSecondsWidth);
    std::int64_t value = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

Servers CurrentServers() {
    Servers servers;
    const platform::FtpLogin web = ServerFromEnvironment(services::kGameListWeb, 80);
    // The port stays in the text only when it is not 80, so the default gives a bare host for
    // SlotUrl.
    servers.web = web.port == 80 ? web.host : web.host + ":" + std::to_string(web.port);
    servers.ftp = ServerFromEnvironment(services::kGameListFtp, 21);
    return servers;
}

std::string SlotFileName(std::int32_t slot) {
    // Slot 2 gives "game2.txt"; kNoSlot (99) or -1 gives the status file "game+.txt".
    return "game" + (slot >= 0 && slot < kSlotCount ? std::to_string(slot) : "+") + ".txt";
}

std::string SlotUrl(const std::string& webServer, std::int32_t slot) {
    return "http://" + webServer + "//games//" + SlotFileName(slot);
}

// The first 11 positions, a dot, then the next 11: 23 characters in all.
std::string FtpUser() {
    std::string user = Spell(kUserPositions.data(), 11);
    user += '.';
    return user + Spell(kUserPositions.data() + 11, 11);
}

std::string FtpPassword() {
    return Spell(kPasswordPositions.data(), kPasswordPositions.size());
}

std::string UtcTimeText(std::int64_t seconds) {
    // An empty text comes back when time_t cannot hold the value or the year falls outside four
    // digits; the output then has 16 characters and fits the 32-byte buffer. Zero gives "Jan 01
    // 1970 0000".
    if (seconds < std::numeric_limits<std::time_t>::min() ||
        seconds > std::numeric_limits<std::time_t>::max())
        return {};
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    if (gmtime_r(&time, &parts) == nullptr || parts.tm_year + 1900 > 9999 ||
        parts.tm_year + 1900 < 0)
        return {};
    char text[32];
    std::snprintf(text, sizeof text, "%s %02d %04d %02d%02d",
                  kMonths[static_cast<std::size_t>(parts.tm_mon % 12)].data(), parts.tm_mday,
                  parts.tm_year + 1900, parts.tm_hour, parts.tm_min);
    return text;
}

std::string ComposeEntry(const std::string& hostText, bool close, const std::string& mapTitle,
                         const EntryRules& rules, const std::string& gameName,
                         std::int64_t seconds) {
    // The field widths add up so that the game name starts at kGameNamePosition: 25 + 1 + 14 + 5 +
    // 1 + 4 + 4 + 4 + 20 = 78, when the time text has its 16 characters. The name's 20 and the 16
    // blanks then reach 114, and the seconds follow one blank later, inside the 12-wide field at
    // kSecondsPosition.
    std::string entry = Fit(close ? "Closed" : hostText, kHostFieldWidth);
    entry += ' ' + Fit(mapTitle, 14) + " 5.3 " + ' ' + (rules.oneForOne ? "1on1" : "Dice");
    entry += std::string("  ") + (rules.strongholds ? "St" : "  ");
    entry += std::string("  ") + (rules.troopExperience ? "TE" : "  ");
    entry += "  " + UtcTimeText(seconds) + "  ";
    // A name that begins with two blanks counts as no name.
    const bool noName = gameName.empty() || gameName.rfind("  ", 0) == 0;
    entry += Fit(noName ? "noname" : gameName, 20);
    entry += std::string(16, ' ') + ' ' + std::to_string(seconds) + ' ';
    for (char& c : entry) {
        // A damaged settings record must not put control characters into the list.
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = ' ';
    }
    // The entry always comes back kEntryLength long, the length CleanLine pads every fetched line
    // to.
    return Fit(entry, kEntryLength);
}

bool IsSlotFileName(const std::string& name, std::int32_t slot) {
    // Only the head and the ".txt" end are checked: slot 1 matches "game1.txt" (9 characters, at
    // least 5 + 4) and also "game12.txt".
    const std::string head = "game" + std::to_string(slot);
    return name.size() >= head.size() + 4 && name.rfind(head, 0) == 0 &&
           name.compare(name.size() - 4, 4, ".txt") == 0;
}

std::optional<std::string> CleanLine(std::string_view bytes) {
    // One "\n" and then one "\r" are dropped, so both line ends go before the length is checked.
    if (!bytes.empty() && bytes.back() == '\n') bytes.remove_suffix(1);
    if (!bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
    // What is left must be 99 to 126 characters long.
    if (bytes.size() < kShownColumns || bytes.size() > kEntryLength) return std::nullopt;
    std::string line;
    for (unsigned char c : bytes) {
        // A NUL or any byte from 0x80 up rejects the whole file; the other control bytes are
        // blanked.
        if (c == 0 || c >= 0x80) return std::nullopt;  // not a text line
        line.push_back(c < 0x20 || c == 0x7f ? ' ' : static_cast<char>(c));
    }
    // Padding lets Column read the seconds field at 114 even from a line of 99 characters.
    line.resize(kEntryLength, ' ');
    return line;
}

std::string HostField(const std::string& line) {
    return Column(line, 0, kHostFieldWidth);
}

std::int32_t ChooseSlot(const std::string& hostAddress, const std::string& gameName,
                        platform::Random& random) {
    // Candidates are tried in a fixed order: a line whose host field matches this host, then one
    // whose game name matches, then a free slot, then the line with the smallest seconds. Within
    // each kind the last line scanned wins. Only when none applies is the slot drawn at random in
    // 0..4.
    const std::string host = Trim(hostAddress);
    const std::string name = Trim(gameName);
    std::int32_t sameHost = kNoSlot;
    std::int32_t sameName = kNoSlot;
    std::int32_t blank = kNoSlot;
    std::int32_t oldest = kNoSlot;
    std::int64_t oldestSeconds = 0;
    const std::size_t count = std::min(g_gameListLines.size(), g_gameListSlots.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& line = g_gameListLines[i];
        const std::int32_t slot = g_gameListSlots[i];
        // A slot number outside 0..4 is skipped, so it can never be returned.
        if (slot < 0 || slot >= kSlotCount) continue;
        if (!host.empty() && HostField(line) == host) sameHost = slot;
        if (!name.empty() && Column(line, kGameNamePosition, kGameNameWidth) == name)
            sameName = slot;
        // A line that begins with three blanks marks its slot as free.
        if (line.rfind("   ", 0) == 0) blank = slot;
        const std::optional<std::int64_t> seconds = Seconds(line);
        // With seconds 500 in slot 1 and 300 in slot 3, slot 3 ends up as the oldest; the strict <
        // keeps the first line of two with equal seconds.
        if (seconds && (oldest == kNoSlot || *seconds < oldestSeconds)) {
            oldest = slot;
            oldestSeconds = *seconds;
        }
    }
    // A slot without its file is as free as a blank line; of the free ones the last counts.
    for (const std::int32_t slot : g_gameListMissingSlots)
        if (slot >= 0 && slot < kSlotCount && (blank == kNoSlot || slot > blank)) blank = slot;
    for (std::int32_t slot : {sameHost, sameName, blank, oldest})
        if (slot != kNoSlot) return slot;
    return random.Next() % kSlotCount;
}

}  // namespace game_list

// The program's own services in one place: the web site and its pages, the chat page's server,
// the game list's servers, the high-score mailbox and the two pages of the router dialog. Until
// our servers exist every default is a name reserved for examples, which reaches no one else's
// server; an environment variable points each service elsewhere.
#pragma once

#include <string>

// Every path of ours begins with "//".
inline constexpr char kHomePagePath[] = "//index.html";
inline constexpr char kMoreMapsPagePath[] = "//maps.html";
inline constexpr char kHighScoresPagePath[] = "//highscores.html";

namespace services {

// A service: the variable that names it, and its name when the variable is unset or blank.
struct Service {
    const char* variable;
    const char* fallback;
};

// The web site's host: the home, maps and high-score pages.
inline constexpr Service kWebsite{"MAROVEK_WEB_SITE", "www.marovek.example"};
// The server of the chat page ("host" or "host:port"); when unset, the web site's host.
inline constexpr Service kChat{"MAROVEK_CHAT_SERVER", nullptr};
// The internet game list: read over HTTP, written over FTP ("host" or "host:port").
inline constexpr Service kGameListWeb{"MAROVEK_GAME_LIST_WEB", "gamelist.marovek.example"};
inline constexpr Service kGameListFtp{"MAROVEK_GAME_LIST_FTP", "gamelist.marovek.example"};
// Where high-score codes are mailed.
inline constexpr Service kHighScoresMail{"MAROVEK_HIGH_SCORES_MAIL", "highscores@marovek.example"};
// The page that shows a host its external address, and the guide to routers' port forwarding.
inline constexpr Service kExternalAddressPage{"MAROVEK_EXTERNAL_ADDRESS_PAGE",
                                              "https://myip.marovek.example"};
inline constexpr Service kRouterGuide{"MAROVEK_ROUTER_GUIDE",
                                      "https://routers.marovek.example/routers.htm"};

// The service's name: its variable's value when set and not blank, otherwise its default.
std::string Address(const Service& service);

// The host of an address ("https://myip.example/a" gives "myip.example"), for a label.
std::string HostOf(const std::string& address);

}  // namespace services

// The names of our services, from the environment or their defaults.
#include "shell/web_pages.h"

#include <cstdlib>

namespace services {

std::string Address(const Service& service) {
    const char* value = std::getenv(service.variable);
    if (value != nullptr && std::string(value).find_first_not_of(' ') != std::string::npos)
        return value;
    if (service.fallback == nullptr) return Address(kWebsite);
    return service.fallback;
}

std::string HostOf(const std::string& address) {
    const std::size_t scheme = address.find("://");
    const std::size_t from = scheme == std::string::npos ? 0 : scheme + 3;
    return address.substr(from, address.find('/', from) - from);
}

}  // namespace services

// The names of our services: reserved example names by default, each replaced by its variable.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "shell/web_pages.h"

namespace {

using services::Service;

const std::vector<Service> kAll{services::kWebsite,        services::kChat,
                                services::kGameListWeb,    services::kGameListFtp,
                                services::kHighScoresMail, services::kExternalAddressPage,
                                services::kRouterGuide};

// The machine a service's name leads to: the host of an address, the domain of a mailbox.
std::string Machine(const std::string& name) {
    const std::size_t at = name.find('@');
    return at == std::string::npos ? services::HostOf(name) : name.substr(at + 1);
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class Services : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const Service& service : kAll) unsetenv(service.variable);
    }
    void TearDown() override { SetUp(); }
};

TEST_F(Services, EveryDefaultIsANameReservedForExamples) {
    for (const Service& service : kAll) {
        const std::string machine = Machine(services::Address(service));
        EXPECT_TRUE(EndsWith(machine, ".example")) << service.variable << ": " << machine;
    }
}

TEST_F(Services, EachVariableNamesItsServiceAndABlankOneIsIgnored) {
    for (const Service& service : kAll) {
        const std::string fallback = services::Address(service);
        setenv(service.variable, "   ", 1);
        EXPECT_EQ(services::Address(service), fallback) << service.variable;
        setenv(service.variable, "ours.test:8080", 1);
        EXPECT_EQ(services::Address(service), "ours.test:8080") << service.variable;
        unsetenv(service.variable);
    }
    // The chat page comes from the web site unless it is pointed elsewhere.
    setenv(services::kWebsite.variable, "site.test", 1);
    EXPECT_EQ(services::Address(services::kChat), "site.test");
}

TEST(ServiceHost, IsTheAddressWithoutSchemeAndPath) {
    EXPECT_EQ(services::HostOf("https://myip.test/a/b.htm"), "myip.test");
    EXPECT_EQ(services::HostOf("myip.test:81//index.html"), "myip.test:81");
    EXPECT_EQ(services::HostOf("myip.test"), "myip.test");
}

}  // namespace

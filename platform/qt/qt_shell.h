// Web pages and mail links handed to the desktop through Qt.
#pragma once

#include "platform/shell.h"

namespace qtplatform {

class QtShell : public platform::Shell {
  public:
    // An address without a scheme is taken as a web address. When the desktop opens neither a
    // browser nor a mail program, a message box says so and shows the address to copy.
    bool OpenUrl(const std::string& url) override;
    bool OpenMail(const std::string& mailtoLink) override;
};

}  // namespace qtplatform

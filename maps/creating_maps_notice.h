// The "Creating Maps" notice that the map and campaign loaders show before the player picks a file.
#pragma once

#include <cstdint>

#include "platform/dialog_builder.h"

// "Creating Maps", shown by the map and campaign loaders; its box hides it from then on.
class CCreamapDlg : public CInfoDlg {
  public:
    static constexpr int kIdd = 220;
    static constexpr int kIdDontShow = 1004;
    CCreamapDlg();
    bool DoDataExchange(bool save) override;
    std::int32_t dontShowAgain = 0;
};

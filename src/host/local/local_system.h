// The operating system's services, posing as any platform and keeping a record of what was asked.
#pragma once

#include <functional>
#include <vector>

#include "base/log.h"
#include "platform/files.h"
#include "platform/system.h"

namespace host {

class LocalSystem final : public platform::System {
public:
    struct ComposedMail {
        platform::Mail mail;
        std::string attachmentContent;
    };

    /// Opens an address and says whether it could. Without one, every address counts as opened.
    std::function<bool(const std::string&)> opener;

    std::vector<std::string> openedAddresses;
    std::vector<platform::StorePage> storePages;
    std::vector<ComposedMail> mails;
    bool statusBarHidden = false;
    bool exitRequested = false;

    LocalSystem(platform::SystemOs os, const platform::Files& files, const base::Log& log)
        : os_(os), files_(files), log_(log) {}

    [[nodiscard]] platform::SystemOs os() const override { return os_; }
    bool openAddress(const std::string& address) override;
    void showStorePage(const platform::StorePage& page) override;
    void composeMail(const platform::Mail& mail) override;
    void hideStatusBar() override { statusBarHidden = true; }
    void requestExit() override { exitRequested = true; }
    [[nodiscard]] std::size_t kilobytesInUse() const override;

private:
    platform::SystemOs os_;
    const platform::Files& files_;
    const base::Log& log_;
};

}  // namespace host

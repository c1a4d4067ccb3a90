// What the operating system does for the game: its name, other apps, closing.
#pragma once

#include <cstddef>
#include <string>

#include "platform/system_os.h"

namespace platform {

struct Mail {
    std::string to;
    std::string subject;
    std::string htmlBody;
    /// A file of the documents directory. It is read before `composeMail` returns.
    std::string attachment;
    std::string attachmentType;
};

struct StorePage {
    std::string appStoreId;
    std::string androidStore = "google";
};

class System {
public:
    virtual ~System() = default;

    [[nodiscard]] virtual SystemOs os() const = 0;

    /// False when nothing can open the address. An empty one is logged and not opened.
    virtual bool openAddress(const std::string& address) = 0;

    /// Shows the app-store popup.
    virtual void showStorePage(const StorePage& page) = 0;

    virtual void composeMail(const Mail& mail) = 0;

    virtual void hideStatusBar() = 0;

    /// Closes the app once the current frame is over.
    virtual void requestExit() = 0;

    [[nodiscard]] virtual std::size_t kilobytesInUse() const = 0;
};

}  // namespace platform

// Finds out, with at most one download a day, whether a newer version exists and whether the player must take it.
#pragma once

#include <memory>
#include <string>

#include "model/save/save_file.h"
#include "platform/clock.h"
#include "platform/downloader.h"
#include "platform/system_os.h"

namespace model {

struct UpdateCheckStatus {
    enum class Kind {
        upToDate,
        available,     ///< A newer version exists and is optional.
        requiredSoon,  ///< It becomes required once `timeLeft` has passed.
        required,
        failed,  ///< The last download failed and nothing newer is on record.
        wait,    ///< A download has begun: ask again once the record's `currentlyDownLoading` is false.
    };

    Kind kind = Kind::upToDate;
    Seconds timeLeft{};

    bool operator==(const UpdateCheckStatus&) const = default;
};

/// Everything it is given must outlive it. A download that ends after it has gone is ignored.
class UpdateCheck {
public:
    struct Needs {
        PlayerInfo& player;
        SaveFile& saveFile;
        const Tuning& tuning;
        const platform::Clock& clock;
        platform::Files& files;
        platform::Downloader& downloader;
        const base::Log& log;
        platform::SystemOs systemOs;
        /// Empty: no check is made, and the answer is always that nothing newer exists.
        std::string versionFileAddress;
    };

    explicit UpdateCheck(Needs needs) : needs_(std::move(needs)) {}
    UpdateCheck(const UpdateCheck&) = delete;
    UpdateCheck& operator=(const UpdateCheck&) = delete;

    [[nodiscard]] UpdateCheckStatus checkAppVersion();

private:
    [[nodiscard]] std::optional<VersionEntry> entryOf(const VersionTable& table) const;
    [[nodiscard]] VersionEntry builtIn() const;
    [[nodiscard]] UpdateCheckStatus recordedStatus() const;
    void startDownload();
    void onDownload(const platform::DownloadEvent& event);
    [[nodiscard]] std::optional<VersionEntry> newestEntry() const;
    [[nodiscard]] bool replacesRecorded(const VersionEntry& newest) const;

    Needs needs_;
    std::shared_ptr<UpdateCheck*> self_ = std::make_shared<UpdateCheck*>(this);
};

}  // namespace model

// This machine as the game sees it: real files, network and sound, and stand-ins for a phone's services.
#pragma once

#include "host/audio/channel_mixer.h"
#include "host/curl_downloader.h"
#include "host/disk_files.h"
#include "host/local/local_analytics.h"
#include "host/local/local_game_services.h"
#include "host/local/local_notifications.h"
#include "host/local/local_store.h"
#include "host/local/local_system.h"
#include "platform/services.h"

namespace host {

struct Device {
    struct Setup {
        platform::SystemOs os = platform::SystemOs::mac;
        platform::Settings settings;
        std::filesystem::path dataDirectory;
        std::filesystem::path saveDirectory;
        /// Plays on the sound card, if there is one.
        bool audible = false;
    };

    platform::Settings settings;
    DiskFiles files;
    CurlDownloader downloader;
    ChannelMixer mixer;
    LocalStore store;
    LocalGameServices gameServices;
    LocalNotifications notifications;
    LocalAnalytics analytics;
    LocalSystem system;
    platform::Services services;

    Device(Setup setup, platform::Clock& clock, const base::Log& log);

    /// Delivers the services' answers. Call it before every frame.
    void poll();
};

}  // namespace host

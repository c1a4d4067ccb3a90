// Everything the game asks of the device it runs on, in one bundle.
#pragma once

#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/downloader.h"
#include "platform/files.h"
#include "platform/game_services.h"
#include "platform/mixer.h"
#include "platform/notifications.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "platform/system.h"

namespace platform {

/// All of these outlive the game. Listeners run on the main thread between frames, never inside the call that
/// handed them over. A service keeps its listener however long it takes: guard one whose owner may be gone by then.
struct Services {
    const Settings& settings;
    Clock& clock;
    Files& files;
    Downloader& downloader;
    Mixer& mixer;
    Store& store;
    GameServices& gameServices;
    Notifications& notifications;
    Analytics& analytics;
    System& system;
};

}  // namespace platform

/*
 * Builds the host's services around one clock and log, and passes each poll on to those with
 * something to deliver.
 */
#include "host/device.h"

namespace host {

// Members are built in the order of their declaration, and `settings` and `files` must come before
// the services that keep references to them.
Device::Device(Setup setup, platform::Clock& clock, const base::Log& log)
    : settings(std::move(setup.settings)),
      files(setup.saveDirectory),
      downloader(files, log),
      mixer(setup.dataDirectory, clock, log, setup.audible ? Speaker::open(log) : nullptr),
      store(clock, files),
      gameServices(clock, settings, files),
      notifications(clock),
      system(setup.os, files, log),
      services{settings, clock, files, downloader, mixer, store, gameServices, notifications, analytics, system} {}

void Device::poll() {
    downloader.poll();
    mixer.poll();
    store.poll();
    gameServices.poll();
    notifications.poll();
}

}  // namespace host

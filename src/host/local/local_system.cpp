/*
 * Logs each request and keeps it in a public list, so that a caller can look up afterwards what
 * was asked; an address that is not opened gets only its log line.
 */
#include "host/local/local_system.h"

#include <malloc.h>

namespace host {

bool LocalSystem::openAddress(const std::string& address) {
    if (address.empty()) {
        log_.line("No address is set; nothing opens");
        return false;
    }
    if (opener && !opener(address)) {
        log_.line("Cannot open {}", address);
        return false;
    }
    log_.line("Opened {}", address);
    openedAddresses.push_back(address);
    return true;
}

void LocalSystem::showStorePage(const platform::StorePage& page) {
    log_.line("Store page \"{}\"", page.appStoreId);
    storePages.push_back(page);
}

void LocalSystem::composeMail(const platform::Mail& mail) {
    log_.line("Mail to \"{}\": {}", mail.to, mail.subject);
    // The attachment is read now, so that the record holds its content as it was when the mail was
    // composed.
    mails.push_back({.mail = mail, .attachmentContent = files_.read(mail.attachment).value_or("")});
}

std::size_t LocalSystem::kilobytesInUse() const {
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / 1024;
}

}  // namespace host

/*
 * Copies the save file to an attachment, opens a mail with it and then empties the copy. A save
 * that cannot be read or copied ends the work before any mail is composed.
 */
#include "screens/title/save_mail.h"

#include "kit/game_ui.h"

namespace title {
namespace {

constexpr const char* attachmentName = "crashData.txt";

/// The save holds the player's name, which may be any text.
std::string escapeHtml(std::string_view text) {
    std::string escaped;
    // Reads from one string and writes to another in a single pass, so the ampersands it adds are
    // not escaped again.
    for (const char character : text) {
        switch (character) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            default:
                escaped += character;
        }
    }
    return escaped;
}

}  // namespace

void mailSaveFile(kit::GameUi& ui) {
    platform::Files& files = ui.services.files;
    // Takes the save from the disk, so changes to the live record that were not saved are missing
    // from it.
    const std::optional<std::string> save = files.read(model::saveFileName);
    if (!save) {
        ui.log.line("File does not exist!");
        return;
    }
    ui.log.line("File exists");
    if (!files.write(attachmentName, *save)) {
        ui.log.line("{} could not be written", attachmentName);
        return;
    }

    std::string body = "Crash Report Attached";
    // On Android the save also goes into the body, as escaped text below the first line.
    if (ui.systemOs == platform::SystemOs::android) {
        body += "<br>" + escapeHtml(*save);
    }
    // The composer has read the attachment by the time it returns.
    ui.services.system.composeMail({.to = ui.services.settings.supportAddress,
                                    .subject = ui.playerInfo.name + "'s Game Crash Data",
                                    .htmlBody = std::move(body),
                                    .attachment = attachmentName,
                                    .attachmentType = "text"});
    // The copy remains as an empty file. A failure is only logged, since the mail has been handed
    // over by then.
    if (!files.write(attachmentName, "")) {
        ui.log.line("{} could not be emptied", attachmentName);
    }
}

}  // namespace title

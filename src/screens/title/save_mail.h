// Mails the save file to support, for the debug panel.
#pragma once

namespace kit {
class GameUi;
}

namespace title {

/// Opens the mail composer with a copy of the save file attached. Without a save file it only logs.
void mailSaveFile(kit::GameUi& ui);

}  // namespace title

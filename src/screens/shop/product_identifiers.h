// A phone's store knows each product under the game's identifier with the platform's word inserted.
#pragma once

#include <string>

#include "platform/system_os.h"

namespace shop {

/// "com.quillfen.dunmarrow.platinumone" becomes "com.quillfen.dunmarrow.android.platinumone" on Android. Both leave an
/// identifier alone that is in the wanted form already, and any identifier on a platform without a store.
[[nodiscard]] std::string toPlatformForm(std::string identifier, platform::SystemOs os);
[[nodiscard]] std::string withoutPlatform(std::string identifier, platform::SystemOs os);

}  // namespace shop

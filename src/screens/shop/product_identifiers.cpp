/*
 * Converts product identifiers between the game's form and a platform's by swapping one word in
 * the text.
 */
#include "screens/shop/product_identifiers.h"

namespace shop {
namespace {

constexpr std::string_view productWord = "dunmarrow";

std::string_view platformWords(platform::SystemOs os) {
    switch (os) {
        case platform::SystemOs::android:
            return "dunmarrow.android";
        case platform::SystemOs::iPhone:
            return "dunmarrow.iphone";
        default:
            return productWord;
    }
}

// Changes the first match only; a text without one comes back as it was.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    if (const std::size_t at = text.find(from); at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

std::string toPlatformForm(std::string identifier, platform::SystemOs os) {
    // The platform's word is taken out first, or an identifier already in Android form would end
    // up with `dunmarrow.android.android`.
    return replaced(withoutPlatform(std::move(identifier), os), productWord, platformWords(os));
}

std::string withoutPlatform(std::string identifier, platform::SystemOs os) {
    return replaced(std::move(identifier), platformWords(os), productWord);
}

}  // namespace shop

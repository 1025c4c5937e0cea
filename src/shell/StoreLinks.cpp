/*
 * Checks an outside address by its form alone and passes it to the platform's opener only if it
 * holds. The address is tested before the opener, so a bad one is logged even where no opener
 * exists.
 */
#include "shell/StoreLinks.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "shell/OnlineServices.h"

namespace bonbon {

bool IsAbsoluteHttpsUrl(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    // Also guarantees that rest.front() below has a character to read.
    if (url.size() <= kScheme.size()) return false;
    for (size_t i = 0; i < kScheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    }
    std::string_view rest = url.substr(kScheme.size());
    if (rest.front() == '/' || rest.front() == ':' || rest.front() == '@') return false;
    return std::none_of(rest.begin(), rest.end(), [](char c) {
        // Without the cast, UTF-8 bytes from 0x80 up could be negative and count as blanks.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f || c == '\\';
    });
}

bool OpenExternalLink(UrlOpener* opener, const std::string& url) {
    if (!IsAbsoluteHttpsUrl(url)) {
        engine::Log("OpenURL refused: not an absolute https:// address: '" + url + "'");
        return false;
    }
    if (opener == nullptr) {
        engine::LogOnce("OpenURL no opener", "OpenURL: no system opener on this platform");
        return false;
    }
    return opener->Open(url);
}

}  // namespace bonbon

// Opening of outside web addresses (the store page, the maker's social pages). Only absolute
// https:// addresses go to the system's opener; anything else is refused with one log line, so a
// bad configuration value can never launch a local file or another scheme. Called by the rate
// panel and the settings panel's social buttons.
#pragma once

#include <string>
#include <string_view>

namespace bonbon {

class UrlOpener;

// True for "https://" followed by a host and no blank or control character.
bool IsAbsoluteHttpsUrl(std::string_view url);

// Opens `url` through `opener` when it is an absolute https:// address; false when refused
// (logged) or when the opener failed.
bool OpenExternalLink(UrlOpener* opener, const std::string& url);

}  // namespace bonbon

#pragma once

#include <string>
#include <string_view>

namespace velmora::res {

// Registers the module's dialog templates, icons, cursors and bitmaps with the window layer's
// registry. Safe to call again: only the first call does the work. Creates no toolkit object.
void registerResources();

// Build-time settings: the maker's name and web address shown in the dialogs.
std::string_view makerName();
std::string_view makerUrl();
// What the link label shows for an address: without its scheme and a trailing slash, so that it
// fits the label, e.g. "velmora.example" for "https://velmora.example/".
std::string addressText(std::string_view url);

}  // namespace velmora::res

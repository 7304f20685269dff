# Writes a C++ source that holds the given art files as string constants.
# Inputs: ART_DIR, ART_FILES (names separated by '|', kept out of the shell's way), OUTPUT.
string(REPLACE "|" ";" files "${ART_FILES}")
set(entries "")
foreach(name IN LISTS files)
  file(READ "${ART_DIR}/${name}" text)
  string(FIND "${text}" ")svg\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${name} contains the raw string's closing delimiter")
  endif()
  string(APPEND entries "    {\"${name}\", R\"svg(${text})svg\"},\n")
endforeach()
set(source "// Generated from art/ at build time; edit the SVG files instead.
#include \"resources/ArtFiles.h\"

namespace velmora::res {

namespace {

struct ArtEntry {
    std::string_view name;
    std::string_view text;
};

constexpr ArtEntry kArt[] = {
${entries}};

}  // namespace

std::string_view artFile(std::string_view name) {
    for (const ArtEntry& entry : kArt)
        if (entry.name == name)
            return entry.text;
    return {};
}

}  // namespace velmora::res
")
# Only a changed text touches the file, so that an unchanged rerun rebuilds nothing.
set(previous "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
endif()
if(NOT previous STREQUAL source)
  file(WRITE "${OUTPUT}" "${source}")
endif()

#pragma once

// Paths of the fixture files built beside the tests.
namespace velmora::host::fixtures {

inline constexpr char kPlugin[] = VELMORA_FIXTURE_PLUGIN;
inline constexpr char kWithoutPipl[] = VELMORA_FIXTURE_WITHOUT_PIPL;
inline constexpr char kWithoutEntry[] = VELMORA_FIXTURE_WITHOUT_ENTRY;
inline constexpr char kDataEntry[] = VELMORA_FIXTURE_DATA_ENTRY;
inline constexpr char kUndefinedEntry[] = VELMORA_FIXTURE_UNDEFINED_ENTRY;
inline constexpr char kProgram[] = VELMORA_FIXTURE_PROGRAM;
inline constexpr char kFixedProgram[] = VELMORA_FIXTURE_FIXED_PROGRAM;

}  // namespace velmora::host::fixtures

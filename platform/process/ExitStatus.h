#pragma once

// The exit statuses of our programs, one meaning each, so that a script can tell them apart.

namespace velmora::process {

inline constexpr int kExitOk = 0;
// velmora-segment and make-sample: the inputs were accepted, but the run or a write failed (out
// of memory, a full disk); every output is left as it was.
inline constexpr int kExitFailed = 1;
// velmora-dialog: the user cancelled the dialog, so there is no mask to write.
inline constexpr int kExitCancelled = 1;
// The arguments or an input were refused, or (filterhost, velmora-dialog, velmora-view) the run
// could not go on; one line on standard error says why, and nothing was written.
inline constexpr int kExitRefused = 2;

}  // namespace velmora::process

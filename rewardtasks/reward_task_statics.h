#pragma once

namespace rewardtasks {

// Puts the module's mutable statics back to their state at process start: the module object's ref,
// the loaded player record and the loaded tables.
void ResetStatics();

}  // namespace rewardtasks

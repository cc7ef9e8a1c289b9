#pragma once

namespace sdk {

// Puts the bridge's mutable statics back to their state at process start: the dispatcher, the
// manager's instance, the result-action slots, the configured keys, the stored-settings connection
// and the host's folder and opener. The native interface and the JVM stay: they are the process's.
void ResetStatics();

}  // namespace sdk

// The windows that attach to start-up and to the main window: splash (steps 2-3 and 5),
// tip of the day (step 6), Options and About. Each is wired here once it exists.
#include "startup.h"

namespace tervolan::shell {

StartupHooks DefaultStartupHooks(const QString& dataDir) {
    Q_UNUSED(dataDir);
    StartupHooks hooks;
    return hooks;
}

}  // namespace tervolan::shell

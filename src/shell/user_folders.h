// The user's own folders for what Tervolan writes, shared by the program and tervolan-cli:
// ~/.local/share/tervolan and ~/.cache/tervolan on Linux (XDG_DATA_HOME and XDG_CACHE_HOME
// move them), their AppData counterparts on Windows.
#pragma once

#include "dictionary/data_places.h"

namespace tervolan::shell {

// The desktop id shared by the menu entry, the AppStream data and the icon.
inline constexpr char kDesktopId[] = "org.tervolan.Tervolan";

// Named after the program rather than the running executable, so that tervolan-cli finds
// the same folders as tervolan.
dictionary::UserFolders StandardUserFolders();

}  // namespace tervolan::shell

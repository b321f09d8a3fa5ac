// The program's identity as the About box and the splash show it. The contact details are
// placeholders (example.org and an all-zero number), never a real person's address.
#pragma once

namespace tervolan::dialogs {

inline constexpr char kAuthorEmail[] = "tervolan@example.org";
inline constexpr char kAuthorPhone[] = "+62 000-0000-0000";
inline constexpr char kCreditLine[] = "Disusun oleh Tim Tervolan  \u2022  tervolan@example.org";

// Message boxes that name no title of their own carry the application title.
inline constexpr char kAppTitle[] = "Nuravel";

}  // namespace tervolan::dialogs

// JSON string literals for the command-line tool's --json output.
// JsonString(u"a\"b") → "\"a\\\"b\"" (UTF-8, control characters escaped).
#pragma once

#include <string>
#include <string_view>

namespace tervolan::cli {

std::string JsonString(std::u16string_view s);

}  // namespace tervolan::cli

/*
 * Converts UTF-16 text to UTF-8 and escapes it byte by byte into a quoted JSON string literal.
 */
#include "json_text.h"

#include <cstdio>

#include "dictionary/data_check.h"

namespace tervolan::cli {

std::string JsonString(std::u16string_view s) {
    std::string utf8 = dictionary::ToUtf8(s);
    std::string out = "\"";
    // Taken as unsigned char, every byte of a multibyte UTF-8 sequence is at least 0x80, so it is
    // copied unchanged; only ASCII quotes, backslashes and control bytes are escaped.
    for (unsigned char c : utf8) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

}  // namespace tervolan::cli

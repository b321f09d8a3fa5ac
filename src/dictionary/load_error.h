// The one exception type of start-up: which file, which line, what was wrong.
// what() reads "mufrodat.txt:12: kind 300 is outside 0 to 9 (0 for non-verbs, 1 for verbs)".
#pragma once

#include <stdexcept>
#include <string>

namespace tervolan::dictionary {

class LoadError : public std::runtime_error {
  public:
    LoadError(std::string file, long line, std::string reason)
        : std::runtime_error(Format(file, line, reason)),
          file_(std::move(file)),
          line_(line),
          reason_(std::move(reason)) {}

    const std::string& file() const { return file_; }
    long line() const { return line_; }  // 0 when the failure concerns the whole file
    const std::string& reason() const { return reason_; }

  private:
    static std::string Format(const std::string& f, long line, const std::string& r) {
        return line > 0 ? f + ":" + std::to_string(line) + ": " + r : f + ": " + r;
    }
    std::string file_;
    long line_;
    std::string reason_;
};

}  // namespace tervolan::dictionary

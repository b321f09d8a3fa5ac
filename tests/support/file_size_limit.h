// Lets only the first `bytes` of any file write reach the disk while it lives, as a disk
// that fills up during a write does (POSIX only; SIGXFSZ ignored, so the write just fails).
#pragma once

#ifdef __unix__
#include <sys/resource.h>

#include <csignal>

namespace tervolan::testing {

class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool Active() const { return active_; }

  private:
    void (*oldHandler_)(int);
    rlimit old_{};
    bool active_ = false;
};

}  // namespace tervolan::testing
#endif

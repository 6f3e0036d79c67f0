#pragma once

#include <sys/resource.h>

#include <csignal>

namespace zem::test {

/// No file can grow beyond that size for a scope, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : outer_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &outer_);
        const rlimit limit{bytes, outer_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &outer_);
        std::signal(SIGXFSZ, outer_handler_);
    }

private:
    void (*outer_handler_)(int);
    rlimit outer_{};
};

}  // namespace zem::test

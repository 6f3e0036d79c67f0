#pragma once

#include "platform/files.hpp"

namespace zem {

/// The Retry/Fail box. True for Retry; without a keyboard the answer is Fail.
bool con_ask_retry(const platform::DeviceError& error);

}  // namespace zem

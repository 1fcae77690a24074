#pragma once
// For a test that throws through Qt's own frames on purpose: Qt's frames have no clean-ups for
// it, so the event being delivered is stranded with what it holds. While a LeaksIgnored lives,
// LeakSanitizer reports nothing allocated on this thread; in other builds it does nothing.

#if defined(__SANITIZE_ADDRESS__)
#define ZM_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define ZM_LEAK_CHECKS 1
#endif
#endif

#if defined(ZM_LEAK_CHECKS)
#include <sanitizer/lsan_interface.h>
#endif

class [[nodiscard]] LeaksIgnored {
public:
    LeaksIgnored() {
#if defined(ZM_LEAK_CHECKS)
        __lsan_disable();
#endif
    }
    ~LeaksIgnored() {
#if defined(ZM_LEAK_CHECKS)
        __lsan_enable();
#endif
    }
    LeaksIgnored(const LeaksIgnored&) = delete;
    LeaksIgnored& operator=(const LeaksIgnored&) = delete;
};

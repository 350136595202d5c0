#pragma once
// Whether the build runs under a sanitizer. Code that keeps blocks of its own for speed (pools,
// chunks cut in order) hands its blocks to the general heap instead where a sanitizer must see each
// one made, freed and leaked.

// One compiler names a sanitizer by a macro, the other answers for it as a feature.
#if defined(__has_feature)
#define ZYN_HAS_FEATURE(feature) __has_feature(feature)
#else
#define ZYN_HAS_FEATURE(feature) 0
#endif

namespace Zyn {

#if defined(__SANITIZE_ADDRESS__) || ZYN_HAS_FEATURE(address_sanitizer)
inline constexpr bool AddressSanitizer = true;
#else
inline constexpr bool AddressSanitizer = false;
#endif

#if defined(__SANITIZE_THREAD__) || ZYN_HAS_FEATURE(thread_sanitizer)
inline constexpr bool ThreadSanitizer = true;
#else
inline constexpr bool ThreadSanitizer = false;
#endif

}  // namespace Zyn

#undef ZYN_HAS_FEATURE

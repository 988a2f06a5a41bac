// Private to the stream module: sixteen bytes tested at once, in the
// compiler's own vector types rather than the SSE2 intrinsics. The intrinsics'
// headers are a tenth of what DMOJ's compiler parses for the single file,
// which it compiles again for every submission. Each operation compiles to
// SSE2's own instructions (pcmpeqb, pmovmskb and the like).
#pragma once

#if defined(__SSE2__)

#include <cstring>

namespace byte_lanes {

/// Sixteen bytes; a comparison gives 0xFF in each lane where it holds, 0 elsewhere.
typedef char Lanes __attribute__((vector_size(16)));
typedef unsigned char UnsignedLanes __attribute__((vector_size(16)));
typedef unsigned long long Words __attribute__((vector_size(16)));

/// The 16 bytes from `p`, which need not be aligned.
inline Lanes load(const unsigned char* p) {
    Lanes lanes;
    std::memcpy(&lanes, p, sizeof lanes);
    return lanes;
}

inline Lanes equal(Lanes lanes, char value) { return lanes == value; }

/// Every lane's bits turned over, on two 64-bit words as the intrinsic does:
/// over byte lanes the compiler folds the complement of an equality into an
/// inequality, which SSE2 makes of two comparisons, one more in every 16 bytes
/// of the side-by-side read of two long lines.
inline Lanes inverted(Lanes lanes) { return reinterpret_cast<Lanes>(~reinterpret_cast<Words>(lanes)); }

/// The lanes whose byte is one of the `count` values from `first` on, counted
/// on from 255 to 0: a subtraction, which wraps on unsigned lanes, and one
/// comparison.
inline Lanes inRange(Lanes lanes, unsigned char first, unsigned char count) {
    return reinterpret_cast<Lanes>(reinterpret_cast<UnsignedLanes>(lanes) - first < count);
}

/// One bit for each lane, the first lane lowest: set where the lane's top bit is.
inline unsigned maskOf(Lanes lanes) { return static_cast<unsigned>(__builtin_ia32_pmovmskb128(lanes)); }

}  // namespace byte_lanes

#endif

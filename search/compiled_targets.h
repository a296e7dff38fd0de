// The SIMD targets Highway compiles a per-target file for, best first, as one list that the
// search engine and the benchmark's yardstick both turn into their function tables.
// Include after hwy/highway.h, in the part of a foreach_target.h file that is compiled once.
#pragma once

#if HWY_TARGETS & HWY_AVX3
#define ZORVANE_IF_AVX3(entry) entry
#else
#define ZORVANE_IF_AVX3(entry)
#endif
#if HWY_TARGETS & HWY_AVX2
#define ZORVANE_IF_AVX2(entry) entry
#else
#define ZORVANE_IF_AVX2(entry)
#endif
#if HWY_TARGETS & HWY_SSE4
#define ZORVANE_IF_SSE4(entry) entry
#else
#define ZORVANE_IF_SSE4(entry)
#endif
#if HWY_TARGETS & HWY_SSSE3
#define ZORVANE_IF_SSSE3(entry) entry
#else
#define ZORVANE_IF_SSSE3(entry)
#endif
// Highway 1.1 and later (Debian 13) compile SSE2, x86-64's own baseline, where 1.0 (Debian 12)
// compiled EMU128: without it in this list, a CPU without SSSE3 would find no target at all.
#if defined(HWY_SSE2) && (HWY_TARGETS & HWY_SSE2)
#define ZORVANE_IF_SSE2(entry) entry
#else
#define ZORVANE_IF_SSE2(entry)
#endif
#if HWY_TARGETS & HWY_EMU128
#define ZORVANE_IF_EMU128(entry) entry
#else
#define ZORVANE_IF_EMU128(entry)
#endif
#if HWY_TARGETS & HWY_SCALAR
#define ZORVANE_IF_SCALAR(entry) entry
#else
#define ZORVANE_IF_SCALAR(entry)
#endif

// ENTRY(target bit, per-target namespace) for each compiled target, best first; the last one
// runs anywhere. One entry a line, which clang-format would otherwise fold differently each run.
// clang-format off
#define ZORVANE_FOR_EACH_COMPILED_TARGET(ENTRY)   \
  ZORVANE_IF_AVX3(ENTRY(HWY_AVX3, N_AVX3))       \
  ZORVANE_IF_AVX2(ENTRY(HWY_AVX2, N_AVX2))       \
  ZORVANE_IF_SSE4(ENTRY(HWY_SSE4, N_SSE4))       \
  ZORVANE_IF_SSSE3(ENTRY(HWY_SSSE3, N_SSSE3))    \
  ZORVANE_IF_SSE2(ENTRY(HWY_SSE2, N_SSE2))       \
  ZORVANE_IF_EMU128(ENTRY(HWY_EMU128, N_EMU128)) \
  ZORVANE_IF_SCALAR(ENTRY(HWY_SCALAR, N_SCALAR))
// clang-format on

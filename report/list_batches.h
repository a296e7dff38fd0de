// List lines eight at a time with vector instructions, on CPUs that have them: a run's lines
// all have one width, so eight of them are one fixed arrangement of their digits.
#pragma once

#include <cstdint>

#include "report/list_run.h"
#include "search/cpu_features.h"

namespace zorvane {

// Bytes a batch writer may store past the end of its last line, which the next line covers.
inline constexpr int kBatchOverrun = 64;

// Writes the lines with positions firstPosition, firstPosition + 1, ... and primes primes[0],
// primes[1], ... in batches of eight, as long as a whole batch is left of `lines` and every
// prime in it has the run's layout; returns how many lines it wrote. All `lines` positions must
// have the run's layout.
using ListBatchWriter = std::int64_t (*)(char* out, const ListRun& run, std::int64_t firstPosition,
                                         const std::int32_t* primes, std::int64_t lines);

// The batch writer for `cpu`, or nullptr where the portable lines are all there is.
ListBatchWriter BestListBatchWriter(const CpuFeatures& cpu);

// The AVX-512 writer (F, BW and VBMI); only for a CPU that BestListBatchWriter gives it for.
std::int64_t WriteListBatchesAvx512(char* out, const ListRun& run, std::int64_t firstPosition,
                                    const std::int32_t* primes, std::int64_t lines);

}  // namespace zorvane

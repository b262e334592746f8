// Core's upper-case table: one lookup per code point, over the characters a name is typed in
// (ASCII, Latin-1 letters, Cyrillic, Greek, a character beyond the 16-bit plane, and the Turkic
// i), and a whole name of the longest length a box takes.
#include "core/upper_case.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr std::array<char32_t, 16> kCharacters{
    U'a',      U'z',      U'M',      U' ',      U'\u00E9',     U'\u00FF', U'\u0131', U'\u017E',
    U'\u0436', U'\u03C9', U'\u1F80', U'\u4E2D', U'\U00010428', U'i',      U'7',      U'\u00DF'};

void one_character(benchmark::State& run) {
    const auto language = static_cast<core::CaseLanguage>(run.range(0));
    std::size_t next = 0;
    for (auto _ : run) {
        benchmark::DoNotOptimize(core::upper_case(kCharacters[next], language));
        next = (next + 1) % kCharacters.size();
    }
}
BENCHMARK(one_character)->Arg(0)->Arg(1);

void one_name(benchmark::State& run) {
    const std::u16string name = u"Alexandra Marie Dubo\u00EFsson";
    for (auto _ : run) {
        std::u16string upper = core::upper_case(name, core::CaseLanguage::Default);
        benchmark::DoNotOptimize(upper);
    }
}
BENCHMARK(one_name);

} // namespace

BENCHMARK_MAIN();

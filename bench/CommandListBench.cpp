// Cost of reading a command list per byte of input, for a line whose command
// takes every remaining argument: a long line against a short one. Reading
// is linear when the ratio of their per-byte times stays near 1.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "Parser.h"

namespace
{
// A line of count one-letter arguments for a command that takes them all.
std::vector<std::string> lineOf(size_t count)
{
    std::string line = "ALL:";
    for (size_t i = 0; i < count; ++i)
        line += "a,";
    line.back() = ';';
    return {line};
}

const std::vector<std::string> TABLE = {"ALL:-1,0;"};

// Reads the list into a fresh parser and gives the time taken.
std::chrono::steady_clock::duration readOnce(const std::vector<std::string>& list)
{
    Parser parser;
    parser.loadParserConfigFile(TABLE);
    const auto start = std::chrono::steady_clock::now();
    parser.loadCommandList(list);
    const auto taken = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(parser.commands.size());
    return taken;
}

void BM_CommandList_Line(benchmark::State& state)
{
    const std::vector<std::string> list = lineOf(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(std::chrono::duration<double>(readOnce(list)).count());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * list[0].size()));
}

// The same bytes read as one 1 MB line and as 512 lines of 2 KB, which make
// the same number of parameters; the counter is the long line's time per
// byte over the short lines' time per byte. It stays near 1 when reading is
// linear in the line's length and grows with the length (towards 512, the
// ratio of the line lengths) when it is quadratic.
void BM_CommandList_LongOverShortPerByte(benchmark::State& state)
{
    const size_t shortArguments = 1 << 10;
    const size_t shortLines = 1 << 9;
    std::vector<std::string> shortList;
    for (size_t i = 0; i < shortLines; ++i)
        shortList.push_back(lineOf(shortArguments)[0]);
    const std::vector<std::string> longList = lineOf(shortArguments * shortLines);
    std::chrono::steady_clock::duration shortTime{};
    std::chrono::steady_clock::duration longTime{};
    for (auto _ : state)
    {
        shortTime += readOnce(shortList);
        longTime += readOnce(longList);
    }
    const double shortBytes = static_cast<double>(shortList[0].size() * shortLines);
    const double longBytes = static_cast<double>(longList[0].size());
    const double shortPerByte = static_cast<double>(shortTime.count()) / shortBytes;
    const double longPerByte = static_cast<double>(longTime.count()) / longBytes;
    if (shortPerByte > 0.0)
        state.counters["long/short per byte"] = longPerByte / shortPerByte;
}
}

BENCHMARK(BM_CommandList_Line)->RangeMultiplier(8)->Range(1 << 10, 1 << 19)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommandList_LongOverShortPerByte)->Iterations(5)->Unit(benchmark::kMillisecond);

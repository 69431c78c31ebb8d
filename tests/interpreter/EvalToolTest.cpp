// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The evaluation tool, run as a separate program on a golden table and on lines that
// show how DomainStatus carries over and how a line that can't be split is reported.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#ifdef VARELTA_EVAL_TOOL

namespace {

// A file that cannot be opened gives an empty vector, the same as an empty file, so callers must
// check the count themselves.
std::vector<std::string> Lines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Runs the tool on `input` and gives its output lines.
std::vector<std::string> RunTool(const std::string& input, const std::string& flags)
{
    // The process id keeps test processes running at the same time apart. Calls within one process
    // reuse the same two names, which works because they run in turn and each removes its files.
    const std::string base = ::testing::TempDir() + "varelta-eval-" + std::to_string(::getpid());
    {
        // The unnamed stream is destroyed at the end of this statement, so the input is flushed
        // and closed before the tool opens it.
        std::ofstream(base + ".in") << input;
    }
    const std::string command
        = std::string("\"") + VARELTA_EVAL_TOOL + "\" " + flags + " < \"" + base + ".in\" > \"" + base + ".out\"";
    // A failed run is recorded without stopping here: the fatal ASSERT forms need a function
    // returning void. Callers then compare the number of lines before indexing them.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    auto lines = Lines(base + ".out");
    std::remove((base + ".in").c_str());
    std::remove((base + ".out").c_str());
    return lines;
}

TEST(EvalTool, GoldenTable)
{
    std::ostringstream input;
    std::vector<std::string> cases, expected;
    for (const std::string& line : Lines(std::string(VARELTA_TEST_DATA) + "/eval_golden.tsv")) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto first = line.find('\t');
        // With no tab at all, first is npos and first + 1 wraps to 0, so this search fails too and
        // the one check below covers both tabs.
        const auto second = line.find('\t', first + 1);
        ASSERT_NE(second, std::string::npos) << line;
        // The expected part keeps its own tabs: "x+1", "1", "ok", "2", "0" joined by tabs splits
        // into the case "x+1\t1" and the output "ok\t2\t0".
        cases.push_back(line.substr(0, second));
        expected.push_back(line.substr(second + 1));
        input << cases.back() << '\n';
    }
    // Stops a missing or empty table from passing with nothing compared.
    ASSERT_FALSE(cases.empty());
    const std::vector<std::string> output = RunTool(input.str(), "--reset");
    ASSERT_EQ(output.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(output[i], expected[i]) << cases[i];
}

TEST(EvalTool, DomainStatusCarriesOverUnlessReset)
{
    const std::string input = "sqr(x)\t-1\n"
                              "x+1\t1\n"
                              "no tab here\n"
                              "x\tabc\n"
                              "x\tinf\n"
                              "1/x\t2\n"
                              "y\t0\n";
    // The 1 left by sqr(-1) lasts through x+1 and both bad lines, until 1/x leaves 66, which the
    // failing y then reports.
    EXPECT_EQ(RunTool(input, ""),
              (std::vector<std::string>{"ok\t1000\t1", "ok\t2\t1", "bad-input", "bad-input", "ok\tinf\t1",
                                        "ok\t0.5\t66", "err\t1102\t66"}));
    // Now x+1 and y report 0, while 1/x still reports 66 because its own evaluation sets it.
    EXPECT_EQ(RunTool(input, "--reset"),
              (std::vector<std::string>{"ok\t1000\t1", "ok\t2\t0", "bad-input", "bad-input", "ok\tinf\t0",
                                        "ok\t0.5\t66", "err\t1102\t0"}));
}

// X is read as strtod reads it, blanks around it allowed; the interpreter then meets the
// infinities and the not-a-number as the arithmetic of any evaluation would.
TEST(EvalTool, ReadsEveryAbscissaStrtodReads)
{
    struct Case {
        const char* Line;
        const char* Output;
    };
    // Overflow and underflow are accepted as input: 1e400 becomes inf and 1e-400 becomes 0. Text
    // left after the number is refused, as in 2x or 1,5.
    const Case cases[] = {
        {"x\t 2", "ok\t2\t0"},        {"x\t2 ", "ok\t2\t0"},           {"x\t+2", "ok\t2\t0"},
        {"x\t-0.25", "ok\t-0.25\t0"}, {"x\t1e-3", "ok\t0.001\t0"},     {"x\t0x1p-3", "ok\t0.125\t0"},
        {"x\tinf", "ok\tinf\t0"},     {"x\t-Infinity", "ok\t-inf\t0"}, {"x\t1e400", "ok\tinf\t0"},
        {"x\t-1e400", "ok\t-inf\t0"}, {"x\t1e-400", "ok\t0\t0"},       {"x\tnan", "ok\tnan\t0"},
        {"x+1\t1e400", "err\t6\t0"},  {"x-x\tinf", "err\t6\t0"},       {"sen(x)\tinf", "err\t6\t0"},
        {"x*2\tnan", "err\t6\t0"},    {"sqr(x)\tnan", "ok\t1000\t1"},  {"1/x\tinf", "ok\t0\t66"},
        {"x\t", "bad-input"},         {"x\t ", "bad-input"},           {"x\t2x", "bad-input"},
        {"x\t1,5", "bad-input"},
    };
    std::string input;
    for (const Case& c : cases)
        input += std::string(c.Line) + "\n";
    const std::vector<std::string> output = RunTool(input, "--reset");
    // The loop below runs to the output's size, so extra lines would index past the end of cases.
    ASSERT_EQ(output.size(), std::size(cases));
    for (std::size_t i = 0; i < output.size(); ++i)
        EXPECT_EQ(output[i], cases[i].Output) << cases[i].Line;
}

} // namespace

#endif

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

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Runs the tool on `input` and gives its output lines.
std::vector<std::string> RunTool(const std::string& input, const std::string& flags) {
    const std::string base = ::testing::TempDir() + "varelta-eval-" + std::to_string(::getpid());
    {
        std::ofstream(base + ".in") << input;
    }
    const std::string command = std::string("\"") + VARELTA_EVAL_TOOL + "\" " + flags + " < \"" +
                                base + ".in\" > \"" + base + ".out\"";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    auto lines = Lines(base + ".out");
    std::remove((base + ".in").c_str());
    std::remove((base + ".out").c_str());
    return lines;
}

TEST(EvalTool, GoldenTable) {
    std::ostringstream input;
    std::vector<std::string> cases, expected;
    for (const std::string& line : Lines(std::string(VARELTA_TEST_DATA) + "/eval_golden.tsv")) {
        if (line.empty() || line[0] == '#') continue;
        const auto first = line.find('\t');
        const auto second = line.find('\t', first + 1);
        ASSERT_NE(second, std::string::npos) << line;
        cases.push_back(line.substr(0, second));
        expected.push_back(line.substr(second + 1));
        input << cases.back() << '\n';
    }
    ASSERT_FALSE(cases.empty());
    const std::vector<std::string> output = RunTool(input.str(), "--reset");
    ASSERT_EQ(output.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(output[i], expected[i]) << cases[i];
}

TEST(EvalTool, DomainStatusCarriesOverUnlessReset) {
    const std::string input =
        "sqr(x)\t-1\n"
        "x+1\t1\n"
        "no tab here\n"
        "x\tabc\n"
        "x\tinf\n"
        "1/x\t2\n"
        "y\t0\n";
    EXPECT_EQ(RunTool(input, ""),
              (std::vector<std::string>{"ok\t1000\t1", "ok\t2\t1", "bad-input", "bad-input",
                                        "bad-input", "ok\t0.5\t66", "err\t1102\t66"}));
    EXPECT_EQ(RunTool(input, "--reset"),
              (std::vector<std::string>{"ok\t1000\t1", "ok\t2\t0", "bad-input", "bad-input",
                                        "bad-input", "ok\t0.5\t66", "err\t1102\t0"}));
}

}  // namespace

#endif

// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Evaluates expressions from standard input, one per line: EXPRESSION<TAB>X.
// Prints "ok<TAB>SOLUTION<TAB>DOMAINSTATUS", "err<TAB>NUMBER<TAB>DOMAINSTATUS", or
// "bad-input" for a line that can't be split or whose X can't be read. --reset sets DomainStatus to 0 before
// each line; otherwise it carries over from line to line, as in the program.

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "interpreter/clsEquation.h"

namespace {

// X is whatever strtod reads in the C locale, with blanks allowed before and after it:
// "nan", "inf", "-infinity", hexadecimal "0x1p-3", and a number beyond the doubles
// ("1e400") as the infinity of its sign, one too small ("1e-400") as 0.
bool ReadAbscissa(const std::string& text, double& x)
{
    const char* first = text.c_str();
    char* end = nullptr;
    x = std::strtod(first, &end);
    if (end == first)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    return *end == '\0' && end == first + text.size();
}

std::string Shortest(double v)
{
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

} // namespace

int main(int argc, char** argv)
{
    bool reset = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--reset") == 0) {
            reset = true;
        } else {
            std::cerr << "uso: varelta-eval [--reset] < linhas EXPRESSAO<TAB>X\n";
            return 2;
        }
    }
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t tab = line.rfind('\t');
        double x = 0;
        if (tab == std::string::npos || !ReadAbscissa(line.substr(tab + 1), x)) {
            std::cout << "bad-input\n";
            continue;
        }
        if (reset)
            DomainStatus = 0;
        clsEquation equation;
        try {
            equation.Equation(line.substr(0, tab));
            equation.Var("x", x);
            equation.Solve();
            const double solution = equation.Solution();
            std::cout << "ok\t" << Shortest(solution) << '\t' << DomainStatus << '\n';
        } catch (const InterpreterError& e) {
            std::cout << "err\t" << e.Number() << '\t' << DomainStatus << '\n';
        }
    }
    return 0;
}

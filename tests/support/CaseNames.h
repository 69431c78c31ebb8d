// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Readable, stable names for the cases of a parameterised table, so that ctest lists
// "Values/EvaluationTable.PlanAndReductionGiveTheExpectedOutcome/c000_2_plus_3_times_4" instead of
// a dump of the case's bytes, `ctest -R` can pick a case by name, and a failure names its case.
//
// A name is the case's position in its table (which keeps names unique when two cases share a
// text) followed by its text spelled with letters, digits and underscores only.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

inline std::string CaseName(std::string_view text, std::size_t index)
{
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "c%03zu", index);
    std::string name = prefix;
    // Runs of letters and digits stand as they are; each operator becomes a word; anything
    // else only separates. Words are joined by one underscore.
    bool open = false; // inside a run of letters and digits
    auto word = [&](std::string_view piece) {
        name += '_';
        name += piece;
        open = false;
    };
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            if (!open)
                name += '_';
            name += static_cast<char>(c);
            open = true;
            continue;
        }
        switch (c) {
        case '+': word("plus"); break;
        case '-': word("minus"); break;
        case '*': word("times"); break;
        case '/': word("over"); break;
        case '\\': word("idiv"); break;
        case '%': word("mod"); break;
        case '^': word("pow"); break;
        case '.': word("dot"); break;
        case ',': word("comma"); break;
        case '=': word("eq"); break;
        case '<': word("lt"); break;
        case '>': word("gt"); break;
        default: open = false; break;
        }
    }
    // Long texts (the stress cases) keep a readable head; the index keeps them unique.
    if (name.size() > 64)
        name.resize(64);
    return name;
}

// The name generator for INSTANTIATE_TEST_SUITE_P over a case type with a `Text` member (or
// anything `text` returns for it).
template <class Case, class Text> auto NamedBy(Text text)
{
    return [text](const ::testing::TestParamInfo<Case>& info) { return CaseName(text(info.param), info.index); };
}

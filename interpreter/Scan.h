// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The lexical rules of the expression language: what each character is to the scan.
#include <string_view>

namespace equation {

enum class CharacterKind { Letter, Digit, Open, Close, Comma, Operator, Skipped };

// Letters and "_" make names, digits and "." numbers (a digit after a name goes on with the
// name); "(", ")", "," and the operators end what is pending. Every other character (blanks,
// accents, each byte of a multi-byte character) is skipped where it stands: the name or number
// goes on after it.
constexpr CharacterKind KindOf(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')
        return CharacterKind::Letter;
    if ((c >= '0' && c <= '9') || c == '.')
        return CharacterKind::Digit;
    switch (c) {
    case '(': return CharacterKind::Open;
    case ')': return CharacterKind::Close;
    case ',': return CharacterKind::Comma;
    case '+':
    case '-':
    case '*':
    case '/':
    case '\\':
    case '^':
    case '%': return CharacterKind::Operator;
    default: return CharacterKind::Skipped;
    }
}

// True when the text holds a "," that no function's argument list encloses: at the outermost
// level, or inside groups only, where it silently ends the value. A function's argument list
// opens where a name is followed by "(", skipped characters allowed in between. A ")" with no
// "(" open closes nothing here (the evaluation reports the parentheses).
bool CommaOutsideArguments(std::string_view text);

} // namespace equation

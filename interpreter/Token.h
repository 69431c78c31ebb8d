// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace equation {

enum class TokenKind : std::uint8_t {
    Empty, // from ","; the same as an emptied slot
    Number, // never applied; read as a value by whatever uses it
    Name, // constant or variable
    Function, // a name followed by "(", as one token
    Open,
    Close,
    Add,
    Subtract,
    Multiply,
    Divide,
    IntegerDivide,
    Remainder,
    Power,
    Negate,
};

// What reading a number token gives; decided once, when it is scanned.
enum class NumberReading : std::uint8_t { Readable, Unreadable, Overflow };

enum class NameKind : std::uint8_t { Variable, Pi, E, Random };

// One scanned token, classified once so that an evaluation never looks at text.
struct Token {
    std::string Text; // as scanned: lower case, "," as the decimal mark
    std::int16_t Priority = 0; // 0 or less: never applied
    TokenKind Kind = TokenKind::Empty;
    NumberReading Reading = NumberReading::Unreadable; // numbers only
    double Value = 0; // numbers only, when readable
    NameKind Name = NameKind::Variable; // names only
    int Variable = -1; // names: index in the instance's variable table
    int Function = -1; // function tokens: index in the function table, -1 when unknown
};

// A variable as the interpreter keeps it. An instance never removes an entry, so an index
// (a token's, a handle's) names the same variable for the instance's life; forgetting a
// variable only clears Defined.
struct VariableEntry {
    std::string Name; // lower case
    double Value = 0;
    bool Defined = false;
};

} // namespace equation

// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>
#include <string>

// The error an evaluation raises: the text can't be evaluated (parentheses, names,
// syntax) or an arithmetic routine failed. A domain failure is never raised.
class InterpreterError : public std::exception {
public:
    InterpreterError(int errorNumber, std::string text) : number(errorNumber), description(std::move(text)) { }

    int Number() const { return number; }
    const std::string& Description() const { return description; }
    const std::string& Source() const { return source; }
    const char* what() const noexcept override { return description.c_str(); }

private:
    int number = 0;
    std::string description;
    std::string source = "Interpretador";
};

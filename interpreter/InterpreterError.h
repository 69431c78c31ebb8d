#pragma once

#include <exception>
#include <string>

// The error an evaluation raises: the text can't be evaluated (parentheses, names,
// syntax) or an arithmetic routine failed. A domain failure is never raised.
class InterpreterError : public std::exception {
public:
    InterpreterError(int number, std::string description)
        : number_(number), description_(std::move(description)) {}

    int Number() const { return number_; }
    const std::string& Description() const { return description_; }
    const std::string& Source() const { return source_; }
    const char* what() const noexcept override { return description_.c_str(); }

private:
    int number_ = 0;
    std::string description_;
    std::string source_ = "Interpretador";
};

// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "interpreter/Scan.h"

#include <vector>

namespace equation {

bool CommaOutsideArguments(std::string_view text)
{
    bool name = false; // whether a name is pending
    // For every open parenthesis, whether it opened a function's argument list.
    std::vector<bool> open;
    int lists = 0;
    for (const char c : text) {
        switch (KindOf(c)) {
        case CharacterKind::Letter: name = true; break;
        case CharacterKind::Digit:
        case CharacterKind::Skipped: break;
        case CharacterKind::Open:
            open.push_back(name);
            lists += name ? 1 : 0;
            name = false;
            break;
        case CharacterKind::Close:
            if (!open.empty()) {
                lists -= open.back() ? 1 : 0;
                open.pop_back();
            }
            name = false;
            break;
        case CharacterKind::Comma:
            if (lists == 0)
                return true;
            name = false;
            break;
        case CharacterKind::Operator: name = false; break;
        }
    }
    return false;
}

} // namespace equation

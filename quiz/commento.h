// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quiz {

// The comment for the final score; in two bands the seconds decide between two texts.
// A score outside -20..41 gets none.
std::optional<std::string_view> scegli_commento(int punteggio, std::int64_t secondi);

} // namespace quiz

/*
 * Lists a dialog's outcomes; a value-initialised result is Ok, not Cancel.
 */
#pragma once
#include <cstdint>

namespace Core::UI {

enum class DialogResult : std::int32_t { Ok = 0, Cancel = 1, Yes = 2, No = 3 };

} // namespace Core::UI

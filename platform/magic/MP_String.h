#pragma once
// The particle kit's narrow string (file names and paths, UTF-8).
#include <string>

using MP_String = std::string;

// The tank's number on its gauge (tan_ds_veeder_root) as the readers that address tanks by number
// read it.
#pragma once

#include <string_view>

namespace sondex {

// The text as a 32-bit integer: decimal, or hexadecimal after "$" or "0x", leading blanks allowed.
// Throws EConvertError "'<text>' is not a valid integer value".
int StrToInt(std::string_view texto);

} // namespace sondex

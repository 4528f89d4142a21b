# Writes a C++ source holding a text file as a string, so the program carries
# it and never has to find the file at run time. Run as
#   cmake -DINPUT=<file> -DOUTPUT=<source> -DNAMESPACE=<ns> -DFUNCTION=<name> -P EmbedText.cmake
file(READ "${INPUT}" text HEX)
string(LENGTH "${text}" length)
set(bytes "")
set(column 0)
# One byte a number keeps every character (quotes, backslashes, bars) exact.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${text}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    " bytes "${bytes}")
math(EXPR size "${length} / 2")
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUT}; do not edit.
#include <string_view>

namespace ${NAMESPACE} {

namespace {
constexpr char Bytes[${size} + 1] = {
    ${bytes}0};
} // namespace

std::string_view ${FUNCTION}()
{
    return {Bytes, ${size}};
}

} // namespace ${NAMESPACE}
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")

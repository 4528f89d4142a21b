#pragma once
// A small reader and writer of INI files in the manner of the classic
// profile-string functions: sections and keys are found without regard to
// case, the first of duplicated keys counts, a value is everything after the
// first "=", and writing a key replaces its value in place or adds it at the
// end of its section (removing one takes its line out), leaving every other
// line as it was.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fretscape {

class ProfileFile
{
public:
    ProfileFile() = default;
    // Lines end with LF or CR LF.
    explicit ProfileFile(std::string_view text);

    // The value as stored, or nothing when the section or key is missing.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    void Set(std::string_view section, std::string_view key, std::string_view value);
    // Removes the key's lines from the section, if it has any.
    void Remove(std::string_view section, std::string_view key);
    // The file's text with LF line ends.
    std::string Text() const;

private:
    std::optional<std::size_t> SectionLine(std::string_view section) const;
    std::optional<std::size_t> KeyLine(std::size_t sectionLine, std::string_view key) const;

    std::vector<std::string> lines_;
};

} // namespace fretscape

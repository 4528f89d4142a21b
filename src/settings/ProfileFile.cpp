/*
 * Splits the text into lines kept as strings, then answers every lookup by scanning those lines
 * from the top. SectionLine finds the first header whose name matches. KeyLine searches only the
 * lines after it, up to the next header. Get, Set and Remove build on these two scans and edit
 * lines_ in place, and Text joins the lines again with LF.
 */
#include "settings/ProfileFile.h"

#include "core/Text.h"

namespace fretscape {

namespace {

std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    // Only spaces and tabs are trimmed, for example "  a b\t" becomes "a b".
    return s.substr(first, last - first + 1);
}

// The section name of a header line "[Name]", if it is one.
std::optional<std::string_view> headerName(std::string_view line)
{
    const std::string_view t = trimmed(line);
    // A header needs "[" and at least one more character. Anything after the first "]" is ignored,
    // so "[ General ] x" names General.
    if (t.size() < 2 || t.front() != '[')
        return std::nullopt;
    const auto close = t.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trimmed(t.substr(1, close - 1));
}

} // namespace

ProfileFile::ProfileFile(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        // The last line counts even without a line end. A final "\n" adds no empty line, because
        // the loop stops once start reaches the size: "a\n" gives one line and "a\nb" gives two.
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // The CR is dropped so that Text() writes LF only.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines_.emplace_back(line);
        start = end + 1;
    }
}

std::optional<std::size_t> ProfileFile::SectionLine(std::string_view section) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = headerName(lines_[i]);
        // Only the first matching header counts; a later section with the same name is never
        // searched.
        if (name && EqualIgnoringCase(*name, section))
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> ProfileFile::KeyLine(std::size_t sectionLine, std::string_view key) const
{
    for (std::size_t i = sectionLine + 1; i < lines_.size(); ++i) {
        const std::string_view line = lines_[i];
        if (headerName(line))
            break;
        // Lines without "=", such as comments, are skipped. The key part is trimmed and compared
        // without regard to case.
        const auto equals = line.find('=');
        if (equals != std::string_view::npos
            && EqualIgnoringCase(trimmed(line.substr(0, equals)), key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> ProfileFile::Get(std::string_view section, std::string_view key) const
{
    const auto s = SectionLine(section);
    if (!s)
        return std::nullopt;
    const auto k = KeyLine(*s, key);
    if (!k)
        return std::nullopt;
    const std::string &line = lines_[*k];
    // The value is not trimmed: "Key = x " gives " x ". KeyLine already found an "=" on this line.
    return line.substr(line.find('=') + 1);
}

void ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value)
{
    std::string line = std::string(key) + "=" + std::string(value);
    auto s = SectionLine(section);
    if (!s) {
        // A new section goes at the end of the file. The key is written exactly as given.
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(std::move(line));
        return;
    }
    if (const auto k = KeyLine(*s, key)) {
        lines_[*k] = std::move(line);
        return;
    }
    // After the section's last line that is not blank.
    std::size_t at = *s + 1;
    for (std::size_t i = *s + 1; i < lines_.size() && !headerName(lines_[i]); ++i) {
        if (!trimmed(lines_[i]).empty())
            at = i + 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

void ProfileFile::Remove(std::string_view section, std::string_view key)
{
    const auto s = SectionLine(section);
    if (!s)
        return;
    // Every line of the key, so that no later duplicate takes its place.
    while (const auto k = KeyLine(*s, key))
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*k));
}

std::string ProfileFile::Text() const
{
    std::string text;
    for (const std::string &line : lines_) {
        // Every line, the last included, gets its own LF.
        text += line;
        text += '\n';
    }
    return text;
}

} // namespace fretscape

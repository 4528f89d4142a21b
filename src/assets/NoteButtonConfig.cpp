#include "assets/NoteButtonConfig.h"

#include "core/Files.h"
#include "core/Text.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace fretscape {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view SourceHeader = "[Button source file]";
constexpr std::string_view SizeHeader = "[Size]";
constexpr std::string_view MaskHeader = "[Mask Colour]";
constexpr std::string_view PositionsHeader = "[Positions]";

constexpr int PositionLines = 2 * PositionCount;

// A name longer than any path cannot name a file; showing all of it would
// only bury the message.
constexpr std::size_t LongestShownName = 4096;

// Lines end with LF, CRLF or CR, so files written on any system read alike.
class LineReader
{
public:
    explicit LineReader(std::string_view text) : text_(text) { }

    std::optional<std::string_view> next()
    {
        if (pos_ >= text_.size())
            return std::nullopt;
        const std::size_t end = text_.find_first_of("\r\n", pos_);
        if (end == std::string_view::npos) {
            const std::string_view line = text_.substr(pos_);
            pos_ = text_.size();
            return line;
        }
        const std::string_view line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
            ++pos_;
        return line;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A reader placed just after the header line, or nothing when no line is
// exactly the header.
std::optional<LineReader> findSection(std::string_view text, std::string_view header)
{
    LineReader lines(text);
    while (const auto line = lines.next()) {
        if (*line == header)
            return lines;
    }
    return std::nullopt;
}

std::string_view valueOf(std::string_view line)
{
    const std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? line : line.substr(equals + 1);
}

int clamped(long long n, long long low, long long high)
{
    return static_cast<int>(std::clamp(n, low, high));
}

int sixteenBit(std::string_view value)
{
    return clamped(LeadingNumber(value), -32768, 32767);
}

int buttonSize(std::string_view value)
{
    const long long n = LeadingNumber(value);
    return n >= 0 && n <= 255 ? static_cast<int>(n) : 0;
}

std::string shownName(std::string_view name)
{
    if (name.size() <= LongestShownName)
        return std::string(name);
    std::size_t cut = LongestShownName;
    // Do not split a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(name.substr(0, cut)) + "...";
}

NoteButtonConfigError failure(NoteButtonConfigFault fault, std::string message)
{
    return {fault, std::move(message)};
}

bool usableFile(const std::string &path)
{
    if (path.find('\0') != std::string::npos)
        return false;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || ec)
        return false;
    const auto length = fs::file_size(path, ec);
    return !ec && length > 0;
}

// The whole file, or nothing when it cannot be read, is empty or is too large.
std::optional<std::string> readBounded(const std::string &path)
{
    // A NUL would end the name the system is given: some other file.
    if (path.find('\0') != std::string::npos)
        return std::nullopt;
    auto text = ReadFileBytes(path, MaxNoteButtonConfigBytes);
    if (!text || text->empty())
        return std::nullopt;
    return text;
}

} // namespace

NoteButtonConfigResult ParseNoteButtonConfig(std::string_view text, const std::string &folder,
                                             const BitmapCheck &bitmapExists)
{
    using enum NoteButtonConfigFault;
    // Editors on some systems start a text file with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);

    NoteButtonConfig config;

    auto source = findSection(text, SourceHeader);
    if (!source)
        return failure(NoSourceSection, "Error! Could not find [Button source file] field in file");
    const std::string_view name = TrimBlanks(valueOf(source->next().value_or("")));
    config.BitmapPath = folder + std::string(name);
    if (!bitmapExists(config.BitmapPath))
        return failure(BitmapMissing,
                       "Could not find button bitmap file:\r" + shownName(name)
                           + "\rin the folder:\r" + shownName(folder));

    auto size = findSection(text, SizeHeader);
    if (!size)
        return failure(NoSizeSection, "Error! Could not find [Size] field in file");
    // A missing line reads as no number, that is 0.
    config.ButtonWidth = buttonSize(valueOf(size->next().value_or("")));
    config.ButtonHeight = buttonSize(valueOf(size->next().value_or("")));
    if (config.ButtonWidth == 0 || config.ButtonHeight == 0)
        return failure(ZeroSize, "Error! ButtonDimX or ButtonDimY found to be equal zero");

    auto mask = findSection(text, MaskHeader);
    if (!mask)
        return failure(NoMaskSection, "Error! Could not find [Mask Colour] field in file");
    std::uint8_t components[3] = {};
    for (std::uint8_t &c : components) {
        const auto line = mask->next();
        if (!line)
            return failure(ShortMask, "Error! Could not find [Mask Colour] field in file");
        c = static_cast<std::uint8_t>(clamped(sixteenBit(valueOf(*line)), 0, 255));
    }
    config.MaskColour = {components[0], components[1], components[2]};

    auto positions = findSection(text, PositionsHeader);
    if (!positions)
        return failure(NoPositionsSection, "Error! Could not find [Positions] field in file");
    std::int16_t values[PositionLines] = {};
    for (std::int16_t &v : values) {
        auto line = positions->next();
        // One empty line before a value is allowed, to group the values.
        if (line && line->empty())
            line = positions->next();
        if (!line)
            return failure(ShortPositions,
                           "Error! Could not read 276 positions in [Positions] field");
        v = static_cast<std::int16_t>(sixteenBit(valueOf(*line)));
    }
    int i = 0;
    for (int fret = 0; fret < FretCount; ++fret) {
        for (int string = StringCount; string >= 1; --string) {
            config.Places.at(string, fret) = {values[i], values[i + 1]};
            i += 2;
        }
    }
    return config;
}

NoteButtonConfigResult ReadNoteButtonConfig(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    const auto text = slash == std::string::npos ? std::nullopt : readBounded(path);
    if (!text)
        return NoteButtonConfigError{
            NoteButtonConfigFault::BadPath,
            "Error! Something wrong with path to selected button ini file."};
    return ParseNoteButtonConfig(*text, path.substr(0, slash + 1), usableFile);
}

bool StripFits(int buttonWidth, int buttonHeight, int stripWidth, int stripHeight)
{
    return 12LL * buttonWidth <= stripWidth && 10LL * buttonHeight <= stripHeight;
}

namespace {

// A strip of the wrong size: what is wrong and the size it must keep to,
// its actual size, and that the built-in buttons are used instead.
std::vector<std::string> wrongSizeMessages(std::string_view path, std::string_view fault,
                                           long long boundWidth, long long boundHeight,
                                           int stripWidth, int stripHeight)
{
    return {"Error! The bitmapfile:  " + std::string(path) + std::string(fault)
                + NumberText(boundWidth) + " * " + NumberText(boundHeight)
                + "\rActually size: " + NumberText(stripWidth) + " * " + NumberText(stripHeight),
            std::string(BuiltInButtonsChosenMessage)};
}

} // namespace

std::vector<std::string> StripSizeMessages(std::string_view path, int buttonWidth, int buttonHeight,
                                           int stripWidth, int stripHeight)
{
    if (StripFits(buttonWidth, buttonHeight, stripWidth, stripHeight))
        return {};
    return wrongSizeMessages(path, "  is not large enought.\rMinimum size: ", 12LL * buttonWidth,
                             10LL * buttonHeight, stripWidth, stripHeight);
}

std::vector<std::string> StripMessages(std::string_view path, int buttonWidth, int buttonHeight,
                                       std::optional<PictureSize> strip)
{
    if (!strip)
        return {std::string(BuiltInButtonsChosenMessage)};
    // A strip too large to read is told by its size, as one too small is.
    if (static_cast<long long>(strip->width) * strip->height > MaxStripPixels)
        return wrongSizeMessages(path, "  is too large.\rMaximum size: ", MaxStripSide,
                                 MaxStripSide, strip->width, strip->height);
    return StripSizeMessages(path, buttonWidth, buttonHeight, strip->width, strip->height);
}

} // namespace fretscape

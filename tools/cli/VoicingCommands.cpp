// The driver's commands for the voicings of a chord: "chordname" reads a
// chord symbol, "voicings" lists the playable voicings, "voicing" places one
// on the neck as choosing its chord box does, "diagram" writes its box.

#include "Driver.h"

#include "core/Files.h"
#include "naming/ChordNamer.h"
#include "naming/Spelling.h"
#include "voicings/ChordBox.h"
#include "voicings/ChordSymbol.h"
#include "voicings/Placement.h"

#include <ostream>
#include <utility>

namespace fretscape::cli {

namespace {

// TEXT read as a chord symbol, with the chords the loaded chord set adds; a
// symbol that cannot be read is told in a message, as the window tells it.
std::optional<voicings::ChordSymbol> ReadSymbol(const std::string &text, Model &model,
                                                TextFrontend &frontend)
{
    const auto dictionary = naming::ChordDictionary::LibraryWith(model.chordSets().table());
    auto parsed = voicings::ParseChordSymbol(text, dictionary);
    if (const auto *message = std::get_if<std::string>(&parsed)) {
        frontend.message(*message, MessageIcon::Information, MessageButtons::Ok);
        return std::nullopt;
    }
    return std::get<voicings::ChordSymbol>(std::move(parsed));
}

} // namespace

void Driver::addVoicingCommands()
{
    commands_["chordname"] = [this](const Call &call) {
        const auto symbol = ReadSymbol(call.rest, model_, text_);
        if (!symbol)
            return;
        out_ << symbol->RootName << '\t' << naming::IntervalList(symbol->Mask) << '\t'
             << symbol->BassName << '\n';
    };
    commands_["voicings"] = [this](const Call &call) {
        if (call.args.empty() || call.args.size() > 2)
            throw BadCommand("voicings: expected CHORD [N]");
        std::optional<int> count;
        if (call.args.size() == 2) {
            count = WholeNumber(call.args[1]);
            if (!count || *count < 0)
                throw BadCommand("voicings: expected a number N, not '" + call.args[1] + "'");
        }
        if (auto shown = input_.showVoicings(call.args[0])) {
            if (!shown->refusal.empty()) {
                text_.message(shown->refusal, MessageIcon::Information, MessageButtons::Ok);
                return;
            }
            voicings_ = std::move(shown->voicings);
            voicingsName_ = shown->name;
        } else {
            const auto symbol = ReadSymbol(call.args[0], model_, text_);
            if (!symbol)
                return;
            voicings_ = voicings::FindVoicings(symbol->Root, symbol->Mask, symbol->Bass,
                                               model_.board().tuning());
            voicingsName_ = symbol->Text;
            voicingsRoot_ = symbol->Root;
        }
        voicingsSymbol_ = call.args[0];
        voicingsTuning_ = model_.board().tuning();
        const std::size_t shown
            = count ? std::min<std::size_t>(*count, voicings_.size()) : voicings_.size();
        // "voicing" and "diagram" count in the listing as printed.
        voicings_.resize(shown);
        for (std::size_t i = 0; i < shown; ++i)
            out_ << naming::ShapeText(voicings_[i].frets) << '\t'
                 << voicings::FingersText(voicings_[i]) << '\t' << voicingsName_ << '\n';
    };
    // The voicing numbered TEXT (from 1) in the last listing, and its place
    // there. Its frets would sound another chord on a guitar tuned otherwise.
    const auto listed = [this](const std::string &command, const std::string &text) {
        const auto k = WholeNumber(text);
        if (!k || *k < 1 || static_cast<std::size_t>(*k) > voicings_.size())
            throw BadCommand(command + ": the last voicings listing has no voicing '" + text + "'");
        if (model_.board().tuning() != voicingsTuning_)
            throw BadCommand(command
                             + ": the tuning or capo changed since the last voicings "
                               "listing; list the voicings again");
        return std::pair{*k - 1, voicings_[static_cast<std::size_t>(*k - 1)]};
    };
    commands_["voicing"] = [this, listed](const Call &call) {
        if (call.args.size() != 1)
            throw BadCommand("voicing: expected K");
        const auto [k, chosen] = listed("voicing", call.args[0]);
        if (!input_.chooseVoicing(voicingsSymbol_, k, chosen))
            placeVoicing(chosen.frets, voicingsRoot_);
    };
    commands_["diagram"] = [this, listed](const Call &call) {
        if (call.args.size() < 2)
            throw BadCommand("diagram: expected K FILE");
        const auto [k, voicing] = listed("diagram", call.args[0]);
        // Named in full, as the save window gives it.
        TypedPlace place = PlaceInLists(AfterFirstWord(call.rest));
        const auto saved
            = input_.saveDiagram(voicingsSymbol_, k, voicing, JoinFolder(place.folder, place.name));
        if (saved.done) {
            if (saved.said)
                text_.message(*saved.said, MessageIcon::Information, MessageButtons::Ok);
            return;
        }
        // A folder's name only opens that folder in the save window.
        if (place.name.empty())
            return;
        // A name without an extension gets the drawing's, before the save
        // window asks about replacing: the file asked about is the one written.
        if (place.name.find('.') == std::string::npos)
            place.name += ".svg";
        const std::string path = JoinFolder(place.folder, place.name);
        if (!replaceAllowed(place))
            return;
        if (ReplaceFile(path, voicings::ChordBoxesSvg({voicing}, voicingsName_), {}))
            text_.message("Could not write " + path + ".", MessageIcon::Information,
                          MessageButtons::Ok);
    };
}

void Driver::placeVoicing(const naming::Shape &shape, int root)
{
    input_.pressModeButton(EntryMode::Pencil);
    input_.pressButton(Control::ClearButton);
    for (const voicings::ShapePress &press :
         voicings::PressesFor(shape, root, model_.board().tuning()))
        pressCell(press.right ? MouseButton::Right : MouseButton::Left,
                  model_.board().cell(press.string, press.fret));
    if (model_.switches().On(SwitchId::AutoPlay))
        input_.pressButton(Control::PlayButton);
}

} // namespace fretscape::cli

// The driver's commands for how the guitar is tuned: "tuning" chooses a
// preset or six notes, "capo" puts the capo on a fret.

#include "Driver.h"

#include <ostream>

namespace fretscape::cli {

// Neither command throws for an unknown tuning; that case is reported as a message and the script
// goes on.
void Driver::addTuningCommands()
{
    commands_["tuning"] = [this](const Call &call) {
        if (call.args.empty())
            throw BadCommand("tuning: expected NAME or six notes with octaves");
        // Starting from the current tuning keeps the capo, so only the open pitches change.
        Tuning tuning = model_.board().tuning();
        // A single argument names a preset; more than one is taken as the whole rest of the line,
        // six notes with octaves.
        if (call.args.size() == 1) {
            const TuningPreset *preset = FindTuningPreset(call.args[0]);
            if (!preset) {
                text_.message("\"" + call.args[0] + "\" is not a tuning of the Tuning menu.",
                              MessageIcon::Information, MessageButtons::Ok);
                return;
            }
            // A true result means the input layer made the change itself, so the model is not set
            // a second time.
            if (input_.chooseTuning(std::string(preset->key)))
                return;
            tuning.OpenPitches = preset->pitches;
        } else {
            if (input_.typeTuning(call.rest))
                return;
            const TuningParse parsed = ParseTuningNotes(call.rest);
            if (!parsed.pitches) {
                text_.message(parsed.error, MessageIcon::Information, MessageButtons::Ok);
                return;
            }
            tuning.OpenPitches = *parsed.pitches;
        }
        model_.SetTuning(tuning);
    };
    commands_["capo"] = [this](const Call &call) {
        const auto fret = call.args.size() == 1 ? WholeNumber(call.args[0]) : std::nullopt;
        // The capo fret must be a single whole number from 0 to HighestCapoFret; anything else, or
        // a missing or extra argument, throws.
        if (!fret || *fret < 0 || *fret > HighestCapoFret)
            throw BadCommand("capo: expected a fret from 0 to " + std::to_string(HighestCapoFret));
        if (input_.chooseCapo(*fret))
            return;
        Tuning tuning = model_.board().tuning();
        tuning.Capo = *fret;
        model_.SetTuning(tuning);
    };
}

// Only what differs from the default is printed: standard pitches print no tuning line, and capo 0
// prints no capo line.
void Driver::tuningState()
{
    const Tuning &tuning = model_.board().tuning();
    if (!tuning.standardPitches())
        out_ << "tuning " << TuningKey(tuning.OpenPitches) << ' ' << PitchesText(tuning.OpenPitches)
             << '\n';
    if (tuning.Capo != 0)
        out_ << "capo " << tuning.Capo << '\n';
}

} // namespace fretscape::cli

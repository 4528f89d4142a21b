/*
 * Forwards every Frontend call unchanged to one member of the WindowRoles it holds, so the model's
 * parts that need several roles can be given one Frontend. Calls are grouped by target: neck
 * drawing to neck; window, switches, background and help bar to surface; buttons to controls;
 * combo and result list to lists; the piano to keyboard; the preview timer, MIDI devices and
 * control values to sound; picture loading to pictures; messages and event pumping to messages;
 * display facts and the info panel to startUp. No call adds work of its own, and every result from
 * a role is returned as it came.
 */
#pragma once
// One Frontend over roles served apart: each call goes to the role it
// belongs to. The model's parts that talk to several roles take this.

#include "core/Frontend.h"

namespace fretscape {

class JoinedFrontend final : public Frontend
{
public:
    // The WindowRoles argument is copied into roles_, so later changes to the caller's WindowRoles
    // object itself are not seen here.
    explicit JoinedFrontend(const WindowRoles &roles) : roles_(roles) { }

    const WindowRoles &roles() const { return roles_; }

    void drawNotePicture(int x, int y, NotePicture picture) override
    {
        // Note pictures, erasing, resetting, refreshing and mirroring all belong to the neck role.
        roles_.neck.drawNotePicture(x, y, picture);
    }
    void eraseNoteButton(int x, int y) override { roles_.neck.eraseNoteButton(x, y); }
    void resetNeckView() override { roles_.neck.resetNeckView(); }
    void refreshNeck() override { roles_.neck.refreshNeck(); }
    void mirrorNeck(bool mirrored) override { roles_.neck.mirrorNeck(mirrored); }

    // Appearance, switches, background patches, painted text, whole-window refresh and the help
    // bar all go to the surface role.
    void appearanceChanged() override { roles_.surface.appearanceChanged(); }
    void paintSwitch(const FormSwitch &sw, SwitchKind kind, SwitchDrawMode mode) override
    {
        roles_.surface.paintSwitch(sw, kind, mode);
    }
    void repaintBackground(Rect area) override { roles_.surface.repaintBackground(area); }
    void paintTextPatch(Rect area, std::string_view text) override
    {
        roles_.surface.paintTextPatch(area, text);
    }
    void refreshWindow() override { roles_.surface.refreshWindow(); }
    void paintHelpBar(std::string_view text) override { roles_.surface.paintHelpBar(text); }

    // Mode buttons and per-control visibility and enabling go to the controls role.
    void showModeButtons(EntryMode active) override { roles_.controls.showModeButtons(active); }
    void setControlVisible(Control control, bool visible) override
    {
        roles_.controls.setControlVisible(control, visible);
    }
    void setControlEnabled(Control control, bool enabled) override
    {
        roles_.controls.setControlEnabled(control, enabled);
    }

    // The three list notifications carry no data; the lists role reads what changed itself.
    void chordComboChanged() override { roles_.lists.chordComboChanged(); }
    void resultListChanged() override { roles_.lists.resultListChanged(); }
    void resultLinesAdded() override { roles_.lists.resultLinesAdded(); }

    // Piano redraw and show/hide go to the keyboard role.
    void redrawPiano() override { roles_.keyboard.redrawPiano(); }
    void showKeyboard(bool shown) override { roles_.keyboard.showKeyboard(shown); }

    // The millisecond count reaches the sound role unchanged, and so does a stop, a device listing
    // or a change of control values.
    void startPreviewTimer(int milliseconds) override
    {
        roles_.sound.startPreviewTimer(milliseconds);
    }
    void stopPreviewTimer() override { roles_.sound.stopPreviewTimer(); }
    void midiDevicesListed() override { roles_.sound.midiDevicesListed(); }
    void controlValuesChanged() override { roles_.sound.controlValuesChanged(); }

    // Each picture call's bool result is passed back as the pictures role gave it.
    bool loadBackgroundPicture(const std::string &path) override
    {
        return roles_.pictures.loadBackgroundPicture(path);
    }
    bool loadNeckPicture(const std::string &path) override
    {
        return roles_.pictures.loadNeckPicture(path);
    }
    void useBuiltInNeckPicture() override { roles_.pictures.useBuiltInNeckPicture(); }
    bool cutButtonStrip(const ButtonStrip &strip) override
    {
        return roles_.pictures.cutButtonStrip(strip);
    }
    void useBuiltInButtonStrip() override { roles_.pictures.useBuiltInButtonStrip(); }

    // A default argument on a virtual function is taken from the static type of the call, so a
    // call through this class gets Ok only from this declaration.
    MessageAnswer message(std::string_view text, MessageIcon icon,
                          MessageButtons buttons = MessageButtons::Ok) override
    {
        return roles_.messages.message(text, icon, buttons);
    }
    void beep() override { roles_.messages.beep(); }
    void processEvents() override { roles_.messages.processEvents(); }
    void paintPending() override { roles_.messages.paintPending(); }

    // Display facts and the three-text info panel go to the startUp role.
    DisplayFacts displayFacts() override { return roles_.startUp.displayFacts(); }
    void showInfoPanel(const std::array<std::string, 3> &texts) override
    {
        roles_.startUp.showInfoPanel(texts);
    }
    void closeInfoPanel() override { roles_.startUp.closeInfoPanel(); }

private:
    WindowRoles roles_;
};

} // namespace fretscape

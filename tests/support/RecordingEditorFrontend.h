#pragma once
// An editor window that keeps what it was told to show: the value texts,
// the enabled controls, the switches as last painted, the name field and a
// copy of the chord list kept up from the editor's notices. Tests compare
// what is shown, so an update the editor forgets to announce shows up.

#include "chordfiles/ChordFileEditor.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace fretscape::test {

class RecordingEditorFrontend : public EditorFrontend
{
public:
    struct Message {
        std::string text;
        MessageIcon icon;
        MessageButtons buttons;
    };

    // Set before the editor's first notice about its list.
    const ChordFileEditor *editor = nullptr;

    std::map<EditorValue, std::string> values;
    std::map<EditorControl, bool> enabled;
    // By caption: the state each switch was last painted in.
    std::map<std::string, FormSwitch> switches;
    bool arrowsActive = false;
    std::string name;
    bool nameFocused = false;
    std::vector<std::string> list;
    int selected = -1;
    std::vector<Message> messages;
    std::deque<MessageAnswer> answers;
    int saveAsWindows = 0;
    int openWindows = 0;
    int closes = 0;

    void paintValue(EditorValue which, std::string_view text) override
    {
        values[which] = std::string(text);
    }
    void paintSwitch(const FormSwitch &sw, SwitchKind) override { switches[sw.Caption] = sw; }
    void setControlEnabled(EditorControl control, bool on) override { enabled[control] = on; }
    void showArrows(bool active) override { arrowsActive = active; }
    void setName(std::string_view text) override { name = std::string(text); }
    void focusName() override { nameFocused = true; }
    void listRefilled() override
    {
        list = editor->listEntries();
        selected = -1;
    }
    void listEntryInserted(int index) override
    {
        list.insert(list.begin() + index,
                    editor->listEntries().at(static_cast<std::size_t>(index)));
    }
    void listEntryRemoved(int index) override { list.erase(list.begin() + index); }
    void listEntryChanged(int index) override
    {
        list.at(static_cast<std::size_t>(index))
            = editor->listEntries().at(static_cast<std::size_t>(index));
    }
    void listSelected(int index) override { selected = index; }
    MessageAnswer message(std::string_view text, MessageIcon icon, MessageButtons buttons) override
    {
        messages.push_back({std::string(text), icon, buttons});
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        if (answers.empty())
            return MessageAnswer::Cancel;
        const MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    void showSaveAsWindow() override { ++saveAsWindows; }
    void showOpenWindow() override { ++openWindows; }
    void closeWindow() override { ++closes; }

    // The switches' values as shown: "keys on" lists the interval keys 1..11.
    std::vector<int> keysOn() const
    {
        std::vector<int> on;
        for (int k = 1; k < EditorKeyCount; ++k) {
            const auto it
                = switches.find(std::string(EditorKeyTable[static_cast<std::size_t>(k)].caption));
            if (it != switches.end() && it->second.Value)
                on.push_back(k);
        }
        return on;
    }
    std::vector<std::string> messageTexts() const
    {
        std::vector<std::string> texts;
        for (const Message &m : messages)
            texts.push_back(m.text);
        return texts;
    }
};

} // namespace fretscape::test

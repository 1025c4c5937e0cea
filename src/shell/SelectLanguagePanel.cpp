/*
 * Lists the languages as rows, each with a button and a radio toggle that both lead to
 * OnLanguageToggle. Bind builds the rows and stores the toggles in the order of kAllLanguages;
 * InitUI and ShowOnly use them, so Bind has to run first. A choice sets the language, leaves its
 * toggle as the one switched on and styles the title again.
 */
#include "shell/SelectLanguagePanel.h"

#include <string>

#include "engine/Log.h"
#include "shell/ShellState.h"

namespace bonbon {
namespace {

constexpr engine::Vec2 kFrame{620, 1000};

}  // namespace

// These names do not come from the language table, so they read the same whatever language is set.
// A value outside the cases gives "".
const char* NativeLanguageName(LanguageType type) {
    switch (type) {
        case LanguageType::Simplified_Chinese:
            return "简体中文";
        case LanguageType::English:
            return "English";
        case LanguageType::Traditional_Chinese:
            return "繁體中文";
        case LanguageType::Korean:
            return "한국어";
        case LanguageType::French:
            return "Français";
        case LanguageType::Japanese:
            return "日本語";
        case LanguageType::German:
            return "Deutsch";
    }
    return "";
}

void SelectLanguagePanelBase::Bind() {
    detail.title = &AddFrame(kFrame, true);
    for (size_t i = 0; i < kAllLanguages.size(); ++i) {
        const LanguageType type = kAllLanguages[i];
        // Rows are 110 apart: index 0 lies at -330 and index 6 at 330, which centres seven rows on
        // the panel.
        const float y = -330.0f + 110.0f * static_cast<float>(i);
        // The whole row is the language's button, as a player taps it; the radio circle at
        // its end shows the choice and takes a tap the same way.
        AddButton(nullptr, "S_Language" + std::string(LanguageName(type)), "Pictures/ui/row",
                  {540, 96}, {0, y}, [this, type] { OnLanguageToggle(type, true); });
        AddLabel(nullptr, {NativeLanguageName(type), 40.0f, kPanelInk, engine::TextAlign::Left},
                 {-220, y});
        engine::Toggle& toggle = AddToggle(nullptr, {72, 72}, {200, y});
        toggle.SetPictures("Pictures/ui/radio_on", "Pictures/ui/radio_off", {72, 72});
        toggle.onChanged = [this, type](bool on) { OnLanguageToggle(type, on); };
        detail.toggles[i] = &toggle;
    }
}

void SelectLanguagePanel::ShowOnly(LanguageType type) {
    for (size_t i = 0; i < kAllLanguages.size(); ++i) {
        detail.toggles[i]->SetOn(kAllLanguages[i] == type);
    }
}

void SelectLanguagePanel::InitUI() {
    const auto& language = Shell().language;
    language.SetLanguageFont(detail.title, "Language_Title");
    // A stored name that matches no language is logged and leaves the toggles as Bind made them.
    auto current = LanguageFromName(language.Language);
    if (!current) {
        engine::Log("没有对应的语言");
        return;
    }
    ShowOnly(*current);
}

// Rows pass true on every tap; only a toggle can report false. That branch indexes by the enum's
// value, so kAllLanguages must keep the enum's numeric order.
void SelectLanguagePanel::OnLanguageToggle(LanguageType type, bool on) {
    if (!on) {
        // The chosen language stays chosen: a group of toggles always has one on.
        detail.toggles[static_cast<size_t>(type)]->SetOn(true);
        return;
    }
    auto& language = Shell().language;
    language.SetLanguage(type);
    ShowOnly(type);
    // Done after SetLanguage, so the title takes the text and colours of the new language.
    language.SetLanguageFont(detail.title, language.LanguageColor[0], language.LanguageColor[1],
                             0.2f, "Language_Title", "Public");
}

}  // namespace bonbon

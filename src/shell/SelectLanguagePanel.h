// SelectLanguagePanel: the language panel (panel kind SelectLanguage), opened from the
// settings. One toggle per language, labelled in that language; switching one on makes it the
// language of the run, stores it as "DB_language" and re-titles the panel. Texts already on
// screen keep their language until their screen opens again. Leaves the lookup to Language.
#pragma once

#include <array>

#include "engine/Ui.h"
#include "shell/BasePanel.h"
#include "shell/LanguageType.h"

namespace bonbon {

struct SelectLanguagePanelDetail {
    engine::Node* title = nullptr;
    std::array<engine::Toggle*, 7> toggles{};  // in LanguageType order
};

class SelectLanguagePanelBase : public BasePanel {
  public:
    SelectLanguagePanelDetail detail;
    // A toggle switched by the player: `on` for the one switched on.
    virtual void OnLanguageToggle(LanguageType /*type*/, bool /*on*/) {}

  protected:
    void Bind() override;
};

class SelectLanguagePanel final : public SelectLanguagePanelBase {
  public:
    void OnLanguageToggle(LanguageType type, bool on) override;

  protected:
    void InitUI() override;

  private:
    void ShowOnly(LanguageType type);
};

// The name of a language written in that language ("Français", "日本語").
const char* NativeLanguageName(LanguageType type);

}  // namespace bonbon

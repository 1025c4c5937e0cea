// Shared set-up of the shell's tests: a fresh runtime, data manager and shell singletons, and a
// small data folder of our own with a panel table naming test layouts, so the stack rules are
// checked on panels that record what happens to them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/GameTables.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "profile/InitGame.h"
#include "shell/BasePanel.h"
#include "shell/LayoutRegistry.h"
#include "shell/SceneManager.h"
#include "shell/ShellState.h"
#include "shell/SystemLocale.h"
#include "shell/UI.h"
#include "shell/UIManager.h"

namespace bonbon::testing {

// What the recording panels went through, as "<kind>:<event>" in order.
inline std::vector<std::string>& PanelEvents() {
    static std::vector<std::string> events;
    return events;
}

class RecordingPanel : public BasePanel {
  public:
    // A handler that pays: latched to once per panel instance.
    void OnPay() {
        if (RunOnce("OnPay")) ++pays;
    }
    int pays = 0;

  protected:
    void Record(const char* event) { PanelEvents().push_back(PanelTypeName(uiType) + ":" + event); }
    void OnPause() override { Record("pause"); }
    void OnResume() override { Record("resume"); }
    void OnExit() override { Record("exit"); }
};

class StaticPanel : public RecordingPanel {
  public:
    UIType GetUIType() const override { return UIType::STATIC; }
};

// The panel table of the test data: Play, Pause and Sign are recording panels, TipWin a static
// one, Shop names a layout nobody registered, and Lose appears twice (the first path counts).
inline constexpr const char* kTestPanelTable = R"({"infoList": [
  {"panelTypeString": "Play", "path": "Test/Recording"},
  {"panelTypeString": "Pause", "path": "Test/Recording"},
  {"panelTypeString": "Sign", "path": "Test/Recording"},
  {"panelTypeString": "TipWin", "path": "Test/Static"},
  {"panelTypeString": "Shop", "path": "Test/NotRegistered"},
  {"panelTypeString": "NoSuchPanel", "path": "Test/Recording"}
]})";

// What a label shows: its text, or the lines of a paragraph shown under it, joined by spaces.
inline std::string ShownText(const engine::Node* label) {
    std::string text = label->GetText() ? label->GetText()->text : "";
    for (const engine::Node* line : label->Children()) {
        if (!line->GetText()) continue;
        if (!text.empty()) text += " ";
        text += line->GetText()->text;
    }
    return text;
}

class ShellTest : public ::testing::Test {
  protected:
    // `dataDir` empty: a test data folder holding only kTestPanelTable.
    void StartShell(const std::string& dataDir = "") {
        std::string root = dataDir;
        if (root.empty()) {
            // One folder per test program: ctest runs the programs side by side.
            root = std::string(BONBON_BINARY_DIR) + "/test-data-shell-" BONBON_TEST_PROGRAM;
            std::filesystem::create_directories(root);
            std::ofstream(root + "/UIPanelType.json") << kTestPanelTable;
        }
        runtime = std::make_unique<engine::Runtime>();
        profile::InitGame::Destroy();
        DataManager::Reset(root, 11);
        ResetShellState();
        engine::ResetLogOnce();
        UI::Reset();
        UIManager::Reset();
        SceneManager::Reset();
        PanelEvents().clear();
        LayoutRegistry<BasePanel>::Register<RecordingPanel>("Test/Recording");
        LayoutRegistry<BasePanel>::Register<StaticPanel>("Test/Static");
    }

    // The shipped texts, in the language of `locale`.
    void LoadTexts(const char* locale) {
        auto& dm = DataManager::Get();
        dm.tables.dDataLanguage = LoadData(*dm.resources, "", "Language", false, "");
        FixedLocale system({locale});
        Shell().language.LoadLanguage("", system);
    }

    void TearDown() override {
        UI::Reset();
        runtime.reset();
        profile::InitGame::Destroy();
    }

    void Steps(int n) { runtime->RunSteps(n); }
    void Seconds(double s) { runtime->RunSeconds(s); }

    UI& ui() { return UI::Instance(); }
    BasePanel* Top() { return ui().TopPanel(); }
    UIPanelType TopKind() { return Top()->GetUIPanelType(); }

    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace bonbon::testing

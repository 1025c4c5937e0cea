/*
 * Drives the settings panel and the panels it leads to over the shipped data, checking what the
 * player sees against what the profile stores. SetUp opens the panel once, and the tests call its
 * handlers directly or press points on the screen, then read the detail nodes, the stored keys and
 * the top of the panel stack. Screens take their state and texts when they open, so a test that
 * changes either from outside closes the panel and opens a new one. The pointer from SetUp is not
 * used after such a close.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "shell/GameQuitPanel.h"
#include "shell/MusicController.h"
#include "shell/SelectLanguagePanel.h"
#include "shell/ServicesState.h"
#include "shell/SettingPanel.h"
#include "shell/ShellLayouts.h"
#include "shell/ShellState.h"
#include "shell/SoundController.h"
#include "shell/SystemLocale.h"
#include "shell/TextLayout.h"
#include "shell/TextPanelBase.h"

namespace bonbon::testing {
namespace {

class SettingPanelTest : public ShellTest {
  protected:
    void SetUp() override {
        // The order matters: StartShell resets the managers, so layouts, texts and players come
        // after it, and the panel opens last because it needs them all. The second that follows
        // lets its entry finish.
        StartShell(BONBON_DATA_DIR);
        RegisterShellLayouts({});
        LoadTexts("en");
        runtime->Spawn<SoundController>();
        runtime->Spawn<MusicController>();
        ui().OpenPanel(UIPanelType::Setting);
        Seconds(1.0);
        panel = dynamic_cast<SettingPanel*>(Top());
        ASSERT_NE(panel, nullptr);
    }
    // The default of -1 tells a key that was never written from a stored 0, which means "on" for
    // the sound and music switches.
    int Stored(const char* key) { return DataManager::Get().GetDBKey(key, -1); }
    SettingPanel* panel = nullptr;
};

TEST_F(SettingPanelTest, SwitchesFollowThePlayersAndAreStored) {
    EXPECT_TRUE(panel->initFlag);
    EXPECT_FLOAT_EQ(panel->detail.Music.value, 0.0f);  // an empty profile starts with both on
    EXPECT_EQ(panel->detail.Music.state->GetText()->text, "On");
    // The stored value runs against the profile's flag: switching off makes MusicSwitch false but
    // stores 1, and the slider moves from 0 to 1 with it. The untouched sound switch reads 0, not
    // the -1 of a missing key.
    panel->OnS_Muisc_Button2();
    EXPECT_FALSE(DataManager::Get().profile.MusicSwitch);
    EXPECT_TRUE(MusicController::Music->Muted());
    EXPECT_EQ(Stored("MusicSwitch"), 1);
    EXPECT_EQ(Stored("SoundSwitch"), 0);
    EXPECT_FLOAT_EQ(panel->detail.Music.value, 1.0f);
    EXPECT_EQ(panel->detail.Music.icon->GetPicture()->resource,
              "Pictures/ui/settings_btn_Audio_off");
    EXPECT_EQ(panel->detail.Music.state->GetText()->text, "Off");

    panel->OnS_Sound_Button2();
    EXPECT_TRUE(SoundController::Sound->Muted());
    EXPECT_EQ(Stored("SoundSwitch"), 1);
    panel->OnS_Sound_Button2();
    EXPECT_FALSE(SoundController::Sound->Muted());
    EXPECT_EQ(Stored("SoundSwitch"), 0);
    EXPECT_FLOAT_EQ(panel->detail.Sound.value, 0.0f);
}

TEST_F(SettingPanelTest, PushToggleIsStoredAndReadBack) {
    EXPECT_TRUE(panel->detail.PushToggle->IsOn());
    panel->OnPushToggle(false);
    // The push setting has its own coding, 2 for off and 3 for on, unlike the 0 and 1 of the sound
    // switches. An empty profile shows the toggle on.
    EXPECT_EQ(Stored("DB_PushSetting"), 2);
    panel->OnS_CloseButton();
    Seconds(1.0);
    ui().OpenPanel(UIPanelType::Setting);
    auto* reopened = dynamic_cast<SettingPanel*>(Top());
    ASSERT_NE(reopened, nullptr);
    EXPECT_FALSE(reopened->detail.PushToggle->IsOn());
    reopened->OnPushToggle(true);
    EXPECT_EQ(Stored("DB_PushSetting"), 3);
}

TEST_F(SettingPanelTest, PlayerIdStaysEmptyOnDesktop) {
    DataManager::Get().SaveDBKey("DB_GoogleID", "g-123");
    // The panel from SetUp was opened before the id was stored, so only a new one could show it.
    panel->OnS_CloseButton();
    Seconds(1.0);
    ui().OpenPanel(UIPanelType::Setting);
    EXPECT_EQ(dynamic_cast<SettingPanel*>(Top())->detail.UserIdText->GetText()->text, "");
}

TEST_F(SettingPanelTest, LinkButtonsOpenTheirPanelsOnTop) {
    struct Case {
        void (SettingPanel::*handler)();
        UIPanelType kind;
    };
    for (const Case& c : {Case{&SettingPanel::OnS_LanguageButton, UIPanelType::SelectLanguage},
                          Case{&SettingPanel::OnS_PlayButton, UIPanelType::Help},
                          Case{&SettingPanel::OnS_PrpButton, UIPanelType::PrivacyPolicy},
                          Case{&SettingPanel::OnS_TosButton, UIPanelType::TermsOfService}}) {
        (panel->*c.handler)();
        // A count of 2 means the settings stay open underneath. It is asserted because the lines
        // below work on the new top panel.
        ASSERT_EQ(ui().GetUICount(), 2) << PanelTypeName(c.kind);
        EXPECT_EQ(TopKind(), c.kind);
        auto* text = dynamic_cast<TextPanelBase*>(Top());
        // The cast gives null for a panel that is not a text panel, and the check on broken lines
        // is then skipped.
        if (text) {
            EXPECT_GT(text->detail.body->Children().size(), 1u);  // broken into lines
        }
        ui().ClosePanel();
        Seconds(1.0);
        EXPECT_EQ(Top(), panel);
    }
}

// The social buttons, tapped where they show, open the configured pages through the
// https-only opener.
TEST_F(SettingPanelTest, SocialButtonsOpenTheConfiguredPages) {
    struct RecordingOpener final : UrlOpener {
        bool Open(const std::string& url) override {
            opened.push_back(url);
            return true;
        }
        std::vector<std::string> opened;
    };
    ServicesState& services = Services();
    services.config = ServiceConfig::Load();
    auto opener = std::make_unique<RecordingOpener>();
    // Services owns the opener after the move, and this reference stays good until ResetServices
    // at the end of the test.
    const RecordingOpener& recorded = *opener;
    services.urlOpener = std::move(opener);
    engine::Input& input = runtime->GetInput();
    // The two points lie 214 to either side of the middle of the 720 wide screen: 360 - 214 = 146
    // and 360 + 214 = 574.
    for (const engine::Vec2 point : {engine::Vec2{146, 1010}, engine::Vec2{574, 1010}}) {
        input.Press(point);
        // One step between press and release lets the runtime see the finger down before it goes
        // up.
        Steps(1);
        input.Release(point);
        Seconds(0.5);
    }
    EXPECT_EQ(recorded.opened,
              (std::vector<std::string>{"https://bonbon.example.org/social/facebook",
                                        "https://bonbon.example.org/social/twitter"}));
    EXPECT_EQ(Top(), panel);  // no panel opened over the settings
    // ShellTest's TearDown does not reset the services, so the opener is taken out here, after the
    // last look at `recorded`.
    ResetServices();
}

TEST_F(SettingPanelTest, SaveAndLoadOnlyTellThePlayer) {
    DataManager::Get().SaveDBKey("db_gold", 250);
    panel->OnS_SaveButton();
    ASSERT_EQ(TopKind(), UIPanelType::Notice);
    EXPECT_EQ(Shell().flags.NoticePattern, 1);
    // ShownText joins the drawn lines with spaces, so the sentence matches wherever the paragraph
    // was broken.
    EXPECT_EQ(ShownText(dynamic_cast<TextPanelBase*>(Top())->detail.body),
              "Your progress is saved on this device.");
    ui().ClosePanel();
    Seconds(1.0);
    panel->OnS_LoadButton();
    EXPECT_EQ(Shell().flags.NoticePattern, 2);
    EXPECT_EQ(Stored("db_gold"), 250);  // nothing was imported over the profile
}

TEST_F(SettingPanelTest, LanguagePanelStoresTheChoiceAndRetitlesItself) {
    panel->OnS_LanguageButton();
    auto* languages = dynamic_cast<SelectLanguagePanel*>(Top());
    ASSERT_NE(languages, nullptr);
    const auto english = static_cast<size_t>(LanguageType::English);
    const auto french = static_cast<size_t>(LanguageType::French);
    EXPECT_TRUE(languages->detail.toggles[english]->IsOn());
    languages->OnLanguageToggle(LanguageType::French, true);
    EXPECT_EQ(DataManager::Get().GetDBKey("DB_language", ""), "French");
    EXPECT_EQ(languages->detail.title->GetText()->text, "Choisir la langue");
    EXPECT_TRUE(languages->detail.toggles[french]->IsOn());
    EXPECT_FALSE(languages->detail.toggles[english]->IsOn());
    EXPECT_EQ(panel->detail.title->GetText()->text, "Settings");  // open screens keep theirs

    // One language has to stay chosen, so switching off the current one turns its toggle back on
    // and leaves the stored name alone.
    languages->detail.toggles[french]->SetOn(false);  // switching the chosen one off
    languages->OnLanguageToggle(LanguageType::French, false);
    EXPECT_TRUE(languages->detail.toggles[french]->IsOn());
    EXPECT_EQ(DataManager::Get().GetDBKey("DB_language", ""), "French");
}

// The player taps a language anywhere on its row (its name, the free space), not only the
// small radio circle at its end.
TEST_F(SettingPanelTest, TheWholeRowOfALanguageIsItsButton) {
    panel->OnS_LanguageButton();
    Seconds(1.0);
    auto* languages = dynamic_cast<SelectLanguagePanel*>(Top());
    ASSERT_NE(languages, nullptr);
    auto& input = runtime->GetInput();
    struct Case {
        LanguageType type;
        float x;  // on the screen, whose width is 720
    };
    for (const Case& c : {Case{LanguageType::French, 160.0f}, Case{LanguageType::German, 400.0f},
                          Case{LanguageType::Korean, 120.0f}}) {
        const auto row = static_cast<float>(c.type);
        // The language's enum value is also its row and its index in `toggles`. Rows are 110 apart
        // and row 0 is 330 above the middle of the screen, so row 3 falls on the middle: -330 + 3
        // * 110 = 0.
        const engine::Vec2 at{c.x, engine::kScreenHeight / 2 - 330.0f + 110.0f * row};
        input.Press(at);
        Steps(1);
        input.Release(at);
        Seconds(0.5);
        EXPECT_EQ(DataManager::Get().GetDBKey("DB_language", ""), LanguageName(c.type));
        EXPECT_TRUE(languages->detail.toggles[static_cast<size_t>(c.type)]->IsOn());
    }
}

// A link label too long for its button in a language takes two lines at a readable size, each
// inside the button; a label that nearly fits stays one line, at most a little smaller.
TEST_F(SettingPanelTest, ALinkLabelTooLongForItsButtonTakesTwoLinesInsideIt) {
    struct Case {
        const char* locale;
        std::vector<std::string> lines;  // as drawn
    };
    constexpr float kDesigned = 32.0f;
    constexpr engine::Vec2 kButton{270, 96};
    for (const Case& c :
         {Case{"en", {"Terms of service"}}, Case{"fr", {"Conditions", "d'utilisation"}},
          Case{"de", {"Nutzungs-", "bedingungen"}}}) {
        // Open screens keep their texts, so the panel is closed before the language changes and a
        // new one is measured.
        ui().ClosePanel();
        Seconds(1.0);
        LoadTexts(c.locale);
        ui().OpenPanel(UIPanelType::Setting);
        Seconds(1.0);
        const engine::Node& label = *dynamic_cast<SettingPanel*>(Top())->detail.tosText;
        std::vector<const engine::Node*> drawn(label.Children().begin(), label.Children().end());
        // A label on one line draws its own text and has no children; a broken one draws each line
        // as a child.
        if (drawn.empty()) drawn.push_back(&label);
        std::vector<std::string> lines;
        for (const engine::Node* line : drawn) {
            const engine::TextStyle& style = *line->GetText();
            lines.push_back(style.text);
            EXPECT_GE(style.size, kDesigned * kLeastLabelScale) << c.locale;
            // The text may take 270 - 40 = 230 of the button's width, which leaves 20 at each end
            // when it is centred.
            EXPECT_LE(EstimateTextWidth(style.text, style.size), kButton.x - 40) << style.text;
            // A child's position counts from the label, while the label's own position places it
            // in its parent, so a single line counts as centred at 0. At size 32 a line's centre
            // may be at most 48 - 16 = 32 from the middle.
            const float y = line == &label ? 0.0f : line->Position().y;
            EXPECT_LE(std::abs(y) + style.size / 2, kButton.y / 2) << style.text;
        }
        EXPECT_EQ(lines, c.lines) << c.locale;
    }
}

TEST_F(SettingPanelTest, QuitPanelAsksToQuitOnceAndKeepClosesIt) {
    ui().OpenPanel(UIPanelType::GameQuit);
    auto* quit = dynamic_cast<GameQuitPanel*>(Top());
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(ShownText(quit->detail.center), "Do you really want to quit?");
    quit->OnKeep();
    EXPECT_EQ(Top(), panel);
    Seconds(1.0);
    ui().OpenPanel(UIPanelType::GameQuit);
    // The first quit panel was closed by OnKeep, so the pointer has to be fetched again from the
    // new one.
    quit = dynamic_cast<GameQuitPanel*>(Top());
    quit->OnQuit();
    // Quitting only raises a flag here, which is why the test can go on and read it.
    EXPECT_TRUE(Shell().flags.bQuitRequested);
}

}  // namespace
}  // namespace bonbon::testing

// The first-start terms prompt, driven through real boots of the shipped data: a new profile is
// asked once, over level 1, and analytics records only after Accept; a second start on the same
// profile file is not asked; the panels' titles and pages keep their texts inside in every
// language. (The house banner hiding on the map is the map's test.)
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ShellFixture.h"
#include "board/BoardHooks.h"
#include "profile/ProfileFile.h"
#include "shell/HouseAdHost.h"
#include "shell/HouseAdService.h"
#include "shell/LocalAnalytics.h"
#include "shell/ServicesState.h"
#include "shell/ShellLayouts.h"
#include "shell/ShellState.h"
#include "shell/TermsPromptPanel.h"
#include "shell/TextPanelBase.h"

namespace bonbon::testing {
namespace {

namespace fs = std::filesystem;

// A profile file that counts the writes of one key on the way through.
class CountingStore final : public engine::KeyValueStore {
  public:
    CountingStore(std::unique_ptr<engine::KeyValueStore> inner, std::string key)
        : inner_(std::move(inner)), key_(std::move(key)) {}
    void Transaction(const std::function<void()>& writes) override { inner_->Transaction(writes); }
    std::optional<engine::StoredValue> Read(std::string_view key) override {
        return inner_->Read(key);
    }
    int writes = 0;

  protected:
    void Write(std::string_view key, engine::StoredValue value) override {
        if (key == key_) ++writes;
        if (auto* i = std::get_if<int>(&value)) inner_->SetInt(key, *i);
        if (auto* f = std::get_if<float>(&value)) inner_->SetFloat(key, *f);
        if (auto* s = std::get_if<std::string>(&value)) inner_->SetString(key, *s);
    }

  private:
    std::unique_ptr<engine::KeyValueStore> inner_;
    std::string key_;
};

class TermsPromptTest : public ShellTest {
  protected:
    void SetUp() override {
        const std::string stem = "bonbon_terms_" + std::to_string(::getpid());
        profileFile = fs::temp_directory_path() / (stem + ".db");
        analyticsFile = fs::temp_directory_path() / (stem + ".jsonl");
        RemoveFiles();
    }
    void TearDown() override {
        ShellTest::TearDown();
        ResetServices();
        RemoveFiles();
    }
    void RemoveFiles() {
        for (const fs::path& file : {profileFile, analyticsFile})
            fs::remove(file);
        fs::remove(profileFile.string() + "-wal");
        fs::remove(profileFile.string() + "-shm");
    }

    // One start of the game on the profile file, up to the first scene after the boot.
    void Boot() {
        UI::Reset();
        runtime.reset();
        StartShell(BONBON_DATA_DIR);
        auto counting = std::make_unique<CountingStore>(profile::OpenProfile(profileFile.string()),
                                                        "DB_Anewuser");
        store = counting.get();
        DataManager::Get().store = std::move(counting);
        ResetServices();
        auto house = std::make_unique<HouseAdService>();
        ads = house.get();
        Services().ads = std::move(house);
        Services().analytics = std::make_unique<LocalAnalytics>(analyticsFile);
        host = &runtime->Spawn<HouseAdHost>(*ads);
        RegisterShellLayouts({});
        SceneManager::Instance().LoadScene("BootScene");
        while ((Scene() == "BootScene" || Scene() == "MainScene") && runtime->StepIndex() < 400)
            Steps(1);
        Seconds(1.0);  // the panel has dropped in
    }
    const std::string& Scene() { return SceneManager::Instance().CurrentSceneName(); }
    bool PromptOpen() { return Top() != nullptr && TopKind() == UIPanelType::Protocol; }
    std::string AnalyticsText() {
        std::ifstream in(analyticsFile);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void ChangeScene(EnumSceneType scene) {
        SceneManager::Instance().ChangeScene(scene);
        Seconds(1.0);
    }

    fs::path profileFile;
    fs::path analyticsFile;
    CountingStore* store = nullptr;
    HouseAdService* ads = nullptr;
    HouseAdHost* host = nullptr;
};

TEST_F(TermsPromptTest, NewPlayerIsAskedOverLevelOneAndAnalyticsWaitsForAccept) {
    Boot();
    ASSERT_EQ(Scene(), "GameScene");  // the new player still goes straight to play
    EXPECT_EQ(DataManager::Get().board.iSelectNowLv, 1);
    ASSERT_TRUE(PromptOpen());
    EXPECT_EQ(ui().GetUICount(), 2);  // the prompt over the level intro, which waits under it
    EXPECT_TRUE(BoardHooks::Current().InputHeld());  // no swap under the prompt
    EXPECT_FALSE(Services().analyticsStart.firebaseInitialized);
    EXPECT_EQ(AnalyticsText(), "");  // level 1 started before the answer: nothing recorded

    // The links open the settings' pages over the prompt, which comes back when they close.
    auto* prompt = TermsPromptPanel::panel;
    ASSERT_NE(prompt, nullptr);
    prompt->OnS_PrpButton();
    Seconds(1.0);
    EXPECT_EQ(TopKind(), UIPanelType::PrivacyPolicy);
    ui().ClosePanel();
    Seconds(1.0);
    ASSERT_TRUE(PromptOpen());

    engine::LogCapture log;
    prompt->OnS_AcceptButton();
    prompt->OnS_AcceptButton();  // a double tap accepts once
    Seconds(1.0);
    EXPECT_EQ(store->writes, 1);
    EXPECT_EQ(DataManager::Get().GetDBKey("DB_Anewuser", 0), 1);
    EXPECT_EQ(log.Count("Enabling data collection."), 1);
    EXPECT_EQ(ui().GetUICount(), 0);
    EXPECT_FALSE(BoardHooks::Current().InputHeld());

    ChangeScene(EnumSceneType::GameScene);  // the next level start is recorded, once
    EXPECT_EQ(AnalyticsText(), "{\"event\":\"level_up\",\"level\":1}\n");
}

TEST_F(TermsPromptTest, SecondStartIsNotAskedAndRecordsFromTheFirstLevel) {
    Boot();
    ASSERT_NE(TermsPromptPanel::panel, nullptr);
    TermsPromptPanel::panel->OnS_AcceptButton();
    Seconds(1.0);

    Boot();
    EXPECT_EQ(Scene(), "LevelScene");
    EXPECT_EQ(ui().GetUICount(), 0);
    EXPECT_EQ(store->writes, 0);
    EXPECT_TRUE(Services().analyticsStart.firebaseInitialized);
    DataManager::Get().board.iSelectNowLv = 2;
    ChangeScene(EnumSceneType::GameScene);
    EXPECT_EQ(AnalyticsText(), "{\"event\":\"level_up\",\"level\":2}\n");
}

TEST_F(TermsPromptTest, PromptDismissedWithoutAcceptIsAskedAgainNextStart) {
    Boot();
    ui().ClosePanel();  // the back key
    Seconds(1.0);
    EXPECT_EQ(DataManager::Get().GetDBKey("DB_Anewuser", 0), 0);
    Boot();
    EXPECT_TRUE(PromptOpen());
}

class PanelTextTest : public ShellTest {};

constexpr const char* kEveryLocale[] = {"zh-CN", "en", "zh-TW", "ko", "fr", "ja", "de"};

// The text node under `node` that shows `text`, or null.
const engine::Node* FindText(const engine::Node& node, const std::string& text) {
    if (node.GetText() && node.GetText()->text == text) return &node;
    for (const engine::Node* child : node.Children())
        if (const engine::Node* found = FindText(*child, text)) return found;
    return nullptr;
}

// A page's paragraph stays inside its page in every language: a long translation is set a
// little smaller rather than running into the page's edges.
TEST_F(PanelTextTest, EveryPageKeepsItsTextInsideInEveryLanguage) {
    struct Page {
        UIPanelType kind;
        float height;  // of the page, less a margin above and below
    };
    for (const char* locale : kEveryLocale) {
        StartShell(BONBON_DATA_DIR);
        LoadTexts(locale);
        RegisterShellLayouts({});
        for (const Page& page :
             {Page{UIPanelType::Protocol, 470}, Page{UIPanelType::Help, 640},
              Page{UIPanelType::PrivacyPolicy, 640}, Page{UIPanelType::TermsOfService, 640}}) {
            ui().OpenPanel(page.kind);
            Seconds(1.0);
            const engine::Node* body = nullptr;
            if (auto* terms = dynamic_cast<TermsPromptPanel*>(Top())) body = terms->detail.body;
            if (auto* text = dynamic_cast<TextPanelBase*>(Top())) body = text->detail.body;
            ASSERT_NE(body, nullptr);
            const auto& lines = body->Children();
            ASSERT_FALSE(lines.empty());
            const float size = lines.front()->GetText()->size;
            const float extent = lines.back()->Position().y - lines.front()->Position().y + size;
            EXPECT_LE(extent, page.height) << locale << " " << PanelTypeName(page.kind);
            EXPECT_GE(size, 30.0f * 0.75f) << locale << " " << PanelTypeName(page.kind);
            ui().ClosePanel();
            Seconds(1.0);
        }
    }
}

// A panel's title stays on its ribbon in one line in every language, at a size that still reads
// as a title: the translations are kept short enough for that.
TEST_F(PanelTextTest, EveryTitleFitsItsRibbonInEveryLanguage) {
    struct Title {
        UIPanelType kind;
        const char* key;
    };
    for (const char* locale : kEveryLocale) {
        StartShell(BONBON_DATA_DIR);
        LoadTexts(locale);
        RegisterShellLayouts({});
        for (const Title& title : {Title{UIPanelType::Setting, "Setting_Set"},
                                   Title{UIPanelType::SelectLanguage, "Language_Title"},
                                   Title{UIPanelType::Help, "Help_Title"},
                                   Title{UIPanelType::PrivacyPolicy, "Privacy_Title"},
                                   Title{UIPanelType::TermsOfService, "Terms_Title"},
                                   Title{UIPanelType::Notice, "Notice_Title"},
                                   Title{UIPanelType::GameQuit, "GameQuit_title"},
                                   Title{UIPanelType::Protocol, "Terms_PromptTitle"},
                                   Title{UIPanelType::LevelError, "LevelError_Title"}}) {
            ui().OpenPanel(title.kind);
            Seconds(1.0);
            const std::string text = Shell().language.Text(title.key);
            const engine::Node* shown = FindText(Top()->Root(), text);
            ASSERT_NE(shown, nullptr) << locale << " " << title.key;
            EXPECT_GE(shown->GetText()->size, 50.0f * 0.75f) << locale << " " << text;
            ui().ClosePanel();
            Seconds(1.0);
        }
    }
}

}  // namespace
}  // namespace bonbon::testing

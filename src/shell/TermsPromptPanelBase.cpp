#include "shell/TermsPromptPanelBase.h"

namespace bonbon {
namespace {

constexpr engine::Vec2 kFrame{620, 940};
constexpr engine::Color kInk{122, 59, 19, 255};  // brown text on the cream page
constexpr engine::Color kWhite{255, 255, 255, 255};

}  // namespace

void TermsPromptPanelBase::Bind() {
    detail.title = &AddFrame(kFrame, false);
    AddImage(nullptr, "Pictures/ui/page", {540, 530}, {0, -135});
    detail.body = &AddLabel(nullptr, {"", 30.0f, kInk}, {0, -135});
    // One link per row: the page names are long in some languages.
    auto& prp = AddButton(nullptr, "S_PrpButton", "Pictures/ui/btn_blue", {440, 80}, {0, 196},
                          [this] { OnS_PrpButton(); });
    detail.prpText = &AddLabel(&prp.GetNode(), {"", 32.0f, kWhite}, {0, -2}, 400);
    auto& tos = AddButton(nullptr, "S_TosButton", "Pictures/ui/btn_blue", {440, 80}, {0, 286},
                          [this] { OnS_TosButton(); });
    detail.tosText = &AddLabel(&tos.GetNode(), {"", 32.0f, kWhite}, {0, -2}, 400);
    auto& accept = AddButton(nullptr, "S_AcceptButton", "Pictures/ui/btn_green", {320, 100},
                             {0, 392}, [this] { OnS_AcceptButton(); });
    detail.acceptText = &AddLabel(&accept.GetNode(), {"", 42.0f, kWhite}, {0, -2}, 280);
}

}  // namespace bonbon

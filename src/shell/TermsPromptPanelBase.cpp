/*
 * Lays out the terms prompt and keeps pointers to the text nodes in `detail`, which stay blank
 * until the derived panel fills them.
 */
#include "shell/TermsPromptPanelBase.h"

namespace bonbon {
namespace {

constexpr engine::Vec2 kFrame{620, 940};

}  // namespace

void TermsPromptPanelBase::Bind() {
    detail.title = &AddFrame(kFrame, false);
    AddImage(nullptr, "Pictures/ui/page", {540, 530}, {0, -135});
    // Shares the page picture's offset, so the paragraph lies on the page; move both together.
    detail.body = &AddLabel(nullptr, {"", 30.0f, kPanelInk}, {0, -135});
    // One link per row: the page names are long in some languages.
    auto& prp = AddButton(nullptr, "S_PrpButton", "Pictures/ui/btn_blue", {440, 80}, {0, 196},
                          [this] { OnS_PrpButton(); });
    detail.prpText = &AddCaption(prp, 32.0f, 400);
    // Rows sit 90 apart (286 - 196) with buttons 80 high, leaving a gap of 10.
    auto& tos = AddButton(nullptr, "S_TosButton", "Pictures/ui/btn_blue", {440, 80}, {0, 286},
                          [this] { OnS_TosButton(); });
    detail.tosText = &AddCaption(tos, 32.0f, 400);
    auto& accept = AddButton(nullptr, "S_AcceptButton", "Pictures/ui/btn_green", {320, 100},
                             {0, 392}, [this] { OnS_AcceptButton(); });
    detail.acceptText = &AddCaption(accept, 42.0f, 280);
}

}  // namespace bonbon

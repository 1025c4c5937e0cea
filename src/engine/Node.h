// Scene nodes: the transform hierarchy and what each node shows (a picture, a text, or nothing),
// its tint, sorting, visibility and touch area. NodeTree owns every node and hands them out by
// checked handle; it bumps one revision counter on any visible change so the window back end
// draws only when something changed, and stamps the changed node with it so the back end can
// redraw only the part of the screen that changed. Drawing itself is the back end's
// (sdl/SdlRenderer.h); nodes never load resources.
//
// Spaces: a World node's units are world units (a board cell is 0.76), y up, mapped to the screen
// by the Camera; a Ui node's units are logical pixels of the 720 x 1280 layout, y down, origin at
// the top left. A child is in its parent's space. Rotation is in degrees, counter-clockwise on
// screen in both spaces. Pictures and texts are centred on the node (text by its alignment).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Handle.h"

namespace bonbon::engine {

class NodeTree;
class SceneObject;

enum class Space { World, Ui };
enum class TextAlign { Left, Center, Right };

struct Picture {
    std::string resource;      // resource name of the SVG ("Pictures/candy_A"), without ending
    Vec2 size;                 // drawn size before scale, in the node's units
    float rasterScale = 0.0f;  // >0: rasterise as if the node's own scale were this (a picture
                               // that grows or shrinks on screen is rasterised once, at the
                               // size it ends at, and scaled meanwhile); 0: as drawn
};

struct TextStyle {
    std::string text;                     // UTF-8
    float size = 32.0f;                   // line height in the node's units
    Color color = kWhite;                 // multiplied by the node's tint
    TextAlign align = TextAlign::Center;  // anchor of the text at the node's position
};

// A node's placement resolved through its ancestors, in its space's units.
struct WorldTransform {
    Vec2 position;
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;  // degrees
    float alpha = 1.0f;     // product of the ancestors' alphas
    bool visible = true;    // false when the node or any ancestor is hidden
};

class Node {
  public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Handle<Node> GetHandle() const { return handle_; }
    Space GetSpace() const { return space_; }
    uint64_t CreationIndex() const { return creationIndex_; }

    // --- transform (local, in the parent's units) --------------------------------------------
    Vec2 Position() const { return position_; }
    void SetPosition(Vec2 position);
    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale);
    void SetScale(float uniform) { SetScale(Vec2{uniform, uniform}); }
    float Rotation() const { return rotation_; }  // degrees
    void SetRotation(float degrees);

    // --- look ------------------------------------------------------------------------------------
    float Alpha() const { return alpha_; }  // 0..1, multiplies the tint's alpha
    void SetAlpha(float alpha);
    Color Tint() const { return tint_; }
    void SetTint(Color tint);
    bool Visible() const { return visible_; }  // own flag; see Transform().visible for ancestors
    void SetVisible(bool visible);
    const std::optional<Picture>& GetPicture() const { return picture_; }
    void SetPicture(std::string resource, Vec2 size, float rasterScale = 0.0f);
    void ClearPicture();
    const std::optional<TextStyle>& GetText() const { return text_; }
    void SetText(TextStyle style);
    void SetTextString(std::string text);  // keeps the style; starts a default style if none
    void ClearText();

    // Nothing of this node or its descendants is drawn above local height `y` (the board hides
    // pieces that are still entering from above); none draws everywhere. World nodes only.
    const std::optional<float>& ClipAbove() const { return clipAbove_; }
    void SetClipAbove(std::optional<float> y);

    // --- sorting: higher layer, then higher order, then later creation draws on top ------------
    int Layer() const { return layer_; }
    int Order() const { return order_; }
    void SetSorting(int layer, int order);

    // --- touch
    // ------------------------------------------------------------------------------------- A box
    // centred on the node, in its local units (scaled with it); none means not touchable.
    const std::optional<Vec2>& TouchArea() const { return touchArea_; }
    void SetTouchArea(std::optional<Vec2> size);
    bool TouchEnabled() const { return touchEnabled_; }
    void SetTouchEnabled(bool enabled);  // switches the area off without forgetting it
    // The scene object that answers touches on this node (a UI widget), if any.
    const Handle<SceneObject>& TouchOwner() const { return touchOwner_; }
    void SetTouchOwner(Handle<SceneObject> owner) { touchOwner_ = std::move(owner); }

    // --- hierarchy -----------------------------------------------------------------------------
    Node* Parent() const { return parent_; }
    const std::vector<Node*>& Children() const { return children_; }
    // Re-parents keeping the local transform; nullptr makes it a root. Refused across spaces.
    void SetParent(Node* parent);

    // Placement through the ancestors.
    WorldTransform Transform() const;
    // Converts a point in this node's space to its local units and back.
    Vec2 ToLocal(Vec2 spacePoint) const;
    Vec2 ToSpace(Vec2 localPoint) const;
    // Whether `spacePoint` lies in the touch area (false without one or when switched off).
    bool HitTest(Vec2 spacePoint) const;

    // Whether the drawn size of this node (its scale or its picture's size, or an ancestor's
    // scale) changed during the step that ran last: a size that changes step after step is
    // animating, and the window rasterises it in coarse steps instead of once per frame.
    bool ResizedThisStep() const;

    // Free text the game may attach (a name for the debug dump and for finding children).
    std::string name;

  private:
    friend class NodeTree;
    Node() = default;
    void Touch();
    // Stores `value` in `field`, marking the node changed only when it differs.
    template <class V>
    void SetField(V& field, const V& value) {
        if (field == value) return;
        field = value;
        Touch();
    }

    NodeTree* tree_ = nullptr;
    Handle<Node> handle_;
    Space space_ = Space::World;
    uint64_t creationIndex_ = 0;
    int64_t resizedAt_ = -1;  // the tree's step of the last size change
    Vec2 position_;
    Vec2 scale_{1.0f, 1.0f};
    float rotation_ = 0.0f;
    float alpha_ = 1.0f;
    Color tint_ = kWhite;
    bool visible_ = true;
    std::optional<Picture> picture_;
    std::optional<TextStyle> text_;
    int layer_ = 0;
    int order_ = 0;
    std::optional<Vec2> touchArea_;
    std::optional<float> clipAbove_;
    bool touchEnabled_ = true;
    bool dead_ = false;  // destroyed; still in the tree's live list until it sheds its dead
    bool hasDeadChildren_ = false;  // a batch left dead nodes in children_
    Handle<SceneObject> touchOwner_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
};

class NodeTree {
  public:
    NodeTree() = default;
    ~NodeTree();
    NodeTree(const NodeTree&) = delete;
    NodeTree& operator=(const NodeTree&) = delete;

    // A new node under `parent` (its space), or a root node of `space` when parent is null.
    Node& Create(Node* parent = nullptr, Space space = Space::World);
    // Destroys the node and its subtree: handles read absent at once; the memory stays until
    // the end of the current step (FreeDestroyed), so a pointer taken this step is still safe.
    void Destroy(Node* node);
    void Destroy(const Handle<Node>& node) { Destroy(node.Get()); }
    // Frees the nodes destroyed since the last call (the runtime calls it at the end of a step).
    void FreeDestroyed();
    // Destroys every live node.
    void DestroyAll();
    // Between these two, a destroyed node stays in its parent's child list (skipped as dead)
    // and each parent drops its dead children once, at EndBatch: clearing a scene whose many
    // objects leave before the parent of their nodes then costs one pass, not one search of
    // the siblings per node.
    void BeginBatch() { batching_ = true; }
    void EndBatch();

    // Live nodes without a parent, in creation order.
    std::vector<Node*> Roots() const;
    // Live nodes of a space that draw something, bottom first (layer, order, creation).
    std::vector<Node*> DrawList(Space space) const;
    // Topmost visible, touchable node of `space` whose touch area holds `point` (in that
    // space's units), or nullptr.
    Node* TouchedAt(Space space, Vec2 point) const;

    // Pictures of the world space a scene is about to show (an effect's picture at its end
    // scale): the window rasterises them at its next draw, so their first appearance does not
    // stall a frame. Kept in order; the renderer remembers how many it has done.
    void RequestRaster(Picture picture) { rasterRequests_.push_back(std::move(picture)); }
    const std::vector<Picture>& RasterRequests() const { return rasterRequests_; }
    // Pictures of the screen space the next scene shows as soon as it is up (the map's tiles,
    // asked for while the boot bar fills): the window rasterises them in the background meanwhile
    // and hands each to its first draw, whichever scene that is in; what no draw used by the time
    // the screen rests is let go. Kept in order, as above.
    void RequestNextSceneRaster(Picture picture) {
        nextSceneRasters_.push_back(std::move(picture));
    }
    const std::vector<Picture>& NextSceneRasters() const { return nextSceneRasters_; }

    // Grows on every visible change of any node (and on creation or destruction).
    uint64_t Revision() const { return revision_; }
    // The runtime's step now running (or last run), which size changes are stamped with.
    void SetStep(int64_t step) { step_ = step; }
    size_t LiveCount() const { return table_.Size(); }

  private:
    friend class Node;
    void DestroyRecursive(Node* node);
    // Moves the destroyed nodes out of the live list, keeping the order of the others.
    void ShedDead();

    HandleTable<Node> table_;
    std::vector<std::unique_ptr<Node>> live_;  // in creation order
    std::vector<std::unique_ptr<Node>> destroyed_;
    size_t deadInLive_ = 0;  // destroyed nodes still in live_
    bool batching_ = false;
    std::vector<Node*> dirtyParents_;  // parents that keep dead children until EndBatch
    uint64_t nextCreationIndex_ = 0;
    uint64_t revision_ = 0;
    int64_t step_ = 0;
    std::vector<Picture> rasterRequests_;
    std::vector<Picture> nextSceneRasters_;
};

}  // namespace bonbon::engine

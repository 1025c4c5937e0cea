/*
 * Keeps trees of nodes, computes where each ends up, and answers what to draw and which node a
 * point touches. NodeTree owns the nodes through live_, in creation order, while the links between
 * parents and children are raw pointers. Destroy unlinks and marks nodes; ShedDead moves them to
 * destroyed_, and FreeDestroyed releases their memory. Until then marked nodes may still sit in
 * live_, so each walk over it has to skip them. Changes to what is drawn raise the tree's
 * revision_.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace bonbon::engine {
namespace {

// Rotation as seen on screen is counter-clockwise; in Ui space (y down) that is the opposite
// sign of the mathematical rotation of the coordinates.
float AxisDegrees(Space space, float degrees) {
    return space == Space::Ui ? -degrees : degrees;
}

bool DrawsSomething(const Node& node) {
    return node.GetPicture() || node.GetText();
}

// Whether the node and every ancestor are visible: what Transform().visible says, without the
// placement arithmetic it does on the way.
bool ShownWithAncestors(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent()) {
        if (!n->Visible()) return false;
    }
    return true;
}

// Draw order: layer, order, creation.
bool DrawsBelow(const Node* a, const Node* b) {
    if (a->Layer() != b->Layer()) return a->Layer() < b->Layer();
    if (a->Order() != b->Order()) return a->Order() < b->Order();
    return a->CreationIndex() < b->CreationIndex();
}

}  // namespace

void Node::Touch() {
    ++tree_->revision_;
}

void Node::SetPosition(Vec2 position) {
    SetField(position_, position);
}

// Climbs the ancestors because a parent's new scale resizes its children as well.
bool Node::ResizedThisStep() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (n->resizedAt_ == tree_->step_) return true;
    }
    return false;
}

void Node::SetScale(Vec2 scale) {
    // Compared before SetField stores the new value; setting the same scale again is no resize.
    if (scale_ != scale) resizedAt_ = tree_->step_;
    SetField(scale_, scale);
}

void Node::SetRotation(float degrees) {
    SetField(rotation_, degrees);
}

void Node::SetAlpha(float alpha) {
    SetField(alpha_, std::clamp(alpha, 0.0f, 1.0f));
}

void Node::SetTint(Color tint) {
    SetField(tint_, tint);
}

void Node::SetVisible(bool visible) {
    SetField(visible_, visible);
}

void Node::SetPicture(std::string resource, Vec2 size, float rasterScale) {
    if (picture_ && picture_->size != size) resizedAt_ = tree_->step_;
    picture_ = Picture{std::move(resource), size, rasterScale};
    Touch();
}

void Node::ClearPicture() {
    if (!picture_) return;
    picture_.reset();
    Touch();
}

void Node::SetText(TextStyle style) {
    text_ = std::move(style);
    Touch();
}

void Node::SetTextString(std::string text) {
    if (!text_) text_ = TextStyle{};
    if (text_->text == text) return;
    text_->text = std::move(text);
    Touch();
}

void Node::ClearText() {
    if (!text_) return;
    text_.reset();
    Touch();
}

void Node::SetSorting(int layer, int order) {
    if (layer_ == layer && order_ == order) return;
    layer_ = layer;
    order_ = order;
    Touch();
}

// Leaves the revision alone, since DrawList does not depend on touch areas.
void Node::SetTouchArea(std::optional<Vec2> size) {
    touchArea_ = size;
}

void Node::SetClipAbove(std::optional<float> y) {
    clipAbove_ = y;
    Touch();
}

void Node::SetTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
}

// The node keeps its local position, so it may jump on screen under the new parent; null makes it
// a root. A refusal leaves the old links untouched.
void Node::SetParent(Node* parent) {
    if (parent == parent_) return;
    if (parent && parent->space_ != space_) {
        Log("node: refused to parent a node to one of another space");
        return;
    }
    // A cycle would make the upward walks, such as the one in Transform, endless. Starting at the
    // parent itself also catches a node given as its own parent.
    for (Node* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log("node: refused to parent a node under its own child");
            return;
        }
    }
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    Touch();
}

// Climbs from the node to its root, letting each ancestor scale, rotate and then shift the
// position so far. A node at (10, 0) under an unrotated parent at (100, 50) with scale 2 lands at
// (120, 50). Rotations add up; alphas multiply, so 0.5 under 0.5 gives 0.25.
WorldTransform Node::Transform() const {
    WorldTransform t;
    t.position = position_;
    t.scale = scale_;
    t.rotation = rotation_;
    t.alpha = alpha_;
    t.visible = visible_;
    for (const Node* p = parent_; p; p = p->parent_) {
        t.position =
            p->position_ + Rotate(t.position * p->scale_, AxisDegrees(space_, p->rotation_));
        t.scale = t.scale * p->scale_;
        t.rotation += p->rotation_;
        t.alpha *= p->alpha_;
        t.visible = t.visible && p->visible_;
    }
    return t;
}

Vec2 Node::ToSpace(Vec2 localPoint) const {
    const WorldTransform t = Transform();
    return t.position + Rotate(localPoint * t.scale, AxisDegrees(space_, t.rotation));
}

// Undoes ToSpace in reverse order: shift, rotation, scale. An axis scaled to 0 has no inverse and
// gives 0 instead of a division by zero.
Vec2 Node::ToLocal(Vec2 spacePoint) const {
    const WorldTransform t = Transform();
    Vec2 p = Rotate(spacePoint - t.position, -AxisDegrees(space_, t.rotation));
    return {t.scale.x != 0.0f ? p.x / t.scale.x : 0.0f, t.scale.y != 0.0f ? p.y / t.scale.y : 0.0f};
}

bool Node::HitTest(Vec2 spacePoint) const {
    if (!touchArea_ || !touchEnabled_) return false;
    return Box{{0.0f, 0.0f}, *touchArea_}.Contains(ToLocal(spacePoint));
}

NodeTree::~NodeTree() {
    DestroyAll();
}

Node& NodeTree::Create(Node* parent, Space space) {
    auto node = std::unique_ptr<Node>(new Node());
    node->tree_ = this;
    // A parent's space overrides the argument, so SetParent below cannot refuse the new node for
    // its space. Both tree_ and space_ must be set before that call, which uses them.
    node->space_ = parent ? parent->space_ : space;
    node->creationIndex_ = nextCreationIndex_++;
    node->handle_ = table_.Add(node.get());
    Node& ref = *node;
    live_.push_back(std::move(node));
    if (parent) ref.SetParent(parent);
    ++revision_;
    return ref;
}

void NodeTree::Destroy(Node* node) {
    // The handle goes absent at the first Destroy, so a second one before the memory is freed does
    // nothing.
    if (!node || !node->handle_.Get()) return;
    if (Node* parent = node->parent_) {
        // Outside a batch the child leaves its parent's list at once, at the cost of a search. In
        // a batch it stays there, marked dead, and the flag enters the parent in dirtyParents_
        // once however many children it loses.
        if (!batching_) {
            std::erase(parent->children_, node);
        } else if (!parent->hasDeadChildren_) {
            parent->hasDeadChildren_ = true;
            dirtyParents_.push_back(parent);
        }
    }
    node->parent_ = nullptr;
    DestroyRecursive(node);
    ++revision_;
}

void NodeTree::EndBatch() {
    batching_ = false;
    // The parents' memory stays until FreeDestroyed, which a batch never runs inside.
    for (Node* parent : dirtyParents_) {
        // A parent destroyed later in the same batch has had its list cleared, so nothing is left
        // to erase.
        std::erase_if(parent->children_, [](const Node* child) { return child->dead_; });
        parent->hasDeadChildren_ = false;
    }
    dirtyParents_.clear();
}

void NodeTree::DestroyRecursive(Node* node) {
    // The recursion does not touch this list, which keeps the loop valid; it is cleared
    // afterwards.
    for (Node* child : node->children_) {
        if (child->dead_) continue;  // left in the list by a batch
        child->parent_ = nullptr;
        DestroyRecursive(child);
    }
    node->children_.clear();
    table_.Remove(node->handle_);
    // Only marked here: searching the live list for each node would make clearing a scene grow
    // with the square of its node count. The list sheds its dead in one pass (ShedDead).
    node->dead_ = true;
    ++deadInLive_;
}

// Turns live nodes A, x, B, y with x and y dead into live_ A, B and adds x, y to destroyed_. The
// partition is stable, so creation order holds, and the nodes keep their addresses because just
// the owning pointers move.
void NodeTree::ShedDead() {
    if (deadInLive_ == 0) return;
    auto firstDead = std::stable_partition(
        live_.begin(), live_.end(), [](const std::unique_ptr<Node>& p) { return !p->dead_; });
    destroyed_.insert(destroyed_.end(), std::make_move_iterator(firstDead),
                      std::make_move_iterator(live_.end()));
    live_.erase(firstDead, live_.end());
    deadInLive_ = 0;
}

// Raw pointers to destroyed nodes dangle from here on, including those in dirtyParents_ if a batch
// were open.
void NodeTree::FreeDestroyed() {
    ShedDead();
    destroyed_.clear();
}

void NodeTree::DestroyAll() {
    ShedDead();
    // Destroy marks nodes without changing live_, so the loop may call it; children go with their
    // roots.
    for (const auto& node : live_) {
        if (!node->dead_ && !node->parent_) Destroy(node.get());
    }
    FreeDestroyed();
}

std::vector<Node*> NodeTree::Roots() const {
    std::vector<Node*> roots;
    for (const auto& node : live_) {
        if (!node->dead_ && !node->parent_) roots.push_back(node.get());
    }
    return roots;
}

std::vector<Node*> NodeTree::DrawList(Space space) const {
    std::vector<Node*> list;
    for (const auto& node : live_) {
        if (!node->dead_ && node->space_ == space && DrawsSomething(*node) &&
            ShownWithAncestors(*node)) {
            list.push_back(node.get());
        }
    }
    // Creation indexes differ between nodes, so no two compare equal and the unstable sort still
    // gives one fixed order.
    std::sort(list.begin(), list.end(), DrawsBelow);
    return list;
}

Node* NodeTree::TouchedAt(Space space, Vec2 point) const {
    Node* best = nullptr;
    for (const auto& node : live_) {
        if (node->dead_ || node->space_ != space || !node->touchArea_ || !node->touchEnabled_)
            continue;
        if (!node->Transform().visible || !node->HitTest(point)) continue;
        // Uses the comparison of the draw list, so among overlapping touch areas the node drawn
        // last wins.
        if (!best || DrawsBelow(best, node.get())) best = node.get();
    }
    return best;
}

}  // namespace bonbon::engine

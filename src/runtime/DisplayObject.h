#pragma once

#include "platform/Graphics.h"
#include "runtime/ColorTransform.h"
#include "runtime/PointerEvent.h"
#include "runtime/Signal.h"
#include "runtime/WeakRef.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorabi {

class Clip;
class TextField;

/// Where an object stands in its parent, and how it is coloured.
struct Placement {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// Degrees, clockwise.
    double rotation = 0;
    /// Not clamped: 1 and above is opaque.
    double alpha = 1;
    ColorTransform color;
};

/// A piece of art and where it lies in its object's coordinates.
struct PlacedArt {
    ArtPtr art;
    Matrix matrix;
};

/// A node of the display tree; on its own, a plain container. It owns its children, later ones on top.
/// "Screen" and "global" coordinates are design units: (0, 0) is the corner of the 640 x 1120 design area.
class DisplayObject : public Watchable, public std::enable_shared_from_this<DisplayObject> {
public:
    using Ptr = std::shared_ptr<DisplayObject>;

    explicit DisplayObject(std::string name = {}) : name_(std::move(name)) {}
    virtual ~DisplayObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The library symbol that this is an instance of, or empty.
    virtual std::string_view symbol() const { return {}; }

    // A property that code has set is no longer moved by the parent's timeline.
    double x() const { return placement_.x; }
    double y() const { return placement_.y; }
    Point position() const { return {x(), y()}; }
    double scaleX() const { return placement_.scaleX; }
    double scaleY() const { return placement_.scaleY; }
    double rotation() const { return placement_.rotation; }
    double alpha() const { return placement_.alpha; }
    const ColorTransform& colorTransform() const { return placement_.color; }
    void setX(double x);
    void setY(double y);
    void setPosition(Point position);
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);
    void setRotation(double degrees);
    void setAlpha(double alpha);
    void setColorTransform(const ColorTransform& color);

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    /// Visible together with all its ancestors.
    bool isShown() const;

    /// Shows, and takes taps, only inside this rectangle of its own coordinates.
    void setCrop(std::optional<Rect> crop) { crop_ = crop; }
    const std::optional<Rect>& crop() const { return crop_; }
    /// Shows only where the art is opaque.
    void setMask(ArtPtr mask) { mask_ = std::move(mask); }
    const ArtPtr& mask() const { return mask_; }

    DisplayObject* parent() const { return parent_; }
    const std::vector<Ptr>& children() const { return children_; }
    /// Puts the child on top, taking it from any earlier parent, this one included.
    template <class T>
    T& addChild(std::shared_ptr<T> child)
    {
        T& added = *child;
        addChildAt(std::move(child), children_.size());
        return added;
    }
    /// Makes a new child on top.
    template <class T, class... Args>
    T& add(Args&&... args)
    {
        return addChild(std::make_shared<T>(std::forward<Args>(args)...));
    }
    void addChildAt(Ptr child, std::size_t index);
    /// Does nothing for an object that is not a child. The child dies unless it has another owner; a clip
    /// goes on owning the children of its timeline, so references to those stay good.
    void removeChild(DisplayObject& child);
    void removeAllChildren();
    void removeFromParent();
    void bringToFront();
    /// True for this object and for everything inside it.
    bool contains(const DisplayObject& other) const;

    /// A descendant by its dotted instance names, as "_in.okBtn", or null.
    DisplayObject* find(std::string_view path) const;
    Clip* findClip(std::string_view path) const;
    /// These throw std::out_of_range when there is no such descendant. Whatever a timeline places is a
    /// `Clip`, drawings and zones too, except for its text fields.
    DisplayObject& child(std::string_view path) const;
    Clip& clip(std::string_view path) const;
    TextField& textField(std::string_view path) const;

    /// From its own coordinates to its parent's.
    Matrix matrix() const;
    Matrix worldMatrix() const;
    Point localToGlobal(Point local) const { return worldMatrix().apply(local); }
    Point globalToLocal(Point screen) const;
    /// The box around its art and its children, hidden or not, mapped by `matrix`.
    Rect bounds(const Matrix& matrix = {}) const;
    Rect worldBounds() const { return bounds(worldMatrix()); }
    /// Its size as its parent sees it.
    double width() const { return bounds(matrix()).width; }
    double height() const { return bounds(matrix()).height; }
    /// Whether the screen point lies in its world bounds, hidden or not: the test for a drop.
    bool hitTestPoint(Point screen) const { return worldBounds().contains(screen); }
    /// Whether the screen point lies on something that it or its visible children draw.
    bool hitTestShape(Point screen) const;

    // With both switches off, taps pass through to whatever lies beneath.
    bool takesTaps() const { return takesTaps_; }
    void setTakesTaps(bool on) { takesTaps_ = on; }
    /// While off, a tap on anything inside counts as a tap on this object.
    bool childrenTakeTaps() const { return childrenTakeTaps_; }
    void setChildrenTakeTaps(bool on) { childrenTakeTaps_ = on; }
    Subscription on(PointerEvent::Type type, std::function<void(const PointerEvent&)> handler);

    // The rest serves the runtime.

    /// What the object itself draws, beneath its children.
    virtual std::span<const PlacedArt> art() const { return {}; }
    /// An invisible area that takes taps and drops.
    virtual std::optional<Rect> zone() const { return std::nullopt; }
    /// False for bitmaps, labels and unnamed parts: a tap on them is a tap on their parent.
    virtual bool isTapTarget() const { return true; }
    virtual Clip* asClip() { return nullptr; }
    /// The topmost object, this one or inside it, that takes a tap at the screen point.
    DisplayObject* tapTargetAt(Point screen);
    void deliver(const PointerEvent& event) const { pointerEvents_(event); }
    /// The timeline's placement; it gives way to whatever code has set.
    void animate(const Placement& placement);
    /// Makes the placement relative to something other than the parent's origin, such as a sibling's hand.
    void setAnchor(std::function<Matrix()> anchor) { anchor_ = std::move(anchor); }

protected:
    /// Draws the children in this order from now on; those not listed keep their places.
    void reorderChildren(const std::vector<DisplayObject*>& order);

private:
    bool admits(Point local) const;
    bool drawsAt(Point local) const;
    bool covers(Point local) const;
    DisplayObject* pick(Point local);

    std::string name_;
    Placement placement_;
    struct {
        bool x = false;
        bool y = false;
        bool scale = false;
        bool rotation = false;
        bool alpha = false;
        bool color = false;
    } setByCode_;
    std::function<Matrix()> anchor_;
    bool visible_ = true;
    bool takesTaps_ = true;
    bool childrenTakeTaps_ = true;
    std::optional<Rect> crop_;
    ArtPtr mask_;
    DisplayObject* parent_ = nullptr;
    std::vector<Ptr> children_;
    Signal<const PointerEvent&> pointerEvents_;
};

} // namespace sorabi

/*
 * Keeps a tree of display objects and works out where they lie and what a point hits. Parents own
 * their children through shared pointers, while a child holds a bare pointer to its parent, which
 * attaching and detaching must keep in step. Coordinates go up the tree by multiplying matrices
 * and down it by inverting them. Both shape tests bring the screen point into local coordinates
 * once, then descend child by child.
 */
#include "runtime/DisplayObject.h"

#include "runtime/Clip.h"
#include "runtime/TextField.h"

#include <algorithm>
#include <fmt/format.h>

namespace sorabi {
namespace {

// Gives none when the matrix has no inverse, as with a scale of 0; the hit tests take that as a
// miss.
std::optional<Point> pointInside(const Matrix& matrix, Point outside)
{
    const auto inverse = matrix.inverted();
    return inverse ? std::optional{inverse->apply(outside)} : std::nullopt;
}

bool paintsAt(const Art& art, Point point)
{
    if (!art.bounds().contains(point))
        return false;
    // Paints a single pixel with the point at its centre: (10, 20) is shifted by (-9.5, -19.5) to
    // (0.5, 0.5). Half-transparent paint counts too, as the test is only for a pixel that is not
    // 0.
    Image probe(1, 1);
    art.paint(probe, Matrix::translation(Point{0.5, 0.5} - point));
    return probe.pixels().front() != 0;
}

template <class T>
T& required(T* found, const DisplayObject& owner, std::string_view kind, std::string_view path)
{
    if (!found)
        throw std::out_of_range(fmt::format(
            "{} has no {} \"{}\"", owner.symbol().empty() ? owner.name() : owner.symbol(), kind, path));
    return *found;
}

} // namespace

DisplayObject::~DisplayObject()
{
    // A child with another owner outlives this object, and must not keep a pointer to it as its
    // parent.
    removeAllChildren();
}

void DisplayObject::setX(double x)
{
    placement_.x = x;
    setByCode_.x = true;
}

void DisplayObject::setY(double y)
{
    placement_.y = y;
    setByCode_.y = true;
}

void DisplayObject::setPosition(Point position)
{
    setX(position.x);
    setY(position.y);
}

void DisplayObject::setScale(double scaleX, double scaleY)
{
    placement_.scaleX = scaleX;
    placement_.scaleY = scaleY;
    setByCode_.scale = true;
}

void DisplayObject::setRotation(double degrees)
{
    placement_.rotation = degrees;
    setByCode_.rotation = true;
}

void DisplayObject::setAlpha(double alpha)
{
    placement_.alpha = alpha;
    setByCode_.alpha = true;
}

void DisplayObject::setColorTransform(const ColorTransform& color)
{
    placement_.color = color;
    setByCode_.color = true;
}

// If code called setX(50) and the timeline then gives (80, 10), the object stands at (50, 10).
// Both scales hang on one flag, so setting either stops the timeline on both axes.
void DisplayObject::animate(const Placement& placement)
{
    const auto follow = [&](bool setByCode, auto member) {
        if (!setByCode)
            placement_.*member = placement.*member;
    };
    follow(setByCode_.x, &Placement::x);
    follow(setByCode_.y, &Placement::y);
    follow(setByCode_.scale, &Placement::scaleX);
    follow(setByCode_.scale, &Placement::scaleY);
    follow(setByCode_.rotation, &Placement::rotation);
    follow(setByCode_.alpha, &Placement::alpha);
    follow(setByCode_.color, &Placement::color);
}

bool DisplayObject::isShown() const
{
    return visible_ && (!parent_ || parent_->isShown());
}

void DisplayObject::addChildAt(Ptr child, std::size_t index)
{
    // Tested before anything changes, so that a throw leaves the tree as it was. A loop of parents
    // would send the recursive walks up the tree round without end.
    if (child->contains(*this))
        throw std::invalid_argument("a display object cannot be put inside itself");
    // The index counts in the list as it is after this removal. Putting the first of three
    // children on top passes 3, which is cut to 2 because two are left.
    child->removeFromParent();
    child->parent_ = this;
    children_.insert(children_.begin() + std::ptrdiff_t(std::min(index, children_.size())), std::move(child));
}

void DisplayObject::removeChild(DisplayObject& child)
{
    const auto place = std::ranges::find(children_, &child, &Ptr::get);
    if (place == children_.end())
        return;
    const Ptr removed = std::move(*place); // dies only once the list is in order again
    children_.erase(place);
    removed->parent_ = nullptr;
}

void DisplayObject::removeAllChildren()
{
    // The list is already empty while the parents are cleared, and children without another owner
    // die only when the loop is over.
    for (const Ptr& child : std::exchange(children_, {}))
        child->parent_ = nullptr;
}

void DisplayObject::removeFromParent()
{
    if (parent_)
        parent_->removeChild(*this);
}

void DisplayObject::bringToFront()
{
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &Ptr::get);
    // Moves this object to the end and closes the gap: B in A B C D gives A C D B. The object
    // never leaves the list, so its ownership is not disturbed.
    std::rotate(place, place + 1, siblings.end());
}

// The listed children share out among themselves the places they already hold: with children A X B
// C, the order C A B gives C X A B. Objects of other parents are passed over. The list of shared
// pointers keeps each child alive while its place is overwritten. No object may be listed twice,
// or the places would run out before the list does.
void DisplayObject::reorderChildren(const std::vector<DisplayObject*>& order)
{
    std::vector<Ptr> sorted;
    for (DisplayObject* object : order)
        if (object->parent_ == this)
            sorted.push_back(object->shared_from_this());
    auto next = sorted.begin();
    for (Ptr& child : children_)
        if (std::ranges::find(sorted, child) != sorted.end())
            child = *next++;
}

bool DisplayObject::contains(const DisplayObject& other) const
{
    return &other == this || (other.parent_ && contains(*other.parent_));
}

// Follows the first child that bears each name and does not go back to try a namesake. An empty
// part, as in "" or "a..b", finds nothing.
DisplayObject* DisplayObject::find(std::string_view path) const
{
    const auto dot = path.find('.');
    const auto first = path.substr(0, dot);
    const auto found =
        std::ranges::find_if(children_, [&](const Ptr& child) { return child->name_ == first; });
    if (first.empty() || found == children_.end())
        return nullptr;
    return dot == path.npos ? found->get() : (*found)->find(path.substr(dot + 1));
}

Clip* DisplayObject::findClip(std::string_view path) const
{
    DisplayObject* found = find(path);
    return found ? found->asClip() : nullptr;
}

DisplayObject& DisplayObject::child(std::string_view path) const
{
    return required(find(path), *this, "child", path);
}

Clip& DisplayObject::clip(std::string_view path) const
{
    return required(findClip(path), *this, "clip", path);
}

TextField& DisplayObject::textField(std::string_view path) const
{
    return required(dynamic_cast<TextField*>(find(path)), *this, "text field", path);
}

Matrix DisplayObject::matrix() const
{
    const Matrix own = Matrix::placement(position(), scaleX(), scaleY(), rotation());
    // The anchor is asked on every call, so the object follows whatever it is attached to.
    return anchor_ ? anchor_() * own : own;
}

Matrix DisplayObject::worldMatrix() const
{
    return parent_ ? parent_->worldMatrix() * matrix() : matrix();
}

Point DisplayObject::globalToLocal(Point screen) const
{
    return pointInside(worldMatrix(), screen).value_or(Point{});
}

Rect DisplayObject::bounds(const Matrix& matrix) const
{
    Rect box = matrix.apply(zone().value_or(Rect{}));
    for (const PlacedArt& placed : art())
        box = box.united((matrix * placed.matrix).apply(placed.art->bounds()));
    for (const Ptr& child : children_)
        box = box.united(child->bounds(matrix * child->matrix()));
    // Only the box around the mask counts here, so the result can be larger than what shows
    // through it.
    if (mask_)
        box = box.intersected(matrix.apply(mask_->bounds()));
    return crop_ ? box.intersected(matrix.apply(*crop_)) : box;
}

bool DisplayObject::hitTestShape(Point screen) const
{
    const auto local = pointInside(worldMatrix(), screen);
    return local && covers(*local);
}

Subscription DisplayObject::on(PointerEvent::Type type, std::function<void(const PointerEvent&)> handler)
{
    return pointerEvents_.connect([type, handler = std::move(handler)](const PointerEvent& event) {
        if (event.type == type)
            handler(event);
    });
}

DisplayObject* DisplayObject::tapTargetAt(Point screen)
{
    const auto local = pointInside(worldMatrix(), screen);
    return local ? pick(*local) : nullptr;
}

bool DisplayObject::admits(Point local) const
{
    return (!crop_ || crop_->contains(local)) && (!mask_ || paintsAt(*mask_, local));
}

bool DisplayObject::drawsAt(Point local) const
{
    // A zone stands in for the art altogether: outside it, the object's own art is not looked at.
    if (const auto area = zone())
        return area->contains(local);
    return std::ranges::any_of(art(), [&](const PlacedArt& placed) {
        const auto point = pointInside(placed.matrix, local);
        return point && paintsAt(*placed.art, *point);
    });
}

// Leaves it to the caller to test whether this object is visible; only hidden children are skipped
// here.
bool DisplayObject::covers(Point local) const
{
    const auto childCovers = [&](const Ptr& child) {
        const auto point = child->visible_ ? pointInside(child->matrix(), local) : std::nullopt;
        return point && child->covers(*point);
    };
    return admits(local) && (drawsAt(local) || std::ranges::any_of(children_, childCovers));
}

DisplayObject* DisplayObject::pick(Point local)
{
    // The children still lend their shape to the tap area, but their own tap switches are not
    // asked.
    if (!childrenTakeTaps_)
        return takesTaps_ && covers(local) ? this : nullptr;
    if (!admits(local))
        return nullptr;
    // Later children lie on top, so the search runs backwards and the first hit that is a tap
    // target wins.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        const auto point = (*child)->visible_ ? pointInside((*child)->matrix(), local) : std::nullopt;
        DisplayObject* hit = point ? (*child)->pick(*point) : nullptr;
        if (hit && hit->isTapTarget())
            return hit;
        // A label on a button ends here: the label is hit but is no target, so the button takes
        // the tap. If this object takes no taps either, the search goes on with the children
        // beneath.
        if (hit && takesTaps_)
            return this;
    }
    return takesTaps_ && drawsAt(local) ? this : nullptr;
}

} // namespace sorabi

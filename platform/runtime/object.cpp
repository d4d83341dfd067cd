/*
 * Converts script values by the index of the variant they hold, matches event handlers, and keeps
 * each object's fields and listeners. A dispatch fixes the list of receivers first, then runs the
 * target's listeners and those of each ancestor, from a snapshot taken on reaching that object.
 * Shared pointers held through the dispatch keep objects and listeners alive while handlers change
 * the tree. Frame events come from the runtime, to which addEventListener() reports the object.
 */
#include "platform/runtime/object.h"

#include <atomic>
#include <cmath>

#include "platform/runtime/display_object.h"
#include "platform/runtime/ecma.h"
#include "platform/runtime/runtime.h"

namespace rt {

// ---- Value -----------------------------------------------------------------

bool Value::toBool() const {
    // The indexes are 0 undefined, 1 bool, 2 int, 3 double, 4 string, 5 list, 6 weak reference to
    // an object. Adding or moving an alternative affects each switch in Value.
    switch (v_.index()) {
        case 1: return std::get<bool>(v_);
        case 2: return std::get<int>(v_) != 0;
        case 3: { double d = std::get<double>(v_); return d != 0 && !std::isnan(d); }
        case 4: return !std::get<std::string>(v_).empty();
        case 5: return true;
        // A reference doesn't keep its object alive. Once the object is gone the value reads as
        // false here, as "null" in toText(), and equals a null reference.
        case 6: return !std::get<Ref>(v_).expired();
        default: return false;
    }
}

double Value::toNumber() const {
    switch (v_.index()) {
        case 1: return std::get<bool>(v_) ? 1 : 0;
        case 2: return std::get<int>(v_);
        case 3: return std::get<double>(v_);
        case 4: return ecma::toNumber(std::get<std::string>(v_));
        default: return std::nan("");
    }
}

int Value::toInt() const { return ecma::toInt32(toNumber()); }

std::string Value::toText() const {
    switch (v_.index()) {
        case 0: return "undefined";
        case 1: return std::get<bool>(v_) ? "true" : "false";
        case 2: return std::to_string(std::get<int>(v_));
        case 3: return ecma::numberToText(std::get<double>(v_));
        case 4: return std::get<std::string>(v_);
        case 5: {
            const List& l = *std::get<std::shared_ptr<List>>(v_);
            std::string s;
            for (size_t i = 0; i < l.size(); ++i) {
                if (i) s += ",";
                // An undefined element leaves its place empty: 1, undefined, 3 gives "1,,3".
                if (!l[i].isUndefined()) s += l[i].toText();
            }
            return s;
        }
        default: return object() ? "[object]" : "null";
    }
}

const List& Value::list() const {
    static const List empty;
    if (auto* p = std::get_if<std::shared_ptr<List>>(&v_)) return **p;
    return empty;
}

List& Value::list() {
    // Writing access turns a value of another type into a new empty list, dropping what it held;
    // the const version leaves the value alone.
    if (!isList()) v_ = std::make_shared<List>();
    return *std::get<std::shared_ptr<List>>(v_);
}

std::shared_ptr<Object> Value::object() const {
    if (auto* p = std::get_if<Ref>(&v_)) return p->lock();
    return nullptr;
}

bool Value::operator==(const Value& o) const {
    if (v_.index() != o.v_.index()) {
        // Int 3 equals double 3.0, but the string "3" equals neither: only numbers are compared
        // across types.
        if (isNumber() && o.isNumber()) return toNumber() == o.toNumber();
        return false;
    }
    switch (v_.index()) {
        case 0: return true;
        case 1: return std::get<bool>(v_) == std::get<bool>(o.v_);
        case 2: return std::get<int>(v_) == std::get<int>(o.v_);
        case 3: return std::get<double>(v_) == std::get<double>(o.v_);
        case 4: return std::get<std::string>(v_) == std::get<std::string>(o.v_);
        case 5: return *std::get<std::shared_ptr<List>>(v_) == *std::get<std::shared_ptr<List>>(o.v_);
        default: return object() == o.object();
    }
}

// ---- Handler ---------------------------------------------------------------

namespace {
// Starts at 1 because sameAs() reads 0 as no serial.
std::atomic<std::uint64_t> nextHandlerSerial{1};
}

Handler::Handler(std::function<void(Event&)> fn) : serial_(nextHandlerSerial++), fn_(std::move(fn)) {}

Handler::Handler(const void* owner, std::string key, std::function<void(Event&)> fn)
    : owner_(owner), key_(std::move(key)), fn_(std::move(fn)) {}

bool Handler::sameAs(const Handler& o) const {
    // A handler made from a bare function matches only by its serial, so wrapping the same lambda
    // twice gives two different handlers; to remove one, pass the Handler that was added or a copy
    // of it. Keyed handlers match by owner and key, whatever function they carry.
    if (serial_ || o.serial_) return serial_ == o.serial_;
    return owner_ == o.owner_ && key_ == o.key_;
}

DisplayObject* Event::targetObject() const { return dynamic_cast<DisplayObject*>(target); }
DisplayObject* Event::currentTargetObject() const { return dynamic_cast<DisplayObject*>(currentTarget); }

// ---- Object ----------------------------------------------------------------

Object::Object() = default;
Object::~Object() = default;

const Value& Object::field(const std::string& name) const {
    static const Value undefined;
    auto it = fields_.find(name);
    return it == fields_.end() ? undefined : it->second;
}

void Object::setField(const std::string& name, Value v) { fields_[name] = std::move(v); }
bool Object::hasField(const std::string& name) const { return fields_.count(name) > 0; }
void Object::removeField(const std::string& name) { fields_.erase(name); }

void Object::addEventListener(const std::string& type, Handler h) {
    for (auto& l : listeners_)
        if (!l->removed && l->type == type && l->handler.sameAs(h)) return;
    auto l = std::make_shared<Listener>();
    l->type = type;
    l->handler = std::move(h);
    listeners_.push_back(std::move(l));
    if (type == events::EnterFrame) {
        // The runtime sends the frame event only to watched objects and holds them by weak
        // pointer, so the object must already be owned by a shared_ptr. With no current runtime,
        // nothing is watched.
        if (auto* r = Runtime::current()) r->watchEnterFrame(this);
    }
}

void Object::removeEventListener(const std::string& type, const Handler& h) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if (!(*it)->removed && (*it)->type == type && (*it)->handler.sameAs(h)) {
            (*it)->removed = true;
            // A dispatch under way may still hold this listener in its snapshot; the flag, not the
            // erase, keeps it from running there.
            listeners_.erase(it);
            return;
        }
    }
}

void Object::removeAllListeners(const std::string& type) {
    for (auto it = listeners_.begin(); it != listeners_.end();) {
        if ((*it)->type == type) {
            (*it)->removed = true;
            it = listeners_.erase(it);
        } else {
            ++it;
        }
    }
}

bool Object::hasEventListener(const std::string& type) const {
    for (auto& l : listeners_)
        if (!l->removed && l->type == type) return true;
    return false;
}

void Object::dispatchHere(Event& e) {
    // A snapshot, so that listeners added during dispatch wait for the next event and
    // listeners removed during dispatch do not run.
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (auto& l : listeners_)
        if (l->type == e.type) snapshot.push_back(l);
    if (snapshot.empty()) return;
    // A handler may drop the last other reference to this object.
    auto keep = shared_from_this();
    e.currentTarget = this;
    // Stopped propagation isn't checked here: this object's remaining listeners still run, and
    // only the ancestors after it are skipped.
    for (auto& l : snapshot) {
        if (l->removed) continue;
        l->handler(e);
    }
}

bool Object::dispatchEvent(Event& e) {
    auto keep = shared_from_this();
    e.target = this;
    e.propagationStopped = false;
    // Fix the bubbling path before any handler runs: a handler that moves the target
    // does not change where this event goes.
    std::vector<std::shared_ptr<Object>> path;
    if (e.bubbles)
        for (Object* p = bubbleParent(); p; p = p->bubbleParent()) path.push_back(p->shared_from_this());
    auto* me = dynamic_cast<MouseEvent*>(&e);
    auto setLocal = [&](Object* o) {
        if (!me) return;
        if (auto* d = dynamic_cast<DisplayObject*>(o)) {
            Point p = d->globalToLocal({me->stageX, me->stageY});
            me->localX = p.x;
            me->localY = p.y;
        }
    };
    setLocal(this);
    dispatchHere(e);
    for (auto& p : path) {
        if (e.propagationStopped) break;
        // Worked out just before each receiver, so an ancestor gets the pointer in its own
        // coordinates, after any move made by earlier handlers.
        setLocal(p.get());
        p->dispatchHere(e);
    }
    e.currentTarget = nullptr;
    return !e.propagationStopped;
}

}  // namespace rt

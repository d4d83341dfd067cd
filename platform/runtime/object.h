// The base of everything the game's scripts touch: dynamic fields and event listeners.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/event.h"
#include "platform/runtime/value.h"

namespace rt {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Dynamic fields. A missing field reads as undefined.
    const Value& field(const std::string& name) const;
    void setField(const std::string& name, Value v);
    bool hasField(const std::string& name) const;
    void removeField(const std::string& name);
    const std::map<std::string, Value>& fields() const { return fields_; }

    // Listeners run in the order they were added. Adding a handler that is already wired
    // to the same type does nothing; removing during dispatch is safe.
    void addEventListener(const std::string& type, Handler h);
    void removeEventListener(const std::string& type, const Handler& h);
    void removeAllListeners(const std::string& type);
    bool hasEventListener(const std::string& type) const;
    // Dispatches to this object's listeners, then, for a bubbling event on a display
    // object, to its ancestors'. Returns false if propagation was stopped.
    bool dispatchEvent(Event& e);

    template <class T>
    std::shared_ptr<T> self() { return std::static_pointer_cast<T>(shared_from_this()); }

protected:
    // The next object on the bubbling path (display objects: the parent).
    virtual Object* bubbleParent() const { return nullptr; }
    void dispatchHere(Event& e);

private:
    struct Listener {
        std::string type;
        Handler handler;
        bool removed = false;
    };
    std::map<std::string, Value> fields_;
    std::vector<std::shared_ptr<Listener>> listeners_;
};

template <class T, class... A>
std::shared_ptr<T> make(A&&... args) {
    return std::make_shared<T>(std::forward<A>(args)...);
}

}  // namespace rt

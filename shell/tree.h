// Small look-ups on the display tree, shared by the shell's files.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/container.h"

namespace shell {

// The object at a dotted path below a container, as a shared pointer of the wanted kind
// (null when missing or of another kind).
template <class T = rt::DisplayObject>
std::shared_ptr<T> child(const rt::Container* c, const std::string& path) {
    if (!c) return nullptr;
    rt::DisplayObject* o = c->find(path);
    return o ? std::dynamic_pointer_cast<T>(o->shared_from_this()) : nullptr;
}

// Whether an event's object is the one a weak reference holds.
template <class T>
bool same(const rt::DisplayObject* o, const std::weak_ptr<T>& w) {
    auto held = w.lock();
    return o && held && held.get() == o;
}

}  // namespace shell

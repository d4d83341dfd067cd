// Dynamic fields: the plain fields that code and art add to any object at run time
// ("classInstance", "strName", "pausevar", ...).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace rt {

class Object;
class Value;
using List = std::vector<Value>;

// An object reference in a field is weak: a field never keeps an object alive, so fields
// that point back and forth (a clip's classInstance and the level's gameMc) make no cycle.
class Value {
public:
    using Ref = std::weak_ptr<Object>;
    using Storage = std::variant<std::monostate, bool, int, double, std::string, std::shared_ptr<List>, Ref>;

    Value() = default;
    Value(bool v) : v_(v) {}
    Value(int v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(List v) : v_(std::make_shared<List>(std::move(v))) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Value(const std::shared_ptr<T>& o) : v_(Ref(std::static_pointer_cast<Object>(o))) {}

    bool isUndefined() const { return v_.index() == 0; }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isInt() const { return std::holds_alternative<int>(v_); }
    bool isDouble() const { return std::holds_alternative<double>(v_); }
    bool isNumber() const { return isInt() || isDouble(); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }
    bool isList() const { return std::holds_alternative<std::shared_ptr<List>>(v_); }
    bool isObject() const { return std::holds_alternative<Ref>(v_); }

    // Loose readings in the manner of the original scripts: a missing value is false, 0 or "".
    bool toBool() const;
    double toNumber() const;
    int toInt() const;
    std::string toText() const;
    const List& list() const;
    List& list();
    std::shared_ptr<Object> object() const;
    template <class T>
    std::shared_ptr<T> objectAs() const { return std::dynamic_pointer_cast<T>(object()); }

    bool operator==(const Value& o) const;

private:
    Storage v_;
};

}  // namespace rt

// The bridge to the objects of a phone's Android runtime. A missing class, field or method throws.
#pragma once

#include "host/Task.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

class AndroidObject;

// The runtime keeps an object for as long as a handle on it exists.
using AndroidHandle = std::shared_ptr<AndroidObject>;
using AndroidValue = std::variant<std::monostate, bool, int, std::string, AndroidHandle>;
using AndroidArguments = std::vector<AndroidValue>;

// An object, or a class with its static members.
class AndroidObject {
public:
    virtual ~AndroidObject() = default;

    virtual AndroidValue Field(const std::string& name) const = 0;
    virtual AndroidValue Call(const std::string& method, const AndroidArguments& arguments) = 0;

    template <class T = AndroidHandle>
    T Get(const std::string& name) const {
        return std::get<T>(Field(name));
    }

    template <class T = AndroidHandle>
    T Ask(const std::string& method, const AndroidArguments& arguments = {}) {
        return std::get<T>(Call(method, arguments));
    }
};

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

class AndroidRuntime {
public:
    // The app's own class, whose static field "currentActivity" is the running activity.
    static constexpr std::string_view kPlayerClass = "gostop.host.Player";

    virtual ~AndroidRuntime() = default;

    virtual AndroidHandle Class(std::string_view name) = 0;
    virtual AndroidHandle New(std::string_view className, const AndroidArguments& arguments) = 0;

    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual Host::Task<PermissionAnswer> RequestPermission(std::string permission) = 0;
};

} // namespace Platform

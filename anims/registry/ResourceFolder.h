#pragma once
#include "anims/registry/AssetName.h"
#include "core2/Container.h"
#include "core2/ContainerRImplement.h"
#include "core2/Holder.h"
#include "core2/IContainerR.h"
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Anims {

// A name folder: a map from a class's key (its class name without the leading "C", exact and
// case-sensitive) to the creator of that class. A folder registers all of its classes the first
// time anybody asks it for anything, one Add per class: in its own `void Register()` where the
// folder is declared beside its classes, else through the registration handed over at start-up by
// the floor that declares them (catalogue/), before which it knows no key. F is the folder class
// itself; it derives from CResourceFolder<F> and names the closest common base of its classes on
// this floor as `Base`.
template <class F>
class CResourceFolder {
public:
    using Registration = void (*)(F& folder);
    static void HandOverRegistration(Registration registration) { RegistrationOf() = registration; }

    // A new object of the class registered under the key, or an empty holder. An entry left empty
    // by an earlier GetFactory of an unknown key counts as unknown.
    static Core::THolder<Core::CContainer> Create(std::string key)
    {
        EnsureRegistered();
        if (Gone()) return nullptr;
        auto& map = Data().nameMap;
        auto it = map.find(key);
        if (it == map.end() || !it->second) return nullptr;
        Core::THolder<Core::IContainerR> creator = it->second;
        return creator->Create();
    }

    // The creator registered under the key (one count for the caller), or an empty holder; an
    // unknown key leaves an empty entry behind.
    static Core::THolder<Core::IContainerR> GetFactory(const std::string& key)
    {
        EnsureRegistered();
        if (Gone()) return nullptr;
        return Data().nameMap[key];
    }

    // For keys that come from data or save files: an empty holder when the key is unknown or the
    // object is not a T (by default the folder's base class); never a crash.
    template <class T = void>
    static auto TryCreate(const std::string& key)
    {
        using Target = typename TargetOf<T>::type;
        Core::THolder<Core::CContainer> made = Create(key);
        Core::THolder<Target> typed = Core::DynamicCast<Target>(made);
        // An object of the wrong kind is taken apart, or its children would keep it alive.
        if (made && !typed) made->Remove(false);
        return typed;
    }
    template <class T = void>
    static auto TryCreate(const std::wstring& key)
    {
        return TryCreate<T>(Anims::NarrowAssetName(key));
    }

    static bool IsRegistered() { return !Gone() && Data().registered; }
    static std::size_t GetNameMapSize() { return Gone() ? 0 : Data().nameMap.size(); }
    static std::size_t GetRegistrationCount() { return Gone() ? 0 : Data().registrationList.size(); }
    // The keys in the order in which Register entered them (a key entered twice appears twice).
    static std::vector<std::string> GetRegisteredKeys()
    {
        return Gone() ? std::vector<std::string>{} : Data().registeredKeys;
    }

    // Drops every creator as program exit does (the name map first, then the registration list,
    // whose release deletes each creator) and forgets the registration.
    static void ReleaseAll()
    {
        if (Gone()) return;
        Statics& s = Data();
        auto map = std::move(s.nameMap);
        s.nameMap.clear();
        map.clear();
        auto list = std::move(s.registrationList);
        s.registrationList.clear();
        list.clear();
        s.registeredKeys.clear();
        s.registered = false;
    }

    // Enters class T under the key. A key entered twice keeps the later creator in the map.
    template <class T>
    void Add(const std::string& key)
    {
        AddCreator(key, Core::ContainerRImplement<T>::Make());
    }
    // Enters a generated class under its own asset name.
    template <class T>
    void AddClass()
    {
        Add<T>(Anims::NarrowAssetName(Anims::AssetNameOf(T::kClassName)));
    }
    void AddCreator(const std::string& key, Core::THolder<Core::IContainerR> creator)
    {
        Statics& s = Data();
        s.registrationList.push_back(creator);
        s.registeredKeys.push_back(key);
        s.nameMap[key] = creator;
    }

private:
    static Registration& RegistrationOf()
    {
        static Registration registration = nullptr;
        return registration;
    }

    // The folder's base unless the caller names a class (resolved only when a lookup is made).
    template <class T>
    struct TargetOf {
        using type = T;
    };
    template <class T>
    requires std::is_void_v<T>
    struct TargetOf<T> {
        using type = typename F::Base;
    };

    struct Statics {
        // The list is declared first so that it goes last: its release deletes the creators.
        std::vector<Core::THolder<Core::IContainerR>> registrationList;
        std::unordered_map<std::string, Core::THolder<Core::IContainerR>> nameMap;
        std::vector<std::string> registeredKeys;
        bool registered = false;
        ~Statics() { Gone() = true; }
    };

    static Statics& Data()
    {
        static Statics statics;
        return statics;
    }
    // Set once the statics are destroyed at exit: a late lookup then finds nothing.
    static bool& Gone()
    {
        static bool gone = false;
        return gone;
    }

    static void EnsureRegistered()
    {
        if (Gone() || Data().registered) return;
        F folder;
        if constexpr (requires { folder.Register(); })
            folder.Register();
        else if (RegistrationOf())
            RegistrationOf()(folder);
        else
            return;
        Data().registered = true;
    }
};

} // namespace Anims

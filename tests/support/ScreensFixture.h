/*
 * Runs screens on a headless engine and records what happens to them in one shared log. The
 * logging screens write to the fixture's log through a raw pointer, a factory hands a prepared
 * screen to the code that opens it, and a call of Frame drives input, the screen manager and the
 * transitions one step. SetUp has to run first, as it installs the engine the rest works on.
 */
#pragma once
#include "core2/AnimationUpdater.h"
#include "core2/Device.h"
#include "core2/GameSound.h"
#include "core2/IContainerR.h"
#include "core2/InputManager.h"
#include "core2/Scene.h"
#include "core2/Sprite.h"
#include "core2/TextureResource.h"
#include "core2/UI/DialogScreen.h"
#include "core2/UI/ScreenBase.h"
#include "core2/UI/ScreenManager.h"
#include "core2/UI/ScreenTransitions.h"
#include "core2/UI/WarmUpQueue.h"
#include "platform/EngineBackends.h"
#include "platform/FakeSoundLayer.h"
#include "platform/HeadlessEngine.h"
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace screens_test {

using Core::THolder;
using Core::Vector2;
using Core::UI::CControlBase;
using Core::UI::CScreenBase;
using Log = std::vector<std::string>;

// A screen that writes what happens to it into a shared log as "<name>:<what>".
template <class Base>
class TLoggingScreen : public Base {
public:
    TLoggingScreen(Log* log, std::string name) : m_log(log), m_name(std::move(name)) {}
    ~TLoggingScreen() override
    {
        // Sets the caller's flag instead of logging; the flag must outlive the screen.
        if (destroyed) *destroyed = true;
    }

    void ProcessMouse(const Vector2& point) override
    {
        Write("mouse");
        Base::ProcessMouse(point);
    }
    void OnUpdate(const float& dt) override
    {
        // Logged before the hook and the base run, so whatever they cause comes later in the log
        // than this tick.
        Write("tick");
        if (onTick) onTick();
        Base::OnUpdate(dt);
    }
    void Init() override
    {
        Write("init");
        Base::Init();
    }
    void OnShown() override
    {
        Write("shown");
        Base::OnShown();
    }
    void OnHidden() override
    {
        Write("hidden");
        Base::OnHidden();
    }
    // Keys are logged and go no further: the base handler is not called.
    void OnKey(Core::Input::Key key) override { Write("key " + std::to_string(static_cast<int>(key))); }
    void OnChar(wchar_t ch) override { Write(std::string("char ") + static_cast<char>(ch)); }
    void OnDialogClosed(THolder<CControlBase> dialog) override
    {
        auto d = Core::DynamicCast<Core::UI::CDialogScreen<>>(dialog);
        // A closed control that is not a dialog of this type is logged with -1 in place of a
        // result.
        Write("dialog closed " + std::to_string(d ? static_cast<int>(d->GetResult()) : -1));
    }
    void PrepareShow() override
    {
        Write("prepare show");
        if (prepareShow) prepareShow();
    }

    void Write(const std::string& what) { m_log->push_back(m_name + ":" + what); }

    std::function<void()> onTick;
    std::function<void()> prepareShow;
    bool* destroyed = nullptr;

private:
    Log* m_log;
    std::string m_name;
};

using TestScreen = TLoggingScreen<CScreenBase>;
using TestDialog = TLoggingScreen<Core::UI::CDialogScreen<>>;

// A next-screen factory made from a function.
class Factory : public Core::IContainerR {
public:
    explicit Factory(std::function<THolder<Core::CContainer>()> make) : m_make(std::move(make)) {}
    THolder<Core::CContainer> Create() override
    {
        ++calls;
        return m_make();
    }
    int calls = 0;

private:
    std::function<THolder<Core::CContainer>()> m_make;
};

inline THolder<Core::CSprite> MakeSquare()
{
    auto texture = Core::CTextureResource::CreateBlank(2, 2, Core::Rect{0, 2, 0, 2}, Core::CTextureResource::HitBox);
    auto sprite = Core::CSprite::CreateWithBlendType(texture, 2, 0xFFFFFFFFu);
    sprite->SetScaleXY(10.0f, 10.0f);
    return sprite;
}

// A fresh headless engine on a 1024 x 768 screen with the device, input and a fake sound layer.
class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0); // the global sound manager starts on the real layer first
        engine = &platform::InstallHeadlessEngine();
        engine->System_SetStateInt(ScreenWidth, 1024);
        engine->System_SetStateInt(ScreenHeight, 768);
        Core::CDevice::Instance().Init(engine);
        Core::AnimationUpdater::Clear();
        auto layer = std::make_unique<platform::CFakeSoundLayer>();
        layer->AcceptAnyPath(true);
        // The raw pointer is taken before the move, since Restart then owns the layer; it serves
        // only while that layer lives.
        sound = layer.get();
        Core::GetGameSound().Restart(std::move(layer));
    }
    void TearDown() override
    {
        // Transitions, screens and warm-ups are let go first and the engine last, since they may
        // still hold resources that belong to it.
        ClearScreenTransitions();
        Core::UI::CScreenManager::Instance().CloseAll();
        WarmUpQueue::Instance().Release();
        Core::GetGameSound().ClearActions();
        Core::AnimationUpdater::Clear();
        Core::CDevice::Instance().ReleaseResources();
        platform::UninstallEngine();
    }

    template <class T = TestScreen>
    THolder<T> MakeScreen(const std::string& name)
    {
        return THolder<T>(new T(&log, name));
    }
    // A factory that hands out the given screen once (and then a fresh one of the same kind).
    template <class T>
    THolder<Factory> FactoryOf(THolder<T> screen)
    {
        // Shared because std::function may copy its lambda: the copies see the same slot, so the
        // first call gives the screen and later ones a new screen named extra. Emptying the slot
        // drops the factory's hold, so it does not keep the screen alive.
        auto first = std::make_shared<THolder<T>>(screen);
        return THolder<Factory>(new Factory([this, first] {
            THolder<T> s = *first ? *first : MakeScreen<T>("extra");
            *first = nullptr;
            return THolder<Core::CContainer>(s);
        }));
    }
    template <class T = TestScreen>
    THolder<T> Open(const std::string& name)
    {
        auto screen = MakeScreen<T>(name);
        CScreenBase::Open(FactoryOf(screen));
        return screen;
    }

    void Frame(float dt = 0.1f, platform::FrameInput input = {})
    {
        // Input is applied before the input manager and the screens update, so they can act on it
        // within the same frame; transitions move last. At the default 0.1, ten calls make one
        // second.
        engine->AdvanceFrame();
        engine->ApplyInput(input);
        Core::Input::GetInputManager().Update();
        Core::UI::CScreenManager::Instance().Update(dt);
        UpdateScreenTransitions(dt);
    }

    static bool IsLayer(const THolder<Core::CScene>& scene)
    {
        const auto& layers = Core::CDevice::Instance().GetLayers();
        return scene && std::find(layers.begin(), layers.end(), scene) != layers.end();
    }
    // Compares addresses and looks only at the scene's own list, not inside containers on it.
    static bool Lists(const THolder<Core::CScene>& scene, const Core::CDrawableBase* drawable)
    {
        if (!scene) return false;
        for (const auto& d : scene->GetDrawables())
            if (d.Get() == drawable) return true;
        return false;
    }
    // Hands over the entries so far and leaves the log empty, so the next check sees only what
    // came after; the log object stays in place, so the screens' pointers to it hold.
    Log Take() { return std::exchange(log, {}); }
    bool SoundLoaded(const std::string& name) const
    {
        // Matches a part of the path, so click is also found in doubleclick.ogg.
        for (const auto& path : sound->LoadAttempts())
            if (path.find(name) != std::string::npos) return true;
        return false;
    }

    platform::HeadlessEngine* engine = nullptr;
    platform::CFakeSoundLayer* sound = nullptr;
    Log log;
};

} // namespace screens_test

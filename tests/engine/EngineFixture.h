#pragma once
#include "platform/ContentResolver.h"
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"

#include <algorithm>
#include <gtest/gtest.h>

// A fresh headless engine per test, uninstalled afterwards; the content root is restored.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedRoot = platform::ContentRoot();
        engine = &platform::InstallHeadlessEngine();
    }
    void TearDown() override
    {
        platform::UninstallEngine();
        platform::SetContentRoot(m_savedRoot);
    }

    // A w x h texture filled with one colour.
    HTEXTURE SolidTexture(int w, int h, std::uint32_t argb)
    {
        HTEXTURE tex = engine->Texture_Create(w, h);
        std::uint32_t* p = engine->Texture_Lock(tex, false);
        std::fill(p, p + w * h, argb);
        engine->Texture_Unlock(tex);
        return tex;
    }

    static EngineQuad Quad(float x, float y, float w, float h, HTEXTURE tex, std::uint32_t col = 0xFFFFFFFF,
                           int src = 1, int dst = 6)
    {
        EngineQuad q;
        const float xs[4] = {x, x + w, x + w, x};
        const float ys[4] = {y, y, y + h, y + h};
        const float us[4] = {0, 1, 1, 0};
        const float vs[4] = {0, 0, 1, 1};
        for (int i = 0; i < 4; ++i)
            q.v[i] = {xs[i], ys[i], 0.5f, col, us[i], vs[i]};
        q.tex = tex;
        q.blendSrc = src;
        q.blendDst = dst;
        return q;
    }

    platform::HeadlessEngine* engine = nullptr;

private:
    std::string m_savedRoot;
};

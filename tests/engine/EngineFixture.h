/*
 * Gives each engine test a newly installed headless engine and helpers for textures and quads. A
 * derived fixture that overrides SetUp must call this one first, because engine is null until
 * then.
 */
#pragma once
#include "platform/ContentResolver.h"
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"
#include "support/EngineQuads.h"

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
        // One run of w * h pixels covers the texture because locked rows follow each other without
        // padding.
        std::fill(p, p + w * h, argb);
        engine->Texture_Unlock(tex);
        return tex;
    }

    static EngineQuad Quad(float x, float y, float w, float h, HTEXTURE tex, std::uint32_t col = 0xFFFFFFFF,
                           int src = 1, int dst = 6)
    {
        return testsupport::RectQuad(x, y, w, h, tex, col, src, dst);
    }

    // Not owned: the platform keeps the object, and the pointer is good only until TearDown
    // uninstalls it.
    platform::HeadlessEngine* engine = nullptr;

private:
    std::string m_savedRoot;
};

#pragma once
// Shown by the shell while the window has no focus: drawn at once over the last picture, and faded
// out when the focus returns. Its textures stay loaded whatever its close is asked.
#include "anims/layouts/FrontEndScreens.h"

class CPauseScreen : public Anims::CPauseScreen {
public:
    CPauseScreen();
    ~CPauseScreen() override;
    void Remove(bool unloadTextures) override;
    void Activate() override;
    void Hide() override;

private:
    void CloseSelf();
};

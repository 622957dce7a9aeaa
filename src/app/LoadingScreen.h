#pragma once
#include <string>

// The progress screen drawn between the stages of start-up and level loading.
class LoadingScreen {
public:
    // Stores the stage, logs the caption and draws one whole frame at once.
    void SetStage(float progress, const std::string& caption);
    void Reset();
    float Progress() const { return progress_; }
    const std::string& Caption() const { return caption_; }

private:
    void Draw();

    float progress_ = 0.0f;
    std::string caption_;
    int screenWidth_ = 800;
    int screenHeight_ = 600;
};

/*
 * Simulates a planet's atmosphere failing from time to time and draws its flickering glow.
 * HourlyStep runs a cycle: while failing it waits out failureDuration hours, then counts down a
 * cooldown, then rolls for a new failure. Create must run first to set the integrity, clear the
 * failure state and seed the flicker. Draw calls UpdateFlicker, which alternates a short hidden
 * phase with a visible one whose alpha ramps up and back down.
 */
#include "world/Atmosphere.h"

#include "engine/D3DEngine.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/GDate.h"

void Atmosphere::Create(float newIntegrity, int32_t newType, const Destination* owner) {
    integrity = newIntegrity;
    type = newType;
    planet = owner;
    flickerWatch.Restart();
    failing = false;
    failureStart = 0;
    failureDuration = 0;
    cooldown = 0;
    hiddenPhase = false;
    angle = static_cast<float>(crand::Next() % 360);
    flickerPeriod = static_cast<float>(crand::Next() % 800 + 300);
}

void Atmosphere::HourlyStep() {
    const GDate& date = Registry::Get<GDate>();
    if (failing) {
        // Elapsed hours count across the new-year wrap, so a failure that
        // starts on Dec 31st still ends.
        if (date.HoursSince(failureStart) >= failureDuration) {
            failing = false;
            cooldown = kCooldownHours;
        }
        return;
    }
    if (cooldown > 0) {
        cooldown -= 1;
        return;
    }
    // Integrity 10 never fails and 0 fails on every roll; integrity 5 fails with odds of one in
    // 120 each hour.
    if (integrity == 10.0f) return;
    if (integrity != 0.0f) {
        const int odds = static_cast<int>(integrity * 24.0f);
        // Integrity is kept in 0..10 when read, so odds is never 0 here; the
        // guard keeps a stray value from taking a modulo by zero.
        if (odds <= 0 || crand::Next() % odds != 0) return;
    }
    // A failure lasts 10..21 hours less the integrity, so integrity 5 gives 5..16 hours.
    failureDuration = static_cast<int32_t>(static_cast<float>(crand::Next() % 12 + 10) - integrity);
    failureStart = date.HourOfYear();
    failing = true;
}

bool Atmosphere::UpdateFlicker(uint8_t& alpha) {
    alpha = 0;
    flickerWatch.Update();
    if (flickerWatch.Elapsed() > flickerPeriod) {
        flickerWatch.Restart();
        angle = static_cast<float>(crand::Next() % 360);
        hiddenPhase = !hiddenPhase;
        // The hidden phase lasts 30 of the watch's units and a visible one lasts 300..1099.
        flickerPeriod = hiddenPhase ? 30.0f : static_cast<float>(crand::Next() % 800 + 300);
    }
    if (hiddenPhase) return false;
    const double f = flickerPeriod > 0 ? flickerWatch.Elapsed() / flickerPeriod : 0.0;
    // Alpha rises to 127 at mid-phase and falls back to 0 at the end.
    double a = f <= 0.5 ? 255.0 * f : 255.0 * (1.0 - f);
    if (a < 0) a = 0;
    if (a > 255) a = 255;
    alpha = static_cast<uint8_t>(a);
    return true;
}

void Atmosphere::Draw(float screenX, float screenY, float planetSize) {
    uint8_t alpha = 0;
    if (!UpdateFlicker(alpha)) return;
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    renderer.SetTexture("atmosphere");
    sprite.axisAligned = false;
    sprite.width = sprite.height = 1.5f * planetSize;
    sprite.angle = angle;
    sprite.SetColour((static_cast<uint32_t>(alpha) << 24) | 0x00C0C0FFu);
    sprite.SetPosition(screenX, screenY);
    sprite.Draw();
}

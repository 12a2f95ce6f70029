#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Lifetime.h"
#include "publisher/local/IAdProvider.h"
#include "publisher/local/SimulatedAdSettings.h"

namespace cf {

// The "simulated" provider: adverts are ready, one full-screen advert is open at a time, and an
// opened advert ends after `Seconds` of real time with `Outcome`. While a presenter (the window's
// overlay) is attached, the presenter ends it instead of the timer. Outcomes are delivered from
// Update, never inside Open. Handles and `finish` functions it gave out do nothing once it is gone.
class SimulatedAdProvider final : public IAdProvider {
public:
    explicit SimulatedAdProvider(SimulatedAdSettings settings = {});

    // Changes the behaviour from now on; an advert already open ends by the new settings.
    void Configure(const SimulatedAdSettings& settings) { _settings = settings; }

    std::string_view Name() const override { return "simulated"; }
    bool IsReady(const std::string& name) const override;
    bool HasDisplayAds() const override { return _settings.Ready; }
    bool Open(const std::string& name, std::function<void(Zl::ADResult)> onClosed) override;
    void Close(const std::string& name) override;
    void Update(double unscaledDeltaSeconds) override;
    Disposable AttachPresenter(IAdPresenter& presenter) override;

private:
    struct OpenAdvert {
        std::uint64_t Id = 0;
        std::string Name;
        std::function<void(Zl::ADResult)> OnClosed;
        double Elapsed = 0.0;                 // real seconds the timer has counted
        std::optional<Zl::ADResult> Result;   // set when it has ended; delivered at the next Update
    };

    void Present(const OpenAdvert& advert);
    void Finish(std::uint64_t advertId, Zl::ADResult result);

    SimulatedAdSettings _settings;
    std::optional<OpenAdvert> _open;
    IAdPresenter* _presenter = nullptr;
    std::uint64_t _presenterGeneration = 0;
    std::uint64_t _lastAdvertId = 0;
    Lifetime _lifetime;
};

}  // namespace cf

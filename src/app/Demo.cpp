/*
 * Runs a small animated scene whose data all sits in one State. Tweens move the scene objects and
 * the orbiter's colour, a press raises the counter, and the counter's subscription rewrites the
 * label. The draw callback only reads the results and scales them to the window. These callbacks
 * hold a reference to State, so the destructor takes the drawing out before State is freed.
 */
#include "app/Demo.h"

#include <array>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Mixer.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/TextRenderer.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Sequence.h"
#include "framework/input/InputObserver.h"

namespace cf {
namespace {
// The demo lays its shapes out on a 540 x 960 canvas and scales that to the window.
constexpr glm::vec2 CANVAS{540.0f, 960.0f};
const Color TEAL = Color::FromHex(0x2EC4B6);
const Color CORAL = Color::FromHex(0xFF6B6B);
const Color SUN = Color::FromHex(0xFFD166);
const Color INK = Color::FromHex(0xF7F7FF);
}  // namespace

// Lives on the heap, so the address the callbacks captured stays the same. The subscriptions come
// last and are therefore destroyed first, before the counter and label their callbacks write to.
struct Demo::State {
    Runtime& runtime;
    SceneObject& root;
    SceneObject& swinger;  // moves left and right for ever
    SceneObject& pulser;   // punched on every press
    SceneObject& orbiter;  // follows a looping sequence of moves
    ReactiveProperty<int> presses{0};
    std::string pressesText;
    // Kept as a vector so that a tween can blend it; drawing turns it back into a Color.
    glm::vec4 orbiterColour{TEAL.ToVec4()};
    const SoundClip& click;
    CompositeDisposable subscriptions;

    // Members are set up in the order of declaration, so root has to stay declared ahead of the
    // objects that take it as parent.
    State(Runtime& rt, const std::filesystem::path& content)
        : runtime(rt),
          root(rt.GetScene().CreateObject("Demo")),
          swinger(rt.GetScene().CreateObject("Swinger", &root)),
          pulser(rt.GetScene().CreateObject("Pulser", &root)),
          orbiter(rt.GetScene().CreateObject("Orbiter", &root)),
          click(rt.GetPlatform().Audio().LoadChunk((content / "sounds" / "demo_click.wav").string())) {}
};

Demo::Demo(Runtime& runtime, const std::filesystem::path& contentRoot)
    : _state(std::make_unique<State>(runtime, contentRoot)) {
    State& s = *_state;
    TweenRunner& tweens = runtime.Tweens();

    s.swinger.SetPosition({90, 330, 0});
    TweenMove(tweens, s.swinger, {450, 330, 0}, 1.6f).SetEase(Ease::InOutCubic).SetLoops(-1, LoopType::Yoyo);

    s.pulser.SetPosition({270, 520, 0});

    s.orbiter.SetPosition({140, 700, 0});
    // One pass takes 0.8 + 0.2 + 0.4 + 0.8 + 0.4 = 2.6 s. The last two steps bring back the first
    // position and colour, so the restart shows no jump.
    Sequence loop = tweens.CreateSequence();
    loop.Append(TweenMove(tweens, s.orbiter, {400, 700, 0}, 0.8f).SetEase(Ease::OutBounce))
        .AppendInterval(0.2f)
        .Append(tweens.To<glm::vec4>([&s] { return s.orbiterColour; }, [&s](const glm::vec4& c) { s.orbiterColour = c; },
                                     SUN.ToVec4(), 0.4f))
        .Append(TweenMove(tweens, s.orbiter, {140, 700, 0}, 0.8f).SetEase(Ease::OutElastic))
        .Append(tweens.To<glm::vec4>([&s] { return s.orbiterColour; }, [&s](const glm::vec4& c) { s.orbiterColour = c; },
                                     TEAL.ToVec4(), 0.4f));
    loop.SetLoops(-1, LoopType::Restart).SetLink(s.root);

    s.subscriptions.Add(s.presses.Subscribe([&s](const int& count) {
        s.pressesText = "点击次数 Presses: " + std::to_string(count);
    }));
    s.subscriptions.Add(InputObserver::OnTouchStartAsObservable().Subscribe([&s, &tweens](InputObserver::Data) {
        s.presses.SetValue(s.presses.Value() + 1);
        s.runtime.GetPlatform().Audio().PlayOneShot(s.click, 0.8f);
        PunchScale(tweens, s.pulser, {0.4f, 0.4f, 0.4f}, 0.4f, 8, 0.8f);
    }));

    runtime.SetDraw([&s](Renderer& renderer) {
        const glm::vec2 output(renderer.OutputSize());
        // The smaller ratio keeps the whole canvas visible, and the offset centres it: a 1080 x
        // 960 window gives ratios 2 and 1, so scale 1 and offset (270, 0).
        const float scale = std::min(output.x / CANVAS.x, output.y / CANVAS.y);
        const glm::vec2 offset = (output - CANVAS * scale) * 0.5f;
        auto at = [&](const SceneObject& o) { return offset + glm::vec2(o.Position()) * scale; };

        ShapeBatch& shapes = renderer.Shapes();
        shapes.FillRoundedRect(offset + glm::vec2(30, 250) * scale, glm::vec2(480, 600) * scale, 36 * scale,
                               Color::FromHex(0x2B3147));
        shapes.FillCircle(at(s.swinger), 42 * scale, CORAL);
        // The punch is equal on all axes, so x stands for them all.
        const float pulse = s.pulser.LocalScale().x;
        shapes.FillRing(at(s.pulser), 50 * scale * pulse, 64 * scale * pulse, SUN);
        shapes.FillCircle(at(s.pulser), 36 * scale * pulse, INK);
        shapes.FillCircle(at(s.orbiter), 34 * scale, Color::FromVec4(s.orbiterColour));

        // Without a text renderer the shapes are still drawn.
        if (TextRenderer* text = s.runtime.GetPlatform().Text()) {
            TextStyle title{.Size = static_cast<int>(44 * scale), .Fill = INK, .Outline = 0};
            text->Draw("你好，细胞前线！", title, offset + glm::vec2(270, 110) * scale, {0.5f, 0.5f});
            TextStyle subtitle{.Size = static_cast<int>(34 * scale), .Fill = TEAL};
            text->Draw("Hello, cellfront!", subtitle, offset + glm::vec2(270, 170) * scale, {0.5f, 0.5f});
            TextStyle counter{.Size = static_cast<int>(28 * scale), .Fill = SUN};
            text->Draw(s.pressesText, counter, offset + glm::vec2(270, 900) * scale, {0.5f, 0.5f});
        }
    });
    Log::Info("Demo running: press anywhere to count, play a sound and punch the ring");
}

Demo::~Demo() {
    // Has to come before State goes, since the callback reads it.
    _state->runtime.SetDraw(nullptr);
    _state->root.Destroy();
}

}  // namespace cf

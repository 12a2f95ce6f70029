#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "game/control/OutcomePreview.h"
#include "game/map/TeamID.h"
#include "game/map/presentation/BattlePalette.h"
#include "game/map/presentation/ShapePen.h"
#include "engine/platform/SpriteCache.h"
#include "game/units/presentation/MutantGrowthView.h"

namespace cf {

class ArrowsPresenter;
class Camera;
class CellsColorsScheme;
class FallenBodies;
class LevelViews;
class MapCell;
class MapCellPresenter;
class ParticleSystem;
struct Particle;
class Renderer;
class ScreenProjector;
class TextRenderer;
class Texture;
struct TextStyle;
class Time;
struct BattleDrawStyle;
struct BodyPaint;
struct ScreenEllipse;

// Draws one frame of the battle through the main camera: the ground, then everything flat on
// it (shadows, cells with their rings, shock waves, the attack arrows), then everything
// standing (stacks, fallen bodies, stone blocks, particles) far to near, and last the power
// labels. What looks the same from frame to frame (the ground, cells, shadows, bodies, label
// pills) is drawn once into sprites and copied after, where the renderer can draw into
// textures; the rest goes into the renderer's batch. The vectors it sorts are kept between
// frames, so a warm frame allocates nothing.
//
// Lifetime: one for the game; everything handed to the constructor must outlive it.
class BattleRenderer {
public:
    static constexpr float REFERENCE_WIDTH = 720.0f;   // pixels the sizes below are made for
    static constexpr float REFERENCE_HEIGHT = 1280.0f; // ...of a screen this tall
    static constexpr int LABEL_SIZE = 34;             // pixels per em at the reference width
    static constexpr float OUTLINE_WIDTH = 2.5f;      // pixels at the reference width
    static constexpr float LABEL_CLEARANCE = 0.25f;   // world units between a head and its label

    BattleRenderer(const LevelViews& views, const ParticleSystem& particles, const FallenBodies& fallen,
                   ArrowsPresenter& arrows, const BattlePalette& palette, const Time& time);

    // The dark outline round bodies and cells ("B_OUTLINE_ENABLED").
    void SetOutlineEnabled(bool enabled) { _outline = enabled; }
    bool OutlineEnabled() const { return _outline; }
    // Off: everything is drawn as shapes every frame (also what happens on a renderer that
    // cannot draw into textures).
    void SetSpritesEnabled(bool enabled) { _spritesEnabled = enabled; }
    const SpriteCache& Sprites() const { return _sprites; }

    // Draws into the renderer's picture, without clearing it first (the ground covers it).
    // `text` null (or without a font) draws no labels.
    void Draw(Renderer& renderer, TextRenderer* text, const Camera& camera);

    // Where each cell's power label went in the last frame, output pixels.
    struct LabelBox {
        const MapCell* Cell = nullptr;
        SDL_FRect Box{0.0f, 0.0f, 0.0f, 0.0f};
    };
    const std::vector<LabelBox>& Labels() const { return _labels; }

    // The team markers: every team's shape on its cells, stacks and fallen bodies, and the
    // scheme's accessible palette instead of the normal one. Null: off (the views' colours).
    void SetTeamMarkers(const CellsColorsScheme* scheme) { _markers = scheme; }
    const CellsColorsScheme* TeamMarkers() const { return _markers; }

    // The outcome preview over the target of an order being dragged (off until switched on).
    void SetOutcomePreview(bool shown) { _previewShown = shown; }
    bool OutcomePreviewShown() const { return _previewShown; }
    // The preview drawn in the last frame: its target, text and box in output pixels.
    struct PreviewLabel {
        const MapCell* Target = nullptr;
        std::string Text;
        bool Captured = false;
        SDL_FRect Box{0.0f, 0.0f, 0.0f, 0.0f};
    };
    const std::optional<PreviewLabel>& Preview() const { return _preview; }

private:
    enum class ItemKind : std::uint8_t { Cell, Unit, Fallen, Block, Particle, Loot, Bonus };
    struct Item {
        float Depth;
        ItemKind Kind;
        std::uint32_t Index;
    };
    struct LabelMeasure {
        std::uint32_t Version = 0;
        int Size = 0;
        glm::ivec2 Measured{0};
        bool NextReady = false;  // the sprite of the number one up is painted for this version
    };
    // What a label pill shows and where its number goes, pixels.
    struct LabelLook {
        std::string_view Text;
        glm::vec2 Pill{0.0f};
        Color Fill;
    };

    void DrawGround(const ScreenProjector& projector);
    void PaintGround(ShapeBatch& batch, const ScreenProjector& projector);
    void DrawArea(ShapePen& pen, const ScreenEllipse& top, Color area);
    void DrawSoftEllipse(ShapePen& pen, const ScreenEllipse& ellipse, Color color, float feather);
    void DrawPlinth(ShapePen& pen, const ScreenProjector& projector, const MapCellPresenter& cell,
                    const BattleDrawStyle& style);
    // `rotate`: turn the body by its pose's tilt (every step of tilt is a sprite of its own, so
    // only for the few that tumble or dance).
    // `last`, when given, is the sprite the body was drawn with last: it holds the size band and
    // stands in for a new look once the frame's paints are spent.
    void DrawBody(ShapePen& pen, glm::vec2 feet, float height, const BodyPaint& body, bool rotate,
                  const BattleDrawStyle& style, MutantGrowthView::DrawnSprite* last = nullptr);
    static void PaintPill(ShapeBatch& batch, glm::vec2 topLeft, glm::vec2 size, Color fill, const BattleDrawStyle& style);
    void DrawFlat(ShapePen& pen, const ScreenProjector& projector, const BattleDrawStyle& style);
    void DrawStanding(ShapePen& pen, const ScreenProjector& projector, const BattleDrawStyle& style);
    void DrawUnit(ShapePen& pen, const ScreenProjector& projector, std::uint32_t index, const BattleDrawStyle& style);
    void DrawFallen(ShapePen& pen, const ScreenProjector& projector, std::uint32_t index, const BattleDrawStyle& style);
    void DrawUnitShadows(ShapePen& pen, const ScreenProjector& projector, const BattleDrawStyle& style);
    void DrawParticle(ShapePen& pen, const ScreenProjector& projector, const Particle& particle,
                      const BattleDrawStyle& style);
    void DrawLabels(Renderer& renderer, TextRenderer& text, const ScreenProjector& projector,
                    const BattleDrawStyle& style);
    // The pill and its number as one sprite; `ahead` paints only within the frame's budget.
    const Texture* LabelSprite(Renderer& renderer, TextRenderer& text, const LabelLook& look, const TextStyle& label,
                               const BattleDrawStyle& style, bool ahead);
    static glm::vec2 PillSize(glm::ivec2 measured, const BattleDrawStyle& style);
    void PaintNextLabel(Renderer& renderer, TextRenderer& text, const MapCellPresenter& cell, LabelMeasure& measure,
                        const TextStyle& label, const BattleDrawStyle& style);
    void DrawMark(ShapePen& pen, const ScreenEllipse& top, TeamID team, Color color);
    void DrawOutcomePreview(TextRenderer& text, const BattleDrawStyle& style);
    // A cell's colours as shown: the accessible palette's while the markers are on.
    Color ShownBase(const MapCellPresenter& cell) const;
    Color ShownArea(const MapCellPresenter& cell) const;
    // The body's look with the markers: its team's accessible colour and its mark. A body known
    // by its colour alone (a fallen one) is matched to the team whose stacks wear it.
    void MarkBody(BodyPaint& body, std::optional<TeamID> team) const;
    void SortFarFirst();

    const LevelViews& _views;
    const ParticleSystem& _particles;
    const FallenBodies& _fallen;
    ArrowsPresenter& _arrows;
    const BattlePalette& _palette;
    const Time& _time;
    bool _outline = true;
    bool _spritesEnabled = true;
    bool _useSprites = false;      // this frame
    Renderer* _target = nullptr;   // this frame's renderer
    SpriteCache _sprites;
    std::uint64_t _groundKey = 0;  // the ground sprite held; 0: none
    // White pictures copied with a tint (cell areas, particles): straight alpha, so their soft
    // edges take the tint's colour rather than darkening.
    SpriteCache _tinted{SpriteCache::DEFAULT_CAPACITY / 2, true};
    // Cell areas in their own colours, one per shade a cell has shown lately.
    SpriteCache _areas{SpriteCache::DEFAULT_CAPACITY / 2, true, SpriteCache::DEFAULT_BUDGET_BYTES / 4};
    ShapePen _pen;        // for the frame; kept for its scratch buffers
    ShapePen _spritePen;  // for painting sprites
    std::vector<Item> _items;
    std::vector<LabelMeasure> _labelMeasures;
    std::vector<LabelBox> _labels;
    std::vector<std::uint32_t> _labelCells;  // the cell of each label whose text is still to draw
    const CellsColorsScheme* _markers = nullptr;
    bool _previewShown = false;
    std::optional<PreviewLabel> _preview;
    std::vector<PreviewMarch> _previewMarches;  // the preview's scratch
};

}  // namespace cf

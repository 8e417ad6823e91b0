#pragma once

#include <array>
#include <vector>

#include "app/globals.hpp"
#include "engine/engine.hpp"
#include "engine/scene/draw_node.hpp"

namespace game::shop {

inline constexpr Vec2 kToolPlace{70.31f, 75.6f};
/// From where a tool, the bin, the pipe or a customer waits off screen to its place.
inline constexpr Vec2 kSlideIn{500, 0};
inline constexpr Vec2 kTrayRise{0, 500};

inline constexpr std::array<Vec2, 7> kGarbagePlaces{{{494, 170.4f},
                                                     {632.8f, 44.4f},
                                                     {321.8f, 117.6f},
                                                     {937.5f, 55.2f},
                                                     {439.9f, 25.2f},
                                                     {759, 56.4f},
                                                     {731.9f, 178.8f}}};
/// While the tray is still below the screen.
inline constexpr std::array<Vec2, 5> kTrayPlaces{
    {{259.8f, -422}, {416.6f, -423.2f}, {532, -422}, {671.7f, -422}, {795, -413.6f}}};
inline constexpr int kRefillBallsPerColour = 20;

/// The tray's first piece belongs in the last place; the others follow from the first.
constexpr std::size_t placeOfPiece(std::size_t piece) { return (piece + kTrayPlaces.size() - 1) % kTrayPlaces.size(); }

template <std::size_t Count>
using Sprites = std::array<Sprite*, Count>;

/// A wall, floor or ceiling. Its painted picture shows wherever the stencil has been drawn on.
struct Surface {
    Sprite* bare = nullptr;
    Sprite* painted = nullptr;
    DrawNode* stencil = nullptr;
    Sprite* arrow = nullptr;
    /// Unseen spots that the roller has yet to reach.
    std::vector<Sprite*> Checkpoint{};
};

/// One layer of a child: the figure, or something laid over its face.
struct CustomerPart {
    Sprite* sprite;
    int customer;
    Vec2 start;
};

/// Every node of the room and of the stall, built at once and out of sight until its stage.
struct ShopNodes {
    explicit ShopNodes(Node& layer);

    // The room
    Surface Wall, Floor, Silling;
    Sprite* Wall_Dirt{};
    Sprite* Floor_Dirt{};
    Sprite* Candy_Title{};
    Sprites<4> Sticker_Ani{};
    Sprites<5> Counter_Use{};
    Sprite* Counter_Panel{};
    Sprites<5> Counter_Thumb{};

    // The gumball pillar
    std::vector<Sprite*> Refill_Ball;
    Sprite* Glass_Side{};
    Sprite* Crack{};
    Sprites<3> Glue_Liquid{};
    std::vector<Particles*> Ball_Stream, Ball_Pour;
    Layer* Pipe_Layer{};
    Sprite* Pipe{};
    Sprite* Pipe_Cock{};

    // The litter
    Sprites<5> Spider{};
    std::vector<Sprite*> Floor_Ball;
    Sprite* Dust_Bin{};
    Sprites<7> Garbage{};

    // The tools
    Sprite *Mop_Thumb{}, *Mop_Use{};
    Sprite *Spider_Tool_Thumb{}, *Spider_Tool_Use{};
    Sprite *Wall_Clean_Thumb{}, *Wall_Clean_Use{}, *Wall_Clean_Use2{};
    Particles* Varakh_Particle{};
    Sprite *Color_Tool_Thumb{}, *Color_Tool_Use{};
    Sprite *Glue_Gun_Thumb{}, *Glue_Gun_Use{};
    Sprite* Glass_Thumb{};
    Sprite* Sticker_Thumb{};
    Sprite* Touch_Probe{};
    Sprites<5> Hit_Spot{};

    // The stall
    /// All that appears when it opens, from `Stall_Bg` to `Cone_Thumb`.
    std::vector<Sprite*> stall;
    std::vector<CustomerPart> customers;
    Sprite* Think{};
    Sprites<4> Think_Item{};
    Sprite* Fade_Screen{};
    Sprite *Cone_Thumb{}, *Cone_Full{};
    Sprites<4> IceCream_Thumb{}, IceCream_Use{};
    Sprites<2> Cream_Thumb{}, Cream_Use{};
    Sprites<3> Sprinkle_Thumb{}, Sprinkle_Use{};

private:
    void buildRoom(Node& layer);
    void buildPillar(Node& layer);
    void buildLitter(Node& layer);
    void buildStall(Node& layer);
    void buildTools(Node& layer);
    void buildIceCream(Node& layer);
    void buildHitAreas(Node& layer);
};

}  // namespace game::shop

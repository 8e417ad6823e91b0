#pragma once

#include <map>

#include "activities/common/activity.hpp"
#include "activities/common/picker_table.hpp"
#include "activities/common/reward_popup.hpp"
#include "activities/common/touch_lock.hpp"

namespace game {

/// An activity of categories whose items lie on pages of thumbnails. The first three of each are free and the others
/// are bought; once every category has been used, Done and Next appear.
///
/// This constructor adds the background. That of the derived class adds its model, the category buttons and the panel,
/// back to front, and ends with `addItems`.
class PagedPicker : public RewardedActivity {
public:
    [[nodiscard]] bool isLocked() const { return lock_.isSet(); }
    /// The first category from which nothing has been picked, or 0.
    [[nodiscard]] int unusedCategory() const;
    [[nodiscard]] const Sprite& buttonOf(int category) const { return *buttons_.at(category); }
    [[nodiscard]] const Sprite& thumbnailOf(int category, int item) const { return *itemOf(category, item).thumbnail; }
    [[nodiscard]] const Sprite& badgeOf(int category, int item) const { return *itemOf(category, item).badge; }

protected:
    /// How long a pick sparkles and keeps touches out.
    static constexpr float kPickSeconds = 0.84f;

    explicit PagedPicker(picker::Table table);

    /// It answers taps while its scale is 1.
    Sprite* addCategoryButton(int number, const char* pattern, Vec2 position, const Setup& setup = {});
    void addPanel();
    /// The page arrows, the thumbnails with their badges, and Done.
    void addItems();

    /// How a category button comes on screen.
    [[nodiscard]] static Action spinIn(float wait, Vec2 offset);
    /// How a thumbnail does.
    [[nodiscard]] static Action popIn(float wait);
    /// Keeps touches out until `touchmanage`, that much later.
    void lockFor(float seconds);
    /// While it runs an action, the reward popup's buttons are deaf.
    [[nodiscard]] Node& background() const { return *background_; }

    /// Puts a picked item on the model.
    virtual void putOn(int category, int item) = 0;
    /// A tap that has passed the lock, for controls of the scene's own. Returns whether it hit one.
    virtual bool tapOwnControls(Vec2 /*point*/) { return false; }
    /// A button has been chosen that has no category in the table.
    virtual void openMenu(int /*number*/) {}
    /// Clears the panel, of what is still on its way in as well.
    virtual void Next_Move();

private:
    struct Item {
        Sprite* thumbnail;
        Sprite* badge;
    };
    enum class Use { Unused = 0, Used = 1, Celebrated = 2 };
    struct Shelf {
        const picker::Category* category;
        std::vector<Item> items{};
        Use use = Use::Unused;
    };

    [[nodiscard]] const Item& itemOf(int category, int item) const { return shelves_.at(category).items.at(item - 1); }
    Sprite* addArrow(const picker::Control& arrow);
    void touchBegan(Vec2 point) final;
    void rewardGranted() final;
    void touchmanage();

    // Browsing
    bool tapCategoryButtons(Vec2 point);
    void choose(int number);
    bool tapArrow(Sprite& arrow, Vec2 point, int step);
    void showPage(int page, const picker::Entrance& entrance, bool badgesAreSilent);

    // Picking
    void tapItems(Vec2 point);
    void buy(Sprite& badge);
    void pick(int item);
    void checkdone();

    const picker::Table table_;
    TouchLock lock_{*this};
    Hand_Indication* hints_;
    coin_panal* wallet_;
    Sprite* background_;
    RewardPopup* popup_;
    Sprite* panel_ = nullptr;
    Sprite* nextArrow_ = nullptr;
    Sprite* upArrow_ = nullptr;
    Sprite* done_ = nullptr;
    std::map<int, Sprite*> buttons_;
    std::map<int, Shelf> shelves_;
    /// Null before the first choice, and in a menu.
    Shelf* shelf_ = nullptr;
    int page_ = 0;
    bool isPanelShown_ = false;
    bool isPurchasePending_ = false;
};

}  // namespace game

#pragma once
#include <array>
#include <string>

#include "runtime/graphics.h"
#include "screens/button.h"
#include "screens/list_geometry.h"
#include "shell/globals.h"

namespace screens {

// Who shows the popup lists: the menu (`Menu`, opened from its bottom bar) or the level
// screen (`Bg`, opened from its pause menu). They share rows, actions, drawing and the row
// press rule and differ in the few places below.
enum class ListHost { Menu, Level };

struct PopupHostStyle {
    double titleDy;              // the title line from the centre: -192 in the menu, -189 in a level
    double languageBand;         // c of the language rows' press bands: 40 in the menu, 38 in a level
    bool serviceIconByRelease;   // row 0's icon follows `release` (menu) or is always the first one
    double startAreaShift;       // the drag's start area moves down while a level runs
    const char* settingsCategory;   // "CONFIG SELECT" / "CONFIG GAMEPLAY SELECT"
    const char* languageCategory;   // "LANGUAGE" / "LANGUAGE GAMEPLAY"
};
PopupHostStyle popupHostStyle(ListHost host);

// What a row shows, read from the save map and the services when drawn.
struct SettingsRowState {
    bool signedIn = false;
    bool musicOn = true;
    bool soundOn = true;
    int release = 1;
    std::string languageCode = "en";
};
SettingsRowState currentSettingsRows();
// The text of settings row 0 to 4 in the current language.
std::string settingsRowText(int row, const SettingsRowState& st);

// The settings, credits and language popups' list: a 678 x 314 area at (cx - 339, cy - 125)
// with rows 96 px apart, drawn through an off-screen surface, scrolled by `scrollSub`.
class PopupList {
public:
    static constexpr double kPitch = 96;
    static constexpr double kSettingsBand = 38;

    // Opening: the rows, the list area and its surface; the offset back to the top.
    void open(PopupListKind kind, ListHost host, const ViewFrame& view, rt::Graphics& g);
    // Closing frees the surface.
    void close(rt::Graphics& g);
    bool isOpen() const { return open_; }
    PopupListKind kind() const { return kind_; }
    ListHost host() const { return host_; }
    const ListGeometry& geometry() const { return geometry_; }
    int rows() const { return geometry_.rows; }
    rt::SurfaceId surface() const { return surface_; }

    // Row press rule. The line row i's band is centred on, and the row whose band holds a
    // point of the list window (none: -1).
    double bandLine(int row) const;
    int rowAt(double x, double y) const;
    bool inListWindow(double x, double y) const;

    struct RowRelease {
        int row = -1;                 // released inside its own band: it acts
        bool armedReleased = false;   // some armed row was released (the settings click)
    };
    // A press in the list window arms the row under it; a release disarms, and tells which
    // row acts.
    RowRelease rowsInput(const PointerFrame& p);
    void releaseRows();

    // `scrollSub`: the drag of the list; disarms every row when a drag starts.
    DragOutcome scrollSub(const PointerFrame& p, bool levelRunning);
    // One frame of the list's timers (kListTimers: spring-back at the top, at the bottom,
    // coast); the motion whose timer the host arms next (None: the motion has ended).
    ScrollMotion scrollTimer(int index);

    // The panel popup around the list: a press outside (cx - 450, cy - 260)-(cx + 450, cy + 260).
    bool outsidePanel(double x, double y) const;

    // Drawing: the panel, title, close button, the rows through the surface and the thumb.
    // `lang` is the row with the tick (languages).
    void draw(rt::Graphics& g, int closeFrame, const SettingsRowState& rows, int lang);
    // The credits page inside the settings popup: the panel, close button and the credit lines.
    void drawCredits(rt::Graphics& g, int closeFrame) const;

    ScrollState scroll;                                 // `scroll`, `scrollY` (offset), `scrollDif`
    std::array<int, game::kLanguages + 1> rowPressed{};   // `langBut`
    Button closeButton;                                 // (cx - 431, cy - 248)-(cx - 331, cy - 148)

private:
    void drawPanel(rt::Graphics& g, const std::string& title, double titleY, int closeFrame) const;
    void drawRows(rt::Graphics& g, const SettingsRowState& rows, int lang);

    bool open_ = false;
    PopupListKind kind_ = PopupListKind::Settings;
    ListHost host_ = ListHost::Menu;
    ViewFrame view_;
    ListGeometry geometry_;
    rt::SurfaceId surface_ = rt::kNoSurface;
};

}  // namespace screens

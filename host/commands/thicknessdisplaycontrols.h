#pragma once
// The display menu's controls of the thickness display, as a user works them: the show-thickness
// split button switches the contour of the running thickness tool (or, while it does not run, of
// the registry's tool object) on and off, and a change of the faces the view shows hands the
// display its faces again.

namespace host {

class ThicknessDisplayControls {
  public:
    static void pressShowThicknessButton(bool on);
    static void displayedFacesChanged();
    // The button's check mark, as the menu shows it.
    static bool isShowThicknessButtonChecked();
};

}  // namespace host

#pragma once
// The display pattern the user checks in the view's display menu. In the plain pattern each
// material and shell section shows by itself under its group; in the aggregate pattern the group
// gathers them as its members, as one list the view shows and assigns from. The choice is the
// user's, so it holds for as long as the host runs, across models.

namespace host {

enum class DisplayPattern { Plain, Aggregate };

class DisplayPatterns {
  public:
    static void check(DisplayPattern pattern);
    static DisplayPattern checked();
    static void startFresh();
};

}  // namespace host

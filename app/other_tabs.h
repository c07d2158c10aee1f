// In the browser, the site's pages in other tabs tell this one what they have written
// to the browser's storage (web/work_folder.js): a map the editor exported joins the
// chooser, and weights another tab applied to the map shown here are taken.
#pragma once

class TForm1;

// The window the page's messages go to, for as long as the program runs.
void FollowOtherTabs(TForm1& window);

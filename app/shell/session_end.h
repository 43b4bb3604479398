// How the program's run ends other than through its window: SIGTERM and the
// desktop session's end.
#pragma once

namespace wz {

class Mainform;

// SIGTERM writes the recovery copy and quits without the save question; the
// session's commit-data request writes the copy and asks the question only
// when the session manager allows interaction (cancelling the logout when
// the user cancels).
void watchSessionEnd(Mainform& window);

}  // namespace wz

/*
 * Wraps a track bar whose position lives only in the control itself, so Init must attach it first.
 */
#include "ui/sheets/advanced/track_bar.h"

#include <commctrl.h>

namespace {

constexpr int kLimit = 20;
constexpr int kPageSize = 10;

} // namespace

void TrackBar::Init(int id, HWND parent)
{
    Attach(id, parent);
    Send(TBM_SETRANGE, TRUE, MAKELPARAM(static_cast<WORD>(-kLimit), kLimit));
    // The control draws the ticks at both ends itself, so only -10, 0 and 10 are added.
    for (const int tick : {-kPageSize, 0, kPageSize})
        Send(TBM_SETTIC, 0, tick);
    Send(TBM_SETPAGESIZE, 0, kPageSize);
}

int TrackBar::ReadPos() const
{
    return static_cast<int>(Send(TBM_GETPOS));
}

void TrackBar::SetPos(int position) const
{
    Send(TBM_SETPOS, TRUE, position);
}

#include "controls/edit.h"

#include "forms/palette.h"

using namespace forms;

namespace controls {

void TstAlignEdit::CreateParams(TCreateParams& params)
{
    TstCustomEdit::CreateParams(params);
    if (alignment_ != taLeftJustify)
        params.Style |= alignment_ == taCenter ? ES_CENTER : ES_RIGHT;
}

void RegisterEdits(TPalette& palette)
{
    palette.Register<TstEdit>(StPage, "TstEdit");
    palette.Register<TstAlignEdit>(StPage, "TstAlignEdit");
}

} // namespace controls

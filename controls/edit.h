#pragma once

#include "controls/registration.h"
#include "controls/shaded_frame.h"
#include "forms/edit.h"

namespace controls {

using TstCustomEdit = WithShadedFrame<forms::TCustomEdit>;

class TstEdit : public TstCustomEdit
{
public:
    using TstCustomEdit::TstCustomEdit;
};

/// An edit whose text stands at the right unless told otherwise.
class TstAlignEdit : public TstCustomEdit
{
public:
    using TstCustomEdit::TstCustomEdit;

    forms::TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(forms::TAlignment alignment) { SetWindowOption(alignment_, alignment); }

protected:
    void CreateParams(forms::TCreateParams& params) override;

private:
    forms::TAlignment alignment_ = forms::taRightJustify;
};

void RegisterEdits(forms::TPalette& palette);

} // namespace controls

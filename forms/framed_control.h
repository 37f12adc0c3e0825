#pragma once

#include "forms/form.h"

#include <utility>

namespace forms {

/// What the edits and the list box share: a window colour of their own, a border, and typed input.
class TFramedControl : public TWinControl
{
public:
    /// `bsSingle` or `bsNone`.
    TBorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    /// Whether the border is sunken, two pixels wide, or a thin line.
    bool GetCtl3D() const { return ctl3D_; }
    void SetCtl3D(bool ctl3D);

protected:
    TFramedControl();

    void CreateParams(TCreateParams& params) override;
    bool WantsChars() const override { return true; }

    /// Stores a value that `CreateParams` reads, and gives the control a new window if it differs.
    template <class T>
    void SetWindowOption(T& field, T value)
    {
        if (std::exchange(field, value) != value)
            RecreateWnd();
    }

private:
    TBorderStyle borderStyle_ = bsSingle;
    bool ctl3D_ = true;
};

} // namespace forms

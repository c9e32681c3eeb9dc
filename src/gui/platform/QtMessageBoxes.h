#pragma once

#include "core/platform/MessageBox.h"

// Shows the program's message boxes as real modal QMessageBoxes. Installed by main().
class QtMessageBoxes final : public MessageBox::Presenter {
public:
    MessageBox::Answer present(const MessageBox::Request& request) override;
};

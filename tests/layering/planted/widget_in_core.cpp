// A widget reached through Qt's common include folder, which the core sees: it compiles, and
// the link of a program on the core alone must refuse it.
#include <QtWidgets/QWidget>

int main()
{
    QWidget widget;
    return widget.isVisible() ? 1 : 0;
}

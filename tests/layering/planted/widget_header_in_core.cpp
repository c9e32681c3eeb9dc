// Compiled as a file of the core, which links QtCore alone: the compiler must not find QWidget.
#include <QWidget>

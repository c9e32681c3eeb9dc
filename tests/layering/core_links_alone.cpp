// Linked with every object of the core libraries and nothing else they do not declare (see
// CMakeLists.txt): the link fails when core code needs a widget, a painter or a printer.
int main()
{
    return 0;
}

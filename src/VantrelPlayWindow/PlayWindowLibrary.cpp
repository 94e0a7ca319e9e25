// Holds the library's place until its first class is built.
namespace VantrelPlayWindow {
int LibraryVersion() { return 1; }
}

#pragma once

#include <QString>

// Files that the accounts of one group share through a folder they can all write, as the
// stations of a shared log do: a file one account creates there must be the others' to write
// too, whatever that account's umask and whether or not the folder passes its group on by
// itself (setgid).
namespace FolderGroup {

// A file this process has just created in the folder, open as the descriptor fd: it takes the
// folder's group where the account may give it (the account is a member) and then, when the
// folder is group-writable, is made readable and writable by that group. Nothing else changes;
// a file system that keeps owners of its own (a share mounted with fixed ones) keeps them.
// POSIX systems only (FolderGroup_posix.cpp): on Windows a folder's permissions pass to its new
// files by themselves, and nothing there calls this.
void shareNewFile(int fd, const QString& folder);

} // namespace FolderGroup

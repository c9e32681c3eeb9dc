#include "FolderGroup.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace FolderGroup {

void shareNewFile(int fd, const QString& folder)
{
    struct stat folderStatus = {};
    struct stat fileStatus = {};
    if (::stat(QFile::encodeName(folder).constData(), &folderStatus) != 0 ||
        ::fstat(fd, &fileStatus) != 0) {
        return;
    }
    if (fileStatus.st_gid != folderStatus.st_gid &&
        ::fchown(fd, static_cast<uid_t>(-1), folderStatus.st_gid) != 0) {
        // Not a member of the folder's group: the file keeps the account's own group, which
        // is not given write access on the folder's behalf.
        return;
    }
    const mode_t groupReadWrite = S_IRGRP | S_IWGRP;
    if ((folderStatus.st_mode & S_IWGRP) != 0 &&
        (fileStatus.st_mode & groupReadWrite) != groupReadWrite) {
        ::fchmod(fd, (fileStatus.st_mode & 07777) | groupReadWrite);
    }
}

} // namespace FolderGroup

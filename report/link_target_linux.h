// Finds the file a name finally stands for when the name is a symbolic link, or a chain of them.
#pragma once

#include <filesystem>

namespace zorvane {

// Sets `file` to the end of the chain of links that starts at `name`, each relative link text
// read from the folder of its own link, so that the file can be replaced where it lies and the
// links stay links. A name that does not exist, or a link whose end does not, comes back as
// the path to create. Returns 0, or the errno that stopped the walk (ELOOP for a cycle).
int FollowLinks(const std::filesystem::path& name, std::filesystem::path& file);

}  // namespace zorvane

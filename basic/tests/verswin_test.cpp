// Test of the kind of Windows: the system's fixed answer must be a kind on
// which the tracked files use the large-disk free-space call.
#include <gtest/gtest.h>

#include "verswin.h"

TEST(VersionWindows, ElSistemaTieneLaLlamadaDeDiscosGrandes)
{
    EXPECT_EQ(sis_version_windows(), SIS_WINNT4);
}

// velkfcmp.cpp - deleting the files of one extension.
#include "velkfcmp.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "velkdir.h"

static std::string sistema(const char *ruta)
{
    char s[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, s, sizeof s);
    return s;
}

int vdir_borra_extension(const char *directorio, const char *ext)
{
    if (directorio == NULL || ext == NULL) return 0;
    const std::string d = sistema(directorio);
    std::error_code ec;
    if (d.empty() || !std::filesystem::is_directory(d, ec)) return 0;
    int n = 0;
    for (const auto &e : std::filesystem::directory_iterator(d, ec)) {
        if (!e.is_regular_file(ec)) continue;
        std::string x = e.path().extension().string();
        // The extension still has its point here: "A.TMP" gives ".TMP", then "TMP" to compare with
        // ext; "A" and "A." both end as "".
        if (!x.empty()) x.erase(0, 1);
        if (strcasecmp(x.c_str(), ext) != 0) continue;
        // A symbolic link to a regular file gets this far too, but only the link is removed, not
        // its target; a failed removal is not counted.
        if (std::filesystem::remove(e.path(), ec)) n++;
    }
    return n;
}

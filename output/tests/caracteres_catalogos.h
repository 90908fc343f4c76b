// caracteres_catalogos.h - every character the catalog and resource
// sources in data/ use, in the OEM code page the programs keep texts in,
// for the tests that send them through a file form and read them back.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "plat_cp.h"

// The characters of the UTF-8 sources (controls left out), each one UTF-8.
inline std::set<std::string> caracteres_de_los_catalogos()
{
    namespace fs = std::filesystem;
    std::set<std::string> r;
    for (const char *carpeta : {"data/catalogos", "data/recursos"}) {
        for (const auto &e : fs::recursive_directory_iterator(fs::path(VELK_FUENTE) / carpeta)) {
            if (!e.is_regular_file() || e.path().extension() != ".txt") continue;
            std::ifstream f(e.path(), std::ios::binary);
            const std::string t((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            for (size_t i = 0; i < t.size();) {
                const unsigned char c = static_cast<unsigned char>(t[i]);
                const size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
                if (c >= 0x20 && c != 0x7F) r.insert(t.substr(i, n));
                i += n;
            }
        }
    }
    return r;
}

// One OEM text of all of them, and the same in UTF-8.
inline void texto_de_los_catalogos(std::string *oem, std::string *utf8)
{
    for (const std::string &u : caracteres_de_los_catalogos()) {
        char b[8];
        if (plat_utf8_a_oem(u.c_str(), b, sizeof b) != 1) continue;   // the test that uses it checks the count
        oem->push_back(b[0]);
        utf8->append(u);
    }
}

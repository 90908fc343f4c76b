// fichero_prueba.h - whole files of the test drive written and read back
// through the tracked-file layer, for the tests of the option records.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "velkio.h"

// Writes a file by calling f on the open stream, then gives its bytes.
inline std::string prueba_graba(const char *ruta, bool binario, const std::function<void(FILE *)> &f)
{
    FILE *fp = lc_fopen(ruta, binario ? "wb" : "w", "prueba", __LINE__);
    f(fp);
    lc_fclose(fp);
    FILE *lf = lc_fopen(ruta, "rb", "prueba", __LINE__);
    std::string r;
    int c;
    while ((c = fgetc(lf)) != EOF) r.push_back((char)c);
    lc_fclose(lf);
    return r;
}

inline void prueba_escribe(const char *ruta, const std::string &bytes)
{
    FILE *fp = lc_fopen(ruta, "wb", "prueba", __LINE__);
    lc_fwrite(bytes.data(), 1, bytes.size(), fp, "prueba", __LINE__);
    lc_fclose(fp);
}

inline void prueba_lee(const char *ruta, bool binario, const std::function<void(FILE *)> &f)
{
    FILE *fp = lc_fopen(ruta, binario ? "rb" : "r", "prueba", __LINE__);
    f(fp);
    lc_fclose(fp);
}

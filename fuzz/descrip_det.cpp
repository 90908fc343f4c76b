// descrip_det.cpp - fuzz target of a detail library folder's description
// (descrip.det, biblio.h): any bytes give a description without trailing
// blanks within a plot file's string record, or none; a description written
// back reads the same.
#include <cstdint>
#include <cstring>
#include <string>

#include "biblio.h"
#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "velkstr.h"

#define CARPETA "/usr/VELK/FUZZ/DET"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (!fz_escribe("usr/VELK/FUZZ/DET/descrip.det", datos, tam)) return 0;
    char *d = NULL;
    if (!fz_lee([&] { d = bib_lee_descripcion(CARPETA); })) return 0;   // the channel refused the file
    if (d == NULL) return 0;
    const size_t n = strlen(d);
    fz_exige(n < 512 && (n == 0 || d[n - 1] != ' '), "descrip.det", "a description beyond its record or with blanks left");
    const std::string primera = d;
    cad_libera(d);
    if (primera.find_first_of("\r\n") != std::string::npos) return 0;
    fz_exige(bib_graba_descripcion(CARPETA, primera.c_str()), "descrip.det", "a description could not be written");
    char *otra = NULL;
    fz_exige(fz_lee([&] { otra = bib_lee_descripcion(CARPETA); }) && otra != NULL && primera == otra, "descrip.det",
             "the description written reads otherwise");
    if (otra != NULL) cad_libera(otra);
    return 0;
}
